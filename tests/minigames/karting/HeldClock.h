#pragma once
// The wall clock held at the game time while a test steps a race, so that what reads it (a computer driver's
// lapse) comes out the same every run; released when the guard goes, a failed assertion included.
#include "platform/System.h"
#include "shell/GameClock.h"

namespace karttest {

class HeldClock {
public:
    HeldClock() { Follow(); }
    ~HeldClock() { plat::HoldMilliSecs(-1); }
    HeldClock(const HeldClock&) = delete;
    HeldClock& operator=(const HeldClock&) = delete;
    // Call once a step, after the game time moved.
    void Follow() const { plat::HoldMilliSecs(gGameTime); }
};

}  // namespace karttest
