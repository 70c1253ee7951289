/*
 * Checks the language tables behind GetLocaleText and GetLocaleValue. It covers loading a .kvt
 * file into the shared TLocale state and lookups that fall back from an explicit language to the
 * current one and then to the default. It also covers the list of offered languages, the embedded
 * list of language names, and how damaged or unreadable tables are handled. Every test starts from
 * an empty table with English as both the current and the default language. The damaged-table
 * tests load with the log off and then switch it on, so the lines the load kept reach a collector
 * they can search.
 */
#include "services/Locale.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/TLocale.h"

#include "support/TestSupport.h"

namespace {

class LocaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locale_Init(); }

    void SetUp() override {
        // textMap is static, so it is cleared here to keep one test's table from showing up in the
        // next.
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
    // With no table loaded, a key reads as "@" plus itself, its value is 0, and English is the
    // only offered language.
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
    // Keys match with case and the empty key is a valid key. The later of two "Twice" entries
    // gives the English text. Placeholders and markup characters come back as they stand,
    // unexpanded.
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
    // The default is read at lookup time, so once it becomes "fr" the English-only text is no
    // longer reached.
    EXPECT_EQ(GetLocaleText("EnglishOnly"), "@EnglishOnly");   // the fallback is read at lookup time
}

TEST_F(LocaleTest, Values) {
    LoadLocaleFile(Table("basic.kvt"));
    struct Case {
        const char* key;
        const char* language;
        int value;
    };
    // A language the table lacks, "xx", falls back to the default's value, 12; a missing key gives
    // 0.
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
    // An empty code adds no language to the list, yet its value is what the current language
    // reads. "da" is then inserted in sorted order.
    AddLocaleText("Extra", "Extra", "", 7);   // an empty code adds no language
    EXPECT_EQ(GetLocaleValue("Extra"), 7);
    AddLocaleText("Extra", "Ekstra", "da", 0);
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"da", "de", "en", "fr"}));
}

TEST_F(LocaleTest, RootDefaultSetsBothLanguages) {
    // The table's root default sets both the default and the current language. An explicit "en"
    // lookup with no English text falls back to the German one.
    LoadLocaleFile(Table("default_de.kvt"));
    EXPECT_EQ(GetDefaultLocale(), "de");
    EXPECT_EQ(GetCurrentLocale(), "de");
    EXPECT_EQ(GetLocaleText("Hello"), "Hallo");
    EXPECT_EQ(GetLocaleText("Hello", "en"), "Hallo");
    // "de" is only the fallback; no trans names it, so it is not offered.
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"en", "es"}));
}

TEST_F(LocaleTest, UpperCaseCodesNeverMatchTheSettingsCode) {
    // SetCurrentLocale keeps "de" even though the table's upper-case codes never match it.
    LoadLocaleFile(Table("upper.kvt"));
    SetCurrentLocale("de");
    EXPECT_EQ(GetLocaleText("Hello"), "Hello");
    EXPECT_EQ(GetCurrentLocale(), "de");
    EXPECT_EQ(GetDefaultLocale(), "en");
}

// A table that does not parse keeps every entry that reads; one that yields no entry at all (empty, or no
// tags) gives the English the program carries, so no label shows its key.
TEST_F(LocaleTest, BrokenTablesKeepWhatReadsOrFallBackToTheBuiltInEnglish) {
    LoadLocaleFile(Table("malformed.kvt"));
    EXPECT_EQ(GetLocaleText("Hello"), "Hello") << "its one entry reads";
    EXPECT_EQ(GetLocaleText("Week"), "@Week") << "no fallback for a table that kept entries";
    // A missing embedded table (the incbin:: prefix) does not throw, unlike a missing disk file
    // below. Here the built-in English knows "Week" but not "Hello".
    for (const std::string& name : {Table("empty.kvt"), std::string("incbin::no-such-table.kvt"),
                                   std::string("incbin::languages.xml")}) {
        SCOPED_TRACE(name);
        TLocale::textMap.clear();
        EXPECT_NO_THROW(LoadLocaleFile(name));
        EXPECT_EQ(GetLocaleText("Hello"), "@Hello");
        EXPECT_EQ(GetLocaleText("Week"), "Week") << "the built-in English";
        EXPECT_EQ(GetAvailableLocales(), std::vector<std::string>{"en"});
    }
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
    // A folder path throws too.
    EXPECT_THROW(LoadLocaleFile(cvtest::FixturePath("services/fixtures/locale")), std::runtime_error);
}

