#include "screens/TScreen_Match.h"

std::array<qor_TCanvas*, 7> TScreen_Match::prg_Ability_P1{};
std::array<qor_TCanvas*, 7> TScreen_Match::prg_Ability_P2{};
