#pragma once
// The joystick's hat. For one direction it reads 0 or 1 (for buttons); for any direction (-1) it reads
// the hat's own value, -1 centred or a fraction of a turn clockwise from up (for sticks).
#include "gui/TQorControlMapped.h"

class TQorControlMapHat : public TQorControlMapped {
public:
    float gHat = -1.0f;   // the direction answered, -1 any
    float gHit = -1.0f;   // latched value, -1 none

    float GetValue(int port) override;
    int GetHits(int port) override;

    static std::unique_ptr<TQorControlMapHat> Create(float hat);
};
