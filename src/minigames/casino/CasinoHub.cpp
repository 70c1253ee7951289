/*
 * Sets up the casino's four screens, keeps the stake choice as the alpha of nine buttons, and
 * moves money between the career profile and the tables. Each table screen's set-up shows the
 * stake panel and lights the first stake. CasinoBet and CasinoWin change the profile's cash and
 * add to its gamblingspend and gamblingwin totals. CreateCasinoTables makes each of the three
 * table objects only when it is missing.
 */
#include "minigames/casino/CasinoHub.h"

#include <climits>
#include <string>

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TSlotMachine.h"
#include "platform/Audio.h"
#include "services/AppLog.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/SoundBank.h"

// Entry i is the stake of btn_Stake[i] and is also its caption.
const std::array<int, 9> CasinoStakes = {50, 100, 250, 500, 750, 1000, 2500, 5000, 10000};
CasinoHeaderLinks gCasinoHeader;

bool gBlackJackFirstEntry = true;

namespace {

// Totals of the career that only grow; a sum past the int range stays at its top.
void AddToTotal(int& total, int amount) {
    // The sum is widened to long long so it cannot overflow before the clamp; a total of INT_MAX -
    // 10 plus 50 stays at INT_MAX.
    const long long sum = static_cast<long long>(total) + amount;
    total = sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}
}  // namespace

void SetUpScreen_Casino() {
    AppLog("SetUpScreen_Casino");
    qor_SetScreen("screen_casino", 1);
    if (gCasinoHeader.showTitleProgress) gCasinoHeader.showTitleProgress(1);
    if (chn_CasinoAmbience) plat::ResumeChannel(chn_CasinoAmbience);
    for (size_t i = 0; i < btn_Stake.size(); ++i) {
        if (btn_Stake[i]) btn_Stake[i]->SetText("$" + std::to_string(CasinoStakes[i]));
    }
    // Every entry lights stake 1 again, so the $50 stake is chosen on arrival.
    ButtonSetStake(1);
    if (lbl_RouletteBall) lbl_RouletteBall->SetText("");
    if (pan_RouletteControls) pan_RouletteControls->SetAlpha(0);
}

void SetUpScreen_BlackJack() {
    AppLog("SetUpScreen_BlackJack");
    qor_SetScreen("screen_blackjack", 1);
    TScreenMessage::ClearAll();
    if (pan_Stake) pan_Stake->Show();
    ButtonSetStake(1);
    // The first entry skips Reset(3), which would send both hands back to the deck, shuffle and
    // return the table to "ready" with no result.
    if (gBlackJackFirstEntry) {
        gBlackJackFirstEntry = false;
    } else if (gBlackJack) {
        gBlackJack->Reset(3);
    }
}

void SetUpScreen_Roulette() {
    AppLog("SetUpScreen_Roulette");
    qor_SetScreen("screen_roulette", 1);
    if (pan_Stake) pan_Stake->Show();
    ButtonSetStake(1);
    if (gRoulette) gRoulette->ClearBets();
    TScreenMessage::ClearAll();
}

void SetUpScreen_Slots() {
    AppLog("SetUpScreen_Slots");
    qor_SetScreen("screen_slots", 1);
    if (pan_Stake) pan_Stake->Show();
    ButtonSetStake(1);
    TScreenMessage::ClearAll();
    if (gSlotMachine) gSlotMachine->SetUpGame();
}

// The selection lives only in the buttons' alpha, and GetSelectedStake reads it back.
void ButtonSetStake(int n) {
    for (auto* button : btn_Stake) {
        if (button) button->SetAlpha(0.5f);
    }
    if (n >= 1 && n <= 9 && btn_Stake[static_cast<size_t>(n - 1)]) btn_Stake[static_cast<size_t>(n - 1)]->SetAlpha(1.0f);
}

int GetSelectedStake() {
    for (size_t i = 0; i < btn_Stake.size(); ++i) {
        // Only an alpha of exactly 1.0, the value ButtonSetStake writes, counts as lit; a button
        // at 0.5 or any other alpha is passed over.
        if (btn_Stake[i] && btn_Stake[i]->gAlpha == 1.0f) return CasinoStakes[i];
    }
    return 0;
}

void HideCasinoButtons(int flag) {
    // Any flag other than 0 or 1 changes nothing.
    if (flag != 0 && flag != 1) return;
    // The header buttons stay null until the management screens fill gCasinoHeader, and the loop
    // skips null entries.
    qor_TGadget* gadgets[] = {btn_Casino_Home, btn_Casino_BlackJack, btn_Casino_Roulette, btn_Casino_Slots,
                              gCasinoHeader.buttons[0], gCasinoHeader.buttons[1], gCasinoHeader.buttons[2]};
    for (auto* gadget : gadgets) {
        if (!gadget) continue;
        if (flag == 1) {
            gadget->Hide();
        } else {
            gadget->Show();
        }
    }
}

int CasinoBet(int amount) {
    if (!gMyProfile || amount < 0) return 0;
    // When UpdateCash gives 0, gamblingspend is left untouched and the table is told the stake was
    // not taken.
    if (gMyProfile->UpdateCash(-amount, 1) == 0) return 0;
    AddToTotal(gMyProfile->gamblingspend, amount);
    return 1;
}

void CasinoWin(int amount) {
    // The log line is written before the checks, so ignored amounts are logged too.
    AppLog("CasinoWin:" + std::to_string(amount));
    if (!gMyProfile || amount < 0) return;
    // UpdateCash's result is not checked here, and the win is added to gamblingwin regardless.
    gMyProfile->UpdateCash(amount, 1);
    AddToTotal(gMyProfile->gamblingwin, amount);
}

void CreateCasinoTables() {
    // Because each table is made only when missing, a second call keeps the tables that already
    // exist; TSlotMachine::SetUp runs only together with the first creation of the fruit machine.
    if (!gRoulette) gRoulette = TRoulette::SetUp();
    if (!gSlotMachine) {
        gSlotMachine = std::make_shared<TSlotMachine>();
        TSlotMachine::SetUp();
    }
    if (!gBlackJack) gBlackJack = TBlackJack::Create();
}
