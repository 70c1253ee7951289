/*
 * Reads a joystick button on the given port as 0 or 1 and passes on the platform's hit count;
 * numbers outside 0..31 read 0 without any platform call.
 */
#include "gui/TQorControlMapButton.h"

#include "platform/Input.h"

namespace {
bool KnownPadButton(int button) { return button >= 0 && button < TQorControlMapButton::JOYBUTTONS; }
}  // namespace

float TQorControlMapButton::GetValue(int port) {
    return KnownPadButton(gButton) && plat::JoyDown(gButton, port) ? 1.0f : 0.0f;
}

int TQorControlMapButton::GetHits(int port) {
    return KnownPadButton(gButton) ? plat::JoyHit(gButton, port) : 0;
}

std::unique_ptr<TQorControlMapButton> TQorControlMapButton::Create(int button, int axis, int range) {
    auto m = std::make_unique<TQorControlMapButton>();
    m->gButton = button;
    m->SetStickControls(axis, range);
    return m;
}
