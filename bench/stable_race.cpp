// Horse races: how many whole races (a field of 11, from the start to the last runner over the line, with
// the settlement) are simulated headless per second, and frames per second of the race view at 800x600
// offscreen.
#include <chrono>
#include <cstdio>
#include <string>

#include "career/TProfile.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/GameClock.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/Panel.h"

namespace {
// Elapsed seconds on the steady clock, which wall-clock adjustments cannot move.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

int main() {
    gAppLoc = CV_DATA_ROOT_DIR;
    gMyProfile = std::make_shared<TProfile>();
    gMyProfile->dateGame.gDate = 2455000;
    // A fixed seed makes the races repeat from run to run.
    SeedRnd(1);
    for (int i = 0; i < 60; ++i) {
        // Sixty runners; the fifth argument runs from 40 up to 99, and the last cycles 1 to 4.
        THorse::Create(i, "Runner " + std::to_string(i), 90, 90, 40.0f + i % 60, {0, 0, 0, 0, 0}, 0, 0, 0, 1 + i % 4);
    }
    // Headless races.
    int races = 0;
    long steps = 0;
    const auto start = std::chrono::steady_clock::now();
    // The clock is checked only between races, so the last race always finishes and the run can
    // pass three seconds; hence the time is taken again below.
    while (Seconds(start) < 3.0) {
        TScreen_Stable::racenumber = 0;
        TScreen_Stable::racestatus = 0;
        TScreen_Stable::SetUpNextRace();
        // Each race starts every horse at 90 energy and health, not at what the last race left.
        for (const auto& h : THorse::list) h->m_Energy = h->m_Health = 90.0f;
        TScreen_Stable::DoRace();
        // The race runs while the engine mode stays 2, and each step adds 17 ms of game time.
        while (gEngineMode == 2) {
            gGameTime += 17;
            TScreen_Stable::Update();
            ++steps;
        }
        ++races;
    }
    const double t = Seconds(start);
    // At least one race always runs, so the division is never by zero.
    std::printf("horse races simulated headless: %.0f races/s (%.0f steps a race)\n", races / t,
                static_cast<double>(steps) / races);

    // The race view.
    plat::GraphicsSettings s;
    s.width = 800;
    s.height = 600;
    if (!plat::OpenGraphics(s)) {
        std::printf("no display for the race view\n");
        // With no display, only the headless figure is printed, and the program still exits 0.
        return 0;
    }
    gScreenW = 800;
    gScreenH = 600;
    RegisterEmbeddedFiles();
    fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
    SetUpPanel();
    TScreen_Stable::Setup();
    TScreen_Stable::racenumber = 0;
    TScreen_Stable::racestatus = 0;
    TScreen_Stable::SetUpNextRace();
    TScreen_Stable::DoRace();
    int frames = 0;
    const auto view = std::chrono::steady_clock::now();
    while (Seconds(view) < 3.0) {
        // A finished race is replaced, so every timed frame draws a race in progress.
        if (gEngineMode != 2) {
            TScreen_Stable::racestatus = 0;
            TScreen_Stable::racenumber = 0;
            TScreen_Stable::SetUpNextRace();
            TScreen_Stable::DoRace();
        }
        gGameTime += 17;
        TScreen_Stable::Update();
        plat::Begin2D();
        plat::Cls();
        TScreen_Stable::Render(0.5f);
        plat::Flip(0);
        ++frames;
    }
    std::printf("race view 800x600 offscreen: %.0f frames/s\n", frames / Seconds(view));
    plat::CloseGraphics();
    return 0;
}
