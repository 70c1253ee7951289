#pragma once
// What the pre-match and training screens share: the seven skill rows (label, skill, star colour), a row of
// ten stars with one coloured half star per skill point, and the energy bar.
#include <array>
#include <string>

class TVirodo_Player;
class qor_TProgressBar;

struct TSkillRow {
    const char* labelKey;
    int TVirodo_Player::*skill;
    const char* colour;   // "RRGGBB" of the filled half stars
};

// Serve, forehand, backhand, volley, spin, speed, stamina: the order of the canvases on both screens.
extern const std::array<TSkillRow, 7> kSkillRows;

// Ten empty stars in black from (x - 2, y - 2), two half-star widths apart, then `value` half stars in the
// colour, left and right halves in turn, each one half-star width on; the halves are shifted by (dx, dy).
void DrawStars(int value, int x, int y, const std::string& colour, int dx, int dy);
// One canvas row: the label's text at (1, 1) in white, then the stars of the skill at (12, 30). Nothing for
// a missing player.
void DrawSkillRow(const TSkillRow& row, const TVirodo_Player* player, int dx, int dy);
// "Energy 57%", value 57 and the colour of that value; the energy is truncated toward zero.
void FillEnergyBar(qor_TProgressBar* bar, float energy);
