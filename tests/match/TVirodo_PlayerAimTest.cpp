#include <cmath>

#include "CourtTestFixture.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;
using M = TEngine_Match;

class PlayerAimTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        P(0).controller = 1;
        P(0).energy = 80.0f;
        TP::gTargetGroove = 1.0f;   // the aim point lands on the wanted point in one step
    }
};

TEST_F(PlayerAimTest, WantedPointInRalliesAndOnTheServe) {
    TP& p = P(0);   // facing 1
    M::state = M::INPLAY;
    struct Case {
        float gx, gy;   // the stick
        int error;
        float x, z;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0, 0.0f, 1189.0f * 0.65f},        // the deep central spot
        {0.2f, 0.0f, 0, 0.0f, 1189.0f * 0.65f},        // inside the dead band
        {1.0f, 0.0f, 0, 411.0f, 1189.0f * 0.65f},      // 2 half-widths, held at the side line
        {1.0f, 0.0f, 100, 511.0f, 1189.0f * 0.65f},    // the error margin lets it pass by 100
        {0.0f, 1.0f, 0, 0.0f, 200.0f},                 // aiming at the net stops 200 short of it
        {0.0f, -1.0f, 0, 0.0f, 1189.0f},               // not past the baseline
    };
    for (const Case& c : cases) {
        TP::gPlayerMaxError = c.error;
        p.targetx = p.targetz = 0.0f;
        Stick(p, c.gx, c.gy);
        p.UpdateTarget();
        EXPECT_NEAR(p.targetx, c.x, 1e-3) << c.gx << ", " << c.gy;
        EXPECT_NEAR(p.targetz, c.z, 1e-3) << c.gx << ", " << c.gy;
    }
    // The serve: the box diagonally opposite, 0.75 of the service line deep; the stick is ignored
    // until the toss.
    M::state = M::SERVICE;
    M::server = 0;
    M::serveside = 1;
    TP::gPlayerMaxError = 0;
    TP::gTargetGroove = 0.0f;   // before the toss the rate is 1 all the same
    Pose(p, TP::CANIM_SERVE_BOUNCE, 5.0f);
    Stick(p, -1.0f, 0.0f);
    p.UpdateTarget();
    EXPECT_NEAR(p.targetx, 205.5f, 1e-3);
    EXPECT_NEAR(p.targetz, 480.0f, 1e-3);
    // During the toss the stick steers at the follow rate, within the box's lines; once the power is
    // set the aim stands still.
    TP::gTargetGroove = 1.0f;
    Pose(p, TP::CANIM_SERVE, 5.0f);
    p.UpdateTarget();
    EXPECT_NEAR(p.targetx, 0.0f, 1e-3);   // not past the centre line
    TBall::servepower = 50.0f;
    Stick(p, 1.0f, 0.0f);
    p.UpdateTarget();
    EXPECT_NEAR(p.targetx, 0.0f, 1e-3);
}

TEST_F(PlayerAimTest, TirednessSlowsTheAim) {
    TP& p = P(1);
    p.controller = 1;
    M::state = M::INPLAY;
    TP::gTargetGroove = 0.5f;
    for (float energy : {80.0f, 50.0f, 10.0f}) {
        p.energy = energy;
        p.targetx = 0.0f, p.targetz = 0.0f;
        p.UpdateTarget();
        const float rate = energy < 50.0f ? 0.5f * (0.875f + energy / 400.0f) : 0.5f;
        EXPECT_NEAR(p.targetz, -1189.0f * 0.65f * rate, 1e-2) << "energy " << energy;
    }
}

TEST_F(PlayerAimTest, ChasingKeepsTheRunningStick) {
    TP& p = P(0);
    M::state = M::INPLAY;
    p.chasing = 1;
    Stick(p, 0.7f, -0.3f);
    p.UpdateTarget();
    EXPECT_FLOAT_EQ(p.qorpad->GetStick(0)->gX, 0.7f);
    EXPECT_FLOAT_EQ(p.qorpad->GetStick(0)->gY, -0.3f);
    EXPECT_NEAR(p.targetx, 0.0f, 1e-3);   // the human's own (unbound, so centred) stick was read
}

TEST_F(PlayerAimTest, GroovePullsTowardTheBallsLine) {
    TP& p = P(0);   // facing 1 at (0, -1000)
    TP::gPlayerGroove = 0.5f;
    struct Case {
        int* seq;
        int state;
        float ballx;
        float endx;
    };
    const Case cases[] = {
        {&TP::CANIM_BACKHAND_FULL, TBall::INPLAY, 100.0f, 100.0f},   // goal 200, half way
        {&TP::CANIM_FOREHAND_FULL, TBall::INPLAY, 100.0f, 0.0f},     // goal 0
        {&TP::CANIM_SMASH, TBall::INPLAY, 100.0f, 50.0f},            // onto the ball's own line
        {&TP::CANIM_FOREHAND_DIVE, TBall::INPLAY, 100.0f, 0.0f},     // never during a dive
        {&TP::CANIM_SMASH, TBall::SERVED, 100.0f, 0.0f},             // nor on a serve in flight
        {&TP::CANIM_SMASH, TBall::INPLAY, 400.0f, 0.0f},             // 320 or more away: no pull
    };
    for (const Case& c : cases) {
        TBall::ClearAll();
        p.x = 0.0f, p.xvel = 5.0f, p.zvel = 5.0f;
        Pose(p, *c.seq, 5.0f);
        TBallPtr b = Ball(c.ballx, 50.0f, 0.0f, 0.0f, -10.0f, P(1).id, c.state);
        p.PlayerGroove(*b);
        EXPECT_NEAR(p.x, c.endx, 1e-3) << "sequence " << *c.seq << " ball x " << c.ballx;
        const bool pulled = c.endx != 0.0f || *c.seq == TP::CANIM_FOREHAND_FULL;
        EXPECT_EQ(p.xvel == 0.0f, pulled) << "sequence " << *c.seq;
    }
}

}  // namespace
