#pragma once
// The two screen stages of start-up: the GUI in the start-up window, then the game display.
#include <string>

extern int gFullscreen;          // 0 window, 1 full screen ("fullscreen" of the settings file)
extern int gLowDetail;           // 0 full detail, 1 low detail
extern std::string gLanguageStr; // the settings file's language code, lower case

int SetUpQorGui();   // skin, fonts, layouts; "screen_settings" current
int SetUpFonts();
// Log on or off by the debug level, the game display at the stored size, the 2D and GUI defaults, the
// design-area offsets, and the first loading screen.
int SetUpGraphicsWindow(int fullScreen);
