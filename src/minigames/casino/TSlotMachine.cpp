/*
 * Runs a three-reel slot machine with nudges. SetUp finds the panel, buttons and label once;
 * SetUpGame resets counters and reels; Main steps the reels each frame and, when all three have
 * stopped after a spin or nudge, settles through DoPrize. A near miss earns a hidden nudge, which
 * becomes usable on the next Spin; Nudge spends one to move a single reel and re-enters the
 * spinning state so the result is judged again.
 */
#include "minigames/casino/TSlotMachine.h"

#include <algorithm>
#include <climits>
#include <string>

#include "career/TProfile.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "minigames/casino/CasinoFrame.h"
#include "minigames/casino/CasinoHub.h"
#include "platform/Draw2D.h"
#include "services/AppLog.h"
#include "shell/EngineLoop.h"
#include "shell/Globals.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Drawing.h"
#include "shell/SoundBank.h"

// The gadget pointers are static and null until SetUp, so every use checks them.
qor_TPanel* TSlotMachine::pan_SlotsNudges = nullptr;
qor_TButton* TSlotMachine::btn_SlotMachinePlay = nullptr;
qor_TButton* TSlotMachine::btn_SlotMachineNudge1 = nullptr;
qor_TButton* TSlotMachine::btn_SlotMachineNudge2 = nullptr;
qor_TButton* TSlotMachine::btn_SlotMachineNudge3 = nullptr;
qor_TLabel* TSlotMachine::lbl_nudges = nullptr;

TSlotMachinePtr gSlotMachine;

TSlotMachine::TSlotMachine() : slot1(TSlotStrip::Create()), slot2(TSlotStrip::Create()), slot3(TSlotStrip::Create()) {}

void TSlotMachine::SetUp() {
    // dynamic_cast yields null for a gadget that is absent or of another type.
    pan_SlotsNudges = dynamic_cast<qor_TPanel*>(qor_GetGadget("pan_slotmachinenudges"));
    btn_SlotMachinePlay = dynamic_cast<qor_TButton*>(qor_GetGadget("pan_slotmachinenudges/btn_play"));
    btn_SlotMachineNudge1 = dynamic_cast<qor_TButton*>(qor_GetGadget("pan_slotmachinenudges/btn_nudge1"));
    btn_SlotMachineNudge2 = dynamic_cast<qor_TButton*>(qor_GetGadget("pan_slotmachinenudges/btn_nudge2"));
    btn_SlotMachineNudge3 = dynamic_cast<qor_TButton*>(qor_GetGadget("pan_slotmachinenudges/btn_nudge3"));
    lbl_nudges = dynamic_cast<qor_TLabel*>(qor_GetGadget("pan_slotmachinenudgecount/lbl_nudges"));
}

void TSlotMachine::SetUpGame() {
    spinning = nudging = nudges = hiddennudges = 0;
    spinstake = 0;
    slot1->SetUp(ReelX[0]);
    slot2->SetUp(ReelX[1]);
    slot3->SetUp(ReelX[2]);
    plat::SetViewport(0, 0, gScreenW, gScreenH);
    UpdateNudgeButtons();
}

void TSlotMachine::Main() {
    const int64_t start = CasinoMilliSecs();
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    slot1->Update();
    slot2->Update();
    slot3->Update();
    // The play button is re-lit on every frame the reels are still, which also undoes a dimming
    // from a refused bet.
    if (slot1->reelstopped == 1 && slot2->reelstopped == 1 && slot3->reelstopped == 1) {
        if (btn_SlotMachinePlay) btn_SlotMachinePlay->SetAlpha(1.0f);
        // spinning makes DoPrize run once per stop, not every frame.
        if (spinning == 1) {
            spinning = 0;
            DoPrize();
            HideCasinoButtons(0);
        }
    }
    plat::SetViewport(0, 0, gScreenW, gScreenH);
    // Paced at the full update time, where roulette uses half.
    CasinoPaceFrame(start, gUpdateMillis);
}

