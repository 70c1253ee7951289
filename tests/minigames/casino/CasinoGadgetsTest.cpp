// The casino's shared gadgets: the navigation bar's four buttons are made in code in one row, also without
// the bar's panel, and the table centre halves the display size in whole pixels.
#include <gtest/gtest.h>

#include "gui/qor_TButton.h"
#include "minigames/casino/CardImages.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Globals.h"

namespace {

// Runs without the fixture, on the gadgets BindCasinoGadgets leaves. The buttons stand 42 apart
// from x = 10, so the fourth (i = 3) sits at 10 + 126 = 136.
TEST(CasinoGadgetsTest, NavigationButtonsStandInOneRowWithoutAPanel) {
    BindCasinoGadgets();
    EXPECT_EQ(pan_Casino_Nav, nullptr);
    const qor_TButton* buttons[] = {btn_Casino_Home, btn_Casino_BlackJack, btn_Casino_Roulette, btn_Casino_Slots};
    const char* names[] = {"btn_CasinoHome", "btn_BlackJack", "btn_Roulette", "btn_Slots"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(buttons[i], nullptr) << i;
        EXPECT_EQ(buttons[i]->gName, names[i]);
        EXPECT_FLOAT_EQ(buttons[i]->gX, 10.0f + 42.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(buttons[i]->gY, 9.0f);
        EXPECT_FLOAT_EQ(buttons[i]->gW, 32.0f);
        EXPECT_FLOAT_EQ(buttons[i]->gH, 32.0f);
    }
    // The blackjack controls and the ninth stake button stay null after binding.
    EXPECT_EQ(btn_BlackJackHit, nullptr);
    EXPECT_EQ(btn_Stake[8], nullptr);
}

TEST(CasinoGadgetsTest, TableCentreAndCardRows) {
    // The screen size is global, so it is saved here and restored at the end for later tests.
    const int w = gScreenW, h = gScreenH;
    const struct {
        int w, h;
        float midX, midY;
    } cases[] = {{800, 600, 400, 300}, {1024, 768, 512, 384}, {1025, 769, 512, 384}};
    for (const auto& c : cases) {
        gScreenW = c.w;
        gScreenH = c.h;
        SetTableCentre();
        EXPECT_FLOAT_EQ(MidScreenX, c.midX);
        EXPECT_FLOAT_EQ(MidScreenY, c.midY);
        // The card rows sit 100 pixels above and below the centre, for example 200 and 400 at 800
        // by 600.
        EXPECT_FLOAT_EQ(dealerY, c.midY - 100);
        EXPECT_FLOAT_EQ(playerY, c.midY + 100);
    }
    gScreenW = w;
    gScreenH = h;
}

TEST(CardImagesTest, CardIndexGivesSuitValueAndFile) {
    const struct {
        int index;
        const char* file;
    } cases[] = {{0, "2_club.png"},   {8, "10_club.png"},  {12, "14_club.png"}, {13, "2_diamond.png"},
                 {31, "7_heart.png"}, {38, "14_heart.png"}, {39, "2_spade.png"}, {51, "14_spade.png"}};
    for (const auto& c : cases) {
        // Thirteen cards a suit in the order club, diamond, heart, spade, with values 2 to 14. For
        // example, index 31 is 31 - 26 = 5 in hearts, which is the 7.
        EXPECT_EQ(CardImagePath(c.index), std::string("Media/Images/Casino/BlackJack/") + c.file);
    }
}

}  // namespace
