/*
 * Holds the backgrounds as shared globals, loads them in one pass from embedded files, and maps
 * screen names to the picture drawn behind each screen. Until LoadBackgrounds runs every global is
 * null, so BackgroundForScreen returns only null before then. DrawFullScreen then stretches
 * whichever picture is chosen over the display.
 */
#include "shell/Backgrounds.h"

#include "platform/Draw2D.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr imgBg_Main;
plat::ImagePtr imgBg_Main1;
plat::ImagePtr imgBg_NewPlayer;
plat::ImagePtr imgBg_Sponsors;
plat::ImagePtr imgBg_Achievements;
plat::ImagePtr imgBg_Training;
plat::ImagePtr imgBg_Options;
plat::ImagePtr imgBg_Calendar;
plat::ImagePtr imgBg_Shop;
plat::ImagePtr imgBg_Stable;
plat::ImagePtr imgBg_Casino;
plat::ImagePtr imgBg_BlackJack;
plat::ImagePtr imgBg_Roulette;
plat::ImagePtr imgBg_SlotMachine;
plat::ImagePtr imgBg_SlotMachineMini;

void LoadBackgrounds() {
    plat::SetMaskColor(0, 128, 128);
    imgBg_Main = LoadMyImage("incbin::Inc/bg_main.png", -1);
    imgBg_Main1 = LoadMyImage("incbin::Inc/bg_main1.png", -1);
    imgBg_NewPlayer = LoadMyImage("incbin::Inc/bg_newplayer.png", -1);
    imgBg_Sponsors = LoadMyImage("incbin::Inc/bg_sponsors.png", -1);
    imgBg_Achievements = LoadMyImage("incbin::Inc/bg_achievements.png", -1);
    imgBg_Training = LoadMyImage("incbin::Inc/bg_training.png", -1);
    imgBg_Options = LoadMyImage("incbin::Inc/bg_options.png", -1);
    imgBg_Calendar = LoadMyImage("incbin::Inc/bg_calendar.png", -1);
    imgBg_Shop = LoadMyImage("incbin::Inc/bg_shop.png", -1);
    imgBg_Stable = LoadMyImage("incbin::Inc/bg_stable.png", -1);
    imgBg_Casino = LoadMyImage("incbin::Inc/bg_casino.png", -1);
    imgBg_BlackJack = LoadMyImage("incbin::Inc/bg_blackjack.png", -1);
    imgBg_Roulette = LoadMyImage("incbin::Inc/bg_roulette.png", -1);
    imgBg_SlotMachine = LoadMyImage("incbin::Inc/bg_slots.png", -1);
    imgBg_SlotMachineMini = LoadMyImage("incbin::Inc/bg_minimachine.png", -1);
}

plat::ImagePtr BackgroundForScreen(const std::string& name) {
    // The table keeps the addresses of the globals, not their values. This static table is built
    // on the first call, and it still returns the images that LoadBackgrounds stores later.
    static const struct {
        const char* name;
        plat::ImagePtr* image;
    } table[] = {
        {"screen_start", &imgBg_Main},          {"screen_newplayer", &imgBg_NewPlayer},
        {"screen_stablerace", &imgBg_Stable},   {"screen_stable", &imgBg_Stable},
        {"screen_training", &imgBg_Training},   {"screen_casino", &imgBg_Casino},
        {"screen_blackjack", &imgBg_BlackJack}, {"screen_roulette", &imgBg_Roulette},
        {"screen_slots", nullptr},              {"screen_matchstats", nullptr},
        {"screen_options", &imgBg_Options},     {"screen_finances", &imgBg_Shop},
        {"screen_achievements", &imgBg_Achievements}, {"screen_sponsors", &imgBg_Sponsors},
        {"screen_calendar", &imgBg_Calendar},
    };
    for (const auto& row : table) {
        // A listed name with a null entry returns null. "screen_stable" and "screen_stablerace"
        // share one picture, and "screen_finances" uses the shop picture.
        if (name == row.name) return row.image ? *row.image : nullptr;
    }
    // Any unlisted name, such as "screen_shop", falls back to imgBg_Main1.
    return imgBg_Main1;
}

void DrawFullScreen(const plat::ImagePtr& image) {
    if (!image) return;
    plat::DrawImageRect(image, 0, 0, static_cast<float>(gScreenW), static_cast<float>(gScreenH), 0);
}
