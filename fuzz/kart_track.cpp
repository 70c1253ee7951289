// The kart track file: the input is a ".trk" file, loaded as a karting day loads its track, then a few
// seconds of a race under the computer's rules run on it (grid, terrain, way lines, waypoints, race order).
// Karts stay ranked 1..n at every step whatever the file holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "minigames/karting/TCar.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TTrack.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "support/FuzzSupport.h"

namespace {

constexpr int kKarts = 4;
constexpr int kSteps = 240;   // four seconds of race at 60 updates a second

void Start() {
    static bool done = false;
    if (done) return;
    done = true;
    gAppLoc = fuzz::DataRoot();
    gSaveLoc = fuzz::ScratchDir();
    gScreenW = 800;
    gScreenH = 600;
    TEngine_Driving::updatesPerSecond = 60;
    TEngine_Driving::SetUpEngine();
    gTrack = TTrack::Create();   // the tile set is read once
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    Start();
    const std::string tracks = fuzz::ScratchDir() + "Driving/Media/Tracks/";
    if (!fuzz::WriteFile(tracks + "fuzz.trk", data, size)) return 0;
    SeedRnd(5);
    gGameTime = 100000;
    for (int id = 1; id <= kKarts; ++id) {
        auto d = std::make_shared<TDriver>();
        d->id = id;
        TCar::Create(0, d, "sportscar_1");
    }
    gTrack->racestatus = 0;
    gTrack->mode = 1;
    // The track comes from the scratch folder; everything else from the data root.
    gAppLoc = fuzz::ScratchDir();
    const int loaded = gTrack->LoadTrack("fuzz");
    gAppLoc = fuzz::DataRoot();
    if (loaded != 0) __builtin_trap();   // the file is there
    gTrack->totallaps = 1;
    gTrack->racestatus = 1;
    gTrack->racestarttime = gGameTime;
    gEngineMode = 3;
    for (int step = 0; step < kSteps && gTrack->mode == 1; ++step) {
        if (step % 4 == 0) gGameTime += 67;
        TEngine_Driving::Update();
        if (gTrack->mode != 1) break;
        int seen = 0;
        for (const auto& car : TCar::list) {
            if (car->position < 1 || car->position > kKarts || (seen & (1 << car->position))) __builtin_trap();
            seen |= 1 << car->position;
            if (!std::isfinite(car->x) || !std::isfinite(car->y)) __builtin_trap();
        }
    }
    TCar::ClearAll();
    TDriver::ClearAll();
    TParticle::ClearAll();
    gTrack->mode = 0;
    gEngineMode = 0;
    return 0;
}
