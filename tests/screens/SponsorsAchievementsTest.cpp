// The sponsors grid and its choices, the achievements list and the world ranking's view.
#include <gtest/gtest.h>

#include "career/TVirodo_Player.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TTable.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_Sponsors.h"
#include "Screens2World.h"
#include "shell/Formatting.h"

namespace {

// Sponsor tests start from a new career with the sponsors screen's gadgets taken from this test's
// layouts.
class SponsorsScreen : public cvtest::Screens2World {
protected:
    void SetUp() override {
        Screens2World::SetUp();
        NewCareer();
        TScreen_Sponsors::SetUp();
    }
};

TEST_F(SponsorsScreen, GridPositionsAndNames) {
    // Columns start 102 pixels apart and rows 68 apart, so the 100 x 64 buttons leave 2 and 4
    // pixels between them; button 14 is column 2, row 2, at (364, 176).
    const int xs[6] = {160, 262, 364, 466, 568, 670};
    const int ys[6] = {40, 108, 176, 244, 312, 380};
    for (int i = 0; i < 36; ++i) {
        const qor_TButton* b = TScreen_Sponsors::btn_Sponsor[static_cast<size_t>(i)];
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->gName, "btn_Sponsor_" + std::to_string(i));
        EXPECT_FLOAT_EQ(b->gX, static_cast<float>(xs[i % 6])) << i;
        EXPECT_FLOAT_EQ(b->gY, static_cast<float>(ys[i / 6])) << i;
        EXPECT_FLOAT_EQ(b->gW, 100.0f);
        EXPECT_FLOAT_EQ(b->gH, 64.0f);
    }
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(TScreen_Sponsors::sponsor_Name[static_cast<size_t>(k)],
                  GetLocaleText("SponsorName_" + std::to_string(k + 1)));
        // Each shown name is also required to contain no '@'.
        EXPECT_EQ(TScreen_Sponsors::sponsor_Name[static_cast<size_t>(k)].find('@'), std::string::npos);
    }
}

TEST_F(SponsorsScreen, ChoicesStoreTheButtonNumber) {
    // Levels {2, 0, 0, 6, 0, 0} open buttons 0 and 1 of sponsor 0 and all six of sponsor 3,
    // buttons 18 to 23; the rest are half transparent, and with nothing chosen every button is
    // grey 64.
    gMyProfile->sponsor_Level = {2, 0, 0, 6, 0, 0};
    TScreen_Sponsors::SetUpScreen();
    for (int i = 0; i < 36; ++i) {
        const bool open = i == 0 || i == 1 || (i >= 18 && i <= 23);
        EXPECT_FLOAT_EQ(TScreen_Sponsors::btn_Sponsor[static_cast<size_t>(i)]->gAlpha, open ? 1.0f : 0.5f) << i;
        EXPECT_EQ(TScreen_Sponsors::btn_Sponsor[static_cast<size_t>(i)]->gColour, (std::array<int, 3>{64, 64, 64}));
    }
    EXPECT_EQ(TScreen_Sponsors::lbl_SponsorLvl[3]->GetText(), GetLocaleText("Level") + " 6");
    EXPECT_EQ(TScreen_Sponsors::lbl_SponsorLvl[1]->GetText(), GetLocaleText("Level") + " 0");

    // Button 20 is sponsor 3 at level 3, stored as 21, and the chosen button turns white.
    TScreen_Sponsors::SelectSponsor(20);
    EXPECT_EQ(gMyProfile->sponsor_Selected[3], 21);
    EXPECT_EQ(TScreen_Sponsors::btn_Sponsor[20]->gColour, (std::array<int, 3>{255, 255, 255}));
    // A choice for sponsor 0 leaves sponsor 3's choice as it was.
    TScreen_Sponsors::SelectSponsor(1);
    EXPECT_EQ(gMyProfile->sponsor_Selected[0], 2);
    EXPECT_EQ(gMyProfile->sponsor_Selected[3], 21);
    TScreen_Sponsors::SelectSponsor(18);   // a lower level replaces the choice
    EXPECT_EQ(gMyProfile->sponsor_Selected[3], 19);
    EXPECT_TRUE(shown.empty());

    TScreen_Sponsors::SelectSponsor(2);    // level 3 of the first sponsor is not reached
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLocaleText("CMESSAGE_SPONSORNOTYET"));
    EXPECT_EQ(gMyProfile->sponsor_Selected[0], 2);
}

class AchievementsScreen : public cvtest::Screens2World {
protected:
    void SetUp() override {
        Screens2World::SetUp();
        NewCareer();
        TScreen_Achievements::SetUp();
    }
    // Turns the scroll bar's value into the first visible row by dividing by its step; a table
    // without a bar, or a step of 0, counts as showing row 0.
    static int FirstShownRow(const qor_TTable* t) {
        return t->gScroll && t->gScroll->gInc > 0 ? t->gScroll->GetValue() / t->gScroll->gInc : 0;
    }
};

