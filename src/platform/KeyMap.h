#pragma once
// Physical keys (SDL scancodes) onto the game's key codes.
namespace plat {

// The game's key code for an SDL scancode, 0 when the key has none.
int KeyCodeFromScancode(int scancode);
// The character a key puts into the typed-character queue besides text input (Backspace 8, Tab 9, Enter 13), or 0.
int ControlCharForKey(int keyCode);

}  // namespace plat
