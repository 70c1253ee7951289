#include "minigames/darts/TEngine_Darts.h"

std::array<qor_TPanel*, 2> TEngine_Darts::pan_scores{};
std::array<qor_TLabel*, 2> TEngine_Darts::lbl_scores{};
