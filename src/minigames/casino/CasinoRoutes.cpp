/*
 * Maps a selected GUI gadget to a casino action by comparing its address with the bound casino
 * globals. It returns whether the gadget was the casino's, so the caller can try other routes on
 * false.
 */
#include "minigames/casino/CasinoRoutes.h"

#include "minigames/casino/CasinoHub.h"
#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TSlotMachine.h"
#include "platform/Audio.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/SoundBank.h"

bool RouteCasinoSelection(const qor_TGadget* source, const std::function<void()>& openHome) {
    if (!source) return false;
    // Gadgets that were never bound are null and can never match.
    const auto is = [source](const void* gadget) { return gadget != nullptr && source == gadget; };
    if (is(btn_Casino_Home)) {
        // The ambience is paused on the way out; SetUpScreen_Casino resumes it on return.
        if (chn_CasinoAmbience) plat::PauseChannel(chn_CasinoAmbience);
        if (openHome) openHome();
    } else if (is(btn_Casino_BlackJack)) {
        SetUpScreen_BlackJack();
    } else if (is(btn_Casino_Roulette)) {
        SetUpScreen_Roulette();
    } else if (is(btn_Casino_Slots)) {
        SetUpScreen_Slots();
    } else {
        // Stake buttons are checked before the table buttons, and a match ends the routing at
        // once.
        for (size_t i = 0; i < btn_Stake.size(); ++i) {
            if (is(btn_Stake[i])) {
                ButtonSetStake(static_cast<int>(i) + 1);
                return true;
            }
        }
        if (is(btn_BlackJackHit)) {
            // The press counts as handled even when the table object is missing, and the same
            // holds for each table action below.
            if (gBlackJack) gBlackJack->HitButton();
        } else if (is(btn_BlackJackHold)) {
            if (gBlackJack) gBlackJack->HoldButton();
        } else if (is(btn_RouletteSpin)) {
            if (gRoulette) gRoulette->Spin();
        } else if (is(btn_RouletteClear)) {
            if (gRoulette) gRoulette->ClearBets();
        } else if (is(TSlotMachine::btn_SlotMachinePlay)) {
            if (gSlotMachine) gSlotMachine->Spin();
        } else if (is(TSlotMachine::btn_SlotMachineNudge1)) {
            if (gSlotMachine) gSlotMachine->Nudge(1);
        } else if (is(TSlotMachine::btn_SlotMachineNudge2)) {
            if (gSlotMachine) gSlotMachine->Nudge(2);
        } else if (is(TSlotMachine::btn_SlotMachineNudge3)) {
            if (gSlotMachine) gSlotMachine->Nudge(3);
        } else {
            // Only a gadget that matches none of the casino's gadgets gives false.
            return false;
        }
    }
    return true;
}
