// The fruit machine: the payout table on the stake the spin took, hidden nudges and the nudge cap, and
// the reels' stop rule: the first half of a cell stops, the second half runs on, the strip wraps, and a
// reel whose speed runs out still settles.
#include <gtest/gtest.h>

#include "CasinoWorld.h"
#include "minigames/casino/TSlotMachine.h"

namespace {

using cvtest::CasinoWorld;

// A reel as SetUp leaves it over a 512-row strip of 64-row cells (no picture needed for the rules).
void Rig(TSlotStrip& reel, int x = 256) {
    reel.SetUp(x);
    reel.reelH = 512;
    reel.yPos2 = -512;
}

class SlotWorld : public CasinoWorld {
protected:
    TSlotMachinePtr machine;
    void SetUp() override {
        CasinoWorld::SetUp();
        gAppLoc = "/nonexistent/";   // reels without pictures: the rules only
        machine = std::make_shared<TSlotMachine>();
        machine->SetUpGame();
        for (auto* r : {machine->slot1.get(), machine->slot2.get(), machine->slot3.get()}) Rig(*r, r->xPos);
    }
    // Frames of 8 ms until the reels rest; the frame count.
    int RunToRest(int maxFrames = 2000) {
        int frames = 0;
        do {
            now += 8;
            machine->Main();
            ++frames;
        } while (machine->spinning == 1 && frames < maxFrames);
        return frames;
    }
    // Ends a spin on the given fruits as the reels would report them.
    void Land(int f1, int f2, int f3) {
        machine->slot1->fruit = f1;
        machine->slot2->fruit = f2;
        machine->slot3->fruit = f3;
        for (auto* r : {machine->slot1.get(), machine->slot2.get(), machine->slot3.get()}) r->reelstopped = 1;
        machine->Main();
    }
};

TEST(SlotRules, PayoutTable) {
    const int stakes[] = {50, 100, 250, 500, 750, 1000, 2500, 5000, 10000};
    const int multiples[] = {3, 5, 10, 15, 20, 25, 30, 35};
    for (int f = 0; f < 8; ++f) {
        for (int stake : stakes) {
            EXPECT_EQ(TSlotMachine::LinePayout(f, f, f, stake), multiples[f] * stake) << f << " " << stake;
            EXPECT_EQ(TSlotMachine::LinePayout(f, f, (f + 1) % 8, stake), 0);
        }
    }
    const struct {
        int f1, f2, f3;
        bool near;
    } lines[] = {{0, 0, 1, true}, {1, 0, 1, true}, {2, 3, 3, true}, {0, 1, 2, false}, {4, 4, 4, false}};
    for (const auto& l : lines) EXPECT_EQ(TSlotMachine::NearMiss(l.f1, l.f2, l.f3), l.near);
}

TEST_F(SlotWorld, ALinePaysOnTheStakeTheSpinTook) {
    profile->cash = 1000;
    Stake(50);
    machine->Spin();
    EXPECT_EQ(profile->cash, 950);
    EXPECT_TRUE(NavigationHidden());
    Stake(10000);   // chosen while the reels turn: the spin still pays on 50
    Land(7, 7, 7);
    EXPECT_EQ(profile->cash, 950 + 35 * 50);
    EXPECT_EQ(profile->gamblingspend, 50);
    EXPECT_EQ(profile->gamblingwin, 35 * 50);
    EXPECT_NE(profile->achievements[19], 0);
    EXPECT_FALSE(NavigationHidden());
    EXPECT_EQ(machine->spinning, 0);
}

TEST_F(SlotWorld, HiddenNudgesBecomeNudgesAtTheNextSpin) {
    Stake(100);
    machine->Spin();
    Land(0, 0, 1);
    EXPECT_EQ(machine->hiddennudges, 1);
    EXPECT_EQ(machine->nudges, 0);
    EXPECT_NE(pan_Stake->gHidden, 0);   // the stake cannot change before the nudges are used
    machine->Spin();
    EXPECT_EQ(machine->nudges, 1);
    EXPECT_EQ(machine->hiddennudges, 0);
    Land(2, 5, 6);   // three different fruits earn nothing
    EXPECT_EQ(machine->hiddennudges, 0);
    EXPECT_EQ(machine->nudges, 1);
    // The nudge makes a line: paid on the spin's 100, no stake taken.
    const int cash = profile->cash;
    machine->Nudge(2);
    EXPECT_EQ(machine->nudging, 1);
    EXPECT_EQ(machine->nudges, 0);
    EXPECT_FALSE(NavigationHidden());   // a nudge does not hide the navigation
    machine->Nudge(1);                   // no nudge left: ignored
    EXPECT_EQ(machine->slot1->reelstopped, 1);
    Land(6, 6, 6);
    EXPECT_EQ(profile->cash, cash + 30 * 100);
    EXPECT_EQ(machine->nudging, 0);
    EXPECT_EQ(pan_Stake->gHidden, 0);
}

TEST_F(SlotWorld, NudgeCapAndNudgeLinesEarnNothing) {
    machine->nudges = 3;
    machine->hiddennudges = 1;
    machine->Spin();
    EXPECT_EQ(machine->nudges, 3);
    EXPECT_EQ(machine->hiddennudges, 0);
    machine->Nudge(3);
    Land(4, 4, 5);   // a nudge's line of two earns no hidden nudge
    EXPECT_EQ(machine->hiddennudges, 0);
    EXPECT_EQ(machine->nudges, 2);
    // Play during a spin does nothing; leaving and coming back drops the nudges.
    machine->Spin();
    const int cash = profile->cash;
    machine->Spin();
    EXPECT_EQ(profile->cash, cash);
    machine->SetUpGame();
    EXPECT_EQ(machine->nudges, 0);
    EXPECT_EQ(machine->spinning, 0);
}

TEST_F(SlotWorld, RefusedSpinChangesNothing) {
    profile->cash = 30;
    Stake(50);
    machine->Spin();
    EXPECT_EQ(machine->spinning, 0);
    EXPECT_EQ(profile->cash, 30);
    EXPECT_EQ(profile->gamblingspend, 0);
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});
    EXPECT_EQ(machine->slot1->reelstopped, 1);
}

