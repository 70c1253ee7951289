/*
 * Grabs a still by rendering the engine once more, and keeps game time as the wall clock minus
 * gClockOffset.
 */
#include "screens/EngineFreeze.h"

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "screens/ScreenSetUps.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

void GrabEngineFrame(const plat::ImagePtr& image, int mode) {
    if (!image || !plat::GraphicsOpen()) return;
    plat::Cls();
    EngineRender(mode, 0.0f);
    plat::GrabImage(image, 0, 0);
}

int GameTimeNow() {
    return static_cast<int>(plat::MilliSecs() - gClockOffset);
}

void ResumeGameClockAt(int gameTime) {
    const int64_t now = plat::MilliSecs();
    // Moving the offset makes GameTimeNow return gameTime at this moment.
    gClockOffset = now - gameTime;
    UpdateGameTime(now);
}
