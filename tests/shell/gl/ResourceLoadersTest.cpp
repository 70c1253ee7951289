/*
 * Tests the shell's resource loaders against a temporary data root and save root by checking the
 * log lines each load writes. SetUp points gAppLoc and gSaveLoc at a fresh temp directory, writes
 * one valid 8 by 4 PNG and one text file with a .png name, and routes the app log into gLines
 * through Capture; TearDown restores both roots and turns the log off. Each test compares gLines
 * line by line with the expected sequence: a "Loading" line then a success line, a warning for a
 * path that is not there, or a loading line then an error for a file that will not decode.
 * Graphics are opened once for the whole suite and closed after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "services/AppLog.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "support/TestSupport.h"

namespace {

// Log lines captured during the current test. It is global because Capture is a plain function
// handed to AppLogMode, so it has no captures through which to reach a member.
std::vector<std::string> gLines;

void Capture(const std::string& line) {
    // Keeps only the text before the first '\r', so a line logged with a carriage return compares
    // equal to the plain expected string; a line with none is kept whole, since find gives npos
    // and substr then takes everything.
    gLines.push_back(line.substr(0, line.find('\r')));
}

using Lines = std::vector<std::string>;

class ResourceLoadersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(plat::OpenGraphics(plat::GraphicsSettings{})); }
    static void TearDownTestSuite() { plat::CloseGraphics(); }
    void SetUp() override {
        const std::string dir = cvtest::MakeTempDir("loaders");
        // The roots are saved so TearDown can put them back, and tests later in the binary see the
        // original locations.
        savedApp_ = gAppLoc;
        savedSave_ = gSaveLoc;
        gAppLoc = dir + "/data/";
        gSaveLoc = dir + "/user/";
        std::filesystem::create_directories(gAppLoc + "Media/Images");
        std::filesystem::create_directories(gSaveLoc);
        plat::TPixmap png(8, 4);
        png.Clear(0xFF336699u);
        ASSERT_TRUE(plat::SavePixmapPNG(png, gAppLoc + "Media/Images/Ok.png"));
        // Broken.png exists but holds text, so it passes the existence test and fails to decode;
        // that is what separates the error path from the missing-file warning path.
        std::ofstream(gAppLoc + "Media/Images/Broken.png", std::ios::binary) << "not an image";
        AppLogMode(1, Capture);
        // Cleared after logging is switched on, so each test starts with an empty list.
        gLines.clear();
    }
    void TearDown() override {
        AppLogMode(0, nullptr);
        gAppLoc = savedApp_;
        gSaveLoc = savedSave_;
    }
    std::string savedApp_, savedSave_;
};

}  // namespace

TEST_F(ResourceLoadersTest, RelativePathIsCompletedAndLogged) {
    const auto image = LoadMyImage("Media/Images/Ok.png", -1);
    ASSERT_TRUE(image);
    EXPECT_EQ(plat::ImageWidth(image), 8);
    // The relative path is logged with gAppLoc in front, which shows the loader completed it
    // before loading.
    EXPECT_EQ(gLines, (Lines{"Loading image: " + gAppLoc + "Media/Images/Ok.png", "Image loaded"}));
}

TEST_F(ResourceLoadersTest, RootedPathsAreNotCompletedTwice) {
    // A path that already starts with gAppLoc, or with gSaveLoc, is logged unchanged, with no
    // second root added in front.
    EXPECT_TRUE(LoadMyPixmapPNG(gAppLoc + "Media/Images/Ok.png"));
    plat::TPixmap png(2, 2);
    ASSERT_TRUE(plat::SavePixmapPNG(png, gSaveLoc + "user.png"));
    EXPECT_TRUE(LoadMyPixmapPNG(gSaveLoc + "user.png"));
    EXPECT_EQ(gLines, (Lines{"Loading pixmap: " + gAppLoc + "Media/Images/Ok.png", "Pixmap loaded",
                             "Loading pixmap: " + gSaveLoc + "user.png", "Pixmap loaded"}));
}

TEST_F(ResourceLoadersTest, MissingFilesAndFoldersGetTheWarningOnly) {
    EXPECT_FALSE(LoadMyImage("Media/Images/Darts/Aim1.png"));
    // A folder gets the same "Cannot see" warning as a missing file, and no loading line.
    EXPECT_FALSE(LoadMyAnimImage("Media/Images", 128, 80, 0, 20));
    EXPECT_FALSE(LoadMySound("Media/Sounds/Click.ogg", 0));
    EXPECT_EQ(gLines, (Lines{"WARNING! >>>>>>>>>>>> Cannot see image: " + gAppLoc + "Media/Images/Darts/Aim1.png",
                             "WARNING! >>>>>>>>>>>> Cannot see anim image: " + gAppLoc + "Media/Images",
                             "WARNING! >>>>>>>>>>>> Cannot see sound: " + gAppLoc + "Media/Sounds/Click.ogg"}));
}

TEST_F(ResourceLoadersTest, FilesThatDoNotLoadGetTheErrorLine) {
    const std::string path = gAppLoc + "Media/Images/Broken.png";
    // lower goes into the "Loading" line and upper into the error line; engine_line, when set, is
    // an extra line expected between the two.
    struct Case {
        std::function<bool()> load;
        const char* lower;
        const char* upper;
        const char* engine_line = nullptr;   // the 3D engine's own line about the file
    };
    const Case cases[] = {
        {[] { return LoadMyPixmapPNG("Media/Images/Broken.png") != nullptr; }, "pixmap", "Pixmap"},
        {[] { return LoadMyImage("Media/Images/Broken.png") != nullptr; }, "image", "Image"},
        {[] { return LoadMyImageFont("Media/Images/Broken.png", 18, 4) != nullptr; }, "font", "Font"},
        {[] { return LoadMySound("Media/Images/Broken.png", 0) != nullptr; }, "sound", "Sound"},
        {[] { return LoadMyTexture("Media/Images/Broken.png", 1) != nullptr; }, "texture", "Texture",
         "Cannot decode texture: "},
        {[] { return LoadMySprite("Media/Images/Broken.png", 1) != nullptr; }, "sprite", "Sprite",
         "Cannot decode texture: "},
    };
    for (const Case& c : cases) {
        gLines.clear();
        EXPECT_FALSE(c.load()) << c.lower;
        // For the texture case, want becomes "Loading texture: <path>", "Cannot decode texture:
        // <path>", then "ERROR! >>>>>>>>>>>>>> Texture could not be loaded: <path>".
        Lines want{std::string("Loading ") + c.lower + ": " + path};
        if (c.engine_line) want.push_back(c.engine_line + path);
        want.push_back(std::string("ERROR! >>>>>>>>>>>>>> ") + c.upper + " could not be loaded: " + path);
        EXPECT_EQ(gLines, want);
    }
}

TEST_F(ResourceLoadersTest, EmbeddedPathsSkipCompletionAndTheExistenceTest) {
    // An incbin path gets neither a "Loading" line nor a "Cannot see" warning, only the error line
    // once the load fails.
    EXPECT_FALSE(LoadMyImage("incbin::Inc/nothing_here.png"));
    EXPECT_EQ(gLines, (Lines{"ERROR! >>>>>>>>>>>>>> Image could not be loaded: incbin::Inc/nothing_here.png"}));
    gLines.clear();
    // Any path holding the letters "incbin" goes to the load unchanged.
    EXPECT_FALSE(LoadMyPixmapPNG("Media/incbin_pictures/x.png"));
    EXPECT_EQ(gLines, (Lines{"ERROR! >>>>>>>>>>>>>> Pixmap could not be loaded: Media/incbin_pictures/x.png"}));
}

TEST_F(ResourceLoadersTest, FontFromTheDataRoot) {
    std::filesystem::create_directories(gAppLoc + "Fonts");
    // Depends on the DejaVu Sans file being installed at this system path; the copy fails if it is
    // absent.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", gAppLoc + "Fonts/Sans.ttf");
    EXPECT_TRUE(LoadMyImageFont("Fonts/Sans.ttf", 18, 4));
    EXPECT_EQ(gLines, (Lines{"Loading font: " + gAppLoc + "Fonts/Sans.ttf", "Font loaded"}));
}
