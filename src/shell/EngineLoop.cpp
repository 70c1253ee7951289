#include "shell/EngineLoop.h"

#include <algorithm>
#include <malloc.h>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "career/TScreenMessage.h"
#include "screens/ScreenSetUps.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "shell/EngineMode.h"
#include "shell/MusicRotation.h"
#include "shell/Tuning.h"

int gUpdatesPerSecond = 60;
int gUpdateMillis = 16;
int64_t gUpdateAccumulator = 0;
int64_t gLastLoopMillis = 0;

namespace {
int gFrameCount = 0;
int gLastSampleTime = 0;
int gFramesShown = 0;

long long AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}
}  // namespace

void SetUpdateRate(int updatesPerSecond) {
    gUpdatesPerSecond = std::clamp(updatesPerSecond, 10, 120);
    gUpdateMillis = 1000 / gUpdatesPerSecond;
}

TEngineLoopHooks DefaultEngineLoopHooks() {
    TEngineLoopHooks hooks;
    hooks.clock = [] { return plat::MilliSecs(); };
    hooks.music = [] { CheckMusicTrack(); };
    hooks.update = [](int mode) { EngineUpdate(mode); };
    hooks.render = [](float tween) { RenderEngineFrame(tween); };
    hooks.checkPause = [] { TScreen_Pause_CheckPause(); };
    return hooks;
}

void RunEngineLoop() {
    RunEngineLoop(DefaultEngineLoopHooks());
}

void RunEngineLoop(const TEngineLoopHooks& hooks) {
    // A step of 0 would never be consumed; the rate is always clamped, this only guards the loop.
    const int step = std::max(gUpdateMillis, 1);
    gLastLoopMillis = hooks.clock();
    for (;;) {
        if (hooks.music) hooks.music();
        const int64_t now = hooks.clock();
        UpdateGameTime(now);
        gUpdateAccumulator += now - gLastLoopMillis;
        gLastLoopMillis = now;
        // The steps of a pass stop catching up only once they have taken longer than the bound and longer
        // than the time they stand for: what is left is dropped, and so is the time they took, so that the
        // pass draws and answers the pause and the game runs slower instead of freezing. Cheap steps after
        // a slow frame never stop early, however many they are.
        int64_t stepped = 0;
        while (gUpdateAccumulator >= step) {
            if (hooks.update) hooks.update(gEngineMode);
            gUpdateAccumulator -= step;
            stepped += step;
            const int64_t after = hooks.clock();
            const int64_t took = after - now;
            if (took > kCatchUpBoundMillis && took > stepped) {
                gUpdateAccumulator %= step;
                gLastLoopMillis = after;
                break;
            }
        }
        const float tween = static_cast<float>(gUpdateAccumulator) / static_cast<float>(step);
        if (gEngineMode == ENGINE_MANAGEMENT) return;
        if (hooks.render) hooks.render(tween);
        if (hooks.checkPause) hooks.checkPause();
        if (gEngineMode == ENGINE_MANAGEMENT) return;
    }
}

void RenderEngineFrame(float tween) {
    plat::Cls();
    EngineRender(gEngineMode, tween);
    TScreenMessage::DrawAll();
    if (gDebugMode != 0) {
        const float x = static_cast<float>(gScreenW - 100);
        DrawMyText("FPS: " + std::to_string(gFramesShown), x, 10, 0, 0, 1, 1, 255, 255, 255, fnt_Small);
        DrawMyText("Time: " + std::to_string(gGameTime), x, 30, 0, 0, 1, 1, 255, 255, 255, fnt_Small);
        DrawMyText("Mem: " + std::to_string(AllocatedBytes()), x, 50, 0, 0, 1, 1, 255, 255, 255, fnt_Small);
    }
    plat::Flip(gFlip);
    ++gFrameCount;
    if (gGameTime > gLastSampleTime + 1000) {
        gLastSampleTime = gGameTime;
        gFramesShown = gFrameCount;
        gFrameCount = 0;
    }
}
