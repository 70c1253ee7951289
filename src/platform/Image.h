#pragma once
// Images: one or more frames of pixels drawn as GL textures, with a handle (the point drawn at x, y).
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

namespace plat {

enum ImageFlags {
    MASKEDIMAGE = 0x1,     // pixels of the mask colour become transparent
    FILTEREDIMAGE = 0x2,   // linear filtering
    MIPMAPPEDIMAGE = 0x4,
    DYNAMICIMAGE = 0x8,    // pixels can be changed and grabbed after loading
};
constexpr int DEFAULT_IMAGE_FLAGS = -1;  // the layer's auto flags (masked and filtered unless changed)

class TImage;
using ImagePtr = std::shared_ptr<TImage>;

void SetAutoImageFlags(int flags);
int AutoImageFlags();
void SetMaskColor(int r, int g, int b);
void AutoMidHandle(bool enable);

ImagePtr LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr LoadImage(const PixmapPtr& pixmap, int flags = DEFAULT_IMAGE_FLAGS);
// A strip or grid of cells, read left to right and top to bottom.
ImagePtr LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr LoadAnimImage(const PixmapPtr& pixmap, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr CreateImage(int width, int height, int frames = 1, int flags = DEFAULT_IMAGE_FLAGS);

int ImageWidth(const ImagePtr& image);
int ImageHeight(const ImagePtr& image);
int ImageFrames(const ImagePtr& image);
void SetImageHandle(const ImagePtr& image, float x, float y);
void MidHandleImage(const ImagePtr& image);
float ImageHandleX(const ImagePtr& image);
float ImageHandleY(const ImagePtr& image);
// The frame's pixels for reading and writing; UnlockImage makes the change visible.
PixmapPtr LockImage(const ImagePtr& image, int frame = 0);
void UnlockImage(const ImagePtr& image, int frame = 0);
// Each frame sits in the top-left part of a texture whose sides are the next powers of two. This sets the
// texture-coordinate rectangle (0..1 across that whole texture) used by every later drawing of the frame.
void SetImageTexCoords(const ImagePtr& image, int frame, float u0, float v0, float u1, float v1);

}  // namespace plat
