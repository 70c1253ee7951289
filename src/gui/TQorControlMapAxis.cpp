/*
 * Reads one joystick axis for a mapping and counts presses, using a latch held in gHit.
 */
#include "gui/TQorControlMapAxis.h"

#include <cmath>

#include "platform/Input.h"

namespace {
bool KnownAxis(int axis) { return (axis >= 0 && axis <= 8) || axis == 10; }
}  // namespace

float TQorControlMapAxis::GetValue(int port) {
    float v = KnownAxis(gAxis) ? plat::JoyAxis(gAxis, port) : 0.0f;
    // A half-axis mapping zeroes the other half and returns a magnitude: with gRange -1, -0.7
    // reads 0.7 and +0.3 reads 0.
    if (gRange < 0 && v > 0.0f) v = 0.0f;
    if (gRange > 0 && v < 0.0f) v = 0.0f;
    if (gRange != 0) v = std::fabs(v);
    return v;
}

int TQorControlMapAxis::GetHits(int port) {
    float v = GetValue(port);
    // The latch clears only once the value is back within ±0.5, so an axis held past 0.5 counts
    // one press, not one per poll.
    if (gHit == -1 && v > -0.5f) gHit = 0;
    if (gHit == 1 && v < 0.5f) gHit = 0;
    if (gHit != 0) return 0;
    if (v > 0.5f) {
        gHit = 1;
        return 1;
    }
    if (v < -0.5f) {
        gHit = -1;
        return 1;
    }
    return 0;
}

std::unique_ptr<TQorControlMapAxis> TQorControlMapAxis::Create(int joyAxis, int axisRange, int axis, int range) {
    auto m = std::make_unique<TQorControlMapAxis>();
    m->gAxis = joyAxis;
    // axisRange picks the joystick half; axis and range pick the stick direction this mapping
    // feeds.
    m->gRange = axisRange;
    m->SetStickControls(axis, range);
    return m;
}
