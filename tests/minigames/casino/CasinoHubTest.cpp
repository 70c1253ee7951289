// The casino hub: the stake selector, the navigation that hides during a round, and the money rules of
// stakes and wins, checked exactly over rounds at all three tables.
#include <gtest/gtest.h>

#include <climits>

#include "CasinoWorld.h"
#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TSlotMachine.h"

namespace {

using cvtest::CasinoWorld;

TEST_F(CasinoWorld, StakeSelector) {
    const struct {
        int button, stake;
    } cases[] = {{1, 50}, {2, 100}, {3, 250}, {4, 500}, {5, 750}, {6, 1000}, {7, 2500}, {8, 5000}, {9, 10000},
                 {0, 0},  {10, 0},  {-1, 0}};
    for (const auto& c : cases) {
        ButtonSetStake(c.button);
        EXPECT_EQ(GetSelectedStake(), c.stake) << c.button;
        int lit = 0;
        for (auto* b : btn_Stake) lit += b->gAlpha == 1.0f;
        EXPECT_EQ(lit, c.stake != 0 ? 1 : 0);
    }
    // Two lit at once: the lower-numbered one counts.
    ButtonSetStake(6);
    btn_Stake[2]->SetAlpha(1.0f);
    EXPECT_EQ(GetSelectedStake(), 250);
}

TEST_F(CasinoWorld, NavigationHidesAndShows) {
    HideCasinoButtons(1);
    EXPECT_TRUE(NavigationHidden());
    EXPECT_NE(btn_Casino_Slots->gHidden, 0);
    HideCasinoButtons(2);
    EXPECT_TRUE(NavigationHidden());
    HideCasinoButtons(0);
    EXPECT_FALSE(NavigationHidden());
    HideCasinoButtons(0);
    EXPECT_FALSE(NavigationHidden());
    // The header's buttons go with them once the header has handed them over.
    qor_TButton quit;
    gCasinoHeader.buttons = {&quit, nullptr, nullptr};
    HideCasinoButtons(1);
    EXPECT_NE(quit.gHidden, 0);
    HideCasinoButtons(0);
    EXPECT_EQ(quit.gHidden, 0);
    gCasinoHeader.buttons = {};
}

TEST_F(CasinoWorld, StakesAndWins) {
    const struct {
        const char* what;
        int cash, stake, taken, cashAfter;
    } bets[] = {{"short", 300, 500, 0, 300}, {"the whole cash", 500, 500, 1, 0}, {"nothing", 42, 0, 1, 42},
                {"negative", 42, -5, 0, 42}};
    for (const auto& b : bets) {
        SCOPED_TRACE(b.what);
        profile->cash = b.cash;
        profile->gamblingspend = 7;
        links->shown.clear();
        EXPECT_EQ(CasinoBet(b.stake), b.taken);
        EXPECT_EQ(profile->cash, b.cashAfter);
        EXPECT_EQ(profile->gamblingspend, 7 + (b.taken && b.stake > 0 ? b.stake : 0));
        EXPECT_EQ(links->shown.size(), b.taken || b.stake < 0 ? 0u : 1u);
    }
    profile->cash = 0;
    profile->gamblingwin = 0;
    CasinoWin(35 * 1000);
    EXPECT_EQ(profile->cash, 35000);
    EXPECT_EQ(profile->gamblingwin, 35000);
    CasinoWin(0);
    EXPECT_EQ(profile->cash, 35000);
    CasinoWin(-100);   // never takes money
    EXPECT_EQ(profile->cash, 35000);
    EXPECT_EQ(profile->gamblingwin, 35000);
    profile->gamblingwin = INT_MAX - 1;
    CasinoWin(10);
    EXPECT_EQ(profile->gamblingwin, INT_MAX);   // only grows
}

// Rounds at all three tables: the cash ends at start - stakes + wins, and refused rounds change nothing.
TEST_F(CasinoWorld, LedgerOverRoundsAtEveryTable) {
    gAppLoc = "/nonexistent/";
    profile->cash = 20000;
    const int start = profile->cash;
    TBlackJack::timer = TTimer::Create(300);
    auto blackjack = TBlackJack::Create();
    blackjack->Step();
    auto roulette = std::make_shared<TRoulette>();
    roulette->wheel = std::make_shared<TRouletteWheel>();
    roulette->roulball = std::make_shared<TRouletteBall>();
    auto slots = std::make_shared<TSlotMachine>();
    slots->SetUpGame();
    for (int round = 0; round < 12; ++round) {
        SeedRnd(round + 1);
        Stake(CasinoStakes[static_cast<size_t>(round % 6)]);
        // A hand of blackjack: hold at once.
        blackjack->HitButton();
        for (int f = 0; f < 3000 && blackjack->Stage != "ready"; ++f) {
            now += 10;
            if (blackjack->Stage == "hit") blackjack->HoldButton();
            blackjack->Step();
        }
        ASSERT_EQ(blackjack->Stage, "ready");
        // A spin of roulette with chips on red, a number and a dozen.
        roulette->bet.fill(0);
        roulette->bet[40] = 100;
        roulette->bet[round % 37] = 50;
        roulette->bet[44 + round % 3] = 250;
        roulette->Spin();
        for (int f = 0; f < 5000 && roulette->result == 0; ++f) {
            roulette->wheel->Update();
            roulette->roulball->Update(*roulette->wheel);
            if (roulette->roulball->bStopped == 1) roulette->GetResult();
        }
        ASSERT_EQ(roulette->result, 1);
        // A fruit machine spin, using a nudge when one is held.
        slots->Spin();
        if (slots->nudges > 0) slots->Nudge(1 + round % 3);
        for (int f = 0; f < 3000 && slots->spinning == 1; ++f) {
            now += 8;
            slots->Main();
        }
        ASSERT_EQ(slots->spinning, 0);
    }
    // A refused round at each table.
    const int before = profile->cash;
    const int spent = profile->gamblingspend, won = profile->gamblingwin;
    profile->cash = 10;
    Stake(10000);
    blackjack->HitButton();
    roulette->Spin();
    slots->Spin();
    EXPECT_EQ(blackjack->Stage, "ready");
    EXPECT_EQ(roulette->result, 1);
    EXPECT_EQ(slots->spinning, 0);
    EXPECT_EQ(profile->cash, 10);
    EXPECT_EQ(profile->gamblingspend, spent);
    EXPECT_EQ(profile->gamblingwin, won);
    EXPECT_EQ(before, start - spent + won);
    EXPECT_GT(spent, 0);
    TBlackJack::timer.reset();
}

}  // namespace
