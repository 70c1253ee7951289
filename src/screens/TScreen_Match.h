#pragma once
// The pre-match screen. For now only its ability canvases: row i of each player's panel paints one skill
// (serve, forehand, backhand, volley, spin, speed, stamina).
#include <array>

class qor_TCanvas;

class TScreen_Match {
public:
    static std::array<qor_TCanvas*, 7> prg_Ability_P1;
    static std::array<qor_TCanvas*, 7> prg_Ability_P2;
};
