#pragma once
// The race horse. For now only its type-level animation strips, loaded by the first horse made in a run.
#include <array>

#include "platform/Image.h"

class THorse {
public:
    static std::array<plat::ImagePtr, 4> img_horse;    // entry i for horse colour i + 1
    static std::array<plat::ImagePtr, 12> img_jockey;  // handed out to the runners of each race in turn
};
