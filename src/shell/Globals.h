#pragma once
// What the start-up sequence itself sets and every module reads: the two roots, the debug level, the game
// display and its design-area offsets, and the three image fonts. Every other global is declared by the
// header of the file that sets it (the game clock in GameClock.h, the engine mode in EngineMode.h, the
// career tuning in Tuning.h, the shared sounds in SoundBank.h, the joystick count in gui/GamePadFactory.h).
#include <string>

#include "platform/ImageFont.h"

extern std::string gAppLoc;    // data root, ends in "/"; empty until start-up sets it
extern std::string gSaveLoc;   // user data root, ends in "/"; empty until start-up sets it

extern int gDebugMode;         // 0 to 2

extern int gScreenW;           // game display size in pixels (800 by 600 until the display opens)
extern int gScreenH;
extern float gOffSetX;         // top-left corner of the centred 800 by 600 design area
extern float gOffSetY;

extern plat::ImageFontPtr fnt_Small;    // 18 pixels
extern plat::ImageFontPtr fnt_Medium;   // 34 pixels
extern plat::ImageFontPtr fnt_Large;    // 52 pixels

