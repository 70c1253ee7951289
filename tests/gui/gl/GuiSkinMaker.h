/*
 * Writes a small set of PNG images into a skin folder's Graphics directory so the GUI rendering
 * tests have files to load. MakeSkin builds each image in memory, either with the Frame and Solid
 * helpers or by writing pixels directly, and hands each one to SavePng. SavePng creates any
 * missing folders first, so the only input needed is the skin root. Frames are squares with an
 * edge band around a fill and zeroed corner pixels.
 */
#pragma once
// A small skin drawn with pixmaps for the rendering tests, with the files and sizes the toolkit expects.
#include <filesystem>
#include <string>

#include "platform/Pixmap.h"

namespace guitest {

inline void SavePng(const plat::PixmapPtr& p, const std::string& path) {
    // Creating the parent folders first lets names such as "cursors/normal.png" be written into a
    // folder that does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    plat::SavePixmapPNG(*p, path);
}

// A frame of side 3t with a border of b pixels: border colour, then fill.
inline plat::PixmapPtr Frame(int size, int border, uint32_t edge, uint32_t fill) {
    auto p = plat::CreatePixmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // For Frame(30, 2, ...), x or y in 0..1 or 28..29 gets the edge colour, and 2..27 on
            // both axes gets the fill.
            const bool onEdge = x < border || y < border || x >= size - border || y >= size - border;
            // Only the four outermost corner pixels are zeroed, for example (0,0) and (29,29) at
            // size 30; (1,1) stays edge colour.
            const bool corner = (x == 0 || x == size - 1) && (y == 0 || y == size - 1);
            p->WritePixel(x, y, corner ? 0x00000000u : (onEdge ? edge : fill));
        }
    }
    return p;
}

inline plat::PixmapPtr Solid(int w, int h, uint32_t argb) {
    auto p = plat::CreatePixmap(w, h);
    p->Clear(argb);
    return p;
}

inline void MakeSkin(const std::string& skin) {
    const std::string g = skin + "/Graphics/";
    SavePng(Frame(30, 2, 0xFF8090A0u, 0xFFF4F6F8u), g + "panel.png");
    SavePng(Frame(30, 2, 0xFF506070u, 0xFFD8E0E8u), g + "button.png");
    SavePng(Frame(30, 2, 0xFF607080u, 0xFFFFFFFFu), g + "progress.png");
    SavePng(Solid(32, 16, 0xFF303030u), g + "progress_design.png");
    SavePng(Frame(30, 2, 0xFF607080u, 0xFFFFFFFFu), g + "combobox.png");
    SavePng(Frame(30, 2, 0xFF607080u, 0xFFFAFAFAu), g + "menu.png");
    SavePng(Frame(15, 1, 0xFF607080u, 0xFFFFFFFFu), g + "textfield.png");
    auto mag = plat::CreatePixmap(12, 12);
    // Only the diagonal from (0,0) to (11,11) is written; every other pixel keeps whatever
    // CreatePixmap left there.
    for (int i = 0; i < 12; ++i) mag->WritePixel(i, i, 0xFF404040u);
    SavePng(mag, g + "search.png");
    auto arrow = plat::CreatePixmap(8, 6);
    for (int y = 0; y < 4; ++y) {
        // Row y spans x = y..7-y, so row 0 has 8 pixels and row 3 has 2 (x 3..4): a
        // downward-pointing triangle. Rows 4 and 5 are never written.
        for (int x = y; x < 8 - y; ++x) arrow->WritePixel(x, y, 0xFF404040u);
    }
    SavePng(arrow, g + "combobox arrow.png");
    SavePng(Solid(15, 15, 0xFFC8D0D8u), g + "scrollback.png");
    for (const char* f : {"scrollup.png", "scrolldown.png", "scrollleft.png", "scrollright.png"})
        SavePng(Frame(15, 1, 0xFF506070u, 0xFFA0B0C0u), g + f);
    SavePng(Solid(15, 7, 0xFF5070A0u), g + "vscrollbar.png");
    SavePng(Solid(7, 15, 0xFF5070A0u), g + "hscrollbar.png");
    auto check = plat::CreatePixmap(30, 15);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The image is two 15x15 cells side by side, and cx is the column within a cell. Both
            // cells get the border; only the right cell (x >= 15) gets the 7x7 tick block at cx
            // 4..10, y 4..10.
            const int cx = x % 15;
            const bool edge = cx == 0 || cx == 14 || y == 0 || y == 14;
            const bool tick = x >= 15 && cx >= 4 && cx <= 10 && y >= 4 && y <= 10;
            check->WritePixel(x, y, edge ? 0xFF506070u : (tick ? 0xFF208040u : 0xFFFFFFFFu));
        }
    }
    SavePng(check, g + "checkbox.png");
    SavePng(Solid(10, 14, 0xFFE0E040u), g + "cursors/normal.png");
    SavePng(Solid(10, 14, 0xFF40E040u), g + "cursors/mouseover.png");
    SavePng(Solid(10, 14, 0xFFE04040u), g + "cursors/mousedown.png");
    SavePng(Solid(3, 18, 0xFF4040E0u), g + "cursors/caret.png");
}

}  // namespace guitest
