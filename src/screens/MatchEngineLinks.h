#pragma once
// Connects the match engine to the screens, the options, the loading screen and the program's waits.
void InstallMatchEngineLinks();
// One pass of a wait inside the match's set-up: pumps the system's events and yields the CPU. A quit
// request (the window closed) is not read: it stays standing until the main loop's pass ends.
void MatchWaitPass();
