#pragma once
// Every call the shell makes into the management screens, the casino tables and the engines, in one place,
// and the calls the screens make into the leisure games and the other screens.
#include <string>

#include "platform/Image.h"

// Creates the casino tables, then sets up every screen and engine once, the options screen last.
void RunScreenSetUps();

void TScreen_Start_SetUpScreen();   // shows the title screen
void TScreen_Pause_CheckPause();
// A career Quit asked over a game, finished once the game is over and the main loop runs again.
void TScreen_HeaderNavDate_FinishPendingQuit();
void TEngine_Match_Free3D();

// One logic step and one render of the engine of an engine mode (1 paused, 2 race, 3 karting, 4 darts,
// 5 match).
void EngineUpdate(int mode);
void EngineRender(int mode, float tween);

// One frame step of the casino table of a casino screen, under the GUI.
void CasinoTableFrame(const std::string& screenName);
// The blurred picture of the finished match, shown behind the match statistics; null when there is none.
plat::ImagePtr MatchScreenBlur();

// The options the shell reads: the music volume 0..100 and the display name of a control binding pair
// (0 left, 1 right, 2 up, 3 down, 4..7 shots 1 to 4, 8 pause) for the controller type in use.
float OptionsMusicVolume();
std::string OptionsBindingLabel(int pair);

// Screens and games of a planned day: 1 darts, 2 karting, 3 the casino hub, 4 the stable's race day.
void StartLeisureActivity(int code);
void OpenTrainingScreen();
void StableDailyUpdate();
// The help pop-up of the current screen.
void OpenHelp();
