/*
 * Folds each poll's mapping readings into the button, which is then read either as a value or as
 * presses that are consumed when taken.
 */
#include "gui/TQorPadButton.h"

int TQorPadButton::Poll(int port) {
    gInput = 0;
    gValue = 0.0f;
    int hits = 0;
    for (auto& map : gMaps) {
        float v = map->GetValue(port);
        if (v > gValue) gValue = v;
        hits += map->GetHits(port);
    }
    // Presses accumulate in gHits across polls, while gValue and gInput describe only the latest
    // poll.
    gHits += hits;
    if (hits > 0 || gValue > 0.0f) gInput = 1;
    return 0;
}

int TQorPadButton::Flush() {
    gValue = 0.0f;
    gHits = 0;
    gInput = 0;
    return 0;
}

float TQorPadButton::Down() const {
    // A digital button rounds to nearest, so 0.4 reads 0 and 0.6 reads 1. An analogue one
    // rescales: with deadzone 0.125, a value of 0.5625 reads 0.5.
    if (!gAnalogue) return static_cast<float>(static_cast<int>(gValue + 0.5f));
    const float d = gDeadzone;
    if (gValue < d) return 0.0f;
    return (gValue - d) / (1.0f - d);
}

int TQorPadButton::Hit() {
    int n = gHits;
    gHits = 0;
    return n;
}

std::unique_ptr<TQorPadButton> TQorPadButton::Create(int analogue) {
    auto b = std::make_unique<TQorPadButton>();
    b->gAnalogue = analogue;
    return b;
}
