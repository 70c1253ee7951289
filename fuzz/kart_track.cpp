// The kart track file: the input is a ".trk" file, loaded as a karting day loads its track. A track that
// loads answers the race's look-ups (nearest way line, waypoint and object) anywhere on and off its grid.
#include <cstddef>
#include <cstdint>
#include <string>

#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "shell/Globals.h"
#include "support/FuzzSupport.h"

namespace {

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
    // The track comes from the scratch folder; everything else from the data root.
    gAppLoc = fuzz::ScratchDir();
    const int loaded = gTrack->LoadTrack("fuzz");
    gAppLoc = fuzz::DataRoot();
    if (loaded != 0) return 0;   // refused, with its message
    const float extent = gTrack->tilesize * static_cast<float>(TTrack::GRIDW);
    const int points[][2] = {{0, 0}, {-500, 300}, {static_cast<int>(extent / 2), static_cast<int>(extent / 3)},
                             {static_cast<int>(extent) + 100, static_cast<int>(extent)}};
    for (const auto& p : points) {
        int rx = 0, ry = 0;
        (void)gTrack->GetNearestWayLineXY(p[0], p[1], rx, ry, 0);
        (void)gTrack->GetNearestWaypoint(p[0], p[1], gTrack->l_waypoints, 0);
        (void)gTrack->GetNearestWaypoint(p[0], p[1], gTrack->l_pitwaypoints, 0);
        (void)gTrack->GetClosestOb(p[0], p[1]);
    }
    for (const auto& line : gTrack->l_waylines) (void)gTrack->GetWayLine(line->id);
    return 0;
}
