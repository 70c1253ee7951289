/*
 * Keeps a replaceable millisecond clock, paces frames against it and plays effects at the career's
 * volume. Tables read time only through CasinoMilliSecs, so a clock set with SetCasinoClock drives
 * their timers and the pacing loop alike.
 */
#include "minigames/casino/CasinoFrame.h"

#include "career/TCareerLinks.h"
#include "platform/System.h"

namespace {
// The clock is a function-local static, so it is built on first use whatever order the globals are
// initialised in.
std::function<int64_t()>& Clock() {
    static std::function<int64_t()> clock;
    return clock;
}
}  // namespace

bool gCasinoPacing = true;

int64_t CasinoMilliSecs() {
    return Clock() ? Clock()() : plat::MilliSecs();
}

void SetCasinoClock(std::function<int64_t()> clock) {
    Clock() = std::move(clock);
}

void CasinoPaceFrame(int64_t start, int millis) {
    if (!gCasinoPacing) return;
    const int64_t until = start + millis;
    // The clock is read again after each sleep, so an early wake just sleeps again; for example,
    // with 10 ms left it sleeps 9, and with 2 or less it sleeps 1.
    for (int64_t now = CasinoMilliSecs(); now < until; now = CasinoMilliSecs()) {
        // Sleep most of the remainder but wake a little early: the frame must not run long either.
        const int64_t left = until - now;
        plat::Delay(left > 2 ? static_cast<int>(left - 1) : 1);
    }
}

plat::ChannelPtr PlayCasinoSound(const plat::SoundPtr& sound) {
    if (!sound) return nullptr;
    plat::ChannelPtr channel = plat::PlaySound(sound);
    // The effects volume is divided by 100 for the channel, so a setting of 50 gives 0.5.
    if (channel) plat::SetChannelVolume(channel, TCareerLinks::Get().SoundFxVolume() / 100.0f);
    return channel;
}
