#pragma once
// Operating-system services: the clock, alerts, opening with the system, pointer, folders, ending the process.
#include <cstdint>
#include <string>

namespace plat {

int64_t MilliSecs();               // monotonic
// While held, MilliSecs answers the held reading: a program that replays the game step by step makes what
// reads the clock come out the same every run. A negative reading lets the clock run again.
void HoldMilliSecs(int64_t reading);
void Delay(int milliseconds);
// The text always goes to standard error; it is also shown in a message box over the game's window when one
// is open on a real display, or, once the program allowed it (AllowAlertsWithoutWindow), in a box of its
// own when there is no window yet or any more (the system's box, else the program's own window box, where
// the system's cannot open). Without a display the box fails quietly.
void Notify(const std::string& text, bool serious = false);
// An error the program cannot go on from: the open window, if any, is closed first and the text then shown
// as a serious Notify in a box of its own. Over a window no box can be counted on (the system's may be
// missing, the program's own never opens beside one), and a full-screen window would hide it.
void NotifyFatal(const std::string& text);
// Only the game's own start-up turns this on: a program no one watches (a test) never waits on a box.
void AllowAlertsWithoutWindow(bool allow);
// Opens a file or address with the system's handler (xdg-open), passed as one argument, never via a shell.
// True when the handler started. A target that could pass for an option ("-x") is refused; the handler
// inherits no descriptor but the standard three.
bool OpenURL(const std::string& target);
// A broken pipe or the file-size limit fails the write (EPIPE, EFBIG) and takes the caller's error path,
// instead of the signal ending the program in the middle of a save.
void IgnoreWriteSignals();
void HideMouse();
void ShowMouse();
std::string DocumentsDir();        // XDG documents folder, else $HOME/Documents, else $HOME; never "/"
std::string AppFile();             // full path of the executable
std::string AppDir();              // folder that holds it, no trailing "/"
// EndProgram and RestartProgram first wait for the queued background file writes.
[[noreturn]] void EndProgram(int status);
// Runs this program's own binary again in place of the current process.
[[noreturn]] void RestartProgram();

}  // namespace plat
