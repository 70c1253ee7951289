/*
 * Reads mouse buttons 1 to 3 as 0 or 1 and passes on the platform's hit count, ignoring the port;
 * any other number reads 0 without a platform call.
 */
#include "gui/TQorControlMapMouseButton.h"

#include "platform/Input.h"

namespace {
bool KnownMouseButton(int button) { return button >= 1 && button <= 3; }
}  // namespace

float TQorControlMapMouseButton::GetValue(int /*port*/) {
    return KnownMouseButton(gButton) && plat::MouseDown(gButton) ? 1.0f : 0.0f;
}

int TQorControlMapMouseButton::GetHits(int /*port*/) {
    return KnownMouseButton(gButton) ? plat::MouseHit(gButton) : 0;
}

std::unique_ptr<TQorControlMapMouseButton> TQorControlMapMouseButton::Create(int button, int axis, int range) {
    auto m = std::make_unique<TQorControlMapMouseButton>();
    m->gButton = button;
    m->SetStickControls(axis, range);
    return m;
}
