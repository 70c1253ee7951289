// The loading screen on a display larger than the design area: the background over the whole display, the
// translucent controls band at its design-area place, and the caption with its shadow centred on the display.
#include <gtest/gtest.h>

#include <string>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "services/Locale.h"
#include "shell/Backgrounds.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "shell/LoadingScreen.h"
#include "shell/Tuning.h"

namespace {

int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFFu);
}

class LoadingScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEmbeddedFiles();
        plat::GraphicsSettings s;
        s.width = 1024;
        s.height = 768;
        ASSERT_TRUE(plat::OpenGraphics(s));
        gScreenW = 1024;
        gScreenH = 768;
        SetDesignOffsets();
        // A plain mid-grey background makes the band and the caption easy to tell apart.
        imgBg_Main1 = plat::CreateImage(8, 8, 1);
        plat::PixmapPtr px = plat::LockImage(imgBg_Main1, 0);
        px->Clear(0xFF404040u);
        plat::UnlockImage(imgBg_Main1, 0);
        fnt_Large = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 52);
        fnt_Medium = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 34);
        fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
        AddLocaleText("Loading", "Loading", "en", 0);
    }
    static void TearDownTestSuite() {
        imgBg_Main1.reset();
        fnt_Large.reset();
        fnt_Medium.reset();
        fnt_Small.reset();
        gScreenW = 800;
        gScreenH = 600;
        SetDesignOffsets();
        plat::CloseGraphics();
    }
};

TEST_F(LoadingScreenTest, StageTwoShowsBandAndCaptionOverTheStretchedBackground) {
    ASSERT_FLOAT_EQ(gOffSetX, 112.0f);
    ASSERT_FLOAT_EQ(gOffSetY, 84.0f);
    plat::Begin2D();
    DrawLoadingScreen(2);
    const plat::PixmapPtr shot = plat::GrabPixmap(0, 0, 1024, 768);
    ASSERT_TRUE(shot);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/shell_loading_stage2.png");

    // Background in every corner, outside the band.
    for (const auto& p : {std::pair{2, 2}, std::pair{1021, 2}, std::pair{2, 765}, std::pair{1021, 765}}) {
        EXPECT_NEAR(Channel(shot->ReadPixel(p.first, p.second), 8), 0x40, 2) << p.first << "," << p.second;
    }
    // The band: grey 192 at half alpha over grey 64 gives about 128, from y 174 for 360 rows.
    EXPECT_NEAR(Channel(shot->ReadPixel(2, 180), 8), 128, 3);
    EXPECT_NEAR(Channel(shot->ReadPixel(1021, 530), 8), 128, 3);
    EXPECT_NEAR(Channel(shot->ReadPixel(2, 536), 8), 0x40, 2);
    // The caption: white text and its black shadow around (512, 584).
    int white = 0, black = 0;
    for (int y = 554; y < 614; ++y) {
        for (int x = 312; x < 712; ++x) {
            const int g = Channel(shot->ReadPixel(x, y), 8);
            if (g > 240) ++white;
            if (g < 10) ++black;
        }
    }
    EXPECT_GT(white, 200);
    EXPECT_GT(black, 50);
}

TEST_F(LoadingScreenTest, ACaptionWiderThanAnEightHundredPixelDisplayStaysWhole) {
    gScreenW = 800;
    gScreenH = 600;
    SetDesignOffsets();
    AddLocaleText("CMESSAGE_HITTOCONTINUE", "Press a button to continue", "en", 0);
    plat::Begin2D();
    plat::Cls();
    DrawLoadingScreen(2);
    const plat::PixmapPtr shot = plat::GrabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(shot);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/shell_loading_stage2_800.png");
    gScreenW = 1024;
    gScreenH = 768;
    SetDesignOffsets();
    // White caption pixels around y 500: many in the middle, none in the outer 15 columns on either side.
    int inside = 0, edges = 0;
    for (int y = 460; y < 540; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (Channel(shot->ReadPixel(x, y), 8) <= 240) continue;
            if (x < 15 || x >= 785) ++edges;
            else ++inside;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(edges, 0);
}

TEST_F(LoadingScreenTest, ScreensWithoutTheirOwnBackgroundGetTheDefault) {
    EXPECT_EQ(BackgroundForScreen("screen_home"), imgBg_Main1);
    EXPECT_EQ(BackgroundForScreen("SCREEN_START"), imgBg_Main1);
    EXPECT_EQ(BackgroundForScreen("screen_slots"), nullptr);
    EXPECT_EQ(BackgroundForScreen("screen_matchstats"), nullptr);
    imgBg_Stable = plat::CreateImage(1, 1, 1);
    EXPECT_EQ(BackgroundForScreen("screen_stable"), imgBg_Stable);
    EXPECT_EQ(BackgroundForScreen("screen_stablerace"), imgBg_Stable);
    imgBg_Stable.reset();
}

}  // namespace
