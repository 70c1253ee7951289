// A leisure day planned on the home screen opens its game when the play button passes it, and the passing
// of days looks after the stable's horses.
#include <gtest/gtest.h>

#include "gui/TControlBindings.h"
#include "gui/qor_GUI.h"
#include "minigames/darts/TEngine_Darts.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Input.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Pause.h"
#include "ScreenWorld.h"

namespace {

using cvtest::ScreenWorld;
using H = TScreen_HeaderNavDate;

class LeisureDays : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        for (const char* name : {"screen_casino", "screen_stable", "screen_stablerace", "screen_darts", "screen_paused"}) {
            qor_CreateScreen(name, "");
        }
        TScreen_Stable::racenumber = 0;
        TScreen_Stable::racestatus = 0;
    }
    void TearDown() override {
        TCar::ClearAll();
        TDriver::ClearAll();
        if (gTrack) gTrack->mode = 0;
        gEngineMode = 0;
        THorse::list.clear();
        THorse::runners.clear();
        ScreenWorld::TearDown();
    }
    // Plans the first day of the week with the activity and presses play.
    void PlayDay(int code) {
        gMyProfile->planner[0] = code;
        H::ButtonPlay();
    }
};

TEST_F(LeisureDays, CasinoAndRaceDaysOpenTheirScreens) {
    NewCareer();
    PlayDay(3);
    EXPECT_EQ(qor_ScreenName(), "screen_casino");

    NewCareer("career2");
    ASSERT_EQ(TScreen_Stable::LoadData(nullptr), 0);   // the new career's roster
    PlayDay(4);
    EXPECT_EQ(qor_ScreenName(), "screen_stablerace");
    EXPECT_EQ(TScreen_Stable::racenumber, 1);
    EXPECT_FALSE(THorse::runners.empty());
}

TEST_F(LeisureDays, DartsAndKartingDaysStartTheirEngines) {
    NewCareer();
    PlayDay(1);
    EXPECT_EQ(gEngineMode, ENGINE_DARTS);
    gEngineMode = 0;

    NewCareer("career2");
    TEngine_Driving::updatesPerSecond = 60;
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    PlayDay(2);
    EXPECT_EQ(gEngineMode, ENGINE_KARTING);
    EXPECT_EQ(gTrack->mode, 1);
    EXPECT_FALSE(TCar::list.empty());
}

// The pause overlay holds a kart race's track and its Quit ends the race or the leg without a result.
TEST_F(LeisureDays, PauseHoldsTheTrackAndQuitEndsTheGame) {
    NewCareer();
    TEngine_Driving::updatesPerSecond = 60;
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    PlayDay(2);
    ASSERT_EQ(gEngineMode, ENGINE_KARTING);
    TScreen_Pause::PauseEngine(1);
    EXPECT_EQ(gTrack->mode, 2);
    TScreen_Pause::PauseEngine(0);
    EXPECT_EQ(gTrack->mode, 1);
    EXPECT_EQ(gEngineMode, ENGINE_KARTING);
    TScreen_Pause::PauseEngine(1);
    TScreen_Pause::Quit();
    EXPECT_EQ(gTrack->mode, 0);
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    EXPECT_TRUE(TCar::list.empty());

    NewCareer("career2");
    PlayDay(1);
    ASSERT_EQ(gEngineMode, ENGINE_DARTS);
    TScreen_Pause::PauseEngine(1);
    TScreen_Pause::Quit();
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
}

// The kart race polls its human kart's pad at every step, and the pad's pause button (bound to Escape as
// well) takes the key's hit: the pause test reads that pad, both to pause and to go on.
TEST_F(LeisureDays, TheKartPadsPauseButtonPausesTheRace) {
    NewCareer();
    const TControlBindings::Binding saved = TControlBindings::j_Pause;
    TControlBindings::j_Pause = {27, 4};   // the options' default: Escape and the pad's fifth button
    TEngine_Driving::updatesPerSecond = 60;
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    PlayDay(2);
    TControlBindings::j_Pause = saved;
    ASSERT_EQ(gEngineMode, ENGINE_KARTING);
    gTrack->racestatus = 1;   // the lights are out
    const auto press = [] {
        plat::InjectKey(27, true);
        plat::InjectKey(27, false);
    };
    press();
    TEngine_Driving::Update();   // the human kart's step polls its pad
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, 1);
    EXPECT_EQ(gTrack->mode, 2);
    press();
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, ENGINE_KARTING);
    EXPECT_EQ(gTrack->mode, 1);

    TEngine_Driving::Update();   // nothing pressed: the race runs on
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, ENGINE_KARTING);
}

TEST_F(LeisureDays, PassingDaysCareForTheHorses) {
    NewCareer();
    ASSERT_EQ(TScreen_Stable::LoadData(nullptr), 0);
    ASSERT_FALSE(THorse::list.empty());
    const THorsePtr mine = THorse::list.front();
    mine->m_Owned = 1;
    mine->m_Health = 80.0f;
    mine->m_Energy = 50.0f;
    PlayDay(0);   // a rest day: two days pass
    EXPECT_FLOAT_EQ(mine->m_Health, 79.0f);
    EXPECT_FLOAT_EQ(mine->m_Energy, 60.0f);
}

}  // namespace
