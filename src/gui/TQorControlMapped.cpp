/*
 * Stores the stick axis and direction a mapping feeds; it always returns 0.
 */
#include "gui/TQorControlMapped.h"

int TQorControlMapped::SetStickControls(int axis, int range) {
    gStickAxis = axis;
    gStickRange = range;
    return 0;
}
