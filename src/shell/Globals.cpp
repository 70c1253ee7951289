#include "shell/Globals.h"

std::string gAppLoc;
std::string gSaveLoc;

int gGameTime = 0;
int gEngineMode = 0;
int gDebugMode = 0;
int gTourFinalsId = 1;
int gJoyCount = 0;

int gScreenW = 800;
int gScreenH = 600;
float gOffSetX = 0.0f;
float gOffSetY = 0.0f;

plat::ImageFontPtr fnt_Small;
plat::ImageFontPtr fnt_Medium;
plat::ImageFontPtr fnt_Large;

int gDropSpeedDays = 0;
int gDropStaminaDays = 0;
int gRetirementAge = 0;

plat::SoundPtr snd_Cash;
plat::SoundPtr snd_Achievement;
plat::SoundPtr snd_News;
plat::ChannelPtr chn_FX;
plat::ImagePtr imgCash;
