#pragma once
// Graphics context: display modes, the game window or full-screen display, flipping.
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int depth = 0;   // bytes per pixel x 8 (a 24-bit RGB888 desktop reports 32)
    int hertz = 0;   // 0 when the display does not say
};

struct GraphicsSettings {
    int width = 800;
    int height = 600;
    bool fullscreen = false;
    int depth = 32;
    int hertz = 60;
    bool wantAccum = true;   // accumulation buffer where the context can have one
};

// Modes of the first display, from SDL or, when set, from an injected source (tests).
std::vector<DisplayMode> GraphicsModes();
void SetModeSource(std::function<std::vector<DisplayMode>()> source);  // empty function: back to SDL
DisplayMode DesktopMode();

// Opens (or reopens) the window and its GL 2.1 compatibility context with a depth buffer. Loaded images and
// fonts survive a close and reopen: their textures are made again on first use.
bool OpenGraphics(const GraphicsSettings& settings);
void CloseGraphics();
bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
bool GraphicsFullscreen();
bool HasAccumBuffer();
// sync: 1 wait for vertical blank, 0 do not, -1 adaptive in full screen and, in a window, paced to the
// display's refresh rate on the millisecond clock; a refused swap interval swaps at once.
void Flip(int sync);
void SetAppTitle(const std::string& title);
const std::string& AppTitle();
std::string VideoDriverName();
// Bumped every time a context is created; GL objects made under an older generation are stale.
unsigned ContextGeneration();

}  // namespace plat
