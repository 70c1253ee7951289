#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/Draw2D.h"
#include "platform/GfxInternal.h"
#include "platform/Input.h"

namespace plat {

namespace {

struct Display {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GraphicsSettings settings;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool accum = false;
    int swapInterval = 0x7FFF;   // the last interval asked for; SDL is asked again only on change
    Uint32 lastPacedFlip = 0;    // millisecond clock of the last flip paced by the refresh rate
};

Display gDisplay;
unsigned gGeneration = 0;
std::string gTitle = "Corvanta Virodo";
std::function<std::vector<DisplayMode>()> gModeSource;
bool gVideoStarted = false;

bool StartVideo() {
    if (gVideoStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        gfx::LogError(std::string("video cannot start: ") + SDL_GetError());
        return false;
    }
    gVideoStarted = true;
    // Held for the whole run: SDL would otherwise unload the GL driver with the last window, and a reopen
    // would load it again from scratch.
    if (SDL_GL_LoadLibrary(nullptr) != 0) gfx::LogError(std::string("GL library cannot load: ") + SDL_GetError());
    return true;
}

DisplayMode FromSDL(const SDL_DisplayMode& m) {
    DisplayMode mode;
    mode.width = m.w;
    mode.height = m.h;
    // A 24-bit RGB888 desktop keeps 4 bytes per pixel; its bits-per-pixel would say 24 and drop the only mode.
    mode.depth = SDL_BYTESPERPIXEL(m.format) * 8;
    mode.hertz = m.refresh_rate;
    return mode;
}

void SetContextAttributes(bool accum) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    const int bits = accum ? 16 : 0;
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, bits);
}

bool CreateWindowAndContext(const GraphicsSettings& s, bool accum) {
    SetContextAttributes(accum);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN;
    SDL_Window* window = SDL_CreateWindow(gTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                                          s.height, flags);
    if (!window) return false;
    if (s.fullscreen) {
        SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, s.width, s.height, s.hertz, nullptr};
        SDL_DisplayMode closest;
        if (SDL_GetClosestDisplayMode(0, &want, &closest)) SDL_SetWindowDisplayMode(window, &closest);
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        return false;
    }
    gDisplay.window = window;
    gDisplay.context = context;
    return true;
}

void ReadDrawableSize() {
    SDL_GL_GetDrawableSize(gDisplay.window, &gDisplay.width, &gDisplay.height);
}

}  // namespace

namespace gfx {

void LogError(const std::string& text) {
    std::fprintf(stderr, "graphics: %s\n", text.c_str());
}

bool ContextReady() {
    return gDisplay.context != nullptr;
}

}  // namespace gfx

std::vector<DisplayMode> GraphicsModes() {
    if (gModeSource) return gModeSource();
    std::vector<DisplayMode> modes;
    if (!StartVideo()) return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
        // The offscreen driver lists a bogus 0x0 mode.
        if (m.w <= 0 || m.h <= 0) continue;
        const DisplayMode mode = FromSDL(m);
        const bool seen = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& o) {
            return o.width == mode.width && o.height == mode.height && o.depth == mode.depth && o.hertz == mode.hertz;
        });
        if (!seen) modes.push_back(mode);
    }
    return modes;
}

void SetModeSource(std::function<std::vector<DisplayMode>()> source) {
    gModeSource = std::move(source);
}

DisplayMode DesktopMode() {
    DisplayMode mode;
    if (!StartVideo()) return mode;
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) == 0) mode = FromSDL(m);
    return mode;
}

