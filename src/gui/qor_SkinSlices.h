#pragma once
// A nine-slice skin: the top-left 3t x 3t pixels of a skin file, copied pixel by pixel into one image and
// drawn as nine t x t tiles (index row * 3 + column): corners at natural size, edges and centre stretched.
// The tiles stay parts of one image so that a frame's nine draws share one texture.
#include <string>

#include "platform/Image.h"

class qor_SkinSlices {
public:
    plat::ImagePtr image;
    int t = 0;

    // A missing file leaves no image: nothing is drawn.
    void Cut(const std::string& file, int tile);
    bool Loaded() const { return image != nullptr; }
    void Draw(int x, int y, float w, float h) const;
    void DrawTile(int index, float x, float y) const;
    void StretchTile(int index, float x, float y, float w, float h) const;
};
