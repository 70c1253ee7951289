/*
 * Tests the shell's drawing helpers on an 800 by 600 display: each test draws, grabs the screen
 * into a pixmap and checks individual pixels or the box around every lit pixel. The suite opens
 * graphics once and sets gScreenW and gScreenH to the same size. Each test starts in 2D mode with
 * the drawing state reset and the screen cleared to black. ExpectStandardReset checks the state
 * that DrawMyText, DrawPanel and GrabScreenBlurred must leave behind, including when the caller
 * changed colour or rotation beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/Panel.h"
#include "support/TestSupport.h"

namespace {

// Opaque ARGB colours, with the alpha in the top byte.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

class ShellDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plat::GraphicsSettings s;
        s.width = 800;
        s.height = 600;
        ASSERT_TRUE(plat::OpenGraphics(s));
        gScreenW = 800;
        gScreenH = 600;
    }
    static void TearDownTestSuite() { plat::CloseGraphics(); }
    void SetUp() override {
        plat::Begin2D();
        // Puts colour, scale, alpha, rotation and blend back to the values ExpectStandardReset
        // checks, so no test inherits state from the one before.
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
    }
    // Setting the top byte makes the alpha opaque, so a read pixel compares equal to kRed and the
    // other constants whatever alpha the grab holds.
    static uint32_t Pixel(const plat::PixmapPtr& p, int x, int y) { return p->ReadPixel(x, y) | 0xFF000000u; }

    // Bounding box of the pixels that are not black.
    static void Bounds(const plat::PixmapPtr& p, int& x0, int& y0, int& x1, int& y1) {
        // The box starts inverted; if no pixel is lit, x1 stays at -1, which the tests check with
        // ASSERT_GE(x1, 0).
        x0 = p->width(), y0 = p->height(), x1 = -1, y1 = -1;
        for (int y = 0; y < p->height(); ++y)
            for (int x = 0; x < p->width(); ++x)
                if ((p->ReadPixel(x, y) & 0x00FFFFFFu) != 0) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
    }
};

void ExpectStandardReset() {
    int r, g, b;
    plat::GetColor(r, g, b);
    // The sum is 765 only when all three channels are 255, which means the colour is white.
    EXPECT_EQ(r + g + b, 255 * 3);
    float sx, sy;
    plat::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
    EXPECT_FLOAT_EQ(plat::GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(plat::GetRotation(), 0.0f);
    EXPECT_EQ(plat::GetBlend(), 3);
}

}  // namespace

TEST_F(ShellDrawingTest, DrawMyTextCentresOnTheDisplayAndEndsWithTheReset) {
    const auto font = plat::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 34);
    ASSERT_TRUE(font);
    // Expects the text centred on the display at (400, 300), within 4 pixels. With a text width of
    // 100, for example, x0 should be near 350.
    DrawMyText("Virodo", 0, 0, 1, 1, 1.0f, 1.0f, 255, 0, 0, font);
    ExpectStandardReset();
    const auto shot = plat::GrabPixmap(0, 0, 800, 600);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/shell_drawmytext.png");
    int x0, y0, x1, y1;
    Bounds(shot, x0, y0, x1, y1);
    ASSERT_GE(x1, 0) << "nothing drawn";
    const int width = static_cast<int>(plat::FontTextWidth(font, "Virodo"));
    EXPECT_NEAR(x0, 400 - width / 2, 4);
    EXPECT_NEAR((x0 + x1) / 2.0, 400, 4);
    EXPECT_LT(y0, 300);
    EXPECT_GT(y1, 300);
    // A red pixel has zero in both its green and blue bytes, which is what this mask keeps.
    EXPECT_EQ(shot->ReadPixel((x0 + x1) / 2, (y0 + y1) / 2) & 0x0000FFFFu, 0u) << "drawn in red";
}

TEST_F(ShellDrawingTest, RightAlignedTextAtScaleTwoEndsAtX) {
    const auto font = plat::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18);
    ASSERT_TRUE(font);
    // Drawn at x 500 with alignment 2 and scale 2; the last lit column must lie no further right
    // than 500 and at most 15 pixels left of it.
    DrawMyText("IIII", 500, 100, 2, 0, 2.0f, 1.0f, 255, 255, 255, font);
    const auto shot = plat::GrabPixmap(0, 0, 800, 600);
    int x0, y0, x1, y1;
    Bounds(shot, x0, y0, x1, y1);
    ASSERT_GE(x1, 0);
    EXPECT_LE(x1, 500);
    EXPECT_GE(x1, 485);   // the advance leaves a little room after the last stroke
}

TEST_F(ShellDrawingTest, PanelTilesAndDrawing) {
    // A 30 by 30 source: each tile one colour, with a marker pixel at (25, 14).
    const std::string root = cvtest::MakeTempDir("panel") + "/";
    std::filesystem::create_directories(root + "Skin/Graphics");
    plat::TPixmap source(30, 30);
    const uint32_t colours[3] = {kRed, kGreen, kBlue};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) source.WritePixel(x, y, colours[(y / 10 + x / 10) % 3]);
    source.WritePixel(25, 14, 0xFFFFFFFFu);
    ASSERT_TRUE(plat::SavePixmapPNG(source, root + "Skin/Graphics/panel.png"));
    const std::string saved = gAppLoc;
    gAppLoc = root;
    SetUpPanel();
    gAppLoc = saved;
    ASSERT_EQ(imgPanel.size(), 9u);
    const auto tile5 = plat::LockImage(imgPanel[5], 0);
    EXPECT_EQ(tile5->ReadPixel(5, 4), 0xFFFFFFFFu);
    // Tile 5's top-left pixel is source pixel (20, 10), whose colour is colours[(1 + 2) % 3],
    // which is kRed.
    EXPECT_EQ(tile5->ReadPixel(0, 0), colours[(1 + 2) % 3]);
    plat::UnlockImage(imgPanel[5], 0);

    // The colour and rotation set here must neither tint nor turn the panel, and DrawPanel must
    // leave the standard state behind.
    plat::SetColor(10, 20, 30);
    plat::SetRotation(45);
    DrawPanel(100, 100, 30, 40, "FFFFFF", 1.0f);
    ExpectStandardReset();
    const auto shot = plat::GrabPixmap(0, 0, 800, 600);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/shell_panel.png");
    EXPECT_EQ(Pixel(shot, 102, 102), colours[0]);        // top-left corner
    EXPECT_EQ(Pixel(shot, 125, 102), colours[2]);        // top-right corner
    EXPECT_EQ(Pixel(shot, 115, 120), colours[2]);        // centre (1 + 1)
    EXPECT_EQ(Pixel(shot, 102, 135), colours[2]);        // bottom-left corner (2 + 0)
    EXPECT_EQ(Pixel(shot, 115, 135), colours[0]);        // bottom edge (2 + 1)
    // Column 131 and row 141 lie just past the panel's last column (129) and last row (139).
    EXPECT_EQ(Pixel(shot, 131, 120) & 0xFFFFFFu, 0u);    // nothing outside
    EXPECT_EQ(Pixel(shot, 115, 141) & 0xFFFFFFu, 0u);

    // 20 by 20: the corners only.
    plat::Cls();
    // At 20 by 20 only the four 10 by 10 corners fit, so the lit box is exactly 300 to 319 on both
    // axes.
    DrawPanel(300, 300, 20, 20, "FFFFFF", 1.0f);
    const auto small = plat::GrabPixmap(0, 0, 800, 600);
    int x0, y0, x1, y1;
    Bounds(small, x0, y0, x1, y1);
    EXPECT_EQ(x0, 300);
    EXPECT_EQ(y0, 300);
    EXPECT_EQ(x1, 319);
    EXPECT_EQ(y1, 319);
}

TEST_F(ShellDrawingTest, PanelAlphaShowsTheImageAtThatOpacity) {
    // Tinting with white keeps the tiles' colours; alpha 0.7 over black gives 70 %.
    const std::string root = cvtest::MakeTempDir("panel2") + "/";
    std::filesystem::create_directories(root + "Skin/Graphics");
    plat::TPixmap source(30, 30);
    source.Clear(0xFFC8C8C8u);
    ASSERT_TRUE(plat::SavePixmapPNG(source, root + "Skin/Graphics/panel.png"));
    const std::string saved = gAppLoc;
    gAppLoc = root;
    SetUpPanel();
    gAppLoc = saved;
    // The tiles are grey at 200, so with alpha 0.7 over black the expected red is 200 × 0.7 = 140.
    DrawPanel(10, 10, 60, 60, "FFFFFF", 0.7f);
    const auto shot = plat::GrabPixmap(0, 0, 100, 100);
    const int red = static_cast<int>((shot->ReadPixel(40, 40) >> 16) & 0xFF);
    EXPECT_NEAR(red, 140, 2);
}

TEST_F(ShellDrawingTest, BlurWithRadiusZeroIsAPlainCopy) {
    plat::SetColor(0, 255, 0);
    plat::DrawRect(50, 60, 20, 10);
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    // With radius 0 the grab comes back unblurred: a pixel inside the green rectangle stays green
    // and a pixel outside it stays black.
    const auto image = GrabScreenBlurred(0.0f, 0.2f);
    ASSERT_TRUE(image);
    ExpectStandardReset();
    EXPECT_EQ(image, GrabScreenBlurred(0.0f, 0.2f));   // the same object every call
    const auto pixels = plat::LockImage(image, 0);
    EXPECT_EQ(pixels->ReadPixel(55, 65) & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(pixels->ReadPixel(10, 10) & 0xFFFFFFu, 0u);
    plat::UnlockImage(image, 0);
}

TEST_F(ShellDrawingTest, BlurSpreadsAPoint) {
    plat::SetColor(255, 255, 255);
    plat::DrawRect(400, 300, 4, 4);
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    // The return value is not used; the test reads the blur back from the screen, so the call must
    // leave its offset copies drawn there.
    GrabScreenBlurred(14.0f, 0.2f);
    const auto shot = plat::GrabPixmap(0, 0, 800, 600);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/shell_blur.png");
    // The copies are offset by (i - 7, j - 1): the centre copy lands 7 pixels left and 1 up.
    EXPECT_GT(shot->ReadPixel(393 + 1, 299 + 1) & 0xFF, 0u);
    EXPECT_GT(shot->ReadPixel(393 - 10 + 1, 299 + 1) & 0xFF, 0u);   // a copy 10 pixels away
    EXPECT_EQ(shot->ReadPixel(393 - 20, 299) & 0xFF, 0u);           // beyond the radius
}