TEST_F(CasinoWorld, ReelStopOffsets) {
    TSlotStrip reel;
    Rig(reel);
    reel.reelstopped = 0;
    reel.spintime = now;
    reel.spinlength = 100;
    // Exactly at the end of its time the reel makes no test.
    now += 100;
    reel.yPos1 = 64 * 3 + 10;
    reel.Update();
    EXPECT_EQ(reel.reelstopped, 0);
    now += 1;
    const struct {
        float offset;
        int stops, fruit;
        float rest;
    } cases[] = {{192, 1, 3, 192},  {224, 1, 3, 192},   {225, 0, 0, 0},   {255, 0, 0, 0},  {-0.5f, 1, 0, 0},
                 {-10.7f, 0, 0, 0}, {512, 1, 0, 512},   {515, 1, 0, 0},   {480, 1, 7, 448}, {481, 0, 0, 0}};
    for (const auto& c : cases) {
        // Still moving (0.6 - 0.1 = 0.5 a frame), so a second half runs on rather than clicking over.
        reel.reelstopped = 0;
        reel.yVel = 0.6f;
        reel.yPos1 = c.offset - 0.5f;
        reel.yPos2 = reel.yPos1 - 512;
        reel.Update();
        EXPECT_EQ(reel.reelstopped, c.stops) << c.offset;
        if (c.stops) {
            EXPECT_EQ(reel.fruit, c.fruit) << c.offset;
            EXPECT_FLOAT_EQ(reel.yPos1, c.rest) << c.offset;
            EXPECT_FLOAT_EQ(reel.yPos2, c.rest - 512) << c.offset;
            EXPECT_EQ(reel.yVel, 0);
        }
    }
}

TEST_F(CasinoWorld, ReelWrapsBeforeItsTime) {
    TSlotStrip reel;
    Rig(reel);
    reel.reelstopped = 0;
    reel.spintime = now;
    reel.spinlength = 1000;
    reel.yPos1 = 505;
    reel.yPos2 = -7;
    reel.yVel = 10.1f;   // moves 10
    reel.Update();
    EXPECT_FLOAT_EQ(reel.yPos1, -509);
    EXPECT_FLOAT_EQ(reel.yPos2, 3);
    EXPECT_EQ(reel.reelstopped, 0);
}

TEST_F(CasinoWorld, SpentReelSettlesOnTheNearestCell) {
    TSlotStrip reel;
    Rig(reel);
    reel.reelstopped = 0;
    reel.spintime = now;
    reel.spinlength = 100;
    reel.yPos1 = 64 * 2 + 50;   // stands still in the second half of cell 2
    reel.yPos2 = reel.yPos1 - 512;
    reel.yVel = 0;
    now += 101;
    reel.Update();
    EXPECT_EQ(reel.reelstopped, 1);
    EXPECT_EQ(reel.fruit, 3);
    EXPECT_FLOAT_EQ(reel.yPos1, 192);
    // The last cell's second half goes round to fruit 0.
    reel.reelstopped = 0;
    reel.yPos1 = 500;
    reel.Update();
    EXPECT_EQ(reel.fruit, 0);
    // Without a strip there is nothing to line up: fruit 0 once the time is up.
    TSlotStrip bare;
    bare.SetUp(0);
    bare.Spin(2);
    now += 3000;
    bare.Update();
    EXPECT_EQ(bare.reelstopped, 1);
    EXPECT_EQ(bare.fruit, 0);
}

