#include "screens/TScreen_MatchStats.h"

std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_MatchStatsP1{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_MatchStatsP2{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_Set{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_SetP1{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_SetP2{};
