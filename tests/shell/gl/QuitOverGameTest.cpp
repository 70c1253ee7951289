// The header's Quit answered on the options screen opened over a game (a match's pre-match screen, or the
// pause menu of a match or kart race): the game ends as the pause menu's Quit ends it, a career match's day
// takes the forfeit and goes on, and only then is the career saved and the title screen left standing
// alone, with no game under it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "match/TEngine_Match.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/FileSystem.h"
#include "screens/EngineRun.h"
#include "screens/MessageBox.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Pause.h"
#include "screens/TScreen_Match.h"
#include "screens/gl/ScreensOffscreen.h"
#include "services/Locale.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/MainLoop.h"
#include "shell/TGameLinks.h"
#include "support/TestSupport.h"

namespace {

using M = TEngine_Match;
using H = TScreen_HeaderNavDate;

class QuitOverGame : public ::testing::Test {
protected:
    std::vector<std::string> asked;
    std::string saveRoot;
    int passes = 0;
    bool stuck = false;   // the engine loop still ran a game long after the Quit

    void SetUp() override {
        saveRoot = cvtest::MakeTempDir("quit_over_game");
        ASSERT_TRUE(screensgl::StartScreensAt(saveRoot, 800, 600));
        SetMessageResponder([this](const std::string& text, int) {
            asked.push_back(text);
            return 1;
        });
        TCareerLinks::Set(std::make_unique<TGameLinks>());
        M::links.waitPass = nullptr;   // the loading screen's wait for a key goes on at once
        gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "quitovergame");
        TVirodo_Player::UpdateRanking();
        std::remove(SavePath().c_str());   // the save found at the end is the Quit's
    }
    static std::string SavePath() { return TProfile::SavePath("quitovergame"); }
    void TearDown() override {
        SetEngineRun({});
        SetMessageResponder(nullptr);
        TCareerLinks::Set(nullptr);
        H::quitpending = 0;
        gEngineMode = ENGINE_MANAGEMENT;
        TScreenMessage::ClearAll();
        TCar::ClearAll();
        TDriver::ClearAll();
        gTrack.reset();
        gMyProfile.reset();
        plat::CloseGraphics();
    }

    // The program's engine run, with a step clock of its own and a script that acts as the player does at
    // the given pass; a loop still running 40 passes after the script is forced out and marked stuck.
    void InstallEngineRun(const std::function<void(int)>& script) {
        SetEngineRun({[this, script] {
                          TEngineLoopHooks hooks = DefaultEngineLoopHooks();
                          auto t = std::make_shared<int64_t>(0);
                          hooks.clock = [t] { return *t; };
                          hooks.music = [t] { *t += gUpdateMillis; };   // one step a pass
                          hooks.checkPause = [this, script, pause = hooks.checkPause] {
                              if (pause) pause();
                              script(++passes);
                              if (passes > 60 && gEngineMode != ENGINE_MANAGEMENT) {
                                  stuck = true;
                                  gEngineMode = ENGINE_MANAGEMENT;
                              }
                          };
                          RunEngineLoop(hooks);
                      },
                      {}});
    }

    static std::shared_ptr<TVirodo_Player> Opponent() {
        for (const auto& p : TVirodo_Player::list) {
            if (p && p->id != gMyProfile->id) return p;
        }
        return nullptr;
    }

    static void ClickHeaderQuit() {
        ASSERT_NE(H::btn_Header_Quit, nullptr);
        qor_CreateEvent(EVENT_GADGETSELECT, H::btn_Header_Quit, 0, 0, 0);
    }

    // What the player sees once the main loop runs again: the title screen alone, and no match.
    void ExpectTheTitleScreenAlone() {
        EXPECT_FALSE(stuck) << "the match went on running behind the title screen";
        MainLoopPass();
        EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
        EXPECT_EQ(qor_ScreenName(), "screen_start");
        EXPECT_EQ(M::GetHumanPlayer(), nullptr) << "the match's players are still on court";
        EXPECT_TRUE(TCar::list.empty()) << "the karts are still on the track";
        EXPECT_EQ(TScreenMessage::Count(), 0) << "the scoreboard's notices still show";
        EXPECT_EQ(H::lbl_Title->GetText(), GetLocaleText("AppTitle"));
        EXPECT_FALSE(gMyProfile);
        EXPECT_EQ(H::quitpending, 0);
        EXPECT_TRUE(plat::FileType(SavePath()) == 1) << "the career was not saved";
    }
};

// A quick match, from the pre-match screen's Options: nothing nests the engine run.
TEST_F(QuitOverGame, FromThePreMatchOptionsOfAQuickMatch) {
    const auto p1 = TVirodo_Player::GetPlayerById(gMyProfile->id);
    const auto p2 = Opponent();
    ASSERT_TRUE(p1 && p2);
    InstallEngineRun([](int pass) {
        if (pass == 2) {
            ASSERT_EQ(qor_ScreenName(), "screen_match");
            TScreen_Options::SetUpScreen();   // the pre-match screen's Options
            ClickHeaderQuit();
        }
    });
    M::SetUpMatch(p1, 1, p2, 0, 1, nullptr, 0, 0);
    ASSERT_EQ(M::state, M::PREMATCH);
    RunEngine();
    EXPECT_EQ(asked, std::vector<std::string>{GetLocaleText("CMESSAGE_QUIT")});
    ExpectTheTitleScreenAlone();
}

// A career fixture, from the pause menu's Options: the engine run nests inside the day's fixtures, which
// must take the forfeit before the career is saved and let go.
TEST_F(QuitOverGame, FromThePauseOptionsOfACareerMatch) {
    const auto human = TVirodo_Player::GetPlayerById(gMyProfile->id);
    ASSERT_TRUE(human);
    const TVirodo_TournamentPtr t = TVirodo_Tournament::list.front();
    const int stage = t->GetNumberOfStages();
    const auto other = Opponent();
    ASSERT_TRUE(other);
    TFixture::list.clear();
    TFixture::Create(0, t->id, stage, {human->id, other->id}, {}, 0);
    InstallEngineRun([](int pass) {
        if (pass == 2) TScreen_Match::Play();
        if (pass == 4) {
            TScreen_Pause::PauseEngine(1);
            TScreen_Pause::Options();
            ClickHeaderQuit();
        }
    });
    TFixture::PlayFixtures(t->id, stage);
    const TFixturePtr f = TFixture::list.front();
    EXPECT_EQ(f->result, 2) << "the quit is the human's forfeit";
    EXPECT_EQ(f->setscores[0], (std::array<int, 2>{0, 6}));
    ExpectTheTitleScreenAlone();
}

// The other games leave through the pause menu's Quit as well: a kart race, run by the main loop itself.
TEST_F(QuitOverGame, FromThePauseOptionsOfAKartRace) {
    TEngine_Driving::doinstrucs = 0;
    TEngine_Driving::FreeDrive();
    ASSERT_EQ(gEngineMode, ENGINE_KARTING);
    InstallEngineRun([](int pass) {
        if (pass == 2) {
            TScreen_Pause::PauseEngine(1);
            TScreen_Pause::Options();
            ClickHeaderQuit();
        }
    });
    RunEngine();
    ExpectTheTitleScreenAlone();
}

}  // namespace