bool OpenGraphics(const GraphicsSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0) {
        gfx::LogError("display size must be positive");
        return false;
    }
    // Only a change between window and full screen at the same size keeps the window and its context.
    if (gDisplay.window && settings.width == gDisplay.settings.width && settings.height == gDisplay.settings.height &&
        settings.wantAccum == gDisplay.settings.wantAccum && settings.fullscreen != gDisplay.fullscreen) {
        gfx::FlushBatch();
        if (SDL_SetWindowFullscreen(gDisplay.window, settings.fullscreen ? SDL_WINDOW_FULLSCREEN : 0) == 0) {
            // Leaving full screen does not give the window its size back on every X server.
            if (!settings.fullscreen) SDL_SetWindowSize(gDisplay.window, settings.width, settings.height);
            gDisplay.settings = settings;
            gDisplay.fullscreen = settings.fullscreen;
            ReadDrawableSize();
            gfx::ResetDrawState();
            Begin2D();
            return true;
        }
    }
    CloseGraphics();
    // glAccum on Mesa's GLX drawables is skewed by sRGB unless these extensions are hidden; a value the user
    // set stays.
    setenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_framebuffer_sRGB -GL_ARB_framebuffer_sRGB", 0);
    if (!StartVideo()) return false;
    bool created = CreateWindowAndContext(settings, settings.wantAccum);
    if (!created && settings.wantAccum) created = CreateWindowAndContext(settings, false);
    if (!created) {
        gfx::LogError(std::string("display cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(gDisplay.window, gDisplay.context);
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // Under EGL GLEW fails only in its GLX step, after loading every GL entry point.
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY) {
        gfx::LogError(std::string("GL functions cannot be loaded: ") +
                      reinterpret_cast<const char*>(glewGetErrorString(glew)));
        SDL_GL_DeleteContext(gDisplay.context);
        SDL_DestroyWindow(gDisplay.window);
        gDisplay = Display{};
        return false;
    }
    GLint accumBits = 0;
    glGetIntegerv(GL_ACCUM_RED_BITS, &accumBits);
    while (glGetError() != GL_NO_ERROR) {
    }
    gDisplay.settings = settings;
    gDisplay.fullscreen = settings.fullscreen;
    gDisplay.accum = settings.wantAccum && accumBits > 0;
    gDisplay.swapInterval = 0x7FFF;
    ReadDrawableSize();
    ++gGeneration;
    gfx::ResetDrawState();
    Begin2D();
    return true;
}

void CloseGraphics() {
    gfx::DiscardBatch();
    if (gDisplay.context) SDL_GL_DeleteContext(gDisplay.context);
    if (gDisplay.window) SDL_DestroyWindow(gDisplay.window);
    gDisplay = Display{};
}

bool GraphicsOpen() { return gDisplay.window != nullptr; }
int GraphicsWidth() { return gDisplay.width; }
int GraphicsHeight() { return gDisplay.height; }
bool GraphicsFullscreen() { return gDisplay.window && gDisplay.fullscreen; }
bool HasAccumBuffer() { return gDisplay.window && gDisplay.accum; }

// A window's flips with sync -1 keep to its refresh rate on the millisecond clock instead of waiting for the
// vertical blank, so a window never draws faster than the rate it asked for.
void PaceWindowFlip() {
    const int hertz = gDisplay.settings.hertz;
    if (hertz <= 0) return;
    const Uint32 period = static_cast<Uint32>(1000 / std::min(hertz, 1000));
    const Uint32 now = SDL_GetTicks();
    const Uint32 since = now - gDisplay.lastPacedFlip;
    if (gDisplay.lastPacedFlip != 0 && since < period) SDL_Delay(period - since);
    gDisplay.lastPacedFlip = SDL_GetTicks();
}

void Flip(int sync) {
    if (gDisplay.window) {
        gfx::FlushBatch();
        sync = std::clamp(sync, -1, 1);
        const bool paced = sync == -1 && !gDisplay.fullscreen;
        if (paced) sync = 0;
        if (sync != gDisplay.swapInterval) {
            // Refused intervals (Xvfb refuses all, EGL refuses -1) just swap at once.
            if (SDL_GL_SetSwapInterval(sync) != 0 && sync == -1) SDL_GL_SetSwapInterval(1);
            gDisplay.swapInterval = sync;
        }
        if (paced) PaceWindowFlip();
        SDL_GL_SwapWindow(gDisplay.window);
    }
    FrameShown();
}

void SetAppTitle(const std::string& title) {
    gTitle = title;
    if (gDisplay.window) SDL_SetWindowTitle(gDisplay.window, gTitle.c_str());
}

const std::string& AppTitle() { return gTitle; }

std::string VideoDriverName() {
    const char* name = gVideoStarted ? SDL_GetCurrentVideoDriver() : nullptr;
    return name ? name : "";
}

unsigned ContextGeneration() { return gGeneration; }

}  // namespace plat
