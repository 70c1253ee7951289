#pragma once
// A sprite sheet: one image cut into equal cells, each drawable stretched and mirrored.
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"

class qor_TAnimImage {
public:
    plat::ImagePtr Image;
    std::vector<float> u0;
    std::vector<float> v0;
    std::vector<float> u1;
    std::vector<float> v1;
    int originX = 0;
    int originY = 0;

    // Null when the image does not load or the cells do not fit it.
    static std::shared_ptr<qor_TAnimImage> Load(const std::string& path, float cellWidth, float cellHeight,
                                                int originX, int originY, int flags);
    static float Pow2Size(int n);
    static void Free(qor_TAnimImage& sheet);
    void Draw(float x, float y, float w, float h, int cell, int flipX, int flipY) const;
    int Frames() const { return static_cast<int>(u0.size()); }
};
