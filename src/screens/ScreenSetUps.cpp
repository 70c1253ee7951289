/*
 * Sets up every screen and engine in a fixed order and installs the callbacks through which the
 * casino, stable, karting and darts code and the match engine reach the management screens. It
 * also forwards the shell's per-frame calls to the engine of the current mode. The leisure links
 * are installed after the header screen's set-up and before the start screen's. The darts and
 * match links are installed just before their engines' SetUp calls.
 */
#include "screens/ScreenSetUps.h"

#include "gui/qor_TButton.h"
#include "minigames/casino/CasinoHub.h"
#include "minigames/casino/CasinoTableFrame.h"
#include "minigames/darts/TEngine_Darts.h"
#include "match/TEngine_Match.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_Help.h"
#include "screens/TScreen_Instrucs.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Pause.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"
#include "screens/TScreen_Finances.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_NewPlayer.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Start.h"
#include "screens/TScreen_Tournament.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "minigames/stable/TScreen_Stable.h"
#include "minigames/stable/TStableLinks.h"
#include "screens/MessageBox.h"
#include "screens/GuiDispatch.h"
#include "screens/MatchEngineLinks.h"
#include "shell/EngineMode.h"

namespace {
// The darts engine answers the GUI through the dispatcher; the match engine reaches the screens through
// its links.
void TEngine_Darts_SetUp() {
    // The dispatcher link is assigned before TEngine_Darts::SetUp runs.
    TEngine_Darts::links.dispatchGuiEvents = [] { return DispatchGuiEvents(); };
    TEngine_Darts::SetUp();
}
void TEngine_Match_SetUp() {
    InstallMatchEngineLinks();
    TEngine_Match::SetUp();
}

// The leisure games reach the screens above them only through the calls installed here.
void LinkLeisureGames() {
    using H = TScreen_HeaderNavDate;
    // The three header button pointers are copied at this moment, after
    // TScreen_HeaderNavDate::SetUp in RunScreenSetUps.
    gCasinoHeader.buttons = {{H::btn_Header_Quit, H::btn_Header_Options, H::btn_Header_Help}};
    gCasinoHeader.showTitleProgress = [](int mode) { H::ShowTitleProgress(mode); };
    // The flag is read on every call, not copied now.
    gCasinoHeader.modalOpen = [] { return bMessageBoxIsUp != 0; };
    TStableLinks::showTitleProgress = [](int mode) { H::ShowTitleProgress(mode); };
    TStableLinks::openHome = [] { TScreen_Home::SetUpScreen(); };
    TKartLinks::openHome = [] { TScreen_Home::SetUpScreen(); };
    TKartLinks::setUpInstrucs = [](const std::string& text, int state) { TScreen_Instrucs::SetUpInstrucs(text, state); };
    TKartLinks::doInstrucs = [] { TScreen_Instrucs::DoInstrucs(); };
    // Controls follow the array order: 0 accel, 1 brake, 2 left, 3 right. A control outside 0..3,
    // or a controller type other than 0 or 1, gives an empty string. Example: control 2 with
    // j_Control 1 gives the label of j_Left[1].
    TKartLinks::bindingLabel = [](int control) {
        const TScreen_Options::Binding* bindings[] = {&TScreen_Options::j_Accel, &TScreen_Options::j_Brake,
                                                      &TScreen_Options::j_Left, &TScreen_Options::j_Right};
        const int c = TScreen_Options::j_Control;
        if (control < 0 || control > 3 || (c != 0 && c != 1)) return std::string();
        return TScreen_Options::GetButtonLabel((*bindings[control])[static_cast<size_t>(c)]);
    };
    TEngine_Darts::links.openHome = [] { TScreen_Home::SetUpScreen(); };
    TEngine_Darts::links.setUpInstrucs = [](const std::string& text, int state) {
        TScreen_Instrucs::SetUpInstrucs(text, state);
    };
    TEngine_Darts::links.doInstrucs = [] { TScreen_Instrucs::DoInstrucs(); };
}
}  // namespace

