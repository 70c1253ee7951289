#include "shell/Panel.h"

#include <algorithm>

#include "platform/Draw2D.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"

std::vector<plat::ImagePtr> imgPanel(9);

void SetUpPanel() {
    if (imgPanel.size() != 9) imgPanel.resize(9);
    const plat::ImagePtr source = plat::LoadImage(gAppLoc + "Skin/Graphics/panel.png");
    // The tiles are made even without a usable source, so DrawPanel always has nine images to draw.
    plat::PixmapPtr pixels;
    if (source) {
        pixels = plat::LockImage(source, 0);
    } else {
        AppLog("ERROR! >>>>>>>>>>>>>> Image could not be loaded: " + gAppLoc + "Skin/Graphics/panel.png");
    }
    std::vector<plat::PixmapPtr> tiles(9);
    for (size_t i = 0; i < 9; ++i) {
        imgPanel[i] = plat::CreateImage(10, 10, 1);
        tiles[i] = plat::LockImage(imgPanel[i], 0);
        if (tiles[i]) tiles[i]->Clear(0);
    }
    if (pixels) {
        // Only pixels inside the source are read; a smaller source leaves the rest transparent.
        const int h = std::min(30, pixels->height());
        const int w = std::min(30, pixels->width());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const plat::PixmapPtr& tile = tiles[static_cast<size_t>((y / 10) * 3 + x / 10)];
                if (tile) tile->WritePixel(x % 10, y % 10, pixels->ReadPixel(x, y));
            }
        }
    }
    for (size_t i = 0; i < 9; ++i) plat::UnlockImage(imgPanel[i], 0);
    if (source) plat::UnlockImage(source, 0);
}

void DrawPanel(int x, int y, int w, int h, const std::string& colour, float alpha) {
    ResetDrawing(colour, 1.0f, alpha, 0.0f, 3);
    if (imgPanel.size() == 9) {
        auto tile = [](size_t i, int px, int py, int pw, int ph) {
            // A panel under 20 pixels gives its edges no room: they are left out rather than drawn mirrored.
            if (imgPanel[i] && pw > 0 && ph > 0) {
                plat::DrawImageRect(imgPanel[i], static_cast<float>(px), static_cast<float>(py),
                                    static_cast<float>(pw), static_cast<float>(ph));
            }
        };
        tile(0, x, y, 10, 10);
        tile(2, x + w - 10, y, 10, 10);
        tile(6, x, y + h - 10, 10, 10);
        tile(8, x + w - 10, y + h - 10, 10, 10);
        tile(1, x + 10, y, w - 20, 10);
        tile(7, x + 10, y + h - 10, w - 20, 10);
        tile(3, x, y + 10, 10, h - 20);
        tile(5, x + w - 10, y + 10, 10, h - 20);
        tile(4, x + 10, y + 10, w - 20, h - 20);
    }
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
}
