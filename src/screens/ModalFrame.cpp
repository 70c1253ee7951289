/*
 * Keeps one frame callback in a function-local static: setting it replaces the previous one, and
 * drawing calls it only when one is set.
 */
#include "screens/ModalFrame.h"

namespace {
std::function<void()>& Frame() {
    static std::function<void()> frame;
    return frame;
}
}  // namespace

void SetModalFrame(std::function<void()> frame) {
    Frame() = std::move(frame);
}

void DrawModalFrame() {
    if (Frame()) Frame()();
}

bool ModalFrameInstalled() {
    return static_cast<bool>(Frame());
}
