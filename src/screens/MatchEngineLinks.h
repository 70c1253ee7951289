#pragma once
// Connects the match engine to the screens, the options, the loading screen and the program's waits.
void InstallMatchEngineLinks();
// One pass of a wait inside the match's set-up: pumps the system's events and yields the CPU; 1 when the
// program has been asked to quit (the request is left standing for the main loop).
int MatchWaitPass();
