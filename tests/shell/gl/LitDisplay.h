#pragma once
// An offscreen game display of a given size with the game's three fonts, its closing, and the pixels a
// drawing lit on it: what the shell's drawing tests measure.
#include <functional>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "support/TestSupport.h"

namespace shellgl {

inline bool OpenDisplayWithFonts(int width, int height) {
    if (!cvtest::OpenGameDisplay(width, height)) return false;
    SetUpFonts();
    plat::Begin2D();
    return true;
}

inline void CloseDisplayWithFonts() {
    fnt_Small.reset();
    fnt_Medium.reset();
    fnt_Large.reset();
    plat::CloseGraphics();
}

// Calls lit(x, y) for every pixel of the back buffer brighter than near black.
inline void ForEachLit(int width, int height, const std::function<void(int, int)>& lit) {
    const plat::PixmapPtr px = plat::GrabPixmap(0, 0, width, height);
    if (!px) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = px->ReadPixel(x, y);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 24) lit(x, y);
        }
    }
}

}  // namespace shellgl
