/*
 * Builds a nine-slice frame: Cut copies the top-left 3t-square of a skin pixmap into one image,
 * and Draw places the four corner tiles at natural size, then stretches the four edges and the
 * centre between them.
 */
#include "gui/qor_SkinSlices.h"

#include "gui/GuiSkin.h"
#include "platform/Draw2D.h"

// The image is reset before loading, so a failed load leaves none while t still takes the new tile
// size.
void qor_SkinSlices::Cut(const std::string& file, int tile) {
    t = tile;
    image = nullptr;
    plat::PixmapPtr src = qor_LoadSkinPixmap(file);
    if (src) image = qor_CutImage(*src, 0, 0, 3 * tile, 3 * tile);
}

void qor_SkinSlices::DrawTile(int index, float x, float y) const {
    if (!image) return;
    const float tf = static_cast<float>(t);
    // Index maps to column index % 3 and row index / 3; with t 10, tile 5 is read from source (20,
    // 10).
    plat::DrawSubImageRect(image, x, y, tf, tf, (index % 3) * tf, (index / 3) * tf, tf, tf, 0, 0, 0);
}

void qor_SkinSlices::StretchTile(int index, float x, float y, float w, float h) const {
    if (!image) return;
    const float tf = static_cast<float>(t);
    float sx = (index % 3) * tf, sy = (index / 3) * tf, sw = tf, sh = tf;
    // A stretched axis samples half a pixel inside the tile, so filtering never reaches the next tile.
    if (w != tf) {
        sx += 0.5f;
        sw -= 1.0f;
    }
    if (h != tf) {
        sy += 0.5f;
        sh -= 1.0f;
    }
    plat::DrawSubImageRect(image, x, y, w, h, sx, sy, sw, sh, 0, 0, 0);
}

// With w 100 and t 10, the top edge starts at x + 10 and stretches over 80 pixels, and the right
// corners start at x + 90.
void qor_SkinSlices::Draw(int x, int y, float w, float h) const {
    if (!image) return;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float tf = static_cast<float>(t);
    DrawTile(0, fx, fy);
    DrawTile(2, fx + w - tf, fy);
    DrawTile(6, fx, fy + h - tf);
    DrawTile(8, fx + w - tf, fy + h - tf);
    StretchTile(1, fx + tf, fy, w - 2 * tf, tf);
    StretchTile(7, fx + tf, fy + h - tf, w - 2 * tf, tf);
    StretchTile(3, fx, fy + tf, tf, h - 2 * tf);
    StretchTile(5, fx + w - tf, fy + tf, tf, h - 2 * tf);
    StretchTile(4, fx + tf, fy + tf, w - 2 * tf, h - 2 * tf);
}
