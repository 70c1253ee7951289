/*
 * Tests TVirodo_Player rules that turn settings into numbers: match ability from skill, energy,
 * difficulty and fixture stage, energy spent per running step, the hand of each animation
 * sequence, and engine tuning loaded from Settings/Engine.ini. Each test sets the shared statics
 * it reads and resets fixture and trainingtype where later tests would see them. PlayerTuningTest
 * points gAppLoc and gSaveLoc at new temporary folders, so LoadEngine reads only what Write put
 * there.
 */
#include <filesystem>
#include <fstream>

#include "CourtTestFixture.h"
#include "support/TestSupport.h"
#include "career/TFixture.h"
#include "shell/Globals.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;
using M = TEngine_Match;

class PlayerAbilityTest : public CourtTest {};

TEST_F(PlayerAbilityTest, MatchAbilityByEnergyDifficultyAndStage) {
    struct Case {
        int controller;
        float energy;
        int difficulty;
        int stage;   // 0: no fixture
        float skill, expected;
    };
    // Worked numbers: the human at energy 49 keeps 49 / 50 of 20, 19.6; the computer at difficulty
    // 2 and stage 7 keeps 0.55 + 7 / 20 = 0.9 of 10, 9; the tired computer at 25 has 20 halved to
    // 10, then keeps 0.55 + 1 / 20 = 0.6, 6.
    const Case cases[] = {
        {1, 100.0f, 1, 7, 20.0f, 20.0f},   // the human: never difficulty or stage
        {1, 50.0f, 3, 0, 20.0f, 20.0f},    // energy 50 leaves the skill whole
        {1, 49.0f, 3, 0, 20.0f, 19.6f},    // 49 gives 0.98 of it
        {1, 25.0f, 2, 0, 20.0f, 10.0f},
        {1, 0.0f, 2, 0, 20.0f, 0.0f},
        {0, 100.0f, 2, 3, 20.0f, 14.0f},   // 0.55 + 3 / 20
        {0, 100.0f, 1, 3, 20.0f, 3.0f},    // 3 / 20
        {0, 100.0f, 3, 3, 20.0f, 20.0f},
        {0, 100.0f, 1, 0, 20.0f, 1.0f},    // no fixture: stage 1
        {0, 100.0f, 2, 7, 10.0f, 9.0f},
        {0, 25.0f, 2, 0, 20.0f, 6.0f},     // tired computer: halved, then 0.6
        {0, 100.0f, 4, 0, 20.0f, 0.0f},    // a difficulty outside 1..3
    };
    for (const Case& c : cases) {
        TP& p = P(0);
        p.controller = c.controller;
        p.energy = c.energy;
        SetDifficulty(c.difficulty);
        if (c.stage > 0) {
            M::fixture = std::make_shared<TFixture>();
            M::fixture->stage = c.stage;
        } else {
            M::fixture = nullptr;
        }
        EXPECT_NEAR(p.GetMatchAbility(c.skill), c.expected, 1e-4)
            << "controller " << c.controller << " energy " << c.energy << " difficulty " << c.difficulty;
    }
    // The fixture is a shared static, so it is cleared for later tests.
    M::fixture = nullptr;
}

TEST_F(PlayerAbilityTest, EnergyPerRunningStepByStaminaAndMatchLength) {
    struct Case {
        int stamina, games, sets, drill;
        float spent;
    };
    TP::gEnergyDepletion = 1.8f;
    // For the listed lengths the cost is 1.8 over games × sets: 3 × 3 = 9 gives 0.2, 6 × 1 gives
    // 0.3, 4 × 5 = 20 gives 0.09; 2 games and lengths outside the choices cost the full 1.8.
    const Case cases[] = {
        {0, 2, 1, 0, 1.8f},       // stamina 0..2 deplete the full amount; 2 games leave it
        {1, 2, 1, 0, 1.8f},
        {2, 2, 1, 0, 1.8f},
        {10, 2, 1, 0, 0.36f},     // a fifth
        {2, 3, 3, 0, 0.2f},       // 3 games and 3 sets: a ninth
        {2, 6, 1, 0, 0.3f},
        {2, 4, 5, 0, 0.09f},
        {2, 7, 2, 0, 1.8f},       // numbers outside the choices leave it
        {2, 3, 1, 2, 0.0f},       // a drill never costs energy
    };
    for (const Case& c : cases) {
        TP& p = P(0);
        p.abStamina = c.stamina;
        p.energy = 60.0f;
        M::noofgames = c.games;
        M::noofsets = c.sets;
        M::trainingtype = c.drill;
        p.DepleteEnergy();
        EXPECT_NEAR(60.0f - p.energy, c.spent, 1e-4) << "stamina " << c.stamina << " games " << c.games;
    }
    M::trainingtype = 0;
    P(0).energy = 0.1f;
    P(0).DepleteEnergy();
    EXPECT_EQ(P(0).energy, 0.0f);   // never below 0
}

