// The human's pad pauses a match and resumes it with its pause button, as Escape does; not before the play,
// and a computer player's pad never does.
#include <gtest/gtest.h>

#include "Screens2World.h"
#include "career/TVirodo_Player.h"
#include "gui/GamePadFactory.h"
#include "gui/TControlBindings.h"
#include "gui/TQorPad.h"
#include "gui/qorpad.h"
#include "match/TEngine_Match.h"
#include "platform/Input.h"
#include "screens/TScreen_Pause.h"
#include "shell/EngineMode.h"

namespace {

class MatchPausePad : public cvtest::Screens2World {
protected:
    TControlBindings::Binding savedPause{};
    std::shared_ptr<TVirodo_Player> human, computer;

    void SetUp() override {
        Screens2World::SetUp();
        TScreen_Pause::SetUp();
        savedPause = TControlBindings::j_Pause;
        TControlBindings::j_Pause = {'P', 4};   // apart from Escape, so only the pad can pause
        human = std::make_shared<TVirodo_Player>();
        human->controller = 1;
        human->qorpad = CreateGamePad(1, 1);
        computer = std::make_shared<TVirodo_Player>();
        computer->controller = 0;
        computer->qorpad = CreateGamePad(0, 1);
        qor_SetScreen("screen_match", 0);
        gEngineMode = 5;
    }
    void TearDown() override {
        for (const auto& p : {human, computer}) p->qorpad->DeletePad();
        TEngine_Match::player = {};
        TEngine_Match::state = 0;
        TControlBindings::j_Pause = savedPause;
        gEngineMode = 0;
        Screens2World::TearDown();
    }
    // One press of the pause key, polled as the match's step polls the pads, then the loop's pause check.
    static void PressPause() {
        plat::InjectKey('P', true);
        plat::InjectKey('P', false);
        PollQorPads();
        TScreen_Pause::CheckPause();
    }
};

TEST_F(MatchPausePad, PauseButtonPausesAndResumesAMatch) {
    TEngine_Match::player = {computer, human};
    TEngine_Match::state = 1;   // pre-match: no pause
    PressPause();
    EXPECT_EQ(gEngineMode, 5);
    // ...and that press is not kept to pause once play starts.
    TEngine_Match::state = TEngine_Match::SERVICE;
    PollQorPads();
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, 5);

    PressPause();
    EXPECT_EQ(gEngineMode, 1);
    EXPECT_EQ(qor_ScreenName(), "screen_paused");
    PressPause();
    EXPECT_EQ(gEngineMode, 5);
    EXPECT_EQ(qor_ScreenName(), "screen_match");
}

TEST_F(MatchPausePad, AComputersPadDoesNotPause) {
    TEngine_Match::player = {computer, nullptr};
    TEngine_Match::state = TEngine_Match::INPLAY;
    computer->qorpad->GetButton(0)->gHits = 1;
    TScreen_Pause::CheckPause();
    EXPECT_EQ(gEngineMode, 5);
}

}  // namespace
