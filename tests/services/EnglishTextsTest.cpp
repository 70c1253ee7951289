// Every text key the code or the layouts name literally has an English text, so no "@key" ever shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "services/Locale.h"

namespace fs = std::filesystem;

namespace {

// Reads the file whole, in binary mode, so the regexes see every byte as stored.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks root recursively and keeps only regular files whose extension, dot included (".cpp"), is
// in the set; capture group 1 of every match goes into keys. A missing root adds nothing, which is
// why the test asserts keys is not empty.
void Collect(const fs::path& root, const std::set<std::string>& extensions, const std::regex& pattern,
             std::set<std::string>& keys) {
    if (!fs::exists(root)) return;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !extensions.count(entry.path().extension().string())) continue;
        const std::string text = ReadAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            keys.insert((*it)[1].str());
    }
}

}  // namespace

TEST(EnglishTexts, EveryLiteralKeyHasAnEnglishText) {
    // GetLocaleText returns "@" plus the key when no text is found, so the starts-with check at
    // the end spots every gap.
    LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
    SetCurrentLocale("en");

    const fs::path repo = fs::path(CV_TEST_FIXTURES).parent_path();
    std::set<std::string> keys;
    // Only a string literal as the first argument matches; keys passed in variables are covered by
    // the families added below.
    Collect(repo / "src", {".cpp", ".h"}, std::regex(R"rx(GetLocaleText\(\s*"([^"]+)"\s*[,)])rx"), keys);
    Collect(repo / "src", {".cpp", ".h"}, std::regex(R"rx("((?:CMESSAGE|CNEWS|CINSTRUCS)_[A-Z0-9_]+)")rx"), keys);
    // Values holding a "$" are skipped whole, since "[^"$]+" cannot cross that character.
    Collect(repo / "data" / "root" / "Skin", {".xml"}, std::regex(R"rx(\btext="([^"$]+)")rx"), keys);
    Collect(repo / "data" / "root" / "Skin", {".xml"}, std::regex(R"rx(\bheading="([^"$]+)")rx"), keys);
    ASSERT_FALSE(keys.empty());

    // Families whose keys the code builds at run time: a prefix named in the code stands for its members.
    keys.erase("CMESSAGE_GAMEOVER");
    // The bare prefix is not a key itself: it stands for CMESSAGE_GAMEOVER1 to CMESSAGE_GAMEOVER9.
    for (int n = 1; n <= 9; ++n) keys.insert("CMESSAGE_GAMEOVER" + std::to_string(n));
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        keys.insert(std::string("day_") + day);
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August",
                              "September", "October", "November", "December"}) {
        keys.insert(std::string("month_") + month);
        keys.insert(std::string("tla_") + month);
    }
    for (int n = 1; n <= 10; ++n) {
        keys.insert("vehicle_" + std::to_string(n));
        keys.insert("property_" + std::to_string(n));
    }

    std::string missing;
    for (const auto& key : keys)
        if (GetLocaleText(key, "").rfind('@', 0) == 0) missing += " " + key;
    EXPECT_TRUE(missing.empty()) << "keys without an English text:" << missing;
}
