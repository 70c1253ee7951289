/*
 * Holds global pointers to the casino's GUI gadgets and the table geometry that the other casino
 * files read. BindCasinoGadgets looks up panels, buttons and labels by their path names and makes
 * the four navigation buttons inside the navigation panel. SetTableCentre derives the centre and
 * the dealer and player card rows from the screen size. The hub and routing code test each pointer
 * for null before using it.
 */
#include "minigames/casino/CasinoGadgets.h"

#include <string>

#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "shell/Globals.h"

qor_TPanel* pan_Casino_Nav = nullptr;
qor_TButton* btn_Casino_Home = nullptr;
qor_TButton* btn_Casino_BlackJack = nullptr;
qor_TButton* btn_Casino_Roulette = nullptr;
qor_TButton* btn_Casino_Slots = nullptr;
qor_TButton* btn_BlackJackHit = nullptr;
qor_TButton* btn_BlackJackHold = nullptr;
qor_TPanel* pan_Stake = nullptr;
std::array<qor_TButton*, 9> btn_Stake{};
qor_TPanel* pan_RouletteControls = nullptr;
qor_TLabel* lbl_RouletteBall = nullptr;
qor_TLabel* lbl_RouletteTotal = nullptr;
qor_TButton* btn_RouletteSpin = nullptr;
qor_TButton* btn_RouletteClear = nullptr;

float MidScreenX = 0.0f;
float MidScreenY = 0.0f;
float dealerY = 0.0f;
float playerY = 0.0f;

void BindCasinoGadgets() {
    // The panel is looked up before the loop because the navigation buttons are made as its
    // children.
    pan_Casino_Nav = qor_FindGadget<qor_TPanel>("pan_casinonav");
    // Each row holds the pointer to fill, the gadget name and the image path under gAppLoc.
    const struct {
        qor_TButton** ref;
        const char* name;
        const char* image;
    } nav[] = {
        {&btn_Casino_Home, "btn_CasinoHome", "Skin/Graphics/Buttons/BtnHome.png"},
        {&btn_Casino_BlackJack, "btn_BlackJack", "Skin/Graphics/Buttons/BtnBlackJack.png"},
        {&btn_Casino_Roulette, "btn_Roulette", "Skin/Graphics/Buttons/BtnRoulette.png"},
        {&btn_Casino_Slots, "btn_Slots", "Skin/Graphics/Buttons/BtnSlots.png"},
    };
    // The buttons are 32 wide with 10 between them, so they sit at x 10, 52, 94 and 136, all at y
    // 9.
    int x = 10;
    for (const auto& b : nav) {
        *b.ref = qor_CreateImageButton(b.name, gAppLoc + b.image, x, 9, 32, 32, pan_Casino_Nav);
        x += 42;
    }
    btn_BlackJackHit = qor_FindGadget<qor_TButton>("pan_blackjackcontrols/btn_hit");
    btn_BlackJackHold = qor_FindGadget<qor_TButton>("pan_blackjackcontrols/btn_hold");
    pan_Stake = qor_FindGadget<qor_TPanel>("pan_stake");
    for (size_t i = 0; i < btn_Stake.size(); ++i) {
        // The names count from 1, so slot 0 binds "pan_stake/btn_stake_1".
        btn_Stake[i] = qor_FindGadget<qor_TButton>("pan_stake/btn_stake_" + std::to_string(i + 1));
    }
    pan_RouletteControls = qor_FindGadget<qor_TPanel>("pan_roulettecontrols");
    lbl_RouletteBall = qor_FindGadget<qor_TLabel>("pan_rouletteball/lbl_ball");
    lbl_RouletteTotal = qor_FindGadget<qor_TLabel>("pan_roulettecontrols/lbl_bettotal");
    btn_RouletteSpin = qor_FindGadget<qor_TButton>("pan_roulettecontrols/btn_spin");
    btn_RouletteClear = qor_FindGadget<qor_TButton>("pan_roulettecontrols/btn_clear");
}

void SetTableCentre() {
    // The halving is done in integers before the conversion, so a width of 1025 gives 512.0, and
    // the two card rows sit 100 above and 100 below the centre.
    MidScreenX = static_cast<float>(gScreenW / 2);
    MidScreenY = static_cast<float>(gScreenH / 2);
    dealerY = MidScreenY - 100.0f;
    playerY = MidScreenY + 100.0f;
}
