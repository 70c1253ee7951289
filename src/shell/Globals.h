#pragma once
// Program-wide state shared by every module: the two roots, the game clock, the display and its design-area
// offsets, the debug level, the engine mode and the three image fonts.
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

extern std::string gAppLoc;    // data root, ends in "/"; empty until start-up sets it
extern std::string gSaveLoc;   // user data root, ends in "/"; empty until start-up sets it

extern int gGameTime;          // game clock in milliseconds
extern int gEngineMode;        // 0 management, 1 paused, 2 horse race, 3 karting, 4 darts, 5 match
extern int gDebugMode;         // 0 to 2
extern int gTourFinalsId;      // id of the season's tour finals ("tourfinalsid" of Engine.ini, 1..1000)
extern int gJoyCount;          // joysticks attached, as last counted

extern int gScreenW;           // game display size in pixels (800 by 600 until the display opens)
extern int gScreenH;
extern float gOffSetX;         // top-left corner of the centred 800 by 600 design area
extern float gOffSetY;

extern plat::ImageFontPtr fnt_Small;    // 18 pixels
extern plat::ImageFontPtr fnt_Medium;   // 34 pixels
extern plat::ImageFontPtr fnt_Large;    // 52 pixels

// Career tuning from "Settings/Engine.ini", read at start-up.
extern int gDropSpeedDays;     // days without speed training before speed fades (20..1000), less the age
extern int gDropStaminaDays;   // the same for stamina
extern int gRetirementAge;     // 15..50

// Shared sounds, channel and image loaded once at start-up; null when missing (nothing plays or shows).
extern plat::SoundPtr snd_Cash;
extern plat::SoundPtr snd_Achievement;
extern plat::SoundPtr snd_News;
extern plat::ChannelPtr chn_FX;
extern plat::ImagePtr imgCash;