TEST_F(PlayerAbilityTest, HandOfEverySequence) {
    struct Case {
        int* seq;
        int hand, check;
    };
    const Case cases[] = {
        {&TP::CANIM_BACKHAND_FULL, 1, 1},    {&TP::CANIM_BACKHAND_SHORT, 1, 1}, {&TP::CANIM_BACKHAND_DIVE, 1, 1},
        {&TP::CANIM_BACKHAND_VOLLEY, 1, -1}, {&TP::CANIM_FOREHAND_VOLLEY, 0, -1},
        {&TP::CANIM_FOREHAND_FULL, 0, 0},    {&TP::CANIM_FOREHAND_SHORT, 0, 0}, {&TP::CANIM_FOREHAND_DIVE, 0, 0},
        {&TP::CANIM_SMASH, 0, 0},            {&TP::CANIM_SERVE, 0, 0},          {&TP::CANIM_ALERT, 0, -1},
        {&TP::CANIM_WALK, 0, -1},            {&TP::CANIM_RUN, 0, -1},           {&TP::CANIM_SERVE_BOUNCE, 0, -1},
        {&TP::CANIM_SERVE_RECEIVE, 0, -1},
    };
    for (const Case& c : cases) {
        Pose(P(0), *c.seq, 5.0f, 0);   // the sequence counts also once it has ended
        // Backhand sequences give hand 1 and the rest 0; CheckHand gives -1 for the volleys and
        // the non-stroke sequences, otherwise the same value.
        EXPECT_EQ(P(0).GetHand(), c.hand) << "sequence " << *c.seq;
        EXPECT_EQ(P(0).CheckHand(), c.check) << "sequence " << *c.seq;
    }
}

class PlayerTuningTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        savedRoot = gAppLoc;
        savedUser = gSaveLoc;
        gAppLoc = cvtest::MakeTempDir("tuning") + "/";
        gSaveLoc = cvtest::MakeTempDir("tuninguser") + "/";
        std::filesystem::create_directories(gAppLoc + "Settings");
    }
    void TearDown() override {
        gAppLoc = savedRoot;
        gSaveLoc = savedUser;
        CourtTest::TearDown();
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadEngine reads it.
    void Write(const std::string& text) const { std::ofstream(gAppLoc + "Settings/Engine.ini") << text; }
    std::string savedRoot, savedUser;
};

TEST_F(PlayerTuningTest, MissingKeysGiveTheShippedValuesAndIntegersTruncate) {
    Write("showtarget=0.9\nswingwidth=80.7\nanimspeed=250\n");
    TP::LoadEngine();
    EXPECT_FLOAT_EQ(TP::gAcceleration, 1.3f);
    EXPECT_FLOAT_EQ(TP::gFriction, 0.86f);
    EXPECT_FLOAT_EQ(TP::gMaximumSpeed, 13.0f);
    EXPECT_FLOAT_EQ(TP::gRunSpeed, 0.4f * 13.0f);
    EXPECT_FLOAT_EQ(TP::gCollisionDist, 3.0f);
    // 0.9 and 80.7 are cut to the integers 0 and 80.
    EXPECT_EQ(TP::gShowTarget, 0);
    EXPECT_EQ(TP::gSwingWidth, 80);
    EXPECT_FLOAT_EQ(TP::gAnimSpeed, 100.0f);   // held to the top of its range
}

TEST_F(PlayerTuningTest, AimingErrorsByDifficultyNeverPileUp) {
    Write("playermaxerror=99\ncommaxerror=99\n");
    // At difficulty 1 the file's 99 becomes 74 (99 − 25) for the player and 198 (2 × 99) for the
    // computer; at difficulty 2, 84 and 148 (1.5 × 99, cut down).
    const int expected[][2] = {{74, 198}, {84, 148}, {99, 99}};
    // The second pass reloads the same file and must give the same values, so each load starts
    // from the file, not from the last result.
    for (int pass = 0; pass < 2; ++pass) {
        for (int d = 1; d <= 3; ++d) {
            SetDifficulty(d);
            TP::LoadEngine();
            EXPECT_EQ(TP::gPlayerMaxError, expected[d - 1][0]) << "difficulty " << d;
            EXPECT_EQ(TP::gComMaxError, expected[d - 1][1]) << "difficulty " << d;
        }
    }
}

}  // namespace
