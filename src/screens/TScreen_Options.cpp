#include "screens/TScreen_Options.h"

// Zero until the options are loaded at the end of start-up.
TScreen_Options::Binding TScreen_Options::j_Up{};
TScreen_Options::Binding TScreen_Options::j_Down{};
TScreen_Options::Binding TScreen_Options::j_Left{};
TScreen_Options::Binding TScreen_Options::j_Right{};
TScreen_Options::Binding TScreen_Options::j_Button1{};
TScreen_Options::Binding TScreen_Options::j_Button2{};
TScreen_Options::Binding TScreen_Options::j_Button3{};
TScreen_Options::Binding TScreen_Options::j_Button4{};
TScreen_Options::Binding TScreen_Options::j_Accel{};
TScreen_Options::Binding TScreen_Options::j_Brake{};
TScreen_Options::Binding TScreen_Options::j_Pause{};

int TScreen_Options::j_Control = 0;
