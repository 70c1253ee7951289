#pragma once
// What the match benchmarks share: the engine's 800x600 offscreen display, set up as the game sets up its own,
// with the 2D layer, folders, the small font and a fixed seed.
#include <cstdio>
#include <cstdlib>

#include "engine3d/TGlobal.h"
#include "engine3d/TZarn2D.h"
#include "match/TEngine_Match.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"

namespace benchmatch {

// False, with a line on stderr, when the display cannot open.
inline bool OpenCourtDisplay(int seed) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    RegisterEmbeddedFiles();
    if (TGlobal::Graphics3D(800, 600, 0, 2, 60) != 0) {
        std::fprintf(stderr, "no display\n");
        return false;
    }
    TZarn2D::BeginVelt2D();
    gScreenW = 800;
    gScreenH = 600;
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = "/tmp/";
    fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
    SeedRnd(seed);
    return true;
}

// Frees the court and closes the display again, as the game does at shut-down.
inline void CloseCourtDisplay() {
    TEngine_Match::imgScreenBlur = nullptr;
    TEngine_Match::FreeMatchObjects();
    TEngine_Match::Free3D();
    gEngineMode = ENGINE_MANAGEMENT;
    fnt_Small.reset();
    TGlobal::ClearWorld(1, 1, 1);
    plat::CloseGraphics();
}

}  // namespace benchmatch
