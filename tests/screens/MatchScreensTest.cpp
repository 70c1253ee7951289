// The screens around a match: the pre-match details, the statistics after it and where Continue leads, and
// the pause overlay's hold on the game clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TProgressBar.h"
#include "match/TEngine_Match.h"
#include "platform/System.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Pause.h"
#include "Screens2World.h"
#include "shell/GameClock.h"

namespace {

// The first-serve percentage is truncated, not rounded. 2/3 is 66.66 and shows as "66.6%", and 2/7
// is 28.57 and shows as "28.5%". Zero serves gives "0.0%", even with 5 in.
TEST(FirstServes, TruncatedToOneDecimal) {
    struct Case {
        int in, served;
        const char* text;
    };
    for (const Case& c : {Case{2, 3, "66.6%"}, Case{1, 3, "33.3%"}, Case{3, 3, "100.0%"}, Case{0, 0, "0.0%"},
                          Case{5, 0, "0.0%"}, Case{0, 7, "0.0%"}, Case{2, 7, "28.5%"}, Case{19, 20, "95.0%"}}) {
        EXPECT_EQ(TScreen_MatchStats::FirstServeText(c.in, c.served), c.text) << c.in << "/" << c.served;
    }
}

// Two players with known names, ranks and energies feed both screens. TearDown takes them out of
// the player list again.
class MatchScreens : public cvtest::Screens2World {
protected:
    std::shared_ptr<TVirodo_Player> a, b;
    void SetUp() override {
        Screens2World::SetUp();
        TScreen_Match::SetUp();
        TScreen_MatchStats::SetUp();
        TScreen_Pause::SetUp();
        a = TVirodo_Player::New();
        a->fname = "Annabel";
        a->lname = "Featherstonehaugh";
        a->rank = 12;
        // An energy of 90.9 shows as 90 on the bar. Its second bar colour {255, 229, 0} differs
        // from the {0, 255, 0} that b's 95 gets.
        a->energy = 90.9f;
        b = TVirodo_Player::New();
        b->fname = "Bo";
        b->lname = "Li";
        b->rank = 3;
        b->energy = 95.0f;
    }
    void TearDown() override {
        TVirodo_Player::list.remove(a);
        TVirodo_Player::list.remove(b);
        TEngine_Match::history = {};
        TScreen_Match::tournamentid = 0;
        Screens2World::TearDown();
    }
};

// Tournament id 0 gives the quick-match title and a hidden round label. The name shown is the
// initial plus the surname's first ten letters: "A Feathersto".
TEST_F(MatchScreens, QuickMatchDetails) {
    TScreen_Options::sets = 5;
    TScreen_Match::SetUpScreen(a, b, 0, 0);
    EXPECT_EQ(qor_ScreenName(), "screen_match");
    EXPECT_EQ(TScreen_Match::lbl_MatchName->GetText(), GetLocaleText("Quick Match"));
    EXPECT_EQ(TScreen_Match::lbl_MatchRound->gHidden, 1);
    EXPECT_EQ(TScreen_Match::lbl_MatchSets->GetText(), GetLocaleText("Sets") + " 5");
    EXPECT_EQ(TScreen_Match::lbl_PlayerName_P1->GetText(), "A Feathersto");
    EXPECT_EQ(TScreen_Match::lbl_Rank_P2->GetText(), GetLocaleText("Rank") + " 3");
    EXPECT_EQ(TScreen_Match::prg_Energy_P1->GetValue(), 90);
    EXPECT_EQ(TScreen_Match::prg_Energy_P1->gBarColour[1], (std::array<int, 3>{255, 229, 0}));
    EXPECT_EQ(TScreen_Match::prg_Energy_P2->gBarColour[1], (std::array<int, 3>{0, 255, 0}));

    // A changed number of sets shows at once when the options screen returns.
    TScreen_Options::sets = 1;
    TScreen_Match::UpdatePanel_Details();
    EXPECT_EQ(TScreen_Match::lbl_MatchSets->GetText(), GetLocaleText("Sets") + " 1");
    // Sets goes back to 3 so later tests do not inherit 1.
    TScreen_Options::sets = 3;
}

// A round equal to the tournament's number of stages reads "Final", and round 1 reads "Round 1".
// The sets label follows the options' value, not the tournament.
TEST_F(MatchScreens, TournamentRoundAndTheSetsReallyPlayed) {
    NewCareer();
    std::shared_ptr<TVirodo_Tournament> t = TVirodo_Tournament::list.empty() ? nullptr : TVirodo_Tournament::list.front();
    ASSERT_TRUE(t);
    TScreen_Options::sets = 3;
    const int rounds = t->GetNumberOfStages();
    ASSERT_GT(rounds, 2);
    TScreen_Match::SetUpScreen(a, b, t->id, rounds);
    EXPECT_EQ(TScreen_Match::lbl_MatchName->GetText(), t->town);
    EXPECT_EQ(TScreen_Match::lbl_MatchRound->gHidden, 0);
    EXPECT_EQ(TScreen_Match::lbl_MatchRound->GetText(), GetLocaleText("Final"));
    // The label shows the length the match is played over, whatever the draw's size.
    EXPECT_EQ(TScreen_Match::lbl_MatchSets->GetText(), GetLocaleText("Sets") + " 3");
    TScreen_Match::SetUpScreen(a, b, t->id, 1);
    EXPECT_EQ(TScreen_Match::lbl_MatchRound->GetText(), GetLocaleText("Round") + " 1");
}

// Play moves the pre-match state 1 to state 2, the first serve. The state is reset to 0 after.
TEST_F(MatchScreens, PlayStartsTheFirstServe) {
    TEngine_Match::state = 1;
    TScreen_Match::Play();
    EXPECT_EQ(TEngine_Match::state, 2);
    TEngine_Match::state = 0;
}

// With 2 first serves in 3, a's fourth stat reads "66.6%"; b served none and reads "0.0%". A
// history with one set shows only set row 0, and the other rows are hidden and show "-".
TEST_F(MatchScreens, StatisticsShowOnlyTheSetsPlayed) {
    a->winners = 7;
    a->aces = 2;
    a->unforcederrors = 11;
    a->firstserves = 2;
    a->servecount = 3;
    a->totalpointswon = 40;
    TEngine_Match::history = {};
    TEngine_Match::history[0] = {6, 3};
    TScreen_MatchStats::SetUpScreen(a, b);
    EXPECT_EQ(qor_ScreenName(), "screen_matchstats");
    // Without the fonts the text measure is coarse, so the name may end in dots here; on one line either way.
    EXPECT_EQ(TScreen_MatchStats::lbl_PlayerName1a->GetText().rfind("A Feathe", 0), 0u);
    // gText holds one entry, so the name is drawn on one line.
    EXPECT_EQ(TScreen_MatchStats::lbl_PlayerName1a->gText.size(), 1u);
    EXPECT_EQ(TScreen_MatchStats::lbl_PlayerName2b->GetText(), "B Li");
    const char* statsA[5] = {"7", "2", "11", "66.6%", "40"};
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(TScreen_MatchStats::lbl_MatchStatsP1[k]->GetText(), statsA[k]);
    EXPECT_EQ(TScreen_MatchStats::lbl_MatchStatsP2[3]->GetText(), "0.0%");
    EXPECT_EQ(TScreen_MatchStats::lbl_SetP1[0]->GetText(), "6");
    EXPECT_EQ(TScreen_MatchStats::lbl_SetP2[0]->GetText(), "3");
    EXPECT_EQ(TScreen_MatchStats::lbl_Set[0]->GetText(), GetLocaleText("Set") + " 1");
    EXPECT_EQ(TScreen_MatchStats::lbl_Set[0]->gHidden, 0);
    for (size_t k = 1; k < 5; ++k) {
        EXPECT_EQ(TScreen_MatchStats::lbl_Set[k]->gHidden, 1) << k;
        EXPECT_EQ(TScreen_MatchStats::lbl_SetP1[k]->GetText(), "-");
    }
    // A longer match later shows its rows again.
    TEngine_Match::history[1] = {4, 6};
    TEngine_Match::history[2] = {0, 6};
    // With three sets in history, rows 0 to 2 show again and rows 3 and 4 stay hidden.
    TScreen_MatchStats::SetUpScreen(a, b);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(TScreen_MatchStats::lbl_Set[k]->gHidden, k < 3 ? 0 : 1) << k;
    EXPECT_EQ(TScreen_MatchStats::lbl_SetP1[2]->GetText(), "0");
}

// Without a career profile, Continue leads back to the title screen.
TEST_F(MatchScreens, ContinueAfterAQuickMatchGoesToTheTitle) {
    gMyProfile.reset();
    TScreen_MatchStats::SetUpScreen(a, b);
    TScreen_MatchStats::ButtonContinue();
    EXPECT_EQ(qor_ScreenName(), "screen_start");
}

// The clock starts 5000 ms back, so the pause records a pausetime of at least 5000. Resuming sets
// gGameTime back to that value, so the 1500 ms spent paused never counts, and later updates run on
// from there.
TEST_F(MatchScreens, PauseHoldsTheGameClock) {
    StartGameClock(plat::MilliSecs() - 5000);
    UpdateGameTime(plat::MilliSecs());
    qor_SetScreen("screen_match", 0);
    // Pausing switches the mode to 1, and resuming must restore this 2.
    gEngineMode = 2;   // a horse race: no pad, no engine to reload
    TScreen_Pause::PauseEngine(1);
    EXPECT_EQ(gEngineMode, 1);
    EXPECT_EQ(qor_ScreenName(), "screen_paused");
    const int stood = TScreen_Pause::pausetime;
    EXPECT_GE(stood, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    UpdateGameTime(plat::MilliSecs());   // the engine loop keeps the clock fresh while paused
    TScreen_Pause::PauseEngine(0);
    EXPECT_EQ(gEngineMode, 2);
    EXPECT_EQ(qor_ScreenName(), "screen_match");
    EXPECT_EQ(gGameTime, stood);
    UpdateGameTime(plat::MilliSecs());
    EXPECT_LT(gGameTime - stood, 100);

    // Quit in a horse race resumes it, with the clock held as well.
    TScreen_Pause::PauseEngine(1);
    const int again = TScreen_Pause::pausetime;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // In a horse race, Quit resumes the race rather than ending it. It still sets the clock back
    // to the time it was paused at.
    TScreen_Pause::Quit();
    EXPECT_EQ(gEngineMode, 2);
    EXPECT_EQ(qor_ScreenName(), "screen_match");
    EXPECT_EQ(gGameTime, again);
    gEngineMode = 0;
}

// Escape is ignored in state 1, before play. In state 3 the first press pauses (mode 1) and the
// second returns to mode 5 on the match screen.
TEST_F(MatchScreens, EscapePausesAndResumesButNotBeforeThePlay) {
    gEngineMode = 5;
    TEngine_Match::state = 1;
    qor_SetScreen("screen_match", 0);
    plat::InjectKey(27, true);
    plat::InjectKey(27, false);
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, 5);   // the pre-match screen cannot be paused

    TEngine_Match::state = 3;
    plat::InjectKey(27, true);
    plat::InjectKey(27, false);
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, 1);
    plat::InjectKey(27, true);
    plat::InjectKey(27, false);
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, 5);
    EXPECT_EQ(qor_ScreenName(), "screen_match");
    TEngine_Match::state = 0;
    gEngineMode = 0;
}

}  // namespace
