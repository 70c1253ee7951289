/*
 * Draws skill ratings as rows of half stars and fills the energy bar. kSkillRows pairs each label
 * key with a pointer to a player skill member and a colour. DrawSkillRow reads the skill through
 * that member pointer and hands it to DrawStars, which lays out ten background stars and then the
 * coloured halves.
 */
#include "screens/SkillStars.h"

#include "career/TVirodo_Player.h"
#include "gui/qor_TProgressBar.h"
#include "platform/Draw2D.h"
#include "platform/Image.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "gui/GadgetHelpers.h"
#include "shell/Globals.h"
#include "shell/SharedImages.h"

const std::array<TSkillRow, 7> kSkillRows{{
    {"Serve", &TVirodo_Player::abServe, "00FFFF"},
    {"Forehand", &TVirodo_Player::abForehand, "0000FF"},
    {"Backhand", &TVirodo_Player::abBackhand, "0000FF"},
    {"Volley", &TVirodo_Player::abVolley, "00FFFF"},
    {"Spin", &TVirodo_Player::abSpin, "FFFF00"},
    {"Speed", &TVirodo_Player::abSpeed, "00FF00"},
    {"Stamina", &TVirodo_Player::abStamina, "FF0000"},
}};

void DrawStars(int value, int x, int y, const std::string& colour, int dx, int dy) {
    ResetDrawing("000000", 1, 1, 0, 3);
    // Without the half-star image the row keeps a sensible spacing of 8 pixels a half star.
    const int w = imgStarL ? plat::ImageWidth(imgStarL) : 8;
    if (imgStarBG) {
        // Backgrounds sit 2 * w apart: with w 8 they start at x - 2, x + 14, and so on up to x +
        // 142.
        for (int k = 1; k <= 10; ++k) {
            plat::DrawImage(imgStarBG, static_cast<float>(x + (k - 1) * 2 * w - 2), static_cast<float>(y - 2));
        }
    }
    SetHexColour(colour);
    // Odd i draws a left half and even i a right half, each w further on: i = 3 with w 8 lands at
    // x + 16 + dx. A value of 0 or less draws no halves.
    for (int i = 1; i <= value; ++i) {
        const plat::ImagePtr& half = (i % 2 == 1) ? imgStarL : imgStarR;
        if (half) plat::DrawImage(half, static_cast<float>(x + (i - 1) * w + dx), static_cast<float>(y + dy));
    }
    // White is set again, so drawing after the stars is not tinted with the skill colour.
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
}

void DrawSkillRow(const TSkillRow& row, const TVirodo_Player* player, int dx, int dy) {
    if (!player) return;
    DrawMyText(GetLocaleText(row.labelKey), 1, 1, 0, 0, 0.8f, 1, 255, 255, 255, fnt_Medium);
    // Reads the skill through the member pointer of the row, for example abSpin for the "Spin"
    // row.
    DrawStars(player->*row.skill, 12, 30, row.colour, dx, dy);
}

void FillEnergyBar(qor_TProgressBar* bar, float energy) {
    if (!bar) return;
    // Truncation toward zero: an energy of 57.9 shows as 57%.
    const int e = static_cast<int>(energy);
    bar->SetText(GetLocaleText("Energy") + " " + std::to_string(e) + "%");
    bar->SetValue(e);
    SetProgressColour(bar);
}
