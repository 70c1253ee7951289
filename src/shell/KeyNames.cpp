/*
 * Builds the key name table once. KeyNameKey maps a key code to a locale key: digits, letters,
 * numpad digits and F1 to F12 by arithmetic, everything else through the kNamed table.
 * SetUpKeyNames looks every code up in the current language and stores the text in keystring.
 * Later language changes do not refresh it until SetUpKeyNames runs again.
 */
#include "shell/KeyNames.h"

#include "services/Locale.h"

std::array<std::string, 300> keystring;

namespace {
struct Row {
    int code;
    const char* key;
};

// Codes in this table are looked up linearly, and the first row with a matching code wins. Codes
// found neither here nor in the ranges have no name.
constexpr Row kNamed[] = {
    {1, "key_LeftMouseButton"}, {2, "key_RightMouseButton"}, {4, "key_MiddleMouseButton"},
    {8, "key_Backspace"}, {9, "key_Tab"}, {12, "key_Clear"}, {13, "key_Enter"},
    {16, "key_Shift"}, {17, "key_Control"}, {18, "key_Alt"}, {19, "key_Pause"}, {20, "key_CapsLock"},
    {27, "key_Escape"},
    {32, "key_Space"}, {33, "key_PageUp"}, {34, "key_PageDown"}, {35, "key_End"}, {36, "key_Home"},
    {37, "key_CursorLeft"}, {38, "key_CursorUp"}, {39, "key_CursorRight"}, {40, "key_CursorDown"},
    {41, "key_Select"}, {42, "key_Print"}, {43, "key_Execute"}, {44, "key_Screen"}, {45, "key_Insert"},
    {46, "key_Delete"}, {47, "key_Help"},
    {91, "key_SyskeyLeft"}, {92, "key_SyskeyRight"},
    {106, "key_Numpad*"}, {107, "key_Numpad+"}, {108, "key_Numpad/"}, {109, "key_Numpad-"},
    {110, "key_Numpad."}, {111, "key_Numpad/"},
    {144, "key_NumLock"}, {145, "key_ScrollLock"},
    {160, "key_ShiftLeft"}, {161, "key_ShiftRight"}, {162, "key_ControlLeft"}, {163, "key_ControlRight"},
    {164, "key_AltKeyLeft"}, {165, "key_AltKeyRight"},
    {186, "key_Semi-Colon"}, {187, "key_Equals"}, {188, "key_Comma"}, {189, "key_Minus"}, {190, "key_Period"},
    {191, "key_Slash"}, {192, "key_Tilde"},
    {219, "key_BracketOpen"}, {221, "key_BracketClose"}, {222, "key_Quote"}, {226, "key_Backslash"},
};
}  // namespace

std::string KeyNameKey(int code) {
    // Codes 48 to 57 are the digit keys: 48 gives "key_0".
    if (code >= 48 && code <= 57) return "key_" + std::to_string(code - 48);
    // Codes 65 to 90 are the letter keys and map to their own character: 65 gives "key_A".
    if (code >= 65 && code <= 90) return std::string("key_") + static_cast<char>(code);
    if (code >= 96 && code <= 105) return "key_Numpad" + std::to_string(code - 96);
    // Codes 112 to 123 are the function keys, so 112 gives "key_F1" and 123 gives "key_F12".
    if (code >= 112 && code <= 123) return "key_F" + std::to_string(code - 111);
    for (const Row& row : kNamed) {
        if (row.code == code) return row.key;
    }
    return std::string();
}

void SetUpKeyNames() {
    for (int code = 0; code < 300; ++code) {
        const std::string key = KeyNameKey(code);
        // Codes with no key are set to "" without a locale lookup, so every slot of keystring is
        // overwritten on each call.
        keystring[static_cast<size_t>(code)] = key.empty() ? std::string() : GetLocaleText(key, "");
    }
}
