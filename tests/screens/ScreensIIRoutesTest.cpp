// The routes of the training, sponsors, achievements, pre-match, pause and statistics gadgets, driven
// through the central dispatcher as the main loop drives it.
#include <gtest/gtest.h>

#include "career/TShopItem.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TTable.h"
#include "match/TEngine_Match.h"
#include "screens/GuiDispatch.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Pause.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"
#include "Screens2World.h"

namespace {

// Every screen the tests press is set up after the career exists, so each gadget reference the
// dispatcher reaches belongs to this test's GUI.
class ScreensIIRoutes : public cvtest::Screens2World {
protected:
    void SetUp() override {
        Screens2World::SetUp();
        NewCareer();
        TScreen_HeaderNavDate::SetUp();
        TScreen_Training::SetUp();
        TScreen_Sponsors::SetUp();
        TScreen_Achievements::SetUp();
        TScreen_Match::SetUp();
        TScreen_MatchStats::SetUp();
        TScreen_Pause::SetUp();
        // trainingdone is a static that outlives a test; without this, a training done earlier in
        // the program would refuse the first training here.
        TScreen_Training::trainingdone = 0;
    }
    // Queues a gadget-select event from source and drains the queue through the dispatcher, as the
    // main loop does; each dispatch is expected to return 0. A null source ends only this helper.
    static void Select(qor_TGadget* source) {
        ASSERT_NE(source, nullptr);
        qor_CreateEvent(EVENT_GADGETSELECT, source, 0, 0, 0);
        EXPECT_EQ(DispatchGuiEvents(), 0);
    }
};

// Two releases of the same gym button: the first only buys (cash drops once by the item's value,
// energy untouched), the second only uses it (one question, energy falls, the day is spent, cash
// unchanged).
TEST_F(ScreensIIRoutes, AGymReleaseBuysOrUsesNeverBoth) {
    auto p = Human();
    p->energy = 80.0f;
    const int speed = p->abSpeed;
    const int cash = gMyProfile->cash;
    TScreen_Training::SetUpScreen();
    // The first item of shop list 3, whose ownership and price the first gym button is expected to
    // change.
    std::shared_ptr<TShopItem> item = TShopItem::GetSelectedItemFromList(0, 3);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->m_Owned, 0);

    Select(TScreen_Training::btn_GymBuy[0]);   // bought: paid, owned, not used
    EXPECT_EQ(item->m_Owned, 1);
    EXPECT_EQ(gMyProfile->cash, cash - item->m_Value);
    EXPECT_EQ(TScreen_Training::trainingdone, 0);
    EXPECT_FLOAT_EQ(p->energy, 80.0f);

    shown.clear();
    Select(TScreen_Training::btn_GymBuy[0]);   // used: the workout's question, then its gains
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(gMyProfile->cash, cash - item->m_Value);
    EXPECT_EQ(TScreen_Training::trainingdone, 1);
    // The gains come from the shipped tuning, so the test only requires the sum of speed and
    // stamina to rise above the old speed.
    EXPECT_EQ(p->abSpeed + p->abStamina > speed, true);
    EXPECT_LT(p->energy, 80.0f);
}

// One career is carried through three routes in turn: a training game, a sponsor choice and an
// achievement row.
TEST_F(ScreensIIRoutes, TrainingGamesSponsorsAndAchievements) {
    auto p = Human();
    p->energy = 80.0f;
    TScreen_Training::SetUpScreen();
    Select(TScreen_Training::btn_TrainingGames[0]);   // the serve game: played (the drill ends at once)
    EXPECT_EQ(TScreen_Training::trainingdone, 1);

    // Button i stands for sponsor i / 6 at level i % 6 + 1, so button 14 is sponsor 2 at level 3;
    // raising that sponsor to level 3 opens it, and the stored choice is the button number plus
    // one, 15.
    gMyProfile->sponsor_Level[2] = 3;
    Select(TScreen_HeaderNavDate::btn_NavBar_Sponsors);
    EXPECT_EQ(qor_ScreenName(), "screen_sponsors");
    Select(TScreen_Sponsors::btn_Sponsor[14]);
    EXPECT_EQ(gMyProfile->sponsor_Selected[2], 15);

    Select(TScreen_HeaderNavDate::btn_NavBar_Achievements);
    EXPECT_EQ(qor_ScreenName(), "screen_achievements");
    // Selecting row 4 and then sending the table's select event shows the text of key
    // ACHIEVEMENT_5, one past the row.
    TScreen_Achievements::tbl_Achievements->SelectItem(4);
    Select(TScreen_Achievements::tbl_Achievements);
    EXPECT_EQ(TScreen_Achievements::lbl_AchievementDesc->GetText(), GetLocaleText("ACHIEVEMENT_5"));
}

TEST_F(ScreensIIRoutes, PauseAndMatchButtons) {
    // Play moves the match engine's state from 1 to 2; the state is a static, so it goes back to 0
    // before the next part.
    TEngine_Match::state = 1;
    Select(TScreen_Match::btn_MatchPlay);
    EXPECT_EQ(TEngine_Match::state, 2);
    TEngine_Match::state = 0;

    qor_SetScreen("screen_match", 0);
    gEngineMode = 2;
    // Pausing from mode 2 leaves mode 1; Continue has to bring back mode 2 and keep the match
    // screen current.
    TScreen_Pause::PauseEngine(1);
    EXPECT_EQ(gEngineMode, 1);
    Select(TScreen_Pause::btn_Continue);
    EXPECT_EQ(gEngineMode, 2);
    EXPECT_EQ(qor_ScreenName(), "screen_match");
    gEngineMode = 0;

    Select(TScreen_MatchStats::btn_Continue);   // in a career: the home screen
    EXPECT_EQ(qor_ScreenName(), "screen_home");
}

}  // namespace
