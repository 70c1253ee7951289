#pragma once
// The full-screen pictures behind the management screens, loaded once at start-up from embedded files.
#include <string>

#include "platform/Image.h"

extern plat::ImagePtr imgBg_Main;
extern plat::ImagePtr imgBg_Main1;
extern plat::ImagePtr imgBg_NewPlayer;
extern plat::ImagePtr imgBg_Sponsors;
extern plat::ImagePtr imgBg_Achievements;
extern plat::ImagePtr imgBg_Training;
extern plat::ImagePtr imgBg_Options;
extern plat::ImagePtr imgBg_Calendar;
extern plat::ImagePtr imgBg_Shop;
extern plat::ImagePtr imgBg_Stable;
extern plat::ImagePtr imgBg_Casino;
extern plat::ImagePtr imgBg_BlackJack;
extern plat::ImagePtr imgBg_Roulette;
extern plat::ImagePtr imgBg_SlotMachine;
extern plat::ImagePtr imgBg_SlotMachineMini;

// Sets the mask colour (0, 128, 128) and loads every background.
void LoadBackgrounds();
// The picture a screen of this name shows full screen (exact name); imgBg_Main1 for names without their own.
// Null for the screens that draw something else (the fruit machine, the match statistics).
plat::ImagePtr BackgroundForScreen(const std::string& screenName);
// Stretched over the whole display from its top-left corner; nothing when null.
void DrawFullScreen(const plat::ImagePtr& image);
