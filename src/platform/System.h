#pragma once
// Operating-system services: the clock, alerts, opening with the system, pointer, folders, ending the process.
#include <cstdint>
#include <string>

namespace plat {

int64_t MilliSecs();               // monotonic
void Delay(int milliseconds);
// A message box when a display is available, else standard error.
void Notify(const std::string& text, bool serious = false);
// Opens a file or address with the system's handler (xdg-open), passed as one argument, never via a shell.
bool OpenURL(const std::string& target);
void HideMouse();
void ShowMouse();
std::string DocumentsDir();        // XDG documents folder, else $HOME/Documents, else $HOME; never "/"
std::string AppFile();             // full path of the executable
std::string AppDir();              // folder that holds it, no trailing "/"
[[noreturn]] void EndProgram(int status);
// Runs this program's own binary again in place of the current process.
[[noreturn]] void RestartProgram();

}  // namespace plat
