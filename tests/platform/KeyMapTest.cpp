/*
 * Checks the translation from SDL scancodes to the game's integer key numbers. One test compares a
 * table of representative keys against fixed numbers, and another sweeps every scancode, plus one
 * past each end, to keep all results inside the key table.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/KeyMap.h"

namespace {

// One expected translation: a scancode and the key number it must give.
struct KeyCase {
    SDL_Scancode scancode;
    int key;
};

TEST(PlatformKeyMap, ScancodesMapToKeyNameNumbers) {
    // Both Return keys give 13 and both backslash keys give 226. Left and right modifiers stay
    // distinct, from 160 to 165.
    const KeyCase cases[] = {
        {SDL_SCANCODE_A, 65}, {SDL_SCANCODE_Z, 90}, {SDL_SCANCODE_0, 48}, {SDL_SCANCODE_9, 57},
        {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13},
        {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_UP, 38}, {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_DOWN, 40},
        {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34},
        {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_PAUSE, 19},
        {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_HELP, 47},
        {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F12, 123},
        {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PERIOD, 110},
        {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
        {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162},
        {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164}, {SDL_SCANCODE_RALT, 165},
        {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92},
        {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
        {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
        {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_BACKSLASH, 226}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(plat::KeyCodeFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

TEST(PlatformKeyMap, EveryScancodeMapsInsideTheTableAndNeverToAMouseCode) {
    // The loop runs from -1 up to SDL_NUM_SCANCODES inclusive, so values just outside the valid
    // range are fed in too, and each result must land in [0, KEY_COUNT).
    for (int sc = -1; sc <= SDL_NUM_SCANCODES; ++sc) {
        int key = plat::KeyCodeFromScancode(sc);
        EXPECT_GE(key, 0);
        EXPECT_LT(key, plat::KEY_COUNT);
        // The test treats 1, 2 and 4 as mouse codes, so no scancode may produce them.
        EXPECT_NE(key, 1);
        EXPECT_NE(key, 2);
        EXPECT_NE(key, 4);
        EXPECT_NE(key, 220) << "the backslash is 226";
    }
    // Keys with no mapping, such as mute, give 0.
    EXPECT_EQ(plat::KeyCodeFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(plat::KeyCodeFromScancode(SDL_SCANCODE_MUTE), 0);
}

}  // namespace
