#pragma once
// The match statistics screen. For now only its label rows: statistic or set i + 1 of each player.
#include <array>

class qor_TLabel;

class TScreen_MatchStats {
public:
    static std::array<qor_TLabel*, 5> lbl_MatchStatsP1;   // winners, aces, unforced errors, first serves, points
    static std::array<qor_TLabel*, 5> lbl_MatchStatsP2;
    static std::array<qor_TLabel*, 5> lbl_Set;            // heading of set i + 1
    static std::array<qor_TLabel*, 5> lbl_SetP1;          // games in set i + 1
    static std::array<qor_TLabel*, 5> lbl_SetP2;
};
