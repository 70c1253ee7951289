// The key-name table: which codes have names, under which language keys, in the current language.
#include <gtest/gtest.h>

#include <set>

#include "services/Locale.h"
#include "shell/KeyNames.h"

namespace {

// The two codes 108 and 111 both map to key_Numpad/.
TEST(KeyNamesTest, CodesMapToTheirLanguageKeys) {
    const struct {
        int code;
        const char* key;
    } cases[] = {
        {1, "key_LeftMouseButton"}, {9, "key_Tab"},      {13, "key_Enter"},     {27, "key_Escape"},
        {38, "key_CursorUp"},       {48, "key_0"},       {57, "key_9"},         {65, "key_A"},
        {90, "key_Z"},              {96, "key_Numpad0"}, {105, "key_Numpad9"},  {107, "key_Numpad+"},
        {108, "key_Numpad/"},       {109, "key_Numpad-"}, {111, "key_Numpad/"}, {112, "key_F1"},
        {123, "key_F12"},           {162, "key_ControlLeft"}, {187, "key_Equals"}, {189, "key_Minus"},
        {192, "key_Tilde"},         {226, "key_Backslash"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyNameKey(c.code), c.key) << c.code;
}

TEST(KeyNamesTest, ExactlyTheListedCodesHaveNames) {
    int named = 0;
    std::set<std::string> keys;
    for (int code = 0; code < 300; ++code) {
        const std::string key = KeyNameKey(code);
        if (key.empty()) continue;
        ++named;
        keys.insert(key);
    }
    // 114 named codes but 113 distinct keys, because two codes share key_Numpad/.
    EXPECT_EQ(named, 114);
    EXPECT_EQ(keys.size(), 113u);
    // Spot checks of gaps between the named ranges and the far end.
    for (int code : {0, 3, 10, 14, 21, 28, 58, 64, 93, 124, 146, 166, 185, 193, 218, 220, 223, 227, 299}) {
        EXPECT_EQ(KeyNameKey(code), "") << code;
    }
}

// SetUpKeyNames fills keystring from the current language, so the texts must be added and the
// language selected before it runs; codes without a key name get empty strings.
TEST(KeyNamesTest, TableHoldsTheCurrentLanguageTexts) {
    AddLocaleText("key_Tab", "Tabulator", "en", 0);
    AddLocaleText("key_A", "Letter A", "en", 0);
    SetCurrentLocale("en");
    SetUpKeyNames();
    EXPECT_EQ(keystring[9], "Tabulator");
    EXPECT_EQ(keystring[65], "Letter A");
    EXPECT_EQ(keystring[0], "");
    EXPECT_EQ(keystring[220], "");
    EXPECT_EQ(keystring[299], "");
    // No text was added for this key, so the expectation is whatever the lookup returns.
    EXPECT_EQ(keystring[145], GetLocaleText("key_ScrollLock"));
}

}  // namespace
