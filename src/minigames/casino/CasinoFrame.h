#pragma once
// What every casino table shares per frame: the millisecond clock its timers and reels read (replaceable,
// so tests can drive it), the frame pacing wait, and its sounds at the effects volume.
#include <cstdint>
#include <functional>

#include "platform/Audio.h"

// The platform's millisecond clock unless a test has put another in its place.
int64_t CasinoMilliSecs();
// Null puts the platform clock back.
void SetCasinoClock(std::function<int64_t()> clock);

// False skips the frame pacing (benchmarks, tests); the tables then run as fast as they are called.
extern bool gCasinoPacing;
// Holds the frame until `millis` have passed since `start`, sleeping in short steps instead of spinning.
void CasinoPaceFrame(int64_t start, int millis);

// Plays a sound on a channel of its own at the effects volume; null when there is no sound.
plat::ChannelPtr PlayCasinoSound(const plat::SoundPtr& sound);
