// Frames per second of each casino table's frame at 800x600 offscreen with the frame pacing off (blackjack
// mid-hand, roulette spinning, fruit machine spinning), then the CPU time an idle roulette screen uses over
// 10 seconds with the pacing on. Usage: bench_casino_tables [frames] [idle seconds]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "OffscreenFrames.h"
#include "career/TProfile.h"
#include "minigames/casino/CasinoFrame.h"
#include "minigames/casino/CasinoHub.h"
#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TSlotMachine.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "minigames/casino/CardImages.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Drawing.h"
#include "shell/EngineLoop.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace {
double Fps(int frames, const std::function<void()>& frame) {
    return benchframes::FramesPerSecond(frames, [&] {
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        frame();
    });
}
}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    if (!benchframes::OpenOffscreen()) return 1;
    SetUpdateRate(60);
    SetTableCentre();
    LoadCardImages();
    CreateBanners();
    gMyProfile = std::make_shared<TProfile>();
    gMyProfile->cash = 1000000000;
    SeedRnd(1);
    CreateCasinoTables();
    gCasinoPacing = false;

    // Blackjack: a hand dealt and waiting for the player.
    plat::Cls();
    gBlackJack->Main();
    plat::Flip(0);
    gBlackJack->HitButton();
    // The deal takes about a second of frames; each is drawn and shown, so none piles up in the batch.
    while (gBlackJack->Stage != "hit" && gBlackJack->Stage != "ready") {
        plat::Cls();
        gBlackJack->Main();
        plat::Flip(0);
    }
    const double bj = Fps(frames, [] { gBlackJack->Main(); });

    // Roulette: chips on the table, the wheel spinning (a new spin whenever one settles).
    gRoulette->bet[40] = 100;
    gRoulette->bet[17] = 1000;
    gRoulette->bet[45] = 500;
    gRoulette->Spin();
    const double rl = Fps(frames, [] {
        gRoulette->Main();
        if (gRoulette->result == 1) gRoulette->Spin();
    });

    // Fruit machine: reels spinning (a new spin whenever they settle).
    gSlotMachine->SetUpGame();
    gSlotMachine->Spin();
    const double sl = Fps(frames, [] {
        gSlotMachine->Main();
        if (gSlotMachine->spinning == 0) gSlotMachine->Spin();
    });
    std::printf("frames per second, pacing off: blackjack %.0f, roulette %.0f, fruit machine %.0f\n", bj, rl, sl);

    // An idle roulette screen with its pacing on.
    gCasinoPacing = true;
    gRoulette->bet.fill(0);
    const double cpu0 = benchframes::CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    int idleFrames = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(idleSeconds)) {
        plat::Cls();
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        gRoulette->Main();
        plat::Flip(0);
        ++idleFrames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("idle roulette, pacing on: %d frames in %.1f s, CPU %.2f s (%.0f%% of one core)\n", idleFrames, wall,
                benchframes::CpuSeconds() - cpu0, 100 * (benchframes::CpuSeconds() - cpu0) / wall);
    plat::CloseGraphics();
    return 0;
}
