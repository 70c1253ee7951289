#pragma once
// An offscreen display for drawing the horse race: the game's embedded files, the data root, the small font
// the order panel is written in, the panel tiles and the stable's images.
#include "career/TProfile.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/ImageFont.h"
#include "shell/Globals.h"
#include "shell/Panel.h"
#include "shell/Tuning.h"
#include "support/TestSupport.h"

namespace stabletest {

inline bool OpenRaceDisplay(int width, int height) {
    if (!cvtest::OpenGameDisplay(width, height)) return false;
    gAppLoc = CV_DATA_ROOT_DIR;
    ReadTuningValues();   // the interface colours
    fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
    SetUpPanel();
    TScreen_Stable::Setup();
    return true;
}

inline void CloseRaceDisplay() {
    THorse::list.clear();
    THorse::runners.clear();
    fnt_Small.reset();
    gMyProfile.reset();
    plat::CloseGraphics();
}

}  // namespace stabletest
