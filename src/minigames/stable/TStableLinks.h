#pragma once
// What the stable asks of the management screens above it: the header's progress-bar mode and the home
// screen. The screens install the calls at start-up; until then both do nothing.
#include <functional>

class TStableLinks {
public:
    static std::function<void(int mode)> showTitleProgress;   // -1 keep, 0 hide, 1 cash, 2 energy
    static std::function<void()> openHome;

    static void ShowTitleProgress(int mode) {
        if (showTitleProgress) showTitleProgress(mode);
    }
    static void OpenHome() {
        if (openHome) openHome();
    }
};
