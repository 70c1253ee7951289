/*
 * Tests the training drills: how TTarget rings score and fade, where the serve drill puts its
 * target, the TTrainingLevel table, what SetUpTraining builds, training points and rewards, and
 * how the ball machine sweeps and fires. DrillTest makes the court a one-player drill and records
 * the instruction text and state sent through links.setUpInstrucs. Targets and emitters live in
 * static lists, so TearDown clears them and restores trainingtype and noofplayers, and tests that
 * move gGameTime set it back to 0.
 */
#include <set>

#include "CourtTestFixture.h"
#include "match/TBall_Emitter.h"
#include "match/TTarget.h"
#include "match/TTrainingLevel.h"
#include "shell/GameClock.h"
#include "support/LanguageKeys.h"

namespace {

using matchtest::CourtTest;
using M = TEngine_Match;

class DrillTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        M::noofplayers = 1;
        M::trainingscore = 0;
        // A target of 1000 keeps ring hits here from counting as a won drill, which
        // AddTrainingPoints marks by setting doinstrucs to 30.
        M::targetscore = 1000;
        // Keeps the last instruction text and state so tests can read what SetUpTraining and
        // AddTrainingPoints sent.
        M::links.setUpInstrucs = [this](const std::string& text, int state) {
            instructions = text;
            instrucState = state;
        };
    }
    void TearDown() override {
        TTarget::ClearAll();
        TBall_Emitter::ClearAll();
        M::trainingtype = 0;
        M::noofplayers = 2;
        CourtTest::TearDown();
    }
    // A waiting target at (0, 800) of the given size.
    static TTarget& Ring(float size, int type = TTarget::CTYPE_NORMAL) {
        TTarget::Create(type, size);
        TTarget& t = *TTarget::list->back();
        t.x = 0, t.z = 800;
        return t;
    }
    std::string instructions;
    int instrucState = -1;
};

TEST_F(DrillTest, RingScoresStrictlyInsideEachRadius) {
    // Size 200 and ball size 10: radii 76.67, 143.33, 210.
    struct Case {
        int dx;
        int points;
        int state;
    };
    // Offsets come in pairs around each radius, 76 and 77, 143 and 144, 209 and 210, which pins
    // where each band ends and shows a distance equal to a radius falls in the outer band.
    const Case cases[] = {{0, 50, 2}, {76, 50, 2}, {77, 25, 3}, {143, 25, 3}, {144, 10, 4}, {209, 10, 4}, {210, 0, 1}};
    for (const Case& c : cases) {
        TTarget::ClearAll();
        TTarget& t = Ring(200.0f);
        M::trainingscore = 0;
        TTarget::CheckTargetHitAll(c.dx, 800);
        EXPECT_EQ(M::trainingscore, c.points) << "dx " << c.dx;
        EXPECT_EQ(t.state, c.state) << "dx " << c.dx;
    }
    // A ring exactly size / 3 + b away scores 25, not 50 (size 30: 20 is the centre's edge).
    TTarget::ClearAll();
    Ring(30.0f);
    M::trainingscore = 0;
    // Size 30 gives 30 / 3 + 10 = 20, so an offset of 20 sits on the centre band's edge and scores
    // 25.
    TTarget::CheckTargetHitAll(20, 800);
    EXPECT_EQ(M::trainingscore, 25);
}

TEST_F(DrillTest, HitFadesThirtySixStepsAndMovesInTheThirtySeventh) {
    TTarget& t = Ring(200.0f);
    TTarget::CheckTargetHitAll(0, 800);
    ASSERT_EQ(t.state, 2);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"50"});
    TTarget::CheckTargetHitAll(0, 800);   // a fading ring scores nothing
    EXPECT_EQ(M::trainingscore, 50);
    for (int step = 1; step <= 36; ++step) {
        TTarget::UpdateAll();
        EXPECT_EQ(t.state, 2) << "step " << step;
    }
    TTarget::UpdateAll();
    EXPECT_EQ(t.state, 1);
    EXPECT_FLOAT_EQ(t.alph, 0.9f);
}