void TSlotMachine::Spin() {
    if (spinning == 1) return;
    if (btn_SlotMachinePlay) btn_SlotMachinePlay->SetAlpha(0.5f);
    const int stake = GetSelectedStake();
    // A refused bet leaves the machine idle, with only the play button dimmed.
    if (CasinoBet(stake) == 0) return;
    spinstake = stake;
    AppLog("SlotsSpin:" + std::to_string(stake));
    HideCasinoButtons(1);
    slot1->Spin(1);
    slot2->Spin(2);
    slot3->Spin(3);
    spinning = 1;
    nudging = 0;
    // Nudges earned on the last spin become usable now, capped at 3: 2 held plus 2 hidden gives 3.
    nudges = std::min(nudges + hiddennudges, 3);
    hiddennudges = 0;
    UpdateNudgeButtons();
}

int TSlotMachine::LinePayout(int f1, int f2, int f3, int stake) {
    // Only three equal fruits with an index in 0..7 pay; the product is taken in 64 bits and
    // capped at INT_MAX.
    if (f1 != f2 || f2 != f3 || f1 < 0 || f1 > 7) return 0;
    const long long pay = static_cast<long long>(stake) * Multiplier[static_cast<size_t>(f1)];
    return pay > INT_MAX ? INT_MAX : static_cast<int>(pay);
}

bool TSlotMachine::NearMiss(int f1, int f2, int f3) {
    // True exactly when two of the three match and the third differs; all equal or all different
    // give false.
    return (f1 == f2 && f2 != f3) || (f1 != f2 && f2 == f3) || (f1 != f2 && f1 == f3);
}

void TSlotMachine::DoPrize() {
    const int f1 = slot1->fruit, f2 = slot2->fruit, f3 = slot3->fruit;
    AppLog("SlotsResult:" + std::to_string(f1) + " " + std::to_string(f2) + " " + std::to_string(f3));
    // Only a fresh spin's result can earn a nudge; a result after a nudge just clears the flag.
    if (nudging == 0) {
        if (NearMiss(f1, f2, f3)) {
            ++hiddennudges;
            PlayCasinoSound(snd_SlotsNudgeGet);
        }
    } else {
        nudging = 0;
    }
    if (f1 == f2 && f2 == f3) {
        PlayCasinoSound(snd_SlotsWin);
        CasinoWin(LinePayout(f1, f2, f3, spinstake));
        // A line win cancels all nudges, used and hidden.
        nudges = 0;
        hiddennudges = 0;
        if (gMyProfile) gMyProfile->CheckAchievement(19);
    }
    UpdateNudgeButtons();
}

void TSlotMachine::UpdateNudgeButtons() {
    qor_TButton* buttons[] = {btn_SlotMachineNudge1, btn_SlotMachineNudge2, btn_SlotMachineNudge3};
    if (nudges > 0) {
        if (pan_Stake) pan_Stake->Hide();
        for (auto* b : buttons) {
            if (b) b->SetAlpha(1.0f);
        }
    } else {
        if (pan_Stake) pan_Stake->Show();
        for (auto* b : buttons) {
            if (b) b->SetAlpha(0.5f);
        }
    }
    // Hidden nudges keep the stake panel hidden even when no usable nudges are left.
    if (hiddennudges > 0 && pan_Stake) pan_Stake->Hide();
    if (lbl_nudges) lbl_nudges->SetText(std::to_string(nudges));
}

void TSlotMachine::Nudge(int n) {
    // Refused with no nudges left or while a nudged reel is still moving.
    if (nudges < 1 || nudging == 1) return;
    switch (n) {
        case 1: slot1->Nudge(); break;
        case 2: slot2->Nudge(); break;
        case 3: slot3->Nudge(); break;
        default: break;
    }
    // spinning lets Main call DoPrize when the reels stop again, and nudging stops that result
    // from earning a new nudge.
    spinning = 1;
    nudging = 1;
    --nudges;
    UpdateNudgeButtons();
}
