#pragma once
// The game's polled interval timer: it runs no thread and fires only when its owner polls it.
#include <cstdint>
#include <memory>

class TTimer;
using TTimerPtr = std::shared_ptr<TTimer>;

class TTimer {
public:
    int64_t Start = 0;   // the millisecond clock at creation or at the last firing (64-bit: never wraps)
    int Ticks = 0;       // firings since creation
    int Wait = 0;        // interval in milliseconds; the owner may change it between polls

    static TTimerPtr Create(int interval);
    // 1 when the clock has passed Start + Wait (a reading of exactly Start + Wait does not fire), else 0.
    int Tick();
    // The same rule against a given clock reading; Tick() passes the platform clock.
    int TickAt(int64_t now);
};
