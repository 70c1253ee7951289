#pragma once
// The program's one main loop and the management frame that every screen and modal dialog draws.

// Shows the title screen and runs until its exit button or a quit request, then shuts down; never returns.
[[noreturn]] void RunMainLoop();
// One pass of the main loop by engine mode; 1 when the loop is to end.
int MainLoopPass();
// Background by screen name, casino table, GUI, notices, flip, then the system's events.
void DrawGuiFrame();
