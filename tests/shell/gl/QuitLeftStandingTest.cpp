// A quit request (the window closed) while the help pop-up, a game's instructions overlay or a match's
// loading screen waits: the wait goes on and takes the player's answer, the request stays standing, and the
// main loop's pass in which the help closed or the game ended ends the program, the save untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TPanel.h"
#include "match/TEngine_Match.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Input.h"
#include "screens/EngineRun.h"
#include "screens/MessageBox.h"
#include "screens/ModalFrame.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Instrucs.h"
#include "screens/TScreen_Pause.h"
#include "screens/gl/ScreensOffscreen.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/MainLoop.h"
#include "support/TestSupport.h"

namespace {

constexpr int kCloseAt = 3;     // the wait's pass in which the window is closed
constexpr int kAnswerAt = 5;    // and the one in which the player answers
constexpr int kGiveUpAt = 40;   // a wait that missed its answer is answered again here, so the test fails

void PressKey(int key) {
    plat::InjectKey(key, true);
    plat::InjectKey(key, false);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class QuitLeftStanding : public ::testing::Test {
protected:
    int waits = 0;       // passes of the wait under test
    int enginePasses = 0;

    void SetUp() override {
        ASSERT_TRUE(screensgl::StartScreensAt(cvtest::MakeTempDir("quit_left_standing"), 800, 600));
        SetMessageResponder([](const std::string&, int) { return 1; });
        gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "quitleftstanding");
        TVirodo_Player::UpdateRanking();
        while (plat::AppTerminate()) {
        }
    }
    void TearDown() override {
        SetModalFrame(nullptr);
        SetEngineRun({});
        SetMessageResponder(nullptr);
        TEngine_Match::links = {};
        gEngineMode = ENGINE_MANAGEMENT;
        TScreenMessage::ClearAll();
        TCar::ClearAll();
        TDriver::ClearAll();
        gTrack.reset();
        gMyProfile.reset();
        while (plat::AppTerminate()) {
        }
        plat::CloseGraphics();
    }

    // One pass of the wait: the window closes at one pass and the player answers with the key two later.
    void WaitPass(int key) {
        ++waits;
        if (waits == kCloseAt) plat::InjectQuit();
        if (waits == kAnswerAt || waits >= kGiveUpAt) PressKey(key);
    }

    // The program's engine run with a step clock of its own; the game is left through the pause menu's Quit
    // at the given pass, and a game still running long after is forced out.
    void InstallEngineRun(int quitAt) {
        SetEngineRun({[this, quitAt] {
                          TEngineLoopHooks hooks = DefaultEngineLoopHooks();
                          auto t = std::make_shared<int64_t>(0);
                          hooks.clock = [t] { return *t; };
                          hooks.music = [t] { *t += gUpdateMillis; };   // one step a pass
                          hooks.checkPause = [this, quitAt] {
                              if (++enginePasses == quitAt) {
                                  TScreen_Pause::PauseEngine(1);
                                  TScreen_Pause::Quit();
                              }
                              if (enginePasses > quitAt + 40) gEngineMode = ENGINE_MANAGEMENT;
                          };
                          RunEngineLoop(hooks);
                      },
                      {}});
    }

    // The request is still standing: the next pass of the main loop takes it and ends the program, saving
    // nothing.
    void ExpectTheNextPassEndsTheProgram() {
        const std::string save = FileBytes(TProfile::SavePath("quitleftstanding"));
        EXPECT_EQ(MainLoopPass(), 1) << "the request was taken by the wait";
        EXPECT_FALSE(plat::AppTerminate());
        EXPECT_EQ(FileBytes(TProfile::SavePath("quitleftstanding")), save);
    }
};

// The help pop-up, opened from the header in a pass of the main loop: that same pass ends the program once
// the help is closed.
TEST_F(QuitLeftStanding, TheHelpPopUpIsAnsweredAndItsPassEndsTheProgram) {
    TScreen_Home::SetUpScreen();
    int helps = 0;
    SetModalFrame([&] {
        qor_Refresh();
        helps = 1;
        WaitPass(27);   // Escape closes the help
    });
    const std::string save = FileBytes(TProfile::SavePath("quitleftstanding"));
    qor_FlushEvents();   // what the screens' set-ups queued
    qor_CreateEvent(EVENT_GADGETSELECT, TScreen_HeaderNavDate::btn_Header_Help, 0, 0, 0);
    EXPECT_EQ(MainLoopPass(), 1);
    EXPECT_EQ(helps, 1) << "the help did not open";
    EXPECT_EQ(waits, kAnswerAt) << "the help did not wait for its answer";
    EXPECT_TRUE(qor_GUI::gPopUps.empty());
    EXPECT_EQ(bMessageBoxIsUp, 0);
    EXPECT_FALSE(plat::AppTerminate()) << "the main loop left the request standing";
    EXPECT_EQ(FileBytes(TProfile::SavePath("quitleftstanding")), save);
}

// A kart race's instructions overlay: the overlay takes the race's Space, the race goes on until it is left,
// and then the main loop ends the program.
TEST_F(QuitLeftStanding, TheInstructionsOverlayIsAnsweredAndTheGameGoesOn) {
    ASSERT_NE(TScreen_Instrucs::pan_Instrucs, nullptr);
    // The overlay draws its own frames: a canvas on its panel sees each one.
    qor_TCanvas* probe = qor_CreateCanvas("quit_probe", 0, 0, 1, 1, TScreen_Instrucs::pan_Instrucs);
    ASSERT_NE(probe, nullptr);
    probe->SetBackground(0);
    probe->SetDraw([this] {
        WaitPass(32);
        return 0;
    });
    TEngine_Driving::FreeDrive();
    ASSERT_EQ(gEngineMode, ENGINE_KARTING);
    const int quitAt = 30;   // well after the overlay, which opens a few frames into the race
    InstallEngineRun(quitAt);
    RunEngine();
    probe->SetDraw(nullptr);
    probe->Hide();
    EXPECT_EQ(waits, kAnswerAt) << "the overlay did not wait for its answer";
    EXPECT_EQ(enginePasses, quitAt) << "the race did not go on to the pause menu's Quit";
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    ExpectTheNextPassEndsTheProgram();
}

// A quick match's loading screen: the wait for the continue input goes on, the match is played (not given
// up) until it is left, and then the main loop ends the program.
TEST_F(QuitLeftStanding, TheMatchLoadingWaitGoesOnAndTheMatchIsPlayed) {
    const auto human = TVirodo_Player::GetPlayerById(gMyProfile->id);
    std::shared_ptr<TVirodo_Player> other;
    for (const auto& p : TVirodo_Player::list) {
        if (p && p->id != gMyProfile->id) other = p;
    }
    ASSERT_TRUE(human && other);
    ASSERT_TRUE(TEngine_Match::links.waitPass);
    TEngine_Match::links.waitPass = [this, real = TEngine_Match::links.waitPass] {
        WaitPass(32);
        real();
    };
    TEngine_Match::SetUpMatch(human, 1, other, 0, 1, nullptr, 0, 0);
    EXPECT_EQ(waits, kAnswerAt) << "the loading screen did not wait for its answer";
    ASSERT_EQ(gEngineMode, ENGINE_MATCH) << "the match was given up";
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::PREMATCH);
    const int quitAt = 3;
    InstallEngineRun(quitAt);
    RunEngine();
    EXPECT_EQ(enginePasses, quitAt) << "the match did not go on to the pause menu's Quit";
    EXPECT_EQ(gEngineMode, ENGINE_MANAGEMENT);
    ExpectTheNextPassEndsTheProgram();
}

}  // namespace
