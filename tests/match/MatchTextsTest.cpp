#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

// Every key the scoring and the line calls show has an English text in the match's language file.
TEST(MatchTexts, EveryShownKeyHasAnEnglishText) {
    std::ifstream file(std::string(CV_TEST_FIXTURES) + "/../data/lang/match.en.tsv");
    ASSERT_TRUE(file.good());
    std::set<std::string> keys;
    std::string line;
    while (std::getline(file, line)) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_GT(line.size(), tab + 1) << line;
        EXPECT_TRUE(keys.insert(line.substr(0, tab)).second) << "twice: " << line;
    }
    for (const char* key : {"GAME", "TIE BREAK", "SET", "SET POINT", "MATCH POINT", "GAME SET AND MATCH",
                            "SECOND SERVE", "LET", "ACE!", "OUT"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

}  // namespace
