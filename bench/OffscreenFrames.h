#pragma once
// What the 2D screen benchmarks share: an offscreen display set up as the game sets up its own, and the
// frames-per-second loop around one frame's drawing.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Globals.h"

namespace benchframes {

// An 800x600 offscreen display without accumulation buffer, the shell's screen size and folders set (saves
// go nowhere). False, with a line on stderr, when the display cannot open.
inline bool OpenOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    plat::GraphicsSettings settings;
    settings.width = 800;
    settings.height = 600;
    settings.wantAccum = false;
    if (!plat::OpenGraphics(settings)) {
        std::fprintf(stderr, "display cannot open\n");
        return false;
    }
    gScreenW = 800;
    gScreenH = 600;
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = "/nonexistent-user-root/";
    return true;
}

// Frames per second over `frames` frames, each cleared, drawn by `frame`, waited for and flipped.
inline double FramesPerSecond(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        plat::Cls();
        frame();
        plat::GrabPixmap(0, 0, 1, 1);   // wait for the GPU as a real swap would
        plat::Flip(0);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return frames / s;
}

// Seconds of CPU used by the process so far, all threads (the software rasterizer's included).
inline double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs `body` 30 times to warm up, then `frames` times, and prints the rate with wall and CPU time a frame.
template <typename Body>
void TimeFrames(const char* what, const Body& body, int frames) {
    for (int i = 0; i < 30; ++i) body();
    const double c0 = CpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) body();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpus = CpuSeconds() - c0;
    std::printf("  %-34s %7.1f fps (%.3f ms/frame wall, %.3f ms/frame CPU over all threads)\n", what, frames / secs,
                1000.0 * secs / frames, 1000.0 * cpus / frames);
}

}  // namespace benchframes
