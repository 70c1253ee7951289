/*
 * Tests of the stable's horse race, covering speed bands by track position, energy and running
 * frames, the finishing line, the camera, placing, after-race changes and an empty field. The
 * HorseRace fixture builds on StableWorld and fixes the screen width, vertical offset and game
 * time that the camera and step results depend on. Runners are either placed by hand through
 * Runner or drawn by SetUpNextRace. TScreen_Stable::Update is then stepped while gEngineMode is 2,
 * and a finished race sets it back to 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/GameClock.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "StableWorld.h"

namespace {

using stabletest::StableWorld;

class HorseRace : public StableWorld {
protected:
    void SetUp() override {
        StableWorld::SetUp();
        gScreenW = 800;
        gOffSetY = 0;
        gGameTime = 0;
    }
    // Resetting the engine mode stops a running race in one test from leaking into the next.
    void TearDown() override {
        gEngineMode = 0;
        StableWorld::TearDown();
    }
    // A runner placed by hand, in the race.
    THorsePtr Runner(const std::string& name, float x, float xvel, float strength = 1.0f) {
        auto h = Horse(name, strength, 0);
        // Setting oldx as well matters because the camera follows the leader's previous x, not the
        // current one.
        h->x = h->oldx = x;
        h->xvel = xvel;
        THorse::runners.push_back(h);
        return h;
    }
};

// The band edges are 1920 apart and the lower edge belongs to the next band: 11479.5 is band 0 but
// 11479.0 is band 1. The speed window narrows with each band, from 9 to 15 in band 0 down to 11 to
// 12 from band 6 on.
TEST_F(HorseRace, SpeedBandsAtThePosts) {
    const struct {
        float x;
        int band;
        float minimum, maximum;
    } cases[] = {
        {11479.5f, 0, 9, 15},   {11479.0f, 1, 9, 14.5f}, {9559.5f, 1, 9, 14.5f}, {9559.0f, 2, 9, 14},
        {7639.0f, 3, 9.5f, 13.5f}, {5719.0f, 4, 10, 13}, {3000.0f, 5, 10.5f, 12.5f}, {1879.0f, 6, 11, 12},
        {-40.0f, 6, 11, 12},    {-41.0f, 7, 11, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(THorse::SpeedBand(c.x), c.band) << c.x;
        float lo = 0, hi = 0;
        THorse::BandRange(c.band, lo, hi);
        EXPECT_EQ(lo, c.minimum);
        EXPECT_EQ(hi, c.maximum);
        // A step clamps the speed into the band of the runner's x before the move.
        auto h = Horse("s", 50, 0);
        h->x = c.x;
        h->m_Energy = 1.0f;
        h->xvel = 100.0f;
        h->Update(0);
        EXPECT_FLOAT_EQ(h->x - c.x, c.maximum);
        h->x = c.x;
        h->xvel = -100.0f;
        h->Update(0);
        EXPECT_FLOAT_EQ(h->x - c.x, c.minimum);
    }
}

TEST_F(HorseRace, EnergyAndFrames) {
    // Here strength is 100 and energy starts at 1.05. Update(1) wraps frame 19 back to 0, while
    // Update(0) leaves the frame alone.
    auto h = Horse("e", 100.0f, 0, 90, 1.05f);
    h->frame = 19;
    h->Update(1);
    EXPECT_EQ(h->frame, 0);
    h->Update(0);
    EXPECT_EQ(h->frame, 0);
    for (int i = 0; i < 50; ++i) h->Update(0);
    EXPECT_EQ(h->m_Energy, 1.0f);   // never below 1
    auto weak = Horse("w", 1.0f, 0, 90, 50.0f);
    for (int i = 0; i < 200; ++i) weak->Update(0);
    EXPECT_EQ(weak->m_Energy, 50.0f);   // a strength of 1 never tires
}

TEST_F(HorseRace, FinishIsStrictlyPastTheLine) {
    // Reaching 11520 itself does not finish the race; the position is set only on the next step,
    // once x is past the line. Mode stays 2 because runner b has not finished.
    auto a = Runner("a", 11511.0f, 9.0f);   // exhausted at the band's minimum: lands exactly on 11520
    a->m_Energy = 1.0f;
    Runner("b", 11000.0f, 9.0f);
    gEngineMode = 2;
    TScreen_Stable::Update();
    ASSERT_EQ(a->x, 11520.0f);
    EXPECT_EQ(a->m_RacePosition, 0);
    TScreen_Stable::Update();
    EXPECT_EQ(a->m_RacePosition, 1);
    EXPECT_EQ(gEngineMode, 2);
}

TEST_F(HorseRace, CameraFollowsTheLeader) {
    auto lead = Runner("lead", 3000.0f, 11.0f);
    Runner("back", 2900.0f, 11.0f);
    gStableOriginX = -3000;
    TScreen_Stable::Update();
    EXPECT_EQ(gStableOldOriginX, -3000);
    // This expected value depends on gScreenW being 800 in SetUp.
    EXPECT_EQ(gStableOriginX, -2722);   // the leader's previous x, 256 left of two thirds of 800
    // Behind the target the camera eases a quarter of the gap per step.
    lead->x = 3000.0f;
    gStableOriginX = -2000;
    TScreen_Stable::Update();
    // The gap to the target -2722 is 722, a quarter of it is 180.5, and the int cast gives -2180.
    EXPECT_EQ(gStableOriginX, static_cast<int>(-2000.0f - (-2000.0f + 2722.0f) * 0.25f));
    // Past the end it stops.
    gStableOriginX = -10987;
    lead->x = 11500.0f;
    TScreen_Stable::Update();
    EXPECT_EQ(gStableOriginX, -10987);
}

TEST_F(HorseRace, LateCrosserGetsTheLaterPlace) {
    auto first = Runner("first", 11521.0f, 9.0f);
    first->m_RacePosition = 1;
    // Places follow the step on which a runner crosses, not x, so a later crosser ranks behind
    // even after overtaking.
    auto late = Runner("late", 11520.0f, 15.0f);
    Runner("tail", 9000.0f, 11.0f);
    TScreen_Stable::Update();
    ASSERT_GT(late->x, first->x);   // it overtook the horse that finished a step earlier
    EXPECT_EQ(first->m_RacePosition, 1);
    EXPECT_EQ(late->m_RacePosition, 2);
}

TEST_F(HorseRace, SameStepCrossersAreRankedByDistance) {
    auto behind = Runner("behind", 11515.0f, 9.0f);
    auto ahead = Runner("ahead", 11518.0f, 15.0f);
    Runner("tail", 9000.0f, 11.0f);
    TScreen_Stable::Update();
    EXPECT_EQ(ahead->m_RacePosition, 1);
    EXPECT_EQ(behind->m_RacePosition, 2);
}

TEST_F(HorseRace, RacesFromManySeedsEndWithDistinctPlaces) {
    // There are sixteen horses, with strengths from 30 to 97.5 and energies from 40 to 85.
    for (int i = 0; i < 16; ++i) Horse("h" + std::to_string(i), 30.0f + 4.5f * i, 0, 90, 40.0f + 3.0f * i);
    gMyProfile->cash = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRnd(seed * 7919);
        TScreen_Stable::racenumber = 0;
        TScreen_Stable::racestatus = 0;
        TScreen_Stable::SetUpNextRace();
        ASSERT_EQ(TScreen_Stable::racestatus, 1);
        for (const auto& h : THorse::list) {
            // Topping up energy and health each round keeps tiredness from earlier seeds out of
            // the field.
            h->m_Energy = 100.0f;
            h->m_Health = 100.0f;
        }
        TScreen_Stable::DoRace();
        ASSERT_EQ(gEngineMode, 2);
        const size_t n = THorse::runners.size();
        int steps = 0;
        while (gEngineMode == 2 && steps < 2000) {
            gGameTime += 10;
            TScreen_Stable::Update();
            ++steps;
        }
        // The cap of 2000 only stops a race that never ends; a finished race must take at most 921
        // steps.
        EXPECT_LE(steps, 921) << "seed " << seed;
        EXPECT_EQ(gEngineMode, 0);
        std::set<int> places;
        int expected = 1;
        for (const auto& h : THorse::runners) {
            EXPECT_EQ(h->m_RacePosition, expected++);   // the runners end in finishing order
            places.insert(h->m_RacePosition);
            // m_Form[4] holds the newest result, which must match the place just earned.
            EXPECT_EQ(h->m_Form[4], h->m_RacePosition);
        }
        EXPECT_EQ(places.size(), n);
        EXPECT_EQ(TScreen_Stable::racestatus, 0);
    }
}

TEST_F(HorseRace, AfterTheRaceOwnHorseGainsAndMayTire) {
    auto own = Horse("Mine", 99.5f, 1, 80.0f, 19.9f, {1, 2, 3, 4, 5});
    auto other = Horse("Theirs", 50.0f, 0, 80.0f, 10.0f);
    // The form shifts left and takes 7 at the end. Strength 99.5 is capped at 100, and health
    // falls by at least 25 but stays at 5 or above.
    own->PostRaceUpdate(7);
    EXPECT_EQ(own->m_Form, (std::array<int, 5>{2, 3, 4, 5, 7}));
    EXPECT_EQ(own->m_Strength, 100.0f);
    EXPECT_LE(own->m_Health, 80.0f - 25.0f);
    EXPECT_GE(own->m_Health, 5.0f);
    ASSERT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_HORSEEXHAUSTED"});
    EXPECT_EQ(links->shown[0].item, "Mine");
    links->shown.clear();
    // A horse with owner 0 keeps its strength and health.
    other->PostRaceUpdate(1);
    EXPECT_EQ(other->m_Strength, 50.0f);
    EXPECT_EQ(other->m_Health, 80.0f);
    own->m_Energy = 20.0f;
    // Energy 20 raises no exhaustion message where 19.9 did.
    own->PostRaceUpdate(2);
    EXPECT_TRUE(links->shown.empty());
}

TEST_F(HorseRace, EmptyFieldEndsAtOnce) {
    gEngineMode = 2;
    TScreen_Stable::Update();
    EXPECT_EQ(gEngineMode, 0);
}

}  // namespace
