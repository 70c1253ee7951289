/*
 * Keeps gGameTime as platform milliseconds since StartGameClock, less any paused time that has
 * been added.
 */
#include "shell/GameClock.h"

int gGameTime = 0;
int64_t gClockOffset = 0;

void StartGameClock(int64_t now) {
    gClockOffset = now;
    gGameTime = 0;
}

void UpdateGameTime(int64_t now) {
    gGameTime = static_cast<int>(now - gClockOffset);
}

void AddPausedTime(int64_t millis) {
    // Zero and negative amounts are ignored, so the clock never jumps forward.
    if (millis > 0) gClockOffset += millis;
}
