#include "shell/EngineLoop.h"

#include <algorithm>
#include <malloc.h>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "career/TScreenMessage.h"
#include "screens/ScreenSetUps.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "shell/EngineMode.h"
#include "shell/MusicRotation.h"
#include "shell/ShutDown.h"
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
    hooks.checkQuit = [] {
        // A closed window ends the program now, as it does in the menus: the game under way keeps no result
        // and the career stays as last saved.
        if (plat::AppTerminate()) {
            AppLog("Quit requested during engine mode " + std::to_string(gEngineMode));
            ShutDown();
        }
    };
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
        while (gUpdateAccumulator >= step) {
            if (hooks.update) hooks.update(gEngineMode);
            gUpdateAccumulator -= step;
        }
        const float tween = static_cast<float>(gUpdateAccumulator) / static_cast<float>(step);
        if (gEngineMode == ENGINE_MANAGEMENT) return;
        if (hooks.render) hooks.render(tween);
        if (hooks.checkPause) hooks.checkPause();
        if (hooks.checkQuit) hooks.checkQuit();
        if (gEngineMode == ENGINE_MANAGEMENT) return;
    }
}

void RenderEngineFrame(float tween) {
    plat::Cls();
    EngineRender(gEngineMode, tween);
    // The paused game's still already holds the notices of its last frame; drawn again they would lie over
    // the pause menu.
    if (gEngineMode != ENGINE_PAUSED) TScreenMessage::DrawAll();
    if (gDebugMode != 0) {
        // One row along the bottom edge: the games keep their own readings (the kart grid's control names, the
        // lap counter, the race order) along the top and the right, and at 800 x 600 the pre-match panels
        // reach down to the last 40 pixels, where no three stacked lines fit.
        const float y = static_cast<float>(gScreenH - 24);
        float x = 10;
        for (const std::string& reading : {"FPS: " + std::to_string(gFramesShown), "Time: " + std::to_string(gGameTime),
                                           "Mem: " + std::to_string(AllocatedBytes())}) {
            DrawMyText(reading, x, y, 0, 0, 1, 1, 255, 255, 255, fnt_Small);
            x += (fnt_Small ? plat::FontTextWidth(fnt_Small, reading) : 8.0f * static_cast<float>(reading.size())) + 16;
        }
    }
    plat::Flip(gFlip);
    ++gFrameCount;
    if (gGameTime > gLastSampleTime + 1000) {
        gLastSampleTime = gGameTime;
        gFramesShown = gFrameCount;
        gFrameCount = 0;
    }
}