// gTrack is created after the driving engine's set-up, and the particle image after that.
void RunScreenSetUps() {
    CreateCasinoTables();
    TScreen_Help::SetUp();
    TScreen_HeaderNavDate::SetUp();
    LinkLeisureGames();
    TScreen_Start::SetUp();
    TScreen_NewPlayer::SetUp();
    TScreen_Home::SetUp();
    TScreen_Stable::Setup();
    TScreen_Finances::SetUp();
    TScreen_Training::SetUp();
    TScreen_Sponsors::SetUp();
    TScreen_Achievements::SetUp();
    TScreen_Pause::SetUp();
    TScreen_Tournament::SetUp();
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    TParticle::SetUpParticleImage();
    TEngine_Darts_SetUp();
    TEngine_Match_SetUp();
    TScreen_Instrucs::SetUp();
    TScreen_Match::SetUp();
    TScreen_MatchStats::SetUp();
    TScreen_Options::SetUp();
}

void TScreen_Start_SetUpScreen() {
    TScreen_Start::SetUpScreen();
}

void TScreen_Pause_CheckPause() {
    TScreen_Pause::CheckPause();
}

void TScreen_HeaderNavDate_FinishPendingQuit() {
    TScreen_HeaderNavDate::FinishPendingQuit();
}
void TEngine_Match_Free3D() {
    TEngine_Match::Free3D();
}

// The paused mode runs the GUI dispatcher in place of a game and drops its result. Modes that are
// not listed do nothing.
void EngineUpdate(int mode) {
    switch (mode) {
        case ENGINE_PAUSED: DispatchGuiEvents(); break;
        case ENGINE_HORSERACE: TScreen_Stable::Update(); break;
        case ENGINE_KARTING: TEngine_Driving::Update(); break;
        case ENGINE_DARTS: TEngine_Darts::Update(); break;
        case ENGINE_MATCH: TEngine_Match::Update(); break;
        default: break;
    }
}

// Every engine except the pause screen receives the tween.
void EngineRender(int mode, float tween) {
    switch (mode) {
        case ENGINE_PAUSED: TScreen_Pause::RenderPause(); break;
        case ENGINE_HORSERACE: TScreen_Stable::Render(tween); break;
        case ENGINE_KARTING: TEngine_Driving::Render(tween); break;
        case ENGINE_DARTS: TEngine_Darts::Render(tween); break;
        case ENGINE_MATCH: TEngine_Match::Render(tween); break;
        default: break;
    }
}

void CasinoTableFrame(const std::string& screenName) {
    RunCasinoTableFrame(screenName);
}

plat::ImagePtr MatchScreenBlur() {
    return TEngine_Match::imgScreenBlur;
}

float OptionsMusicVolume() {
    return TScreen_Options::vol_Music;
}

// Pairs follow the array order 0..8; anything else, or a controller type other than 0 or 1, gives
// an empty string. Example: pair 8 with j_Control 0 gives the label of j_Pause[0].
std::string OptionsBindingLabel(int pair) {
    const TScreen_Options::Binding* bindings[] = {
        &TScreen_Options::j_Left,    &TScreen_Options::j_Right,   &TScreen_Options::j_Up,
        &TScreen_Options::j_Down,    &TScreen_Options::j_Button1, &TScreen_Options::j_Button2,
        &TScreen_Options::j_Button3, &TScreen_Options::j_Button4, &TScreen_Options::j_Pause,
    };
    if (pair < 0 || pair > 8) return std::string();
    const int c = TScreen_Options::j_Control;
    if (c != 0 && c != 1) return std::string();
    return TScreen_Options::GetButtonLabel((*bindings[pair])[static_cast<size_t>(c)]);
}

// A leisure day opens its game: 1 darts, 2 karting, 3 the casino, 4 the race day.
void StartLeisureActivity(int code) {
    // Codes other than 1 to 4 do nothing.
    switch (code) {
        case 1: TEngine_Darts::SetUpDarts(); break;
        case 2: TEngine_Driving::FreeDrive(); break;
        case 3: SetUpScreen_Casino(); break;
        case 4: TScreen_Stable::ButtonRace(); break;
        default: break;
    }
}

void OpenTrainingScreen() {
    TScreen_Training::SetUpScreen();
}

void StableDailyUpdate() {
    TScreen_Stable::DoDailyUpdate();
}

void OpenHelp() {
    TScreen_Help::DoHelp();
}
