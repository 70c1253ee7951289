#pragma once
// What the overlays over a running engine share: a still of the engine's scene and a game clock that
// stands while they last.
#include "platform/Image.h"

// Draws the engine of the mode once more into the back buffer and copies it into the image. The frame
// already shown cannot be read back: after a flip the back buffer holds nothing defined.
void GrabEngineFrame(const plat::ImagePtr& image, int mode);
// The game clock at this moment, read from the wall clock.
int GameTimeNow();
// Lets the game clock run on from the given time, as if no time had passed since it read that time.
void ResumeGameClockAt(int gameTime);
