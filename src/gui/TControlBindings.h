#pragma once
// The control bindings the pad factory reads. They belong to the options screen, which edits, loads and
// saves them (TScreen_Options derives from this type, so they read as TScreen_Options::j_Up there); they
// live here so that the pads never include a screen.
#include <array>

class TControlBindings {
public:
    // A binding pair: element 0 the keyboard key code, element 1 the code on the first joystick
    // (0..31 a button, -1 left, -2 right, -3 up, -4 down). Written in place, never replaced.
    using Binding = std::array<int, 2>;

    static Binding j_Up;
    static Binding j_Down;
    static Binding j_Left;
    static Binding j_Right;
    static Binding j_Button1;
    static Binding j_Button2;
    static Binding j_Button3;
    static Binding j_Button4;
    static Binding j_Accel;
    static Binding j_Brake;
    static Binding j_Pause;

    static int j_Control;   // the element the options panel shows and edits: 0 keyboard, 1 joystick
};
