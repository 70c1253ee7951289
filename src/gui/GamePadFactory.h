#pragma once
// The game's pads: one analogue stick and a pause button, then four shot buttons (virodo) or accelerate and
// brake (kart). A human's pad is bound to the options' keys and, when a joystick is attached now, to the
// first joystick's buttons and X/Y axes too; a computer player's pad has no mappings and is written directly.
#include "gui/TQorPad.h"

extern int gJoyCount;   // joysticks attached, as last counted (by the pad factory and the settings dialog)

TQorPadPtr CreateGamePad(int human, int virodo);
