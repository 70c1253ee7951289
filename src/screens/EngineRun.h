#pragma once
// The engine loop as the screens need it: a training drill runs it until the engine mode is back to 0, and
// an overlay that held the engine still restarts its step clock so that no burst of catch-up steps
// follows. The program's driver installs both at start-up; without them (headless runs) nothing runs.
#include <functional>

struct TEngineRun {
    std::function<void()> run;
    std::function<void()> restartClock;
};

void SetEngineRun(TEngineRun hooks);
void RunEngine();
void RestartEngineClock();