TEST_F(DrillTest, ServiceTargetAlternatesBoxesAndMissesServeAgain) {
    M::trainingtype = 1;
    M::state = M::SERVICE;
    M::serveside = 2;
    // Placement is repeated 100 times so the bounds hold over many draws; with serveside 2 a
    // CTYPE_SERVICER request yields a CTYPE_SERVICEL ring with x from -311 to -50 and z from 500
    // to 590.
    for (int i = 0; i < 100; ++i) {
        TTarget::ClearAll();
        TTarget::Create(TTarget::CTYPE_SERVICER, 100.0f);
        const TTarget& t = *TTarget::list->back();
        EXPECT_GE(t.x, -411 + 100);
        EXPECT_LE(t.x, -50);
        EXPECT_GE(t.z, 500);
        EXPECT_LE(t.z, 590);
        EXPECT_EQ(t.targettype, TTarget::CTYPE_SERVICEL);
    }
    TTarget& t = *TTarget::list->back();
    // A miss: the serve is taken again from the same side, the ring stays.
    const int x = t.x, z = t.z;
    M::state = M::INPLAY;
    TTarget::CheckTargetHitAll(t.x + 300, t.z);
    EXPECT_EQ(M::state, M::SERVICE);
    EXPECT_EQ(M::serveside, 2);
    EXPECT_EQ(t.x, x);
    // A hit: the other side serves, and the ring reappears in the +x box once it has faded.
    TTarget::CheckTargetHitAll(t.x, t.z);
    EXPECT_EQ(M::serveside, 1);
    // 37 updates cover the 36-step fade, after which the ring is placed again, now in the +x box
    // because serveside is 1.
    for (int i = 0; i < 37; ++i) TTarget::UpdateAll();
    EXPECT_GE(t.x, 100);
    EXPECT_LE(t.x, 411 - 50);
    EXPECT_EQ(t.z >= 500 && t.z <= 590, true);
    (void)z;
}

TEST_F(DrillTest, NoTargetNoEffect) {
    EXPECT_EQ(TTarget::CheckTargetHitAll(0, 0), 0);
    EXPECT_EQ(TTarget::UpdateAll(), 0);
    EXPECT_EQ(TTarget::RenderAll(), 0);
    EXPECT_EQ(M::trainingscore, 0);
}

TEST_F(DrillTest, LevelTableOverLevelsDifficultiesAndDrills) {
    // targetscore, balls, delay, ring at difficulty 3; serve drill balls at difficulties 1, 2, 3.
    const int table[20][7] = {
        {60, 10, 5000, 200, 15, 11, 6},   {80, 10, 4500, 190, 15, 11, 6},   {100, 10, 4500, 180, 15, 11, 6},
        {120, 12, 4500, 170, 16, 12, 8},  {140, 14, 4000, 160, 18, 13, 9},  {160, 16, 4000, 150, 19, 15, 11},
        {180, 18, 4000, 150, 20, 16, 12}, {200, 20, 4000, 140, 22, 18, 13}, {220, 22, 4000, 140, 23, 19, 15},
        {240, 24, 4000, 130, 25, 20, 16}, {260, 26, 3500, 130, 26, 22, 18}, {280, 28, 3500, 120, 27, 23, 19},
        {300, 30, 3500, 120, 29, 25, 20}, {320, 32, 3500, 110, 30, 26, 22}, {340, 34, 3500, 110, 32, 27, 23},
        {360, 36, 3000, 100, 33, 29, 25}, {380, 38, 3000, 100, 34, 30, 26}, {400, 40, 3000, 90, 36, 32, 27},
        {450, 45, 3000, 90, 39, 35, 31},  {500, 50, 3000, 80, 43, 39, 34},
    };
    // Indexed by difficulty 1 to 3, slot 0 unused. Example: level 1, difficulty 1, drill 2 expects
    // 10 + 12 = 22 balls and a ring of 200 + 50 = 250.
    const int extraBalls[4] = {0, 12, 6, 0};
    const float extraRing[4] = {0.0f, 50.0f, 25.0f, 0.0f};
    for (int level = 1; level <= 20; ++level) {
        const int* row = table[level - 1];
        for (int d = 1; d <= 3; ++d) {
            for (int drill = 1; drill <= 5; ++drill) {
                const TTrainingLevel t = TTrainingLevel::Get(level, d, drill);
                EXPECT_EQ(t.targetscore, row[0]) << level;
                EXPECT_EQ(t.delay, row[2]) << level;
                EXPECT_FLOAT_EQ(t.ringsize, row[3] + extraRing[d]) << level;
                // Drill 1 takes its balls from row[4] to row[6] by difficulty rather than the base
                // count plus the extra.
                EXPECT_EQ(t.balls, drill == 1 ? row[3 + d] : row[1] + extraBalls[d])
                    << "level " << level << " difficulty " << d << " drill " << drill;
            }
        }
    }
}

