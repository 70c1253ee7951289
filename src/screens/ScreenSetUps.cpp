#include "screens/ScreenSetUps.h"

#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "minigames/stable/TScreen_Stable.h"
#include "screens/GuiDispatch.h"
#include "shell/EngineMode.h"

namespace {
// Screens and engines still to come; each does nothing until it exists.
void CreateCasinoTables() {}
void TScreen_Help_SetUp() {}
void TScreen_HeaderNavDate_SetUp() {}
void TScreen_Start_SetUp() {}
void TScreen_NewPlayer_SetUp() {}
void TScreen_Home_SetUp() {}
void TScreen_Finances_SetUp() {}
void TScreen_Training_SetUp() {}
void TScreen_Sponsors_SetUp() {}
void TScreen_Achievements_SetUp() {}
void TScreen_Pause_SetUp() {}
void TVirodo_Tournament_SetUp() {}
void TEngine_Darts_SetUp() {}
void TEngine_Match_SetUp() {}
void TScreen_Instrucs_SetUp() {}
void TScreen_Match_SetUp() {}
void TScreen_MatchStats_SetUp() {}
void TScreen_Options_SetUp() {}
void TScreen_Pause_RenderPause() {}
}  // namespace

void RunScreenSetUps() {
    CreateCasinoTables();
    TScreen_Help_SetUp();
    TScreen_HeaderNavDate_SetUp();
    TScreen_Start_SetUp();
    TScreen_NewPlayer_SetUp();
    TScreen_Home_SetUp();
    TScreen_Stable::Setup();
    TScreen_Finances_SetUp();
    TScreen_Training_SetUp();
    TScreen_Sponsors_SetUp();
    TScreen_Achievements_SetUp();
    TScreen_Pause_SetUp();
    TVirodo_Tournament_SetUp();
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    TParticle::SetUpParticleImage();
    TEngine_Darts_SetUp();
    TEngine_Match_SetUp();
    TScreen_Instrucs_SetUp();
    TScreen_Match_SetUp();
    TScreen_MatchStats_SetUp();
    TScreen_Options_SetUp();
}

void TScreen_Start_SetUpScreen() {}
void TScreen_Pause_CheckPause() {}
void TEngine_Match_Free3D() {}

void EngineUpdate(int mode) {
    switch (mode) {
        case ENGINE_PAUSED: DispatchGuiEvents(); break;
        case ENGINE_HORSERACE: TScreen_Stable::Update(); break;
        case ENGINE_KARTING: TEngine_Driving::Update(); break;
        default: break;   // darts and match engines
    }
}

void EngineRender(int mode, float tween) {
    switch (mode) {
        case ENGINE_PAUSED: TScreen_Pause_RenderPause(); break;
        case ENGINE_HORSERACE: TScreen_Stable::Render(tween); break;
        case ENGINE_KARTING: TEngine_Driving::Render(tween); break;
        default: break;
    }
}

void CasinoTableFrame(const std::string& screenName) {
    (void)screenName;
}

plat::ImagePtr MatchScreenBlur() {
    return nullptr;
}

// The default options file's music volume.
float OptionsMusicVolume() {
    return 100.0f;
}

std::string OptionsBindingLabel(int pair) {
    (void)pair;
    return std::string();
}
