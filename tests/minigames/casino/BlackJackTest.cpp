// The blackjack table's stage machine against a test clock: the deal's timing, the dealer's rule, the
// payouts, and the stake's life from Deal to the result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CasinoWorld.h"
#include "minigames/casino/TBlackJack.h"

namespace {

class BlackJackWorld : public cvtest::CasinoWorld {
protected:
    TBlackJackPtr table;

    void SetUp() override {
        CasinoWorld::SetUp();
        TBlackJack::timer = TTimer::Create(300);
        table = TBlackJack::Create();
        table->Step();
        ASSERT_EQ(table->Stage, "ready");
    }
    void TearDown() override {
        TBlackJack::timer.reset();
        CasinoWorld::TearDown();
    }
    // Frames of 10 ms until the stage is reached; the frames taken.
    int RunUntil(const std::string& stage, int maxFrames = 1000) {
        int frames = 0;
        while (table->Stage != stage && frames < maxFrames) {
            now += 10;
            table->Step();
            ++frames;
        }
        EXPECT_EQ(table->Stage, stage);
        return frames;
    }
    // Deals a hand whose cards come off the deck with these values: dealer, player, dealer, player, then
    // the draws in order.
    void DealRigged(const std::vector<int>& values) {
        table->HitButton();
        ASSERT_EQ(table->Stage, "reset");
        RunUntil("deal");
        int i = 0;
        for (auto& card : table->deck->Cards) {
            if (i >= static_cast<int>(values.size())) break;
            card->Value = values[static_cast<size_t>(i++)];
        }
        now += 10;
        table->Step();
        while (table->Stage == "deal") {
            now += 10;
            table->Step();
        }
    }
};

TEST_F(BlackJackWorld, HandsPayByTheirResult) {
    const struct {
        const char* what;
        std::vector<int> cards;   // dealer, player, dealer, player, then draws
        std::vector<char> presses;   // 'h' hit, 's' hold
        int code;
        int paid;                 // multiples of the stake returned
    } cases[] = {
        {"both naturals", {14, 14, 13, 10}, {}, 2, 2},
        {"dealer natural only", {14, 10, 12, 9}, {}, -2, 0},
        {"push on 20", {10, 10, 10, 10}, {'s'}, 0, 1},
        {"18 beats the dealer's 17", {10, 10, 7, 8}, {'s'}, 1, 2},
        {"dealer draws to 19 from 12", {10, 10, 2, 8, 7}, {'s'}, -1, 0},
        {"dealer draws and busts", {10, 10, 6, 8, 10}, {'s'}, 3, 2},
        {"player busts", {10, 10, 7, 6, 9}, {'h'}, -3, 0},
        {"five cards win at once", {10, 2, 7, 2, 2, 3, 4}, {'h', 'h', 'h'}, 1, 2},
        {"the dealer's five cards beat a higher total", {2, 10, 2, 10, 2, 3, 2}, {'s'}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        profile->cash = 10000;
        profile->gamblingspend = profile->gamblingwin = 0;
        Stake(500);
        DealRigged(c.cards);
        for (char p : c.presses) {
            if (p == 'h') table->HitButton();
            if (p == 's') table->HoldButton();
        }
        if (table->Stage == "hold") RunUntil("result", 2000);
        EXPECT_EQ(table->WinLose, c.code);
        EXPECT_TRUE(NavigationHidden());
        EXPECT_EQ(profile->cash, 9500);
        table->Step();   // the payout
        EXPECT_EQ(table->Stage, "ready");
        EXPECT_EQ(profile->cash, 9500 + c.paid * 500);
        EXPECT_EQ(profile->gamblingspend, 500);
        EXPECT_EQ(profile->gamblingwin, c.paid * 500);
        EXPECT_FALSE(NavigationHidden());
        EXPECT_EQ(pan_Stake->gHidden, 0);
        table->Step();   // the result shows
        if (c.code == -2) {
            EXPECT_EQ(table->computer->GetCard(0)->face, 1);
        }
        if (c.code == -3 || c.code == 2 || (c.code == 1 && table->human->GetSize() == 5)) {
            EXPECT_EQ(table->computer->GetCard(0)->face, 0);   // the hole card stays down
        }
        if (c.code == 1 && table->human->GetSize() == 5) {
            EXPECT_EQ(table->computer->GetSize(), 2);
        }
    }
    EXPECT_NE(profile->achievements[22], 0);
}

TEST_F(BlackJackWorld, DealTimingFollowsTheTimer) {
    table->HitButton();
    ASSERT_EQ(table->Stage, "reset");
    EXPECT_TRUE(NavigationHidden());   // hidden as soon as the stake is taken
    EXPECT_NE(pan_Stake->gHidden, 0);
    // The timer fires only once strictly more than 300 ms have passed.
    TBlackJack::timer->Start = now;
    now += 300;
    table->Step();
    EXPECT_EQ(table->TickCount, 0);
    now += 1;
    table->Step();
    EXPECT_EQ(table->TickCount, 1);
    // Three ticks clear the table, then four more deal dealer, player, dealer, player.
    RunUntil("deal");
    EXPECT_EQ(table->deck->GetSize(), 52);
    int frames = 0;
    while (table->Stage == "deal" && frames < 1000) {
        now += 10;
        table->Step();
        ++frames;
    }
    EXPECT_GE(frames * 10, 4 * 300);   // four ticks of more than 300 ms
    ASSERT_TRUE(table->Stage == "hit" || table->Stage == "result");
    {
        EXPECT_EQ(table->human->GetSize(), 2);
        EXPECT_EQ(table->computer->GetSize(), 2);
        EXPECT_EQ(table->computer->GetCard(0)->face, 0);
        EXPECT_EQ(table->computer->GetCard(1)->face, 1);
        EXPECT_EQ(table->deck->GetSize(), 48);
    }
}

TEST_F(BlackJackWorld, PressesOutOfTurnAndRefusedStakes) {
    profile->cash = 100;
    Stake(500);
    table->HitButton();
    EXPECT_EQ(table->Stage, "ready");
    EXPECT_EQ(table->bet, 0);
    EXPECT_EQ(profile->cash, 100);
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});
    EXPECT_FALSE(NavigationHidden());
    table->HoldButton();
    EXPECT_EQ(table->Stage, "ready");
    Stake(100);
    table->HitButton();
    EXPECT_EQ(profile->cash, 0);   // the whole cash may be staked
    table->HitButton();            // in "reset": only logged
    table->HoldButton();
    EXPECT_EQ(table->Stage, "reset");
    EXPECT_EQ(profile->cash, 0);
}

TEST_F(BlackJackWorld, ComingBackClearsTheTable) {
    Stake(100);
    DealRigged({10, 10, 7, 8});
    table->HoldButton();
    RunUntil("result", 2000);
    table->Step();
    table->Step();
    EXPECT_GT(table->human->GetSize(), 0);
    gBlackJackFirstEntry = false;
    gBlackJack = table;
    SetUpScreen_BlackJack();
    EXPECT_EQ(table->Stage, "ready");
    EXPECT_EQ(table->WinLose, TBlackJack::NO_RESULT);
    EXPECT_EQ(table->human->GetSize(), 0);
    EXPECT_EQ(table->computer->GetSize(), 0);
    EXPECT_EQ(table->deck->GetSize(), 52);
    gBlackJack.reset();
}

}  // namespace
