#pragma once
// Pictures that several screens share, loaded once at start-up before any window opens (the backgrounds
// are in shell/Backgrounds.h); null when missing (nothing shows).
#include "platform/Image.h"

extern plat::ImagePtr imgCash;
extern plat::ImagePtr imgHelp;
extern plat::ImagePtr imgTitle;
extern plat::ImagePtr imgStar;
extern plat::ImagePtr imgStarBG;
extern plat::ImagePtr imgStarL;
extern plat::ImagePtr imgStarR;
extern plat::ImagePtr imgProfileFlagShine;
extern plat::ImagePtr imgNRG;
extern plat::ImagePtr imgSkills;
extern plat::ImagePtr imgLifestyle;
extern plat::ImagePtr imgHappiness_1;
extern plat::ImagePtr imgHappiness_2;
extern plat::ImagePtr imgHappiness_3;
extern plat::ImagePtr imgPlanner_0;
extern plat::ImagePtr imgPlanner_Rest;
extern plat::ImagePtr imgPlanner_HighLight;
extern plat::ImagePtr imgJoyDirecs;

// The backgrounds first (they set the mask colour), then the rest in their fixed order.
void LoadSharedImages();
