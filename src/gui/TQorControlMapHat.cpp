/*
 * Reads the hat for one direction or for any direction, and counts a press whenever the reading
 * moves away from the latched value.
 */
#include "gui/TQorControlMapHat.h"

#include "platform/Input.h"

float TQorControlMapHat::GetValue(int port) {
    float hat = plat::JoyHat(port);
    if (gHat <= -1.0f) return hat;   // any direction
    return hat == gHat ? 1.0f : 0.0f;
}

int TQorControlMapHat::GetHits(int port) {
    float v = GetValue(port);
    // Any change of reading releases the latch. For one direction it latches at 1; for any
    // direction it latches at the new value, so turning from 0.25 to 0.5 counts again.
    if (gHit > -1.0f && v != gHit) gHit = -1.0f;
    if (gHit != -1.0f) return 0;
    if (gHat > -1.0f) {
        if (v == 1.0f) {
            gHit = 1.0f;
            return 1;
        }
        return 0;
    }
    if (v > -1.0f) {
        gHit = v;
        return 1;
    }
    return 0;
}

std::unique_ptr<TQorControlMapHat> TQorControlMapHat::Create(float hat) {
    auto m = std::make_unique<TQorControlMapHat>();
    m->gHat = hat;
    return m;
}