// With nothing earned the 46 rows show the not-earned image, none is selected, the view stays at
// the top and the label keeps whatever it held.
TEST_F(AchievementsScreen, NothingEarnedLeavesTheLabel) {
    gMyProfile->achievements.fill(0);
    TScreen_Achievements::lbl_AchievementDesc->SetText("before");
    TScreen_Achievements::SetUpScreen();
    EXPECT_EQ(TScreen_Achievements::tbl_Achievements->CountItems(), 46);
    EXPECT_EQ(TScreen_Achievements::tbl_Achievements->SelectedItem(), -1);
    EXPECT_EQ(FirstShownRow(TScreen_Achievements::tbl_Achievements), 0);
    EXPECT_EQ(TScreen_Achievements::lbl_AchievementDesc->GetText(), "before");
    EXPECT_EQ(TScreen_Achievements::tbl_Achievements->GetImage(0, 0), TScreen_Achievements::imgAchievementNo);
}

// An achievement holds the Julian day it was earned, 0 when not earned, and row r shows
// achievements[r + 1]: index 7 is row 6 and key ACHIEVEMENT_7, index 12 is row 11. Of the two
// earned on the latest day, row 6 is the one expected to be selected.
TEST_F(AchievementsScreen, TheLatestEarnedIsSelectedWithItsDate) {
    gMyProfile->achievements.fill(0);
    const int today = gMyProfile->dateGame.GetJulian();
    gMyProfile->achievements[3] = today - 10;
    gMyProfile->achievements[12] = today;
    gMyProfile->achievements[7] = today;
    TScreen_Achievements::SetUpScreen();
    // The selected row is also scrolled to the top of the view.
    EXPECT_EQ(TScreen_Achievements::tbl_Achievements->SelectedItem(), 6);
    EXPECT_EQ(FirstShownRow(TScreen_Achievements::tbl_Achievements), 6);
    EXPECT_EQ(TScreen_Achievements::lbl_AchievementDesc->GetText(),
              GetLocaleText("ACHIEVEMENT_7") + " (" + GetStringDate(gMyProfile->dateGame, 1) + ")");
    EXPECT_EQ(TScreen_Achievements::tbl_Achievements->GetImage(6, 0), TScreen_Achievements::imgAchievementYes);

    // A row not earned shows its text alone.
    TScreen_Achievements::tbl_Achievements->SelectItem(9);
    // Only the label is refreshed from the table's current selection; the selection itself is made
    // just above.
    TScreen_Achievements::UpdateAchievementLabel();
    EXPECT_EQ(TScreen_Achievements::lbl_AchievementDesc->GetText(), GetLocaleText("ACHIEVEMENT_10"));
}

TEST_F(AchievementsScreen, RankingOpensEightRowsAboveTheHuman) {
    // Give every player points by its place in the list; the human gets the 100th highest total.
    auto human = Human();
    int total = 10000;
    int place = 0;
    for (const auto& p : TVirodo_Player::list) {
        if (p == human) continue;
        ++place;
        p->ResetPoints();
        p->SetWeekPoints(1, total - place * 10);
        // Others get 10000 - 10 x place, so the 99th has 9010 and the 100th 9000; the human's 9005
        // falls between them and makes the human 100th, row 99.
        if (place == 99) {
            human->ResetPoints();
            human->SetWeekPoints(1, total - place * 10 - 5);
        }
    }
    TScreen_Achievements::SetUpScreen();
    const qor_TTable* t = TScreen_Achievements::tbl_Rankings;
    EXPECT_EQ(t->CountItems(), static_cast<int>(TVirodo_Player::list.size()));
    EXPECT_EQ(t->SelectedItem(), 99);
    EXPECT_EQ(t->GetText(99, 0), "100");
    EXPECT_EQ(t->GetText(99, 1), human->GetFullName());
    // The view opens eight rows above the human: 99 - 8 = 91.
    EXPECT_EQ(FirstShownRow(t), 91);
    EXPECT_EQ(TVirodo_Player::sortby, 10);

    // First place: the view starts at the top.
    human->SetWeekPoints(1, 99999);
    // Only the ranking panel is rebuilt. With 99999 points the human is row 0, and eight rows
    // above would be negative, so the view stays at row 0.
    TScreen_Achievements::SetUpPanel_Rankings();
    EXPECT_EQ(t->SelectedItem(), 0);
    EXPECT_EQ(FirstShownRow(t), 0);
    EXPECT_EQ(t->GetText(0, 3), std::to_string(human->GetTotalPoints(100)));
}

}  // namespace
