// The options screen opened over a game: the match length is taken on the pre-match screen and between
// games but refused mid-game, OK refreshes the pre-match details, saving gives the human's match player and
// kart pads with the new bindings, and the wait for a control ignores a key held as it began.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Screens2World.h"
#include "career/TVirodo_Player.h"
#include "gui/GamePadFactory.h"
#include "gui/TQorPad.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qorpad.h"
#include "match/TEngine_Match.h"
#include "minigames/karting/TCar.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "screens/ModalFrame.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_Options.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"

namespace {

using O = TScreen_Options;
using M = TEngine_Match;

// Runs the base `SetUp` first, because the Settings folder is then created under `gSaveLoc`.
// `TScreen_Match::SetUp` runs before `O::SetUp`. `TearDown` undoes the match, kart and gadget
// state before the base `TearDown` runs last.
class OptionsFromGames : public cvtest::Screens2World {
protected:
    // The options are program-wide: each test leaves them as it found them.
    int sets = 0, games = 0, noofsets = 0, noofgames = 0;
    O::Binding button1{}, accel{};

    void SetUp() override {
        Screens2World::SetUp();
        // Snapshotted before `O::SetUp` reads the default file, so `TearDown` restores the values
        // from before the test, not the defaults.
        sets = O::sets, games = O::games, noofsets = M::noofsets, noofgames = M::noofgames;
        button1 = O::j_Button1, accel = O::j_Accel;
        plat::CreateDir(gSaveLoc + "Settings");
        TScreen_Match::SetUp();
        O::SetUp();   // writes the default options file and reads it
    }
    void TearDown() override {
        O::sets = sets, O::games = games, M::noofsets = noofsets, M::noofgames = noofgames;
        O::j_Button1 = button1, O::j_Accel = accel;
        M::player = {};
        M::state = 0;
        gEngineMode = 0;
        TCar::list.clear();
        SetModalFrame(nullptr);
        ForgetOptionsGadgets();
        Screens2World::TearDown();
    }
    // Nulls each static gadget pointer of the options screen, so that no later test reaches
    // gadgets built for this test's screen.
    static void ForgetOptionsGadgets() {
        for (qor_TButton** b :
             {&O::btn_Options_Difficulty1, &O::btn_Options_Difficulty2, &O::btn_Options_Difficulty3, &O::btn_Options_Sets1,
              &O::btn_Options_Sets3, &O::btn_Options_Sets5, &O::btn_Options_Games3, &O::btn_Options_Games4,
              &O::btn_Options_Games5, &O::btn_Options_Games6, &O::btn_Options_Joy, &O::btn_Options_Left,
              &O::btn_Options_Right, &O::btn_Options_Up, &O::btn_Options_Down, &O::btn_Options_Shoot1,
              &O::btn_Options_Shoot2, &O::btn_Options_Shoot3, &O::btn_Options_Shoot4, &O::btn_Options_Accel,
              &O::btn_Options_Brake, &O::btn_Options_Pause, &O::btn_Options_OK})
            *b = nullptr;
        O::pan_Options = nullptr;
        O::sld_Options_SoundFX = O::sld_Options_Music = nullptr;
        O::lbl_Options_SoundFX = O::lbl_Options_Music = nullptr;
        O::can_OptionsDirecs = nullptr;
    }
    // Compares by pointer identity against the global pad list; used to prove that the replaced
    // pads left it.
    static bool PadListed(const TQorPadPtr& pad) {
        for (const auto& p : TQorPad::gQorPads) {
            if (p == pad) return true;
        }
        return false;
    }
};

TEST_F(OptionsFromGames, MatchLengthTakenBetweenGamesAndBeforePlayOnly) {
    struct Case {
        const char* when;
        int engineMode, matchState;
        bool taken;
    };
    // Taken only on the management screens, or in match mode with `PREMATCH`. Every paused case is
    // refused, including one whose match state is `OVER`.
    const Case cases[] = {
        {"management screens", ENGINE_MANAGEMENT, 0, true},
        {"management screens after a match", ENGINE_MANAGEMENT, M::OVER, true},
        {"pre-match screen", ENGINE_MATCH, M::PREMATCH, true},
        {"paused serve", ENGINE_PAUSED, M::SERVICE, false},
        {"paused rally", ENGINE_PAUSED, M::INPLAY, false},
        {"paused kart race after a match", ENGINE_PAUSED, M::OVER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Reset before each case so that the expectations compare against 1 and 3.
        O::sets = 1, O::games = 3, M::noofsets = 1, M::noofgames = 3;
        gEngineMode = c.engineMode;
        M::state = c.matchState;
        shown.clear();
        O::ButtonSets(5);
        O::ButtonGames(6);
        EXPECT_EQ(O::sets, c.taken ? 5 : 1);
        EXPECT_EQ(M::noofsets, c.taken ? 5 : 1);
        EXPECT_EQ(O::games, c.taken ? 6 : 3);
        EXPECT_EQ(M::noofgames, c.taken ? 6 : 3);
        // Each refused call shows one message, so two refused calls give two.
        EXPECT_EQ(shown.size(), c.taken ? 0u : 2u);
    }
}

TEST_F(OptionsFromGames, OkOnThePreMatchScreenShowsTheNewSets) {
    auto a = std::make_shared<TVirodo_Player>(), b = std::make_shared<TVirodo_Player>();
    a->fname = b->fname = "Ann";
    a->lname = "Oak", b->lname = "Elm";
    O::sets = 1;
    // Builds the match screen while the sets count is 1, so the label starts at "Sets 1" as the
    // assertion checks.
    TScreen_Match::SetUpScreen(a, b, 0, 0);
    gEngineMode = ENGINE_MATCH;
    M::state = M::PREMATCH;
    M::noofsets = 1;
    ASSERT_EQ(TScreen_Match::lbl_MatchSets->GetText(), GetLocaleText("Sets") + " 1");
    O::SetUpScreen();
    ASSERT_EQ(qor_ScreenName(), "screen_options");
    O::ButtonSets(3);
    // OK returns to the match screen, and its sets label is refreshed from the new value.
    O::ButtonOptionsOK();
    EXPECT_EQ(qor_ScreenName(), "screen_match");
    EXPECT_EQ(TScreen_Match::lbl_MatchSets->GetText(), GetLocaleText("Sets") + " 3");
    EXPECT_EQ(M::noofsets, 3);
}

TEST_F(OptionsFromGames, SavingGivesTheHumansPlayerAndKartPadsWithTheNewKeys) {
    auto human = std::make_shared<TVirodo_Player>(), computer = std::make_shared<TVirodo_Player>();
    // The human has controller 1 and the computer controller 0. Only the human's player and kart
    // pads are expected to change on save.
    human->controller = 1, computer->controller = 0;
    human->qorpad = CreateGamePad(1, 1);
    computer->qorpad = CreateGamePad(0, 1);
    M::player = {computer, human};
    auto humanKart = std::make_shared<TCar>(), computerKart = std::make_shared<TCar>();
    humanKart->controller = 1, computerKart->controller = 0;
    humanKart->qorpad = CreateGamePad(1, 0);
    computerKart->qorpad = CreateGamePad(0, 0);
    TCar::list = {computerKart, humanKart};
    const TQorPadPtr oldPlayerPad = human->qorpad, oldKartPad = humanKart->qorpad;
    const TQorPadPtr computerPad = computer->qorpad, computerKartPad = computerKart->qorpad;

    // Element 0 holds keyboard codes; 'K' and 'J' must now drive the new pads.
    O::j_Button1[0] = 'K';
    O::j_Accel[0] = 'J';
    ASSERT_EQ(O::SaveOptions(), 0);
    EXPECT_NE(human->qorpad, oldPlayerPad);
    EXPECT_NE(humanKart->qorpad, oldKartPad);
    // The old pads must be gone from `gQorPads`, not only replaced in their owners.
    EXPECT_FALSE(PadListed(oldPlayerPad));
    EXPECT_FALSE(PadListed(oldKartPad));
    EXPECT_EQ(computer->qorpad, computerPad);
    EXPECT_EQ(computerKart->qorpad, computerKartPad);

    plat::InjectKey('K', true);
    plat::InjectKey('J', true);
    PollQorPads();
    // The new pads answer to the keys saved a few lines above.
    EXPECT_NE(human->qorpad->ButtonDown(1), 0.0f);
    EXPECT_NE(humanKart->qorpad->ButtonDown(1), 0.0f);
    // Released so that no later test starts with these keys held.
    plat::InjectKey('K', false);
    plat::InjectKey('J', false);
    for (const auto& pad : {human->qorpad, humanKart->qorpad, computerPad, computerKartPad}) pad->DeletePad();
}

// With no kart the human drives, the race's fallback pick names a computer's kart: it keeps its own pad.
TEST_F(OptionsFromGames, AComputersKartNeverTakesTheKeyboard) {
    auto kart = std::make_shared<TCar>();
    kart->controller = 0;
    kart->qorpad = CreateGamePad(0, 0);
    TCar::list = {kart};
    const TQorPadPtr pad = kart->qorpad;
    // A precondition: the fallback pick is the computer's kart, not a human's.
    ASSERT_EQ(TCar::SelectHumanCar(), kart);
    ASSERT_EQ(O::SaveOptions(), 0);
    EXPECT_EQ(kart->qorpad, pad);
    pad->DeletePad();
}

// The wait for a new key: a key already down as it begins counts only once it has been let go and pressed
// again; any other key counts at once, a tap too quick for a pass to see it held included.
TEST_F(OptionsFromGames, AKeyHeldAsTheWaitBeginsCountsOnlyWhenPressedAnew) {
    struct Case {
        const char* what;
        std::function<void(int pass)> input;   // what the player does during each frame of the wait
        int expected;
    };
    const Case cases[] = {
        {"held throughout", [](int) {}, 0},
        {"let go and pressed again",
         [](int pass) {
             // 'A' is released at pass 2 and pressed again at pass 4, which makes it count.
             if (pass == 2) plat::InjectKey('A', false);
             if (pass == 4) plat::InjectKey('A', true);
         },
         'A'},
        {"another key pressed", [](int pass) { if (pass == 3) plat::InjectKey('Z', true); }, 'Z'},
        {"another key tapped between two passes",
         [](int pass) {
             if (pass == 3) plat::InjectKey('Z', true), plat::InjectKey('Z', false);
         },
         'Z'},
        {"the held key let go and tapped between two passes",
         [](int pass) {
             if (pass == 2) plat::InjectKey('A', false);
             if (pass == 4) plat::InjectKey('A', true), plat::InjectKey('A', false);
         },
         'A'},
    };
    // Keyboard type, so the wait reads keys.
    O::j_Control = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 'A' is already down before the wait begins in every case.
        plat::InjectKey('A', true);
        int pass = 0;
        // Each pass adds 100 ms and then applies that pass's input. The case with no new press
        // returns 0.
        SetModalFrame([&] {
            ++pass;
            gGameTime += 100;
            c.input(pass);
        });
        EXPECT_EQ(O::GetNewControl(), c.expected);
        // Both keys are released and queued events flushed, so each case starts only with its own
        // 'A' press.
        plat::InjectKey('A', false);
        plat::InjectKey('Z', false);
        plat::FlushKeys();
    }
}

}  // namespace
