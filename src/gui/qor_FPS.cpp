/*
 * Counts calls to Update and, once the deadline has passed, publishes that count as FPS and sets
 * the next deadline one second ahead.
 */
#include "gui/qor_FPS.h"

#include "platform/System.h"

int qor_FPS::FPS = 0;
int qor_FPS::counter = 0;
long long qor_FPS::timer = 0;

void qor_FPS::Update() {
    ++counter;
    if (timer < plat::MilliSecs()) {
        FPS = counter;
        timer = plat::MilliSecs() + 1000;
        counter = 0;
    }
}

int qor_FPS::GetFPS() { return FPS; }
