/*
 * Thin wrappers over TQorPad's static pad list. qorpad_Init empties that list on its first call
 * only; later calls do nothing.
 */
#include "gui/qorpad.h"

#include "gui/TQorPad.h"

void qorpad_Init() {
    static bool started = false;
    if (started) return;
    started = true;
    TQorPad::gQorPads.clear();
}

int PollQorPads() {
    return TQorPad::PollAll();
}

int CountQorPads() {
    return TQorPad::CountQorPads();
}

int FlushQorPads() {
    return TQorPad::FlushAll();
}
