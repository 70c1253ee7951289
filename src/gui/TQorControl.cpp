/*
 * Setup shared by every pad control: the deadzone cap and the mapping factories, each of which
 * appends one new mapping owned by gMaps, so polls meet mappings in the order they were added;
 * every method returns 0.
 */
#include "gui/TQorControl.h"

#include "gui/TQorControlMapAxis.h"
#include "gui/TQorControlMapButton.h"
#include "gui/TQorControlMapHat.h"
#include "gui/TQorControlMapKey.h"
#include "gui/TQorControlMapMouseButton.h"

int TQorControl::SetDeadzone(float value) {
    // Values at or above 0.8 are capped at 0.8; lower values, negatives included, are kept as
    // given.
    gDeadzone = value >= MAXDEADZONE ? MAXDEADZONE : value;
    return 0;
}

int TQorControl::ClearMappings() {
    gMaps.clear();
    return 0;
}

int TQorControl::MapKey(int key, int axis, int range) {
    gMaps.push_back(TQorControlMapKey::Create(key, axis, range));
    return 0;
}

int TQorControl::MapJoyButton(int button, int axis, int range) {
    gMaps.push_back(TQorControlMapButton::Create(button, axis, range));
    return 0;
}

int TQorControl::MapJoyAxis(int joyAxis, int axisRange, int axis, int range) {
    gMaps.push_back(TQorControlMapAxis::Create(joyAxis, axisRange, axis, range));
    return 0;
}

// A hat mapping gets no stick axis or range; a stick places it by the hat's reading instead.
int TQorControl::MapJoyHat(float hat) {
    gMaps.push_back(TQorControlMapHat::Create(hat));
    return 0;
}

int TQorControl::MapMouseButton(int button, int axis, int range) {
    gMaps.push_back(TQorControlMapMouseButton::Create(button, axis, range));
    return 0;
}
