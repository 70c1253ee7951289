// The user settings file: the default bytes, the dialog's lines, and the language-code lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/FileSystem.h"
#include "shell/ConfigFile.h"
#include "shell/Globals.h"
#include "shell/SettingsFile.h"
#include "shell/StartupPaths.h"
#include "support/TestSupport.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    EXPECT_FALSE(WriteNewIni());
    EXPECT_EQ(plat::FileType(gSaveLoc + "Settings/Settings.ini"), plat::FILETYPE_NONE);
    gSaveLoc = saved;
}

TEST(SettingsFileTest, DialogLinesWithAndWithoutAMode) {
    const plat::DisplayMode mode{1024, 768, 32, 60};
    EXPECT_EQ(SettingsText(&mode, 0, 0, "en", 0),
              "screenw=1024\r\nscreenh=768\r\nbitdepth=32\r\nhertz=60\r\nfullscreen=0\r\nlowdetail=0\r\n"
              "language=en\r\ndebug=0\r\n");
    EXPECT_EQ(SettingsText(nullptr, 1, 1, "de", 2), "fullscreen=1\r\nlowdetail=1\r\nlanguage=de\r\ndebug=2\r\n");
}

TEST(SettingsFileTest, LanguageCodesByIndexAndBack) {
    locales = {"de", "en", "fr"};
    EXPECT_EQ(GetLanguageNum("fr"), 2);
    EXPECT_EQ(GetLanguageNum("FR"), -1);
    EXPECT_EQ(GetLanguageNum(""), -1);
    EXPECT_EQ(GetLanguageName(-1), "de");
    EXPECT_EQ(GetLanguageName(1), "en");
    EXPECT_EQ(GetLanguageName(7), "fr");
    locales.clear();
    EXPECT_EQ(GetLanguageName(0), "en");
}

TEST(StartupPathsTest, DataRootFollowsTheExecutableName) {
    EXPECT_EQ(DataRootFor("/opt/game/corvanta-virodo"), "corvanta-virodo.app/Contents/Resources/Data/");
    EXPECT_EQ(DataRootFor("/x/N.app/Contents/MacOS/N"), "N.app/Contents/Resources/Data/");
    EXPECT_EQ(DataRootFor("C:\\games\\cv"), "cv.app/Contents/Resources/Data/");
    EXPECT_EQ(DataRootFor("bare"), "bare.app/Contents/Resources/Data/");
}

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
    const std::string value = LoadVariableStringKeepCase(dir + "Engine.ini", "saveloc");
    EXPECT_EQ(value, "  /Data/My Games ");
    EXPECT_EQ(LoadVariableString(dir + "Engine.ini", "saveloc"), "  /data/my games ");
    EXPECT_EQ(UserDataRootFor(value, "/home/u", "Corvanta Virodo"), "/Data/My Games/");
}

}  // namespace
