/*
 * Storage and defaults for the start-up globals, used until start-up fills them.
 */
#include "shell/Globals.h"

std::string gAppLoc;
std::string gSaveLoc;

int gDebugMode = 0;

int gScreenW = 800;
int gScreenH = 600;
float gOffSetX = 0.0f;
float gOffSetY = 0.0f;

plat::ImageFontPtr fnt_Small;
plat::ImageFontPtr fnt_Medium;
plat::ImageFontPtr fnt_Large;

