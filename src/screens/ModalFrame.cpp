#include "screens/ModalFrame.h"

#include "platform/Input.h"
#include "services/AppLog.h"

namespace {
std::function<void()>& Frame() {
    static std::function<void()> frame;
    return frame;
}

std::function<void()>& Quit() {
    static std::function<void()> quit;
    return quit;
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

void SetModalQuit(std::function<void()> quit) {
    Quit() = std::move(quit);
}

bool ModalQuitRequested() {
    if (!plat::AppTerminate()) return false;
    AppLog("Quit requested in a dialog");
    if (Quit()) {
        Quit()();
    } else {
        plat::InjectQuit();
    }
    return true;
}
