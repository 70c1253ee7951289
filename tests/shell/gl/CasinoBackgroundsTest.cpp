// The casino's pictures stretched over the display as the management frame draws them, at both display
// sizes: the casino's sign stays below the header, and the felt's rules stay clear of the table's Hit and
// Hold buttons, although the header and the buttons keep their size in the centred design area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Backgrounds.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"
#include "support/TestSupport.h"

namespace {

int R(uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int G(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int B(uint32_t p) { return static_cast<int>(p & 0xFF); }

// Pixels of a rectangle given in design coordinates (the centred 800 x 600 area) that pass the test.
int Count(const plat::TPixmap& px, int x, int y, int w, int h, const std::function<bool(uint32_t)>& test) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (test(px.ReadPixel(static_cast<int>(gOffSetX) + i, static_cast<int>(gOffSetY) + j))) ++n;
        }
    }
    return n;
}

TEST(CasinoBackgrounds, TheSignAndTheRulesStayClearOfTheGadgetsAtBothSizes) {
    ASSERT_TRUE(cvtest::OpenGameDisplay(1024, 768));
    LoadBackgrounds();
    ASSERT_TRUE(imgBg_Casino && imgBg_BlackJack);
    const auto gold = [](uint32_t p) { return R(p) > 200 && G(p) > 140 && B(p) < 110; };
    // The rules' pale letters: greyer than the felt, bluer than the gold edge of the wooden rail.
    const auto letters = [](uint32_t p) { return R(p) > 90 && G(p) >= R(p) && G(p) - R(p) < 45 && B(p) > 95; };
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w));
        gScreenW = w;
        gScreenH = h;
        SetDesignOffsets();
        plat::Begin2D();
        plat::Cls();
        DrawFullScreen(imgBg_Casino);
        const plat::PixmapPtr casino = plat::GrabPixmap(0, 0, w, h);
        plat::Cls();
        DrawFullScreen(imgBg_BlackJack);
        const plat::PixmapPtr felt = plat::GrabPixmap(0, 0, w, h);
        plat::SavePixmapPNG(*felt, std::string(CV_TEST_BINARY_DIR) + "/blackjack_felt_" + std::to_string(w) + ".png");
        // The header covers the design area's top 50 rows; the sign shows below it.
        EXPECT_EQ(Count(*casino, 0, 0, 800, 50, gold), 0);
        EXPECT_GT(Count(*casino, 200, 50, 400, 200, gold), 500);
        // The Hit and Hold panel stands at (290, 530), 220 x 88; the rules are elsewhere on the felt.
        EXPECT_EQ(Count(*felt, 290, 530, 220, 40, letters), 0);
        EXPECT_GT(Count(*felt, 0, 200, 800, 330, letters), 200);
    }
    gScreenW = 800;
    gScreenH = 600;
    SetDesignOffsets();
    plat::CloseGraphics();
}

}  // namespace
