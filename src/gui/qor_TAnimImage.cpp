/*
 * Loads a sprite sheet and precomputes, for each cell, its edges as fractions of the power-of-two
 * texture the layer keeps the image in. Draw scales those fractions back to pixels, swaps edges to
 * mirror and draws the cell stretched to any size, offset by the sheet origin.
 */
#include "gui/qor_TAnimImage.h"

#include "gui/GuiDebug.h"
#include "platform/Draw2D.h"

// Returns the smallest power of two not below n: 100 gives 128, 128 stays 128, and n of 1 or less
// gives 1.
float qor_TAnimImage::Pow2Size(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return static_cast<float>(p);
}

std::shared_ptr<qor_TAnimImage> qor_TAnimImage::Load(const std::string& path, float cellWidth, float cellHeight,
                                                     int originX, int originY, int flags) {
    plat::ImagePtr img = plat::LoadImage(path, flags);
    // A failed load or a non-positive cell size gives null.
    if (!img || cellWidth <= 0 || cellHeight <= 0) return nullptr;
    const float W = static_cast<float>(plat::ImageWidth(img));
    const float H = static_cast<float>(plat::ImageHeight(img));
    const int columns = static_cast<int>(W / cellWidth);
    // Null also when not even one whole cell fits across or the cell is taller than the image.
    if (columns < 1 || cellHeight > H) return nullptr;
    auto sheet = std::make_shared<qor_TAnimImage>();
    sheet->Image = img;
    sheet->originX = originX;
    sheet->originY = originY;
    // The cell count is the product of the two ratios, truncated; a 96x64 image with 32x32 cells
    // has 3 columns and 6 cells.
    const int cells = static_cast<int>((W / cellWidth) * (H / cellHeight));
    // The share of the power-of-two texture the image fills; 96 wide in a 128 texture gives 0.75.
    const float su = W / Pow2Size(static_cast<int>(W));
    const float sv = H / Pow2Size(static_cast<int>(H));
    for (int i = 0; i < cells; ++i) {
        const int c = i % columns;
        const int r = i / columns;
        const float a = c * cellWidth * su;
        const float b = r * cellHeight * sv;
        // Stored coordinates are fractions of the texture: column 1 in the 96-wide example gives a
        // = 32 * 0.75 = 24 and u0 = 24 / 96 = 0.25, which is 32 / 128.
        sheet->u0.push_back(a / W);
        sheet->v0.push_back(b / H);
        sheet->u1.push_back((a + cellWidth * su) / W);
        sheet->v1.push_back((b + cellHeight * sv) / H);
    }
    qor_DebugLog("Loaded in image with " + std::to_string(cells) + " frames.");
    return sheet;
}

// Only the image is released; the coordinate tables stay, so Frames is unchanged and Draw returns
// early.
void qor_TAnimImage::Free(qor_TAnimImage& sheet) { sheet.Image.reset(); }

void qor_TAnimImage::Draw(float x, float y, float w, float h, int cell, int flipX, int flipY) const {
    // A released image or a cell outside 0 to Frames() - 1 draws nothing.
    if (!Image || cell < 0 || cell >= Frames()) return;
    float left = 0, right = 0, top = 0, bottom = 0;
    if (flipX == 0) {
        left = u0[cell];
        right = u1[cell];
    } else if (flipX == 1) {
        // Swapped edges make the source width negative, which is how the cell is mirrored.
        left = u1[cell];
        right = u0[cell];
    }
    if (flipY == 0) {
        top = v0[cell];
        bottom = v1[cell];
    } else if (flipY == 1) {
        top = v1[cell];
        bottom = v0[cell];
    }
    // The layer keeps each image in a power-of-two texture: texture coordinates times its size are pixels.
    const float tw = Pow2Size(plat::ImageWidth(Image));
    const float th = Pow2Size(plat::ImageHeight(Image));
    // Fractions times the texture size give source pixels again: 0.25 * 128 = 32; the destination
    // is shifted up and left by the sheet origin.
    plat::DrawSubImageRect(Image, x - originX, y - originY, w, h, left * tw, top * th, (right - left) * tw,
                           (bottom - top) * th, 0, 0, 0);
}
