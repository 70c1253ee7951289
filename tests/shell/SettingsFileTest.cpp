// The user settings file: the default bytes, the dialog's lines, and the language-code lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "shell/ConfigFile.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "shell/SettingsFile.h"
#include "shell/StartupPaths.h"
#include "support/TestSupport.h"

namespace {

// Binary mode keeps CR LF, so the file can be compared byte for byte.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// WriteNewIni writes under gSaveLoc + "Settings/", so gSaveLoc is pointed at a temp root that has
// that folder and is restored afterwards.
TEST(SettingsFileTest, DefaultFileIsExactlyTheEightLines) {
    const std::string root = cvtest::MakeTempDir("settings") + "/";
    plat::CreateDir(root + "Settings");
    const std::string saved = gSaveLoc;
    gSaveLoc = root;
    ASSERT_TRUE(WriteNewIni());
    EXPECT_EQ(ReadAll(root + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=1\r\nlowdetail=0\r\n"
              "language=en\r\ndebug=0\r\n");
    gSaveLoc = saved;
}

TEST(SettingsFileTest, MissingFolderWritesNothing) {
    const std::string saved = gSaveLoc;
    gSaveLoc = cvtest::MakeTempDir("settings-nofolder") + "/";
    // The Settings folder is not created: without it the call returns false and no file appears.
    EXPECT_FALSE(WriteNewIni());
    EXPECT_EQ(plat::FileType(gSaveLoc + "Settings/Settings.ini"), plat::FILETYPE_NONE);
    gSaveLoc = saved;
}

// Judging by the output, the arguments are the mode, the fullscreen and low-detail flags, the
// language and the debug level; the four display lines come first only when a mode is given.
TEST(SettingsFileTest, DialogLinesWithAndWithoutAMode) {
    const plat::DisplayMode mode{1024, 768, 32, 60};
    EXPECT_EQ(SettingsText(&mode, 0, 0, "en", 0),
              "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\nlowdetail=0\r\n"
              "language=en\r\ndebug=0\r\n");
    // A null mode leaves only the four option lines.
    EXPECT_EQ(SettingsText(nullptr, 1, 1, "de", 2), "fullscreen=1\r\nlowdetail=1\r\nlanguage=de\r\ndebug=2\r\n");
}

// The lookup by code is an exact, case-sensitive match, with -1 when nothing matches.
TEST(SettingsFileTest, LanguageCodesByIndexAndBack) {
    locales = {"de", "en", "fr"};
    EXPECT_EQ(GetLanguageNum("fr"), 2);
    EXPECT_EQ(GetLanguageNum("FR"), -1);
    EXPECT_EQ(GetLanguageNum(""), -1);
    // An index out of range is clamped into the list: -1 gives the first entry and 7 the last.
    EXPECT_EQ(GetLanguageName(-1), "de");
    EXPECT_EQ(GetLanguageName(1), "en");
    EXPECT_EQ(GetLanguageName(7), "fr");
    locales.clear();
    // With no languages listed the name falls back to "en".
    EXPECT_EQ(GetLanguageName(0), "en");
}

// A settings file left over from before (it could not be written now) never decides the display: the
// dialog's mode does; without a mode, the file's within the sizes the dialog offers.
TEST(SettingsFileTest, DisplayComesFromTheDialogNotAStaleFile) {
    const std::string file = cvtest::MakeTempDir("settings-stale") + "/Settings.ini";
    std::ofstream(file, std::ios::binary) << "screenw=1111111\r\nscreenh=999999\r\nbitdepth=8\r\nhertz=75\r\n";
    plat::DisplayMode mode;
    mode.width = 1280;
    mode.height = 720;
    mode.depth = 32;
    mode.hertz = 60;
    // The mode's values are used as they are, and flag 1 turns fullscreen on; the file's values
    // are ignored.
    const plat::GraphicsSettings chosen = DisplayFromChoice(&mode, 1, file);
    EXPECT_EQ(chosen.width, 1280);
    EXPECT_EQ(chosen.height, 720);
    EXPECT_EQ(chosen.depth, 32);
    EXPECT_EQ(chosen.hertz, 60);
    EXPECT_TRUE(chosen.fullscreen);
    // Without a mode the file's values are clamped: 1111111 and 999999 become 12000, depth 8
    // becomes 16, and 75 Hz is kept; flag 0 means windowed.
    const plat::GraphicsSettings stored = DisplayFromChoice(nullptr, 0, file);
    EXPECT_EQ(stored.width, 12000);
    EXPECT_EQ(stored.height, 12000);
    EXPECT_EQ(stored.depth, 16);
    EXPECT_EQ(stored.hertz, 75);
    EXPECT_FALSE(stored.fullscreen);
    // With no file the size is 800x600.
    const plat::GraphicsSettings none = DisplayFromChoice(nullptr, 0, file + ".missing");
    EXPECT_EQ(none.width, 800);
    EXPECT_EQ(none.height, 600);
}

// A display that cannot open at the chosen size gets one more try at 800x600 in a window.
TEST(SettingsFileTest, DisplayFallsBackTo800x600Windowed) {
    std::vector<std::string> tries;
    auto only800 = [&tries](const plat::GraphicsSettings& s) {
        tries.push_back(std::to_string(s.width) + "x" + std::to_string(s.height) + (s.fullscreen ? "F" : "W"));
        return s.width == 800 && s.height == 600 && !s.fullscreen;
    };
    plat::GraphicsSettings wanted;
    wanted.width = 12000;
    wanted.height = 9000;
    wanted.fullscreen = true;
    // The fallback is written back into the settings passed in, so the caller sees 800 windowed;
    // the opener records each attempt.
    EXPECT_TRUE(OpenDisplayWithFallback(wanted, only800));
    EXPECT_EQ(tries, (std::vector<std::string>{"12000x9000F", "800x600W"}));
    EXPECT_EQ(wanted.width, 800);
    EXPECT_FALSE(wanted.fullscreen);

    tries.clear();
    plat::GraphicsSettings fine;
    fine.width = 800;
    fine.height = 600;
    fine.fullscreen = false;
    // Settings that open at once make a single attempt.
    EXPECT_TRUE(OpenDisplayWithFallback(fine, only800));
    EXPECT_EQ(tries.size(), 1u);

    plat::GraphicsSettings hopeless = wanted;
    hopeless.width = 1024;
    // If the fallback fails too, the result is false.
    EXPECT_FALSE(OpenDisplayWithFallback(hopeless, [](const plat::GraphicsSettings&) { return false; }));
}

TEST(StartupPathsTest, DataRootFollowsTheExecutableName) {
    EXPECT_EQ(DataRootFor("/opt/game/corvanta-virodo"), "corvanta-virodo.app/Contents/Resources/Data/");
    EXPECT_EQ(DataRootFor("/x/N.app/Contents/MacOS/N"), "N.app/Contents/Resources/Data/");
    EXPECT_EQ(DataRootFor("C:\\games\\cv"), "cv.app/Contents/Resources/Data/");
    EXPECT_EQ(DataRootFor("bare"), "bare.app/Contents/Resources/Data/");
}

// The value is trimmed of whitespace. A blank value, "/", or "/ab" (three characters after
// trimming) falls back to the documents folder plus the game name, while "/abc" is used; a
// trailing slash is added only when missing.
TEST(StartupPathsTest, UserRootFromTheConfiguredValue) {
    const struct {
        const char* saveloc;
        const char* root;
    } cases[] = {
        {"", "/home/u/Documents/Corvanta Virodo/"},
        {"   \t", "/home/u/Documents/Corvanta Virodo/"},
        {"/", "/home/u/Documents/Corvanta Virodo/"},
        {" /ab ", "/home/u/Documents/Corvanta Virodo/"},
        {"/abc", "/abc/"},
        {"  /Data/Games/  ", "/Data/Games/"},
        {"/data/games", "/data/games/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserDataRootFor(c.saveloc, "/home/u/Documents", "Corvanta Virodo"), c.root) << c.saveloc;
    }
}

TEST(StartupPathsTest, ConfiguredRootKeepsItsLetterCase) {
    const std::string dir = cvtest::MakeTempDir("saveloc") + "/";
    {
        std::FILE* f = std::fopen((dir + "Engine.ini").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("saveloc=/old\r\nSAVELOC=  /Data/My Games \r\n", f);
        std::fclose(f);
    }
    // The key matches regardless of letter case and the later line wins; the value keeps its
    // spaces and its case.
    const std::string value = LoadVariableStringKeepCase(dir + "Engine.ini", "saveloc");
    EXPECT_EQ(value, "  /Data/My Games ");
    // The plain loader lowercases the value, which would change a path on a case-sensitive file
    // system.
    EXPECT_EQ(LoadVariableString(dir + "Engine.ini", "saveloc"), "  /data/my games ");
    // The root helper trims the value it is given, so the spaces do not end up in the path.
    EXPECT_EQ(UserDataRootFor(value, "/home/u", "Corvanta Virodo"), "/Data/My Games/");
}

}  // namespace
