/*
 * The name helpers are tested here. FudgeName changes one vowel after a name's first letter using
 * the rotation that GetNewChar applies, and CheckFileName strips unwanted characters, cuts the
 * name to 20 characters, and both writes the result back and returns it.
 */
#include <gtest/gtest.h>

#include "shell/Names.h"

// The first letter is skipped even when it is a vowel ("Anak" to "Anek"); the next vowel turns,
// uppercase staying uppercase ("SkUlo" to "SkAlo"). A name with no later vowel, since y does not
// count, or only one letter, stays the same.
TEST(NamesTest, FudgeNameShiftsOneVowelAfterTheFirstLetter) {
    const std::pair<std::string, std::string> cases[] = {
        {"Tovik", "Tuvik"}, {"Evrad", "Evred"}, {"Anak", "Anek"},  {"Pattok", "Pettok"}, {"SkUlo", "SkAlo"},
        {"Xi", "Xo"},       {"Kryst", "Kryst"}, {"A", "A"},        {"", ""},             {"Bu", "Ba"},
        {"\xC3\x89va", "\xC3\x89ve"},   // a two-byte first letter is still one letter
    };
    for (const auto& [in, out] : cases) {
        std::string name = in;
        FudgeName(name);
        EXPECT_EQ(name, out) << in;
    }
}

// Vowels rotate a, e, i, o, u and back to a within their case; y, consonants, and input that is
// not exactly one character come back unchanged.
TEST(NamesTest, GetNewCharWrapsWithinItsCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"a", "e"}, {"e", "i"}, {"i", "o"}, {"o", "u"}, {"u", "a"}, {"A", "E"}, {"U", "A"},
        {"y", "y"}, {"b", "b"}, {"ae", "ae"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(GetNewChar(in), out) << in;
}

// Spaces, punctuation, control bytes, an embedded NUL, and the pound and euro signs are dropped,
// while letters, digits and - _ + = ~ ` stay. Only then is the result cut to 20 characters, with a
// two-byte é counting as one, so 21 of them keep 20.
TEST(NamesTest, CheckFileNameRemovesPunctuationThenCuts) {
    const std::pair<std::string, std::string> cases[] = {
        {"Career No. 2 (old)!", "CareerNo2old"},
        {"Kal-Vor_7", "Kal-Vor_7"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"a b c d e f g h i j k l m n o p q r", "abcdefghijklmnopqr"},   // 18 letters, spaces removed first
        {" !\"$%^&*(){}[]:;@'#|\\,.<>?/", ""},
        {"\xC2\xA3" "5 \xE2\x82\xAC" "6", "56"},   // pound and euro signs
        {"+=~`", "+=~`"},
        {std::string("Ad\x01" "a\x16Q\x7F" "u\x1Fi\tll\r\n", 15) + std::string(1, '\0') + "x", "AdaQuillx"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},   // 20 characters
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        std::string name = in;
        const std::string result = CheckFileName(name);
        EXPECT_EQ(result, out) << in;
        // The argument itself is rewritten, not just the return value.
        EXPECT_EQ(name, result) << in;
    }
}
