// Kart races: a full 8-kart race on Kart_Track_01 simulated headless (every kart under the computer's
// rules), and frames per second of the 8-kart race view at 800x600 and 1024x768 offscreen.
#include <chrono>
#include <cstdio>
#include <string>

#include "minigames/karting/KartGrid.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool StartRace() {
    return karttest::StartComputerRace(8, 3);
}
}  // namespace

int main() {
    gAppLoc = CV_DATA_ROOT_DIR;
    // Relative data paths are completed against the data root only once a user root is set.
    gSaveLoc = "/nonexistent-user-root/";
    TEngine_Driving::updatesPerSecond = 60;
    // The race clock starts where a session's clock would be, never at 0 (0 means "not started").
    gGameTime = 100000;
    gScreenW = 800;
    gScreenH = 600;
    SeedRnd(3);
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();
    if (!StartRace()) return 1;
    int steps = 0;
    const auto start = std::chrono::steady_clock::now();
    const int limit = 60 * 60 * 10;   // ten minutes of race: a race that never ends is reported, not waited on
    while (gTrack->mode == 1 && steps < limit) {
        if (steps % 4 == 0) gGameTime += 67;
        TEngine_Driving::Update();
        ++steps;
    }
    std::printf("full 8-kart race simulated headless: %.3f s (%d steps, %.1f s of race time)%s\n", Seconds(start),
                steps, steps / 60.0, gTrack->mode == 1 ? " - NOT FINISHED" : "");

    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        plat::GraphicsSettings s;
        s.width = w;
        s.height = h;
        if (!plat::OpenGraphics(s)) {
            std::printf("no display\n");
            return 0;
        }
        gScreenW = w;
        gScreenH = h;
        RegisterEmbeddedFiles();
        fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
        fnt_Medium = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 34);
        TParticle::SetUpParticleImage();
        // Pictures belong to the display they were loaded for.
        TCar::img_HiLite.reset();
        TTrack::imgLights.reset();
        gTrack = TTrack::Create();
        StartRace();
        int frames = 0;
        const auto view = std::chrono::steady_clock::now();
        while (Seconds(view) < 3.0) {
            if (gTrack->mode != 1) StartRace();
            if (frames % 4 == 0) gGameTime += 67;
            TEngine_Driving::Update();
            plat::Begin2D();
            plat::Cls();
            TEngine_Driving::Render(0.5f);
            plat::Flip(0);
            ++frames;
        }
        std::printf("8-kart race view %dx%d offscreen: %.0f frames/s\n", w, h, frames / Seconds(view));
        TCar::ClearAll();
        gTrack.reset();
        fnt_Small.reset();
        fnt_Medium.reset();
        plat::CloseGraphics();
    }
    return 0;
}
