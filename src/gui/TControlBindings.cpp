/*
 * Defines the static bindings: each is a keyboard/joystick pair value-initialised to {0, 0}, and
 * j_Control starts on the keyboard element.
 */
#include "gui/TControlBindings.h"

// Zero until the options are loaded at the end of start-up.
TControlBindings::Binding TControlBindings::j_Up{};
TControlBindings::Binding TControlBindings::j_Down{};
TControlBindings::Binding TControlBindings::j_Left{};
TControlBindings::Binding TControlBindings::j_Right{};
TControlBindings::Binding TControlBindings::j_Button1{};
TControlBindings::Binding TControlBindings::j_Button2{};
TControlBindings::Binding TControlBindings::j_Button3{};
TControlBindings::Binding TControlBindings::j_Button4{};
TControlBindings::Binding TControlBindings::j_Accel{};
TControlBindings::Binding TControlBindings::j_Brake{};
TControlBindings::Binding TControlBindings::j_Pause{};

// 0 makes the options panel show and edit element 0 of each pair, the keyboard code.
int TControlBindings::j_Control = 0;
