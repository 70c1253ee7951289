#pragma once
// The stable screens and the horse-race day. For now only the race view's railing and post images, which
// the stable's set-up loads and the race view draws.
#include <array>

#include "platform/Image.h"

class TScreen_Stable {
public:
    static std::array<plat::ImagePtr, 2> img_Railing;   // 0 the lower railing, 1 the upper one
    static std::array<plat::ImagePtr, 7> img_Post;      // 0 the finish post; post i stands 1920 x i short of it
};
