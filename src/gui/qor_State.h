#pragma once
// A saved 2D drawing state; Push/Pop keep a stack so a gadget leaves no trace for its siblings.
#include <array>

#include "platform/ImageFont.h"

class qor_State {
public:
    std::array<int, 3> gColour{};
    std::array<int, 3> gClsColour{};
    float gAlpha = 0;
    std::array<float, 2> gOrigin{};
    std::array<int, 4> gViewport{};
    int gBlend = 0;
    plat::ImageFontPtr gFont;
    float gRotation = 0;
    float gXScale = 0;
    float gYScale = 0;

    static void Push();
    static void Pop();
    static int Depth();
    static void Clear();
};
