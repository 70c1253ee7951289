#pragma once
// The game clock: the millisecond clock less an offset taken at the end of start-up. Time spent paused is
// added to the offset, so the clock resumes where it stood.
#include <cstdint>

extern int gGameTime;           // game clock in milliseconds
extern int64_t gClockOffset;

void StartGameClock(int64_t now);   // the clock reads 0 at now
void UpdateGameTime(int64_t now);   // gGameTime := now - gClockOffset
void AddPausedTime(int64_t millis); // the offset grows by time the game did not run
