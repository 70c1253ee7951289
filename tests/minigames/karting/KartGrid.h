#pragma once
// A race of computer karts on the shipped track, as the tests and the benchmark run it headless.
#include <memory>

#include "minigames/karting/TCar.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "shell/GameClock.h"

namespace karttest {

// Drivers 1..karts in computer karts with their race colours, placed on the grid of "Kart_Track_01" for
// `laps` laps, with the start given at once; false when the track cannot be loaded.
inline bool StartComputerRace(int karts, int laps) {
    for (int id = 1; id <= karts; ++id) {
        auto d = std::make_shared<TDriver>();
        d->id = id;
        TCar::Create(0, d, "sportscar_1");
        TCar::list.back()->colour = TEngine_Driving::RaceColour(id);
    }
    gTrack->racestatus = 0;
    gTrack->mode = 1;
    if (gTrack->LoadTrack("Kart_Track_01") != 0) return false;
    gTrack->totallaps = laps;
    gTrack->racestatus = 1;
    gTrack->racestarttime = gGameTime;
    return true;
}

}  // namespace karttest
