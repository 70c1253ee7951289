/*
 * Builds images from files, pixmaps or grids of cells, and keeps the layer-wide defaults that
 * every new image takes: the auto flags, the mask colour and auto mid-handle. Every constructor
 * goes through NewImage. NewImage swaps DEFAULT_IMAGE_FLAGS for the auto flags and centres the
 * handle when auto mid-handle is on. LockImage returns the frame's own pixmap pointer, so writes
 * through it land in the frame. UnlockImage then has TImage mark that frame dirty. The mask colour
 * is only stored here; the texture code reads it back through gfx::MaskColor.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cstring>

#include "platform/TImage.h"

namespace plat {

namespace {
// Flags for images made with DEFAULT_IMAGE_FLAGS; SetAutoImageFlags stores any value as given.
int gAutoFlags = MASKEDIMAGE | FILTEREDIMAGE;
// Kept within 0..255 by SetMaskColor.
int gMaskR = 0, gMaskG = 0, gMaskB = 0;
bool gAutoMidHandle = false;

// Only the exact value -1 is replaced. A caller's 0 stays 0 (no flags), while -1 becomes
// MASKEDIMAGE|FILTEREDIMAGE = 3 unless the auto flags were changed.
int ResolveFlags(int flags) {
    return flags == DEFAULT_IMAGE_FLAGS ? gAutoFlags : flags;
}

ImagePtr NewImage(int width, int height, int frames, int flags) {
    auto image = std::make_shared<TImage>(width, height, frames, ResolveFlags(flags));
    // The handle is set at creation only, so switching auto mid-handle on later moves no existing
    // image; a 33x20 image gets 16.5, 10.
    if (gAutoMidHandle) {
        image->handleX = float(width) / 2.0f;
        image->handleY = float(height) / 2.0f;
    }
    return image;
}

// Copies a w x h block at sx, sy of source into the top-left of target.
void CopyBlock(const TPixmap& source, int sx, int sy, TPixmap& target) {
    // Width and height are cut to what the source has right of sx and below sy. Rows are read as
    // width*4 bytes, packed one after another.
    const int w = std::min(target.width(), source.width() - sx);
    const int h = std::min(target.height(), source.height() - sy);
    for (int y = 0; y < h; ++y)
        std::memcpy(target.data() + size_t(y) * size_t(target.width()) * 4,
                    source.data() + (size_t(sy + y) * size_t(source.width()) + size_t(sx)) * 4, size_t(w) * 4);
}
}  // namespace

namespace gfx {
void MaskColor(int& r, int& g, int& b) {
    r = gMaskR, g = gMaskG, b = gMaskB;
}
}  // namespace gfx

void SetAutoImageFlags(int flags) { gAutoFlags = flags; }
int AutoImageFlags() { return gAutoFlags; }

void SetMaskColor(int r, int g, int b) {
    // Out-of-range parts are clamped, not refused: 300, -5, 128 is stored as 255, 0, 128.
    gMaskR = std::clamp(r, 0, 255);
    gMaskG = std::clamp(g, 0, 255);
    gMaskB = std::clamp(b, 0, 255);
}

void AutoMidHandle(bool enable) { gAutoMidHandle = enable; }

ImagePtr LoadImage(const std::string& path, int flags) {
    PixmapPtr pixmap = LoadPixmap(path);
    if (!pixmap) return nullptr;
    return LoadImage(pixmap, flags);
}

ImagePtr LoadImage(const PixmapPtr& pixmap, int flags) {
    if (!pixmap) return nullptr;
    ImagePtr image = NewImage(pixmap->width(), pixmap->height(), 1, flags);
    image->frame(0).pixels = CopyPixmap(*pixmap);
    return image;
}

ImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags) {
    PixmapPtr pixmap = LoadPixmap(path);
    if (!pixmap) return nullptr;
    ImagePtr image = LoadAnimImage(pixmap, cellWidth, cellHeight, firstCell, cellCount, flags);
    // The pixmap loaded, so a null here can only come from cell sizes or a cell range that does
    // not fit.
    if (!image) gfx::LogError("animation cells do not fit the image: " + path);
    return image;
}

ImagePtr LoadAnimImage(const PixmapPtr& pixmap, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags) {
    if (!pixmap || cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) return nullptr;
    const int columns = pixmap->width() / cellWidth;
    const int rows = pixmap->height() / cellHeight;
    // Only whole cells count. A 100x64 pixmap in 32x32 cells gives 3 columns and 2 rows, 6 cells;
    // the 4 leftover pixel columns are ignored. First cell 4 with count 2 fits, first cell 5 with
    // count 2 does not.
    if (columns <= 0 || rows <= 0 || firstCell + cellCount > columns * rows) return nullptr;
    ImagePtr image = NewImage(cellWidth, cellHeight, cellCount, flags);
    for (int i = 0; i < cellCount; ++i) {
        const int cell = firstCell + i;
        // The cell number is read row by row: cell 4 with 3 columns sits at x = (4 % 3) * 32 = 32,
        // y = (4 / 3) * 32 = 32.
        CopyBlock(*pixmap, (cell % columns) * cellWidth, (cell / columns) * cellHeight, *image->frame(i).pixels);
    }
    return image;
}

ImagePtr CreateImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) {
        gfx::LogError("CreateImage: size and frame count must be positive");
        return nullptr;
    }
    return NewImage(width, height, frames, flags);
}

// A null image reads as size 0 and, in ImageFrames, as 0 frames.
int ImageWidth(const ImagePtr& image) { return image ? image->width() : 0; }
int ImageHeight(const ImagePtr& image) { return image ? image->height() : 0; }
int ImageFrames(const ImagePtr& image) { return image ? image->frameCount() : 0; }

void SetImageHandle(const ImagePtr& image, float x, float y) {
    if (!image) return;
    image->handleX = x;
    image->handleY = y;
}

void MidHandleImage(const ImagePtr& image) {
    // The centre is kept as a float, so a 5x5 image gets 2.5, 2.5.
    if (image) SetImageHandle(image, float(image->width()) / 2.0f, float(image->height()) / 2.0f);
}

float ImageHandleX(const ImagePtr& image) { return image ? image->handleX : 0.0f; }
float ImageHandleY(const ImagePtr& image) { return image ? image->handleY : 0.0f; }

PixmapPtr LockImage(const ImagePtr& image, int frame) {
    // Null for a null image or for a frame number that validFrame rejects.
    if (!image || !image->validFrame(frame)) return nullptr;
    return image->frame(frame).pixels;
}

void UnlockImage(const ImagePtr& image, int frame) {
    if (image) image->MarkDirty(frame);
}

void SetImageTexCoords(const ImagePtr& image, int frame, float u0, float v0, float u1, float v1) {
    if (image) image->SetTexCoords(frame, u0, v0, u1, v1);
}

}  // namespace plat
