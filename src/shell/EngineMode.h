#pragma once
// Which engine the engine loop runs. Management (0) is the main loop's GUI; the others run the engine loop
// until it is set back to 0.
constexpr int ENGINE_MANAGEMENT = 0;
constexpr int ENGINE_PAUSED = 1;
constexpr int ENGINE_HORSERACE = 2;
constexpr int ENGINE_KARTING = 3;
constexpr int ENGINE_DARTS = 4;
constexpr int ENGINE_MATCH = 5;

extern int gEngineMode;   // one of the values above; set by the engine that starts and by the pause