// A nudge moves its reel on by one fruit at the paced 60 frames a second and on any slower machine, where
// its short run used to end in the cell it left and the nudge was spent for nothing.
TEST_F(CasinoWorld, NudgeMovesTheReelOneFruitOnAtAnyFrameRate) {
    for (int step : {17, 25, 34, 50, 100, 250}) {
        for (int from = 0; from < 8; ++from) {
            TSlotStrip reel;
            Rig(reel);
            reel.yPos1 = static_cast<float>(64 * from);
            reel.yPos2 = reel.yPos1 - 512;
            reel.fruit = from;
            reel.Nudge();
            int frames = 0;
            while (reel.reelstopped == 0 && frames < 1000) {
                now += step;
                reel.Update();
                ++frames;
            }
            ASSERT_EQ(reel.reelstopped, 1) << step << " ms frames from " << from;
            EXPECT_EQ(reel.fruit, (from + 1) % 8) << step << " ms frames from " << from;
            EXPECT_EQ(static_cast<int>(reel.yPos1) % 64, 0);
            EXPECT_EQ(reel.nudgedFrom, -1);
        }
    }
}

TEST_F(SlotWorld, ReelsSettleLeftToRightAtEightMillisecondFrames) {
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed);
        Stake(50);
        machine->Spin();
        ASSERT_EQ(machine->spinning, 1);
        int firstStop[3] = {0, 0, 0};
        int frames = 0;
        while (machine->spinning == 1 && frames < 2000) {
            now += 8;
            machine->Main();
            ++frames;
            const TSlotStrip* reels[] = {machine->slot1.get(), machine->slot2.get(), machine->slot3.get()};
            for (int k = 0; k < 3; ++k) {
                if (reels[k]->reelstopped == 1 && firstStop[k] == 0) firstStop[k] = frames;
            }
        }
        ASSERT_EQ(machine->spinning, 0) << "seed " << seed;
        EXPECT_LE(firstStop[0], firstStop[1]);
        EXPECT_LE(firstStop[1], firstStop[2]);
        for (const auto* r : {machine->slot1.get(), machine->slot2.get(), machine->slot3.get()}) {
            EXPECT_EQ(static_cast<int>(r->yPos1) % 64, 0) << "reels rest on whole fruits";
            EXPECT_FLOAT_EQ(r->yPos1, static_cast<float>(r->fruit == 0 && r->yPos1 == 512 ? 512 : 64 * r->fruit));
        }
        machine->nudges = machine->hiddennudges = 0;
    }
}

// A nudge's barred fruit never reaches a later paid spin: a new spin, leaving the screen and a nudge
// pressed while the reel still runs from Play all leave the reel free to stop on any fruit, here the
// fruit the reel rested on before.
TEST_F(CasinoWorld, ANudgeNeverBarsAFruitOfAPaidSpin) {
    enum Path { SpinAfterNudge, SetUpAfterNudge, NudgeWhileRunning };
    for (Path path : {SpinAfterNudge, SetUpAfterNudge, NudgeWhileRunning}) {
        TSlotStrip reel;
        Rig(reel);
        reel.yPos1 = 64 * 3;
        reel.yPos2 = reel.yPos1 - 512;
        reel.fruit = 3;
        switch (path) {
            case SpinAfterNudge:
                reel.Nudge();
                reel.Spin(1);
                break;
            case SetUpAfterNudge:
                reel.Nudge();
                Rig(reel);   // the screen is left and entered again
                break;
            case NudgeWhileRunning:
                reel.Spin(1);
                reel.Nudge();
                break;
        }
        EXPECT_EQ(reel.nudgedFrom, -1) << path;
        // The run ends with the strip in the first half of fruit 3's cell: the reel rests there.
        reel.yPos1 = 64 * 3 + 10;
        reel.yPos2 = reel.yPos1 - 512;
        reel.yVel = 0;
        reel.reelstopped = 0;
        now += 5000;
        reel.Update();
        EXPECT_EQ(reel.reelstopped, 1) << path;
        EXPECT_EQ(reel.fruit, 3) << path;
    }
}

}  // namespace