TEST_F(DrillTest, SetUpBuildsRingMachineAndInstructions) {
    SetDifficulty(3);
    M::trainingtype = 2;
    M::traininglevel = 1;
    gGameTime = 1000;
    // Difficulty 3, drill 2 and level 1 use the first row unchanged: target 60, 10 balls, ring
    // 200, delay 5000.
    M::SetUpTraining();
    EXPECT_EQ(M::targetscore, 60);
    EXPECT_EQ(M::trainingballs, 10);
    EXPECT_EQ(M::doinstrucs, 10);
    ASSERT_TRUE(TTarget::list && TTarget::list->size() == 1u);
    EXPECT_FLOAT_EQ(TTarget::list->back()->size, 200.0f);
    ASSERT_TRUE(TBall_Emitter::list && TBall_Emitter::list->size() == 1u);
    const TBall_Emitter& e = *TBall_Emitter::list->back();
    // The emitter sits 250 past 1189, and its first ball time is 2000, 1000 after the game time
    // set above.
    EXPECT_FLOAT_EQ(e.z, 1189.0f + 250.0f);
    EXPECT_EQ(e.balldelay, 5000);
    EXPECT_FLOAT_EQ(e.scope1, 2.0f);
    EXPECT_FLOAT_EQ(e.scope2, 9.0f);
    EXPECT_EQ(TBall_Emitter::lastballtime, 2000);
    EXPECT_EQ(instrucState, 0);
    EXPECT_EQ(instructions.find("$num"), std::string::npos);
    // The serve drill at level 20 on easy: 43 balls and a ring of 65 in the -x box.
    TTarget::ClearAll();
    TBall_Emitter::ClearAll();
    SetDifficulty(1);
    M::trainingtype = 1;
    M::traininglevel = 20;
    M::SetUpTraining();
    EXPECT_EQ(M::trainingballs, 43);
    // 65 is half of the level-20 ring, 80 plus the easy 50; the serve drill makes no emitter.
    EXPECT_FLOAT_EQ(TTarget::list->back()->size, 65.0f);
    EXPECT_TRUE(TBall_Emitter::list->empty());
    gGameTime = 0;
}

TEST_F(DrillTest, PointsWinAndReward) {
    M::trainingtype = 4;
    M::targetscore = 60;
    M::trainingscore = 50;
    M::doinstrucs = 0;
    // 50 + 10 = 60 meets the target exactly and counts as a win: doinstrucs becomes 30 and the
    // instruction state 1.
    M::AddTrainingPoints(10);   // exactly the target wins
    EXPECT_EQ(M::doinstrucs, 30);
    EXPECT_EQ(instrucState, 1);
    M::doinstrucs = 12;
    M::AddTrainingPoints(25);   // later hits still count and restart the countdown
    EXPECT_EQ(M::trainingscore, 85);
    EXPECT_EQ(M::doinstrucs, 30);
    P(0).abVolley = 19;
    M::TrainingSuccess();
    EXPECT_EQ(P(0).abVolley, 20);
    M::TrainingSuccess();
    EXPECT_EQ(P(0).abVolley, 20);   // held at 20
    M::traininglevel = 7;
    EXPECT_EQ(M::GetStringChallenge().substr(M::GetStringChallenge().size() - 2), " 7");
}

