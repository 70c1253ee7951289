#pragma once
// A joystick axis, whole or one half of it. Passing beyond 0.5 from inside counts one press; the latch
// waits for the value to come back inside before that side can count again.
#include "gui/TQorControlMapped.h"

class TQorControlMapAxis : public TQorControlMapped {
public:
    int gAxis = 0;    // 0 X, 1 Y, 2 Z, 3 R, 4 U, 5 V, 6 yaw, 7 pitch, 8 roll, 10 wheel; others read 0
    int gRange = 0;   // -1 negative half, 0 whole axis, 1 positive half (only the sign counts)
    int gHit = 0;     // latch: -1, 0 or 1

    float GetValue(int port) override;
    int GetHits(int port) override;

    static std::unique_ptr<TQorControlMapAxis> Create(int joyAxis, int axisRange, int axis, int range);
};
