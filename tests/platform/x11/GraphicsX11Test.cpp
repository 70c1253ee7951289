/*
 * Tests of the graphics layer against a real X server through SDL's x11 driver; the fixture closes
 * graphics after each test. They check the reported modes and desktop mode, and that an
 * accumulation buffer exists only when requested. They also check that calling OpenGraphics again
 * to switch between windowed and fullscreen keeps the context generation and draws at the right
 * window coordinates.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"

using namespace plat;

namespace {

GraphicsSettings Windowed(int w, int h, bool accum) {
    GraphicsSettings s;
    s.width = w;
    s.height = h;
    s.fullscreen = false;
    s.wantAccum = accum;
    return s;
}

// Masks off the alpha byte so comparisons use 0xRRGGBB only, e.g. opaque red reads as 0xFF0000.
uint32_t PixelAt(int x, int y) {
    return GrabPixmap(x, y, 1, 1)->ReadPixel(0, 0) & 0xFFFFFF;
}

class GraphicsX11 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "x11"); }
    void TearDown() override { CloseGraphics(); }
};

}  // namespace

TEST_F(GraphicsX11, RealModeListReportsBytesPerPixelDepth) {
    const auto modes = GraphicsModes();
    ASSERT_FALSE(modes.empty());
    for (const DisplayMode& m : modes) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
        // A 24-bit screen is RGB888 in 4 bytes: depth 32, so the settings' depth filter keeps it.
        EXPECT_TRUE(m.depth == 32 || m.depth == 16) << m.depth;
    }
    const DisplayMode desktop = DesktopMode();
    EXPECT_EQ(desktop.width, modes.front().width);
    EXPECT_EQ(VideoDriverName(), "x11");
}

TEST_F(GraphicsX11, AccumulationBufferOnlyWhenAsked) {
    ASSERT_TRUE(OpenGraphics(Windowed(320, 240, true)));
    EXPECT_TRUE(HasAccumBuffer());
    // Calling OpenGraphics again on the open display applies the new request, and the buffer is
    // gone afterwards.
    ASSERT_TRUE(OpenGraphics(Windowed(320, 240, false)));
    EXPECT_FALSE(HasAccumBuffer());
}

TEST_F(GraphicsX11, FullscreenAndBackRestoresTheWindowSize) {
    ASSERT_TRUE(OpenGraphics(Windowed(320, 240, false)));
    const unsigned generation = ContextGeneration();
    GraphicsSettings full = Windowed(320, 240, false);
    full.fullscreen = true;
    ASSERT_TRUE(OpenGraphics(full));
    EXPECT_TRUE(GraphicsFullscreen());
    EXPECT_EQ(GraphicsWidth(), DesktopMode().width);   // the bare X server has one mode: its screen
    ASSERT_TRUE(OpenGraphics(Windowed(320, 240, false)));
    EXPECT_FALSE(GraphicsFullscreen());
    EXPECT_EQ(GraphicsWidth(), 320);
    EXPECT_EQ(GraphicsHeight(), 240);
    EXPECT_EQ(ContextGeneration(), generation);   // switched in place: textures stay valid
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(255, 0, 0);
    // The rect covers 300..319 by 220..239, the bottom-right corner of the 320x240 window, so
    // 310,230 is red and 290,230 to its left stays black.
    DrawRect(300, 220, 20, 20);
    EXPECT_EQ(PixelAt(310, 230), 0xFF0000u);
    EXPECT_EQ(PixelAt(290, 230), 0u);
    Flip(1);   // Xvfb refuses every swap interval: swaps at once
}

TEST_F(GraphicsX11, OpenFullscreenDirectly) {
    GraphicsSettings full = Windowed(800, 600, true);
    full.fullscreen = true;
    ASSERT_TRUE(OpenGraphics(full));
    EXPECT_TRUE(GraphicsFullscreen());
    EXPECT_GT(GraphicsWidth(), 0);
    Flip(0);
}
