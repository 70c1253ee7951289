/*
 * Builds a pad with one stick, a pause button and shot or drive buttons, and for a human player
 * binds keys and, when a joystick is present, the first joystick. Every call refreshes gJoyCount
 * from the platform.
 */
#include "gui/GamePadFactory.h"

#include <array>

#include "platform/Input.h"
#include "gui/TControlBindings.h"

int gJoyCount = 0;

TQorPadPtr CreateGamePad(int human, int virodo) {
    gJoyCount = plat::JoyCount();
    TQorPadPtr pad = TQorPad::Create(0);
    pad->AddStick(1);
    pad->AddButton(0);
    const int shots = virodo ? 4 : 2;
    for (int i = 0; i < shots; ++i) pad->AddButton(0);
    if (!human) return pad;

    using O = TControlBindings;
    const std::array<const O::Binding*, 5> virodoButtons{&O::j_Pause, &O::j_Button1, &O::j_Button2,
                                                         &O::j_Button3, &O::j_Button4};
    const std::array<const O::Binding*, 3> kartButtons{&O::j_Pause, &O::j_Accel, &O::j_Brake};
    // Button b of the pad is entry b of the chosen table: 5 buttons for virodo, 3 for kart.
    const int count = 1 + shots;
    auto binding = [&](int button) -> const O::Binding& {
        return virodo ? *virodoButtons[static_cast<size_t>(button)] : *kartButtons[static_cast<size_t>(button)];
    };

    TQorPadStick* stick = pad->GetStick(0);
    if (gJoyCount != 0) {
        pad->SetJoypad(0);
        stick->MapJoyAxis(0, 0, 0, 0);
        stick->MapJoyAxis(1, 0, 1, 0);
        // Entry 1 of a binding is its joystick button; entry 0, used below, is its key.
        for (int b = 0; b < count; ++b) pad->GetButton(b)->MapJoyButton(binding(b)[1], 0, 0);
    }
    for (int b = 0; b < count; ++b) pad->GetButton(b)->MapKey(binding(b)[0], 0, 0);
    stick->MapKey(O::j_Up[0], 1, -1);
    stick->MapKey(O::j_Down[0], 1, 1);
    stick->MapKey(O::j_Left[0], 0, -1);
    stick->MapKey(O::j_Right[0], 0, 1);
    return pad;
}
