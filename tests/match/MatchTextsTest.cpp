#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/LanguageKeys.h"

namespace {

// Every key the scoring and the line calls show has an English text in the match's language file.
TEST(MatchTexts, EveryShownKeyHasAnEnglishText) {
    const std::set<std::string> keys = cvtest::EnglishKeys("match");
    for (const char* key : {"GAME", "TIE BREAK", "SET", "SET POINT", "MATCH POINT", "GAME SET AND MATCH",
                            "SECOND SERVE", "LET", "ACE!", "OUT"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

}  // namespace
