/*
 * Checks that qor_VirtualGraphics maps a chosen logical drawing area onto the 200x100 display by
 * scaling, with y growing downward. It also checks that qor_SetViewport clips in those logical
 * units and that Begin2D returns drawing to display pixels. Each test starts on a black-cleared
 * display and reads single pixels through At.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "gui/QorDraw.h"
#include "gui/QorHelpers.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

namespace {

class QorVirtualGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::GraphicsSettings s;
        s.width = 200;
        s.height = 100;
        s.wantAccum = false;
        ASSERT_TRUE(plat::OpenGraphics(s));
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
    }
    void TearDown() override { plat::CloseGraphics(); }
    // Grabs a 1x1 pixmap at the display pixel and masks to the low 24 bits, so comparisons check
    // RGB only and ignore alpha.
    static uint32_t At(int x, int y) { return plat::GrabPixmap(x, y, 1, 1)->ReadPixel(0, 0) & 0xFFFFFFu; }
};

}  // namespace

TEST_F(QorVirtualGraphicsTest, DrawingCoordinatesCoverTheDisplayWithYDown) {
    qor_VirtualGraphics(100, 50);   // half the display each way
    plat::SetColor(255, 0, 0);
    plat::DrawRect(0, 0, 10, 5);      // display 0..19 x 0..9
    plat::SetColor(0, 0, 255);
    plat::DrawRect(90, 45, 10, 5);    // the bottom-right corner: display 180..199 x 90..99
    EXPECT_EQ(At(0, 0), 0xFF0000u);
    EXPECT_EQ(At(19, 9), 0xFF0000u);
    EXPECT_EQ(At(20, 9), 0x000000u);
    EXPECT_EQ(At(19, 10), 0x000000u);
    EXPECT_EQ(At(180, 90), 0x0000FFu);
    EXPECT_EQ(At(199, 99), 0x0000FFu);
    EXPECT_EQ(At(179, 95), 0x000000u);
    // The toolkit's clipping works in the same coordinates.
    qor_SetViewport(50, 0, 10, 10);
    plat::SetColor(0, 255, 0);
    plat::DrawRect(0, 0, 100, 50);
    EXPECT_EQ(At(100, 0), 0x00FF00u);
    EXPECT_EQ(At(119, 19), 0x00FF00u);
    EXPECT_EQ(At(120, 10), 0x000000u);
    EXPECT_EQ(At(99, 10), 0x000000u);
}

TEST_F(QorVirtualGraphicsTest, ALargerAreaShrinksTheDrawing) {
    // A 400x200 area on a 200x100 display halves every coordinate, so the rect at (200, 100, 200,
    // 100) lands on display 100..199 x 50..99.
    qor_VirtualGraphics(400, 200);
    plat::SetColor(255, 255, 255);
    plat::DrawRect(200, 100, 200, 100);   // the bottom-right quarter of the display
    EXPECT_EQ(At(100, 50), 0xFFFFFFu);
    EXPECT_EQ(At(199, 99), 0xFFFFFFu);
    EXPECT_EQ(At(99, 50), 0x000000u);
    EXPECT_EQ(At(100, 49), 0x000000u);
    plat::Begin2D();   // display pixels again
    plat::SetColor(255, 0, 0);
    // After Begin2D a 1x1 rect must fill exactly one display pixel, and the check at (1, 0)
    // confirms it did not spread.
    plat::DrawRect(0, 0, 1, 1);
    EXPECT_EQ(At(0, 0), 0xFF0000u);
    EXPECT_EQ(At(1, 0), 0x000000u);
}
