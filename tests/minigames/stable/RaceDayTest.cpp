/*
 * Tests of race day on TScreen_Stable: odds, field choice, betting, funds checks, when stakes are
 * taken, settlement, prizes for own horses, the daily race limit, leaving by the home button and
 * entering an own horse. The call order matters: the first ButtonRace prepares a race (racestatus
 * 1) and fills tbl_Racing_Runners. Bets are then placed through RefreshBetTypeButtons and
 * PlaceBet, and a second ButtonRace takes the stakes and starts the race (gEngineMode 2). RunRace
 * then steps S::Update until the race ends, when DoWinnings-style settlement and the results table
 * follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "StableWorld.h"

namespace {

using stabletest::StableWorld;
using S = TScreen_Stable;

class RaceDay : public StableWorld {
protected:
    void TearDown() override {
        gEngineMode = 0;
        StableWorld::TearDown();
    }
    // These are computer horses with owner 0, with strengths 40, 45, 50 and so on.
    void Field(int computer) {
        for (int i = 0; i < computer; ++i) Horse("C" + std::to_string(i), 40.0f + 5.0f * i, 0);
    }
    // The runner in row `row` of the runners table, selected.
    THorsePtr SelectRunner(int row) {
        S::tbl_Racing_Runners->SelectItem(row);
        // Each table row's data is the horse id, so the selection is mapped back to the horse.
        return THorse::GetHorseById(S::tbl_Racing_Runners->GetData(row));
    }
    // The race run to its end.
    void RunRace() {
        // The 2000-step cap keeps a race that never ends from hanging the test.
        int steps = 0;
        while (gEngineMode == 2 && steps++ < 2000) S::Update();
    }
};

// Thirty horses with strengths from 30 to 88 all run, so the odds ladder is long enough to pass
// 20.
TEST_F(RaceDay, OddsLadder) {
    for (int i = 0; i < 30; ++i) Horse("H" + std::to_string(i), 30.0f + 2.0f * i, 0);
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRnd(seed);
        THorse::runners.clear();
        for (const auto& h : THorse::list) THorse::runners.push_back(h);   // a big field reaches past 20
        S::SetRaceOdds();
        std::vector<THorsePtr> byStrength(THorse::list.begin(), THorse::list.end());
        ASSERT_EQ(byStrength.front()->m_Strength, 88.0f);   // the list is left strongest first
        int previous = 0;
        bool reached20 = false;
        for (const auto& h : byStrength) {
            // The first price is 2. Below 20 the price steps by 1 to 3, or jumps straight to 20;
            // from 20 on it steps by 5, 10 or 15, so a ladder might run 2, 4, 5, ... 20, 25, 35.
            const int step = h->m_BetPrice - previous;
            if (previous == 0) {
                EXPECT_EQ(h->m_BetPrice, 2);
            } else if (previous >= 20) {
                EXPECT_TRUE(step == 5 || step == 10 || step == 15) << step;
            } else {
                EXPECT_TRUE((step >= 1 && step <= 3) || h->m_BetPrice == 20) << step;
                EXPECT_LE(h->m_BetPrice, 20);
            }
            reached20 = reached20 || h->m_BetPrice == 20;
            if (h->m_BetPrice > 20) {
                EXPECT_TRUE(reached20);
            }
            previous = h->m_BetPrice;
        }
    }
}

TEST_F(RaceDay, FieldIsComputerHorsesOnly) {
    Field(20);
    // Five horses with owner -1 and one with owner 1 sit beside twenty computer horses; neither
    // kind may ever be drawn.
    for (int i = 0; i < 5; ++i) Horse("Sale" + std::to_string(i), 90, -1);
    Horse("Mine", 90, 1);
    for (int seed = 1; seed <= 20; ++seed) {
        SeedRnd(seed);
        S::racenumber = 0;
        S::SetUpNextRace();
        EXPECT_GE(THorse::runners.size(), 6u);
        EXPECT_LE(THorse::runners.size(), 11u);
        for (const auto& h : THorse::runners) EXPECT_EQ(h->m_Owned, 0);
        for (const auto& h : THorse::list) {
            const bool runs = std::find(THorse::runners.begin(), THorse::runners.end(), h) != THorse::runners.end();
            // A price greater than 0 marks exactly the horses drawn to run, and every other horse
            // has price 0.
            EXPECT_EQ(h->m_BetPrice > 0, runs);
        }
    }
}

TEST_F(RaceDay, NoRunnersNoRace) {
    // With no horse of owner 0 there is no field at all.
    Horse("Sale", 50, -1);
    Horse("Mine", 50, 1);
    S::ButtonRace();
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NORUNNERS"});
    EXPECT_EQ(S::racestatus, 0);
    EXPECT_EQ(S::racenumber, 0);
    // The stake buttons stay dimmed when no race is prepared.
    EXPECT_LT(S::btn_Racing_Stake[0]->gAlpha, 1.0f);
    S::DoRace();
    EXPECT_EQ(gEngineMode, 0);
}

TEST_F(RaceDay, FundsCheckAndSelection) {
    Field(8);
    const struct {
        const char* what;
        int cash;
        int type;
        int stakeButton;
        bool select;
        const char* message;   // null: the bet stands
    } cases[] = {
        {"win at exactly the cash", 1000, 0, 7, true, nullptr},
        {"place needs twice the stake", 1999, 1, 7, true, "CMESSAGE_NOFUNDS"},
        {"place at exactly twice", 2000, 1, 7, true, nullptr},
        {"no runner selected", 5000, 0, 3, false, "CMESSAGE_SELECTHORSE"},
        {"short cash is told before the selection", 10, 0, 3, false, "CMESSAGE_NOFUNDS"},
        {"cancel passes with no cash", 0, 1, 0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        S::racenumber = 0;
        S::racestatus = 0;
        S::SetUpNextRace();
        links->shown.clear();
        gMyProfile->cash = c.cash;
        S::RefreshBetTypeButtons(c.type);
        THorsePtr runner;
        if (c.select) runner = SelectRunner(2);
        S::PlaceBet(S::STAKES[static_cast<size_t>(c.stakeButton)]);
        if (c.message) {
            EXPECT_EQ(links->Keys(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(links->shown.empty());
            ASSERT_TRUE(runner);
            EXPECT_EQ(runner->m_BetAmount, S::STAKES[static_cast<size_t>(c.stakeButton)]);
            EXPECT_EQ(runner->m_BetType, c.type);
            EXPECT_EQ(S::tbl_Racing_Runners->SelectedItem(), -1);   // refilled, nothing selected
        }
        // Placing a bet only records it; the money is taken when the race starts.
        EXPECT_EQ(gMyProfile->cash, c.cash);   // no money moves when a bet is placed
    }
}

TEST_F(RaceDay, BetsReplaceAndShowInTheTable) {
    Field(8);
    gMyProfile->cash = 5000;
    S::ButtonRace();
    ASSERT_EQ(S::racestatus, 1);
    auto a = SelectRunner(0);
    S::RefreshBetTypeButtons(1);
    // Only the bet type pressed last is used for the bet.
    S::RefreshBetTypeButtons(0);   // the last type pressed counts
    S::PlaceBet(100);
    SelectRunner(0);
    S::RefreshBetTypeButtons(1);
    // A second bet on the same runner replaces the first.
    S::PlaceBet(250);
    EXPECT_EQ(a->m_BetType, 1);
    EXPECT_EQ(a->m_BetAmount, 250);
    const int row = S::tbl_Racing_Runners->FindData(a->m_Id, 0);
    const std::string placeText = a->GetStringBetType();
    // Column 3 shows the first letter of the bet type and the full cost, so a 250 place bet shows
    // $500.
    EXPECT_EQ(S::tbl_Racing_Runners->GetText(row, 3), placeText.substr(0, 1) + " $500");
    EXPECT_EQ(S::tbl_Racing_Runners->GetText(row, 2), a->GetStringPrice());
    EXPECT_EQ(S::tbl_Racing_Runners->GetText(row, 1), a->m_Name);
    SelectRunner(0);
    // A stake of 0 clears the bet and empties its cell.
    S::PlaceBet(0);
    EXPECT_EQ(a->m_BetAmount, 0);
    EXPECT_EQ(S::tbl_Racing_Runners->GetText(row, 3), "");
}

TEST_F(RaceDay, StakesTakenOnceAtTheStart) {
    Field(8);
    gMyProfile->cash = 1000;
    S::ButtonRace();
    SelectRunner(0);
    S::PlaceBet(1000);
    SelectRunner(1);
    S::PlaceBet(1000);
    links->shown.clear();
    // The two win bets total 2000 against 1000 in cash, so the start is refused. The race stays
    // prepared and no money moves.
    S::ButtonRace();   // 2000 staked, 1000 in cash
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});
    EXPECT_EQ(gEngineMode, 0);
    EXPECT_EQ(S::racestatus, 1);
    EXPECT_EQ(gMyProfile->cash, 1000);
    EXPECT_EQ(gMyProfile->gamblingspend, 0);
    SelectRunner(0);
    S::PlaceBet(0);
    SelectRunner(1);
    S::RefreshBetTypeButtons(1);
    S::PlaceBet(250);   // a place bet of 250 costs 500
    S::ButtonRace();
    ASSERT_EQ(gEngineMode, 2);
    // Only the 250 place bet is left, and it takes 500 from cash into gamblingspend.
    EXPECT_EQ(gMyProfile->cash, 500);
    EXPECT_EQ(gMyProfile->gamblingspend, 500);
    for (const auto& h : THorse::runners) {
        EXPECT_GE(h->x, 2800.0f);
        EXPECT_LE(h->x, 2999.0f);
        // Runners start between 2800 and 2999, with a speed of strength times energy times 0.0015,
        // and the camera starts at -3000.
        EXPECT_FLOAT_EQ(h->xvel, h->m_Strength * h->m_Energy * 0.0015f);
    }
    EXPECT_EQ(gStableOriginX, -3000);
    RunRace();
    EXPECT_EQ(gEngineMode, 0);
    EXPECT_EQ(S::racestatus, 0);
    EXPECT_LT(S::btn_Racing_Stake[3]->gAlpha, 1.0f);
    // The results table lists the finishing order with places.
    for (int row = 0; row < S::tbl_Racing_Runners->CountItems(); ++row) {
        // After the race the table is refilled in finishing order, with column 0 holding places 1,
        // 2, 3 and so on.
        EXPECT_EQ(S::tbl_Racing_Runners->GetText(row, 0), std::to_string(row + 1));
    }
}

TEST_F(RaceDay, SettlementTable) {
    const struct {
        int type;
        int stake;
        int place;
        int returns;
    } cases[] = {
        {0, 100, 1, 200}, {0, 100, 2, 0},  {0, 100, 3, 0},  {0, 100, 4, 0},
        {1, 25, 1, 100},  {1, 25, 2, 48},  {1, 25, 3, 32},  {1, 25, 4, 0},
        {1, 1000, 3, 333 * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.place));
        THorse::list.clear();
        THorse::runners.clear();
        // A fresh profile for each case keeps cash, winnings and achievements from adding up
        // across cases.
        gMyProfile = std::make_shared<TProfile>();
        gMyProfile->dateGame.gDate = 2455000;
        gMyProfile->cash = 0;
        for (int p = 1; p <= 4; ++p) {
            auto h = Horse("P" + std::to_string(p), 50, 0);
            h->m_RacePosition = p;
            // Win bets are priced at 2 and place bets at 4.
            h->m_BetPrice = c.type == 0 ? 2 : 4;
            THorse::runners.push_back(h);
        }
        auto bet = *std::next(THorse::runners.begin(), c.place - 1);
        bet->m_BetType = c.type;
        bet->m_BetAmount = c.stake;
        if (c.type == 0) bet->m_BetPrice = 2;
        S::DoWinnings();
        // Returns are the stake divided by the place, with integer division, times the price. A
        // place bet of 25 pays 100, 48 and 32 for places 1 to 3; a stake of 1000 in 3rd pays 333
        // times 4. A win bet pays only for 1st, for example 100 times 2.
        EXPECT_EQ(bet->m_BetWinnings, c.returns);
        EXPECT_EQ(gMyProfile->cash, c.returns);
        EXPECT_EQ(gMyProfile->gamblingwin, c.returns);
        // Achievement 29 is set only when the backed horse wins, and achievement 31 is never
        // touched by bets.
        EXPECT_EQ(gMyProfile->achievements[29] > 0, c.place == 1);
        EXPECT_EQ(gMyProfile->achievements[31], 0);
    }
}

TEST_F(RaceDay, OwnHorsePrizes) {
    gMyProfile->cash = 0;
    std::vector<THorsePtr> own;
    for (int p = 1; p <= 4; ++p) {
        auto h = Horse("Own" + std::to_string(p), 50, 1);
        h->m_RacePosition = p;
        THorse::runners.push_back(h);
        own.push_back(h);
    }
    S::DoWinnings();
    // The prizes are 50000, 25000 and 10000 for places 1 to 3, adding up to 85000. This goes to
    // cash and horseearn, not to gambling winnings.
    EXPECT_EQ(gMyProfile->cash, 85000);
    EXPECT_EQ(gMyProfile->horseearn, 85000);
    EXPECT_EQ(gMyProfile->gamblingwin, 0);
    EXPECT_EQ(own[0]->m_Prize, 50000);
    EXPECT_EQ(own[1]->m_Prize, 25000);
    EXPECT_EQ(own[2]->m_Prize, 10000);
    EXPECT_EQ(own[3]->m_Prize, 0);
    EXPECT_GT(gMyProfile->achievements[31], 0);
    EXPECT_EQ(gMyProfile->achievements[29], 0);
    std::vector<std::string> prizeMessages;
    for (const auto& m : links->shown) {
        // Only messages whose key starts with the prize key are kept, each followed by its
        // formatted amount; 4th place gets no message.
        if (m.key.rfind("CMESSAGE_HORSEPLACE", 0) == 0) prizeMessages.push_back(m.key + " " + m.amount);
    }
    EXPECT_EQ(prizeMessages, (std::vector<std::string>{"CMESSAGE_HORSEPLACE1ST $50,000",
                                                       "CMESSAGE_HORSEPLACE2ND $25,000",
                                                       "CMESSAGE_HORSEPLACE3RD $10,000"}));
}

TEST_F(RaceDay, SixRacesADay) {
    Field(12);
    gMyProfile->cash = 100000;
    for (int race = 1; race <= 6; ++race) {
        S::ButtonRace();   // prepares
        ASSERT_EQ(S::racestatus, 1) << race;
        EXPECT_EQ(S::racenumber, race);
        // Each race takes two presses: one prepares it and the next starts it.
        S::ButtonRace();   // runs
        RunRace();
        EXPECT_EQ(S::racestatus, 0);
    }
    links->shown.clear();
    S::ButtonRace();
    S::ButtonRace();
    EXPECT_EQ(links->Keys(), (std::vector<std::string>{"CMESSAGE_NOMORERACES", "CMESSAGE_NOMORERACES"}));
    // Each refused press still raises racenumber, so two refusals after race 6 leave it at 8.
    EXPECT_EQ(S::racenumber, 8);
    EXPECT_EQ(S::racestatus, 0);
    // The daily update starts the count again, so the next press prepares race 1.
    S::DoDailyUpdate();
    S::ButtonRace();
    EXPECT_EQ(S::racenumber, 1);
    EXPECT_EQ(S::racestatus, 1);
}

TEST_F(RaceDay, HomeDropsThePreparedRace) {
    Field(8);
    S::ButtonRace();
    ASSERT_EQ(S::racestatus, 1);
    // The home button drops the prepared race and calls the home hook once.
    S::ButtonHome();
    EXPECT_EQ(S::racestatus, 0);
    EXPECT_EQ(homeOpened, 1);
    qor_SetScreen("screen_stablerace", 0);
    S::ButtonRace();
    // The dropped race still used its number, so the next race is number 2.
    EXPECT_EQ(S::racenumber, 2);   // the dropped race used its number
}

TEST_F(RaceDay, EnteringAnOwnHorse) {
    Field(8);
    gMyProfile->stablesize = 2;
    auto fit = Horse("Fit", 70, 1, 70.0f);
    // Health 69.99 counts as ill and 70 does not.
    auto ill = Horse("Ill", 70, 1, 69.99f);
    S::SetUpScreen_Stable();
    SelectRow(S::tbl_Owned, ill);
    S::RaceHorse();
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_HORSEILL"});
    links->shown.clear();
    // The queued answer 0 to the race question leaves no race prepared.
    links->answers = {0};
    SelectRow(S::tbl_Owned, fit);
    S::RaceHorse();
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_RACEHORSE"});
    EXPECT_EQ(S::racestatus, 0);
    SelectRow(S::tbl_Owned, fit);
    S::RaceHorse();   // yes: prepares race 1 and adds the horse last
    ASSERT_EQ(S::racestatus, 1);
    EXPECT_EQ(THorse::runners.back(), fit);
    const size_t n = THorse::runners.size();
    // Entering the horse again from the stable screen keeps one entry and still puts it last. The
    // odds are recomputed and the race screen opens without starting the race.
    qor_SetScreen("screen_stable", 0);
    SelectRow(S::tbl_Owned, fit);
    S::RaceHorse();   // again: kept once, still last, odds recomputed
    EXPECT_EQ(THorse::runners.size(), n);
    EXPECT_EQ(THorse::runners.back(), fit);
    EXPECT_GT(fit->m_BetPrice, 0);
    EXPECT_EQ(qor_ScreenName(), "screen_stablerace");
    EXPECT_EQ(gEngineMode, 0);   // entering only opens the race day
    // No row selected: nothing happens.
    links->shown.clear();
    // Clearing the selection makes RaceHorse return without any message.
    S::tbl_Owned->SelectItem(-1);
    S::RaceHorse();
    EXPECT_TRUE(links->shown.empty());
}

}  // namespace