TEST_F(DrillTest, NextServeOfTheServeDrill) {
    M::trainingtype = 1;
    M::state = M::INPLAY;
    M::servenum = 1;
    M::serveside = 2;
    TBall::servepower = 90.0f;
    P(0).state = 1;
    // Argument 0 resets the serve, setting state SERVICE, servenum 0, servepower 0 and the state
    // field to 0 while serveside stays 2; argument 1 sets serveside to 1, from 2 and also from 0.
    M::SetUpServeTraining(0);
    EXPECT_EQ(M::state, M::SERVICE);
    EXPECT_EQ(M::servenum, 0);
    EXPECT_EQ(TBall::servepower, 0.0f);
    EXPECT_EQ(M::serveside, 2);
    EXPECT_EQ(P(0).state, 0);
    M::SetUpServeTraining(1);
    EXPECT_EQ(M::serveside, 1);
    M::serveside = 0;
    M::SetUpServeTraining(1);
    EXPECT_EQ(M::serveside, 1);
}

TEST_F(DrillTest, MachineSweepsAndFiresOnItsDelay) {
    gGameTime = 0;
    struct Case {
        float scope1, scope2, move;
        float afterTwo;
    };
    // Inside the sweep range each update adds move: with -6 to 6 from 270, two updates give 270 +
    // 2 × 0.1 = 270.2. A start outside it is on the nearer edge after two updates, 272 or 268, and
    // 200 more updates stay between 270 + scope1 and 270 + scope2.
    for (const Case& c : {Case{2, 9, 0.1f, 272.0f}, Case{-9, -2, -0.1f, 268.0f}, Case{-6, 6, 0.1f, 270.2f}}) {
        TBall_Emitter::ClearAll();
        M::trainingballs = 0;   // sweeping without balls fires nothing
        TBall_Emitter::Create(0.0f, 0.0f, 1439.0f, 270.0f, c.scope1, c.scope2, 5000, c.move, 10);
        TBall_Emitter& e = *TBall_Emitter::list->back();
        e.Update();
        e.Update();
        EXPECT_NEAR(e.shootdirec, c.afterTwo, 1e-3);
        for (int i = 0; i < 200; ++i) {
            e.Update();
            EXPECT_GE(e.shootdirec, 270.0f + c.scope1 - 1e-3f);
            EXPECT_LE(e.shootdirec, 270.0f + c.scope2 + 1e-3f);
        }
    }
    EXPECT_EQ(TBall::CountLiveBalls(), 0);
    // The first ball is due 1000 + delay after the machine was made; each takes a ball.
    TBall_Emitter::ClearAll();
    M::trainingballs = 3;
    // Made at game time 0 with delay 5000, the first ball is due once time passes 6000: nothing
    // fires at 6000, one does at 6001.
    TBall_Emitter::Create(0.0f, 0.0f, 1439.0f, 270.0f, 2, 9, 5000, 0.1f, 3);
    gGameTime = 6000;
    TBall_Emitter::UpdateAll();
    EXPECT_EQ(M::trainingballs, 3);
    gGameTime = 6001;
    // A pending button hit lets the check below see the fired ball clear it.
    P(0).qorpad->GetButton(1)->gHits = 1;
    TBall_Emitter::UpdateAll();
    EXPECT_EQ(M::trainingballs, 2);
    EXPECT_EQ(P(0).qorpad->GetButton(1)->gHits, 0);   // every ball clears the pads
    const TBallPtr b = TBall::GetActiveBall();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->lasthitby, 0);
    EXPECT_GE(b->y, 0.0f);
    EXPECT_EQ(TBall_Emitter::lastballtime, 6001);
    gGameTime = 0;
}

// Every key the players and the drill scoreboard ask for has an English text (the drills' names and
// instructions are the training screen's).
TEST(PlayerTexts, EveryKeyHasAnEnglishText) {
    const std::set<std::string> keys = cvtest::EnglishKeys("players");
    for (const char* key : {"CMESSAGE_SHOTERROR", "Challenge", "Target", "Score", "Balls"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

}  // namespace
