#include "minigames/stable/THorse.h"

std::array<plat::ImagePtr, 4> THorse::img_horse;
std::array<plat::ImagePtr, 12> THorse::img_jockey;
