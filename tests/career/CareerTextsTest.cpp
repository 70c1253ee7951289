#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "career/TShopItem.h"
#include "shell/Globals.h"

namespace {

// Every key the career model shows has an English text in its part of the language table.
TEST(CareerTexts, EveryShownKeyHasAnEnglishText) {
    std::ifstream file(std::string(CV_TEST_FIXTURES) + "/../data/lang/career.en.tsv");
    ASSERT_TRUE(file.good());
    std::set<std::string> keys;
    std::string line;
    while (std::getline(file, line)) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_GT(line.size(), tab + 1) << line;
        EXPECT_TRUE(keys.insert(line.substr(0, tab)).second) << "twice: " << line;
    }
    std::set<std::string> wanted{"CMESSAGE_WELCOME", "CMESSAGE_NOFUNDS", "CMESSAGE_NEEDITEM", "CMESSAGE_BUYITEM",
                                 "CMESSAGE_SPONSORNEW", "CMESSAGE_SPONSORUPDATE", "CMESSAGE_NOSPONSORHAPPINESS",
                                 "CMESSAGE_NOSPONSORLIFESTYLE", "CMESSAGE_RANK1", "CMESSAGE_NEWRANK",
                                 "CMESSAGE_MONEYGRANT", "CMESSAGE_DROPSPEED", "CMESSAGE_DROPSTAMINA",
                                 "CMESSAGE_INJURYFOREHAND", "CMESSAGE_INJURYBACKHAND", "CMESSAGE_INJURYSERVE",
                                 "CMESSAGE_INJURYVOLLEY", "CMESSAGE_INJURYSPIN", "CMESSAGE_INJURYSPEED",
                                 "CMESSAGE_INJURYSTAMINA", "CMESSAGE_OFFSEASONSTATSFALL", "CMESSAGE_SAVEFAILED",
                                 "New Achievement!"};
    for (int n = 1; n <= 46; ++n) wanted.insert("ACHIEVEMENT_" + std::to_string(n));
    for (int k = 1; k <= 6; ++k) wanted.insert("SponsorName_" + std::to_string(k));
    gAppLoc = CV_DATA_ROOT_DIR;
    TShopItem::LoadData(nullptr);
    ASSERT_EQ(TShopItem::list->size(), 30u);
    for (const auto& item : *TShopItem::list) wanted.insert(item->m_Name);
    for (const auto& key : wanted) EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
