/*
 * Gathers every key the career model shows, the 46 achievement keys, the six sponsor names and the
 * name of each shop item, and expects each one among the English keys of the language table's
 * career part.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "career/TShopItem.h"
#include "shell/Globals.h"
#include "support/LanguageKeys.h"

namespace {

// Every key the career model shows has an English text in its part of the language table.
TEST(CareerTexts, EveryShownKeyHasAnEnglishText) {
    const std::set<std::string> keys = cvtest::EnglishKeys("career");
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
    // LoadData reads the shop table from under the data root, so the root is set before it; the
    // size check keeps an unread table from passing with no item names tested.
    gAppLoc = CV_DATA_ROOT_DIR;
    TShopItem::LoadData(nullptr);
    ASSERT_EQ(TShopItem::list->size(), 30u);
    for (const auto& item : *TShopItem::list) wanted.insert(item->m_Name);
    // Streaming the key names the missing one when the check fails.
    for (const auto& key : wanted) EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
