/*
 * Keeps one set of hooks in a function-local static; each call forwards only to an installed hook.
 */
#include "screens/EngineRun.h"

namespace {
TEngineRun& Hooks() {
    static TEngineRun hooks;
    return hooks;
}
}  // namespace

void SetEngineRun(TEngineRun hooks) {
    Hooks() = std::move(hooks);
}

void RunEngine() {
    if (Hooks().run) Hooks().run();
}

void RestartEngineClock() {
    if (Hooks().restartClock) Hooks().restartClock();
}
