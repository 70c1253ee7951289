/*
 * Runs one frame of the table whose screen is shown, matching the exact screen name; other screens
 * and missing tables do nothing.
 */
#include "minigames/casino/CasinoTableFrame.h"

#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TSlotMachine.h"

void RunCasinoTableFrame(const std::string& screenName) {
    if (screenName == "screen_blackjack") {
        if (gBlackJack) gBlackJack->Main();
    } else if (screenName == "screen_roulette") {
        if (gRoulette) gRoulette->Main();
    } else if (screenName == "screen_slots") {
        if (gSlotMachine) gSlotMachine->Main();
    }
}
