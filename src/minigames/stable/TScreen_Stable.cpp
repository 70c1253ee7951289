#include "minigames/stable/TScreen_Stable.h"

std::array<plat::ImagePtr, 2> TScreen_Stable::img_Railing;
std::array<plat::ImagePtr, 7> TScreen_Stable::img_Post;
