#include <gtest/gtest.h>

#include <set>

#include "HeldClock.h"
#include "KartWorld.h"
#include "KartGrid.h"
#include "gui/TQorPad.h"
#include "platform/Input.h"
#include "screens/TScreen_Instrucs.h"

namespace {

using karttest::KartWorld;

class KartRace : public KartWorld {};

// A whole race on the generated track with every kart under the computer's rules: all karts finish three
// laps within a step bound, stay inside the world, hold positions 1..n at every step, and the race ends on
// the home screen. One race per test: each takes seconds under the sanitizers.
void RunRace(KartWorld& world, cvtest::RecordingLinks& links, int& homeOpened, int difficulty, int seed) {
    (void)world;
    links.difficulty = difficulty;
    SeedRnd(seed * 101);
    homeOpened = 0;
    const int n = TEngine_Driving::KartCount(difficulty);
    ASSERT_TRUE(karttest::StartComputerRace(n, 3));
    gEngineMode = 3;
    int steps = 0;
    const int limit = 60 * 60 * 4;   // four minutes of race
    const karttest::HeldClock clock;
    while (gTrack->mode == 1 && steps < limit) {
        if (steps % 4 == 0) gGameTime += 67;
        clock.Follow();
        TEngine_Driving::Update();
        ++steps;
        if (gTrack->mode != 1) break;
        std::set<int> positions;
        for (const auto& car : TCar::list) {
            positions.insert(car->position);
            ASSERT_TRUE(car->x >= 0 && car->x <= 7680 && car->y >= 0 && car->y <= 6144);
        }
        ASSERT_EQ(positions.size(), static_cast<size_t>(n));
        ASSERT_EQ(*positions.begin(), 1);
        ASSERT_EQ(*positions.rbegin(), n);
    }
    EXPECT_LT(steps, limit);
    EXPECT_EQ(gTrack->mode, 0);
    EXPECT_EQ(gEngineMode, 0);
    EXPECT_TRUE(TCar::list.empty());
    EXPECT_EQ(homeOpened, 1);
}

TEST_F(KartRace, EasyFieldFinishes) {
    RunRace(*this, *links, homeOpened, 1, 1);
}

TEST_F(KartRace, NormalFieldFinishes) {
    RunRace(*this, *links, homeOpened, 2, 2);
}

TEST_F(KartRace, HardFieldFinishes) {
    RunRace(*this, *links, homeOpened, 3, 3);
}

// The instructions overlay over a race goes on with the race's own keys: Space, Escape, Enter, or the
// human's accelerate button.
TEST_F(KartRace, InstructionsGoOnWithTheAccelerateButton) {
    TCar::Create(1, Driver(1), "sportscar_1");
    TCar::Create(0, Driver(2), "sportscar_1");
    gEngineMode = 3;
    EXPECT_EQ(TScreen_Instrucs::ContinueButton(), 0);
    TCar::SelectHumanCar()->qorpad->GetButton(1)->gHits = 1;
    EXPECT_EQ(TScreen_Instrucs::ContinueButton(), 1);
    for (int key : {32, 27, 13}) {
        plat::InjectKey(key, true);
        plat::InjectKey(key, false);
        EXPECT_EQ(TScreen_Instrucs::ContinueButton(), 1) << key;
    }
}

}  // namespace
