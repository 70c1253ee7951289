/*
 * Polled interval timer: a poll that finds more than Wait milliseconds gone counts a tick and
 * restarts the interval from that poll's reading.
 */
#include "minigames/casino/TTimer.h"

#include "minigames/casino/CasinoFrame.h"

TTimerPtr TTimer::Create(int interval) {
    auto timer = std::make_shared<TTimer>();
    timer->Start = CasinoMilliSecs();
    timer->Ticks = 0;
    timer->Wait = interval;
    return timer;
}

int TTimer::Tick() { return TickAt(CasinoMilliSecs()); }

int TTimer::TickAt(int64_t now) {
    if (now - Start <= Wait) return 0;
    ++Ticks;
    Start = now;
    return 1;
}
