#pragma once
// The options screen's program-wide options. For now only the control bindings and the controller type
// (kept in the toolkit's TControlBindings, which the pad factory reads); the screen itself, loading and
// saving come with the options screen.
#include "gui/TControlBindings.h"

class TScreen_Options : public TControlBindings {};
