#pragma once
// The two screen stages of start-up: the GUI in the start-up window, then the game display.
#include <functional>
#include <string>

#include "platform/Graphics.h"

extern int gFullscreen;          // 0 window, 1 full screen ("fullscreen" of the settings file)
extern int gLowDetail;           // 0 full detail, 1 low detail
extern std::string gLanguageStr; // the settings file's language code, lower case

int SetUpQorGui();   // skin, fonts, layouts; "screen_settings" current
int SetUpFonts();
// Log on or off by the debug level, the game display as chosen in the settings dialog (800x600 in a window
// when that cannot open), the 2D and GUI defaults, the design-area offsets, and the first loading screen.
int SetUpGraphicsWindow(const plat::GraphicsSettings& wanted);
// Opens the wanted display, else 800x600 in a window; settings holds what opened. False when neither does.
bool OpenDisplayWithFallback(plat::GraphicsSettings& settings,
                             const std::function<bool(const plat::GraphicsSettings&)>& open);
