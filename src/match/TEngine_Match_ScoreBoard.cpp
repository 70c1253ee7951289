// The scoreboard in the top-left corner of the display: server marker, names, sets, games, points and the
// energy bars of both players, in display pixels.
#include <string>

#include "career/TVirodo_Player.h"
#include "match/TEngine_Match.h"
#include "match/TEngine_Match_Calls.h"
#include "platform/Draw2D.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"

namespace {
constexpr float kRows[2] = {10, 32};

void Box(const char* colour, float alpha, float x, float row, float w, float h) {
    ResetDrawing(colour, 1, alpha, 0, 3);
    plat::DrawRect(x, row, w, h);
}

void Label(const std::string& text, float x, float row, int halign) {
    DrawMyText(text, x, row + 9, halign, 1, 0.75f, 1, 255, 255, 255, fnt_Small);
}
}  // namespace

int TEngine_Match::DoScoreBoard() {
    if (trainingtype > 0) {
        matchcalls::DoTrainingScore();
    } else {
        DoMatchScore();
    }
    return 0;
}

int TEngine_Match::DoMatchScore() {
    const auto& p = player;
    if (server == 0 || server == 1) Box("FFFF00", 1, 10, kRows[server], 5, 20);
    for (int k = 0; k < 2; ++k) Box("400040", 0.7f, 15, kRows[k], 125, 20);
    for (int k = 0; k < 2; ++k) {
        if (p[k]) Label(p[k]->GetShortName(), 17, kRows[k], 0);
    }
    for (int k = 0; k < 2; ++k) Box("800080", 0.7f, 140, kRows[k], 20, 20);
    for (int k = 0; k < 2; ++k) Label(std::to_string(sets[k]), 150, kRows[k], 1);
    for (int k = 0; k < 2; ++k) Box("008000", 0.7f, 160, kRows[k], 20, 20);
    for (int k = 0; k < 2; ++k) Label(std::to_string(games[k]), 170, kRows[k], 1);
    for (int k = 0; k < 2; ++k) Box("00C000", 0.7f, 180, kRows[k], 20, 20);
    for (int k = 0; k < 2; ++k) Label(GetStringPoints(points[k]), 190, kRows[k], 1);
    for (int k = 0; k < 2; ++k) Box("000000", 0.7f, 202, kRows[k], 102, 20);
    // The bars keep the frames' alpha: only their colour changes.
    for (int k = 0; k < 2; ++k) {
        if (!p[k]) continue;
        SetEnergyColour(p[k]->energy);
        plat::DrawRect(203, kRows[k] + 1, p[k]->energy, 18);
    }
    for (int k = 0; k < 2; ++k) {
        if (!p[k]) continue;
        Label(GetLocaleText("Energy", "") + " " + std::to_string(static_cast<int>(p[k]->energy)) + "%", 252,
              kRows[k], 1);
    }
    return 0;
}

int TEngine_Match::EnergyGreen(float energy) {
    // The product is taken in double precision of the single-precision constant, so 50 gives 127.
    return static_cast<int>(static_cast<double>(energy) * static_cast<double>(2.55f));
}

int TEngine_Match::SetEnergyColour(float energy) {
    if (energy <= 50) {
        plat::SetColor(255, EnergyGreen(energy), 0);
    } else {
        plat::SetColor(0, 255, 0);
    }
    return 0;
}
