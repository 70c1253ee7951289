// A fatal error while a window is open, on a real X server that has neither the system box's helper nor the
// core fonts it draws with: the window goes, and the program's own box opens in its place and takes Enter.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/Graphics.h"
#include "platform/System.h"

namespace {

// What the window events showed: the boxes that opened, and whether the first window was gone by then.
struct FatalWindows {
    Uint32 first = 0;
    int boxes = 0;
    int besideFirst = 0;
};

int WatchFatalWindows(void* data, SDL_Event* e) {
    // The answering thread's pushed keys pass here too; window events come from the test's own thread.
    if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_SHOWN) return 1;
    auto* seen = static_cast<FatalWindows*>(data);
    SDL_Window* shown = SDL_GetWindowFromID(e->window.windowID);
    int w = 0, h = 0;
    if (shown) SDL_GetWindowSize(shown, &w, &h);
    if (e->window.windowID != seen->first && w == 560) {
        ++seen->boxes;
        if (SDL_GetWindowFromID(seen->first)) ++seen->besideFirst;
    }
    return 1;
}

void PushFatalKey(Uint32 type) {
    SDL_Event e {};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
}

TEST(NotifyFatalX11, ClosesTheOpenWindowAndShowsItsOwnBox) {
    ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "x11");
    // With the helper there the system's box would open, and no key pushed here answers it.
    if (std::system("command -v zenity >/dev/null 2>&1") == 0) GTEST_SKIP() << "the system box's helper is installed";
    plat::GraphicsSettings settings;
    settings.wantAccum = false;
    ASSERT_TRUE(plat::OpenGraphics(settings));
    FatalWindows seen;
    seen.first = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_NE(seen.first, 0u);
    SDL_AddEventWatch(WatchFatalWindows, &seen);
    plat::AllowAlertsWithoutWindow(true);
    // Enter, again and again until the box has taken one: the box drops the keys that came before it.
    std::atomic<bool> answered {false};
    std::thread answer([&] {
        while (!answered) {
            PushFatalKey(SDL_KEYDOWN);
            PushFatalKey(SDL_KEYUP);
            SDL_Delay(50);
        }
    });
    plat::NotifyFatal("Error TEST1: Unable to go on.");
    answered = true;
    answer.join();
    plat::AllowAlertsWithoutWindow(false);
    SDL_DelEventWatch(WatchFatalWindows, &seen);
    EXPECT_EQ(seen.boxes, 1) << "the program's own box did not open";
    EXPECT_EQ(seen.besideFirst, 0) << "the box opened beside the first window";
    EXPECT_FALSE(SDL_GetWindowFromID(seen.first));
    EXPECT_FALSE(plat::GraphicsOpen());
}

}  // namespace