TEST_F(LocaleTest, EmbeddedLanguageList) {
    const std::vector<std::string> codes = GetSystemLocales();
    // The list is sorted, so "bs" comes before "byn" and "byn" before "ca". A code not in the list
    // yields 190, the end position std::find returns.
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
    // native 0 asks for the English name, native 1 for the native one.
    for (const Case& c : cases) EXPECT_EQ(GetLanguage(c.code, c.native), c.name) << c.code;

    int emptyNative = 0;
    for (const auto& [code, row] : TLanguages::languages) emptyNative += row.native.empty() ? 1 : 0;
    EXPECT_EQ(emptyNative, 22);
}

namespace {

// Kept inside a function so the captureless lambda in LoadLogged can reach it.
std::vector<std::string>& LocaleLog() {
    static std::vector<std::string> lines;
    return lines;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(path, bytes)) << path;
    return bytes;
}

std::string WriteTable(const std::string& name, const std::string& bytes) {
    // Each call makes a fresh temp folder, so the cases' files never meet.
    const std::string path = cvtest::MakeTempDir("kvt") + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Loads with the log off (as start-up does) and collects the lines that waited for it.
void LoadLogged(const std::string& path) {
    // With the log off, the load's lines are kept. The collector is cleared, and switching on then
    // delivers only those kept lines; the log is switched off again afterwards.
    AppLogMode(0, nullptr);
    LoadLocaleFile(path);
    LocaleLog().clear();
    AppLogMode(1, [](const std::string& line) { LocaleLog().push_back(line); });
    AppLogMode(0, nullptr);
}

bool LocaleLogged(const std::string& text) {
    for (const std::string& line : LocaleLog()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// One byte that is not UTF-8 used to drop the whole shipped table silently: now only its entry goes, and the
// log names it.
TEST_F(LocaleTest, OneDamagedEntryCostsOnlyItself) {
    std::string bytes = ReadBytes(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
    const size_t week = bytes.find("<tag name=\"Week\">");
    ASSERT_NE(week, std::string::npos);
    // A 0xFF byte goes right before the Week entry's closing </trans>, so only that entry fails to
    // decode.
    bytes.insert(bytes.find("</trans>", week), "\xFF");
    const struct {
        const char* what;
        std::string bytes;
        const char* lost;
        const char* logged;
    } cases[] = {
        {"a byte that is not UTF-8", bytes, "Week", "1 entries could not be read and are left out (Week)"},
        {"an entry cut before its end tag",
         "<?xml version=\"1.0\"?>\n<kvt default=\"en\">\n<tag name=\"Yes\"><trans lang=\"en\">Yes</trans></tag>\n"
         "<tag name=\"Week\"><trans lang=\"en\">Week\n<tag name=\"No\"><trans lang=\"en\">No</trans></tag>\n</kvt>\n",
         "Week", "1 entries could not be read and are left out (Week); 2 kept"},
    };
    // Both damages must cost only the broken entry: Yes, No and the "en" default survive, and the
    // log gives the count and key. The cut entry's report also says how many were kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TLocale::textMap.clear();
        LoadLogged(WriteTable("damaged.kvt", c.bytes));
        EXPECT_EQ(GetLocaleText("Yes"), "Yes");
        EXPECT_EQ(GetLocaleText("No"), "No");
        EXPECT_EQ(GetLocaleText(c.lost), std::string("@") + c.lost);
        EXPECT_EQ(GetDefaultLocale(), "en");
        EXPECT_TRUE(LocaleLogged(c.logged));
    }
}

TEST_F(LocaleTest, TablesThatCannotBeReadAtAllGiveTheBuiltInEnglish) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
        {"every entry damaged", "<kvt><tag name=\"Yes\"><trans lang=\"en\">\xFF</trans></tag><tag name=\"No\">"},
        {"no entries", "<kvt default=\"en\"></kvt>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TLocale::textMap.clear();
        LoadLogged(WriteTable("unreadable.kvt", c.bytes));
        EXPECT_EQ(GetLocaleText("Yes"), "Yes");
        // Week only has to resolve to something other than its own key.
        EXPECT_NE(GetLocaleText("Week"), "@Week");
        EXPECT_TRUE(LocaleLogged("the built-in English texts are used"));
    }
}
