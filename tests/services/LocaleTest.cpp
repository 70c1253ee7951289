#include "services/Locale.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/TestSupport.h"

namespace {

class LocaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locale_Init(); }

    void SetUp() override {
        TLocale::textMap.clear();
        TLocale::defaultLocale = "en";
        TLocale::currentLocale = "en";
        TLocale::initLanguages();
    }

    static std::string Table(const std::string& name) {
        return cvtest::FixturePath("services/fixtures/locale/" + name);
    }
};

}  // namespace

TEST_F(LocaleTest, BeforeAnyTableEveryKeyShowsItself) {
    EXPECT_EQ(GetLocaleText("Week"), "@Week");
    EXPECT_EQ(GetLocaleValue("Week"), 0);
    EXPECT_EQ(GetAvailableLocales(), std::vector<std::string>{"en"});
}

TEST_F(LocaleTest, LookupsFallBackToTheDefaultLanguage) {
    LoadLocaleFile(Table("basic.kvt"));
    struct Case {
        const char* current;
        const char* key;
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"en", "Yes", "", "Yes"},
        {"de", "Yes", "", "Ja"},
        {"fr", "Yes", "de", "Ja"},                // an explicit language wins for that lookup
        {"fr", "EnglishOnly", "", "Only in English"},
        {"de", "FrenchOnly", "", "@FrenchOnly"},
        {"fr", "FrenchOnly", "", "Seulement"},
        {"", "Yes", "", "Yes"},                   // an empty current language acts as the default
        {"en", "yes", "", "lower yes"},           // keys match with case
        {"en", "Week", "", "@Week"},
        {"en", "Skipped", "", "@Skipped"},
        {"en", "CapitalTag", "", "@CapitalTag"},
        {"en", "Nested", "", "@Nested"},
        {"en", "", "", "empty key"},
        {"en", "Twice", "", "second"},
        {"de", "Twice", "", "zweimal"},
        {"en", "Placeholder", "", "Pay $amount for $item"},
        {"en", "Mixed", "", "a & b <bold \xC3\xA9 <raw> "},
    };
    for (const Case& c : cases) {
        SetCurrentLocale(c.current);
        EXPECT_EQ(GetLocaleText(c.key, c.language), c.text) << c.current << " " << c.key;
    }
    SetCurrentLocale("fr");
    SetDefaultLocale("fr");
    EXPECT_EQ(GetLocaleText("EnglishOnly"), "@EnglishOnly");   // the fallback is read at lookup time
}

TEST_F(LocaleTest, Values) {
    LoadLocaleFile(Table("basic.kvt"));
    struct Case {
        const char* key;
        const char* language;
        int value;
    };
    const Case cases[] = {
        {"Tag_NationId", "en", 12}, {"Tag_NationId", "de", -5}, {"Tag_NationId", "fr", 31},
        {"Values", "en", 5},        {"Values", "de", 0},        {"Values", "fr", 0},
        {"Twice", "en", 2},         {"Missing", "en", 0},       {"Tag_NationId", "xx", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(GetLocaleValue(c.key, c.language), c.value) << c.key << " " << c.language;
}

TEST_F(LocaleTest, AvailableLocalesAreSortedAndGrowOnly) {
    LoadLocaleFile(Table("basic.kvt"));
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"de", "en", "fr"}));
    AddLocaleText("Extra", "Extra", "", 7);   // an empty code adds no language
    EXPECT_EQ(GetLocaleValue("Extra"), 7);
    AddLocaleText("Extra", "Ekstra", "da", 0);
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"da", "de", "en", "fr"}));
}

TEST_F(LocaleTest, RootDefaultSetsBothLanguages) {
    LoadLocaleFile(Table("default_de.kvt"));
    EXPECT_EQ(GetDefaultLocale(), "de");
    EXPECT_EQ(GetCurrentLocale(), "de");
    EXPECT_EQ(GetLocaleText("Hello"), "Hallo");
    EXPECT_EQ(GetLocaleText("Hello", "en"), "Hallo");
    // "de" is only the fallback; no trans names it, so it is not offered.
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"en", "es"}));
}

TEST_F(LocaleTest, UpperCaseCodesNeverMatchTheSettingsCode) {
    LoadLocaleFile(Table("upper.kvt"));
    SetCurrentLocale("de");
    EXPECT_EQ(GetLocaleText("Hello"), "Hello");
    EXPECT_EQ(GetCurrentLocale(), "de");
    EXPECT_EQ(GetDefaultLocale(), "en");
}

TEST_F(LocaleTest, BrokenTablesAddNothing) {
    for (const char* name : {"malformed.kvt", "empty.kvt"}) {
        EXPECT_NO_THROW(LoadLocaleFile(Table(name))) << name;
        EXPECT_EQ(GetLocaleText("Hello"), "@Hello") << name;
        EXPECT_EQ(GetAvailableLocales(), std::vector<std::string>{"en"}) << name;
    }
    EXPECT_NO_THROW(LoadLocaleFile("incbin::no-such-table.kvt"));
    EXPECT_NO_THROW(LoadLocaleFile("incbin::languages.xml"));   // parses, but holds no tags
    EXPECT_EQ(GetLocaleText("Hello"), "@Hello");
}

TEST_F(LocaleTest, EntitiesAreNeitherSubstitutedNorFetched) {
    LoadLocaleFile(Table("entities.kvt"));
    EXPECT_EQ(GetLocaleText("Inner"), "[]");
    EXPECT_EQ(GetLocaleText("Outside"), "[]");
}

TEST_F(LocaleTest, MissingTableFileThrows) {
    const std::string path = Table("no-such-file.kvt");
    try {
        LoadLocaleFile(path);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "kvt file '" + path + "' not found");
    }
    EXPECT_THROW(LoadLocaleFile(cvtest::FixturePath("services/fixtures/locale")), std::runtime_error);
}

TEST_F(LocaleTest, EmbeddedLanguageList) {
    const std::vector<std::string> codes = GetSystemLocales();
    ASSERT_EQ(codes.size(), 190u);
    EXPECT_EQ(codes.front(), "aa");
    EXPECT_EQ(codes.back(), "zu");
    const auto pos = [&](const char* code) { return std::find(codes.begin(), codes.end(), code) - codes.begin(); };
    EXPECT_LT(pos("bs"), pos("byn"));
    EXPECT_LT(pos("byn"), pos("ca"));
    EXPECT_EQ(pos("ja"), 190);
    EXPECT_EQ(pos("an"), 190);

    struct Case {
        const char* code;
        int native;
        const char* name;
    };
    const Case cases[] = {
        {"de", 0, "German"},  {"de", 1, "Deutsch"}, {"ae", 1, "Avestan"},       {"jp", 1, "日本語"},
        {"wal", 1, "Walaita"}, {"nn", 1, "Norsk"},  {"mo", 1, "Молдовеняскэ"}, {"aa", 1, "ʿAfár af"},
        {"en", 1, "English"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetLanguage(c.code, c.native), c.name) << c.code;

    int emptyNative = 0;
    for (const auto& [code, row] : TLanguages::languages) emptyNative += row.native.empty() ? 1 : 0;
    EXPECT_EQ(emptyNative, 22);
}
