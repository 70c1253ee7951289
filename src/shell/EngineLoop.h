#pragma once
// The fixed-step engine loop: logic in steps of gUpdateMillis through the active engine, one render per pass
// with the leftover fraction of a step, then the pause check; it returns once the engine mode is back to 0.
// Steps that cost more than their length end a pass early and drop the backlog rather than starve the render.
// A quit request (the window closed) is not read here: it stays standing until the main loop's pass ends.
#include <cstdint>
#include <functional>

extern int gUpdatesPerSecond;     // 10..120
extern int gUpdateMillis;         // 1000 / gUpdatesPerSecond, integer division
extern int64_t gUpdateAccumulator;   // milliseconds not yet stepped; carries into the next run
extern int64_t gLastLoopMillis;

// Steps of one pass that have taken longer than this, and longer than the time they stand for, end the
// pass; far past any pass of normal play.
constexpr int64_t kCatchUpBoundMillis = 250;

// Sets the rate and the step from an updates-per-second value (clamped to 10..120).
void SetUpdateRate(int updatesPerSecond);

// What one engine run calls; the defaults are the real engines and the platform clock.
struct TEngineLoopHooks {
    std::function<int64_t()> clock;
    std::function<void()> music;               // once per pass, before the clock is read
    std::function<void(int mode)> update;      // one logic step of the mode
    std::function<void(float tween)> render;   // one frame
    std::function<void()> checkPause;          // after each render
};

TEngineLoopHooks DefaultEngineLoopHooks();
void RunEngineLoop();
void RunEngineLoop(const TEngineLoopHooks& hooks);
// One frame of the running engine: clear, render, notices, debug overlay, flip, frame count.
void RenderEngineFrame(float tween);
