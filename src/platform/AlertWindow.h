#pragma once
// The program's own alert box: a small window of its own with the text and an OK button, for the alerts
// shown while no game window is open. It stands in where the system's box cannot open (no helper program
// for it, and an X server without the core fonts the system's box draws with).
#include <functional>
#include <string>

namespace plat {

// Shows the text until OK is clicked or Enter, Escape or Space is pressed, or the window is closed. False
// when the window could not open, or when a game window is open (the box never replaces it). frame, when
// given, runs once per frame of the box after it is drawn (tests).
bool ShowAlertWindow(const std::string& title, const std::string& text, const std::function<void()>& frame = {});

}  // namespace plat
