#include <cmath>

#include "CourtTestFixture.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;
using M = TEngine_Match;

class PlayerMovementTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        M::state = M::INPLAY;
        TP::gFriction = 1.0f;   // velocities read straight after the step
    }
};

TEST_F(PlayerMovementTest, StickAbovePointTwoAccelerates) {
    TP& p = P(0);
    p.controller = 1;   // the human: its ability is the skill itself
    p.energy = 100.0f;
    p.abSpeed = 20;
    // Raw stick lengths: past the 0.125 dead zone 0.3 reads 0.2, which does not drive; 0.35 reads about
    // 0.26, which does; full deflection gives the whole acceleration (2).
    struct Case {
        float raw;
        bool drives;
        float xvel;
    };
    for (const Case& c : {Case{0.29f, false, 0.0f}, Case{0.35f, true, -1.0f}, Case{1.0f, true, 2.0f}}) {
        p.xvel = p.zvel = 0.0f;
        Pose(p, TP::CANIM_ALERT, 0.0f);
        Stick(p, c.raw, 0.0f);
        p.UpdateMovement();
        if (!c.drives) EXPECT_EQ(p.xvel, 0.0f) << "raw " << c.raw;
        else if (c.xvel < 0.0f) EXPECT_GT(p.xvel, 0.0f) << "raw " << c.raw;
        else EXPECT_NEAR(p.xvel, c.xvel, 1e-5) << "raw " << c.raw;
    }
    // Skill 0 accelerates at 0.6 of it; a stick toward +y accelerates toward -z.
    p.abSpeed = 0;
    p.xvel = p.zvel = 0.0f;
    Stick(p, 0.0f, 1.0f);
    p.UpdateMovement();
    EXPECT_NEAR(p.zvel, -1.2f, 1e-5);
    EXPECT_NEAR(p.xvel, 0.0f, 1e-5);
}

TEST_F(PlayerMovementTest, NoDriveDuringAStrokeOrTheToss) {
    TP& p = P(0);
    for (int* seq : {&TP::CANIM_FOREHAND_FULL, &TP::CANIM_SMASH, &TP::CANIM_SERVE}) {
        p.xvel = p.zvel = 0.0f;
        Pose(p, *seq, 5.0f);
        Stick(p, 1.0f, 0.0f);
        p.UpdateMovement();
        EXPECT_EQ(p.xvel, 0.0f) << "sequence " << *seq;
    }
    p.xvel = 0.0f;
    Pose(p, TP::CANIM_SERVE_BOUNCE, 5.0f);   // the bounce in the hand is no stroke
    Stick(p, 1.0f, 0.0f);
    p.UpdateMovement();
    EXPECT_GT(p.xvel, 0.0f);
}

TEST_F(PlayerMovementTest, SpeedCapKeepsDirection) {
    TP& p = P(0);
    p.xvel = 30.0f, p.zvel = 40.0f;   // 50 against a cap of 20
    p.UpdateMovement();
    EXPECT_NEAR(p.GetSpeed(), 20.0f, 1e-4);
    EXPECT_NEAR(p.xvel / p.zvel, 0.75f, 1e-5);
    p.xvel = 12.0f, p.zvel = 16.0f;   // exactly the cap: unchanged
    p.UpdateMovement();
    EXPECT_FLOAT_EQ(p.xvel, 12.0f);
    // A player walked to its place runs at the lower cap within 500 of it.
    p.state = 0;
    p.desx = p.x + 100.0f, p.desz = p.z;
    p.xvel = 30.0f, p.zvel = 40.0f;
    p.UpdateMovement();
    EXPECT_NEAR(p.GetSpeed(), TP::gRunSpeed, 1e-4);
    // A zero cap with a player at rest does not divide by zero.
    TP::gMaximumSpeed = 0.0f;
    p.state = 1;
    p.xvel = p.zvel = 0.0f;
    p.UpdateMovement();
    EXPECT_EQ(p.xvel, 0.0f);
    EXPECT_FALSE(std::isnan(p.x));
}

TEST_F(PlayerMovementTest, DivePushBySideAndHalf) {
    struct Case {
        int* seq;
        float z, push;
    };
    const Case cases[] = {
        {&TP::CANIM_BACKHAND_DIVE, 300.0f, 3.0f},  {&TP::CANIM_BACKHAND_DIVE, -300.0f, -3.0f},
        {&TP::CANIM_FOREHAND_DIVE, 300.0f, -3.0f}, {&TP::CANIM_FOREHAND_DIVE, -300.0f, 3.0f},
        {&TP::CANIM_BACKHAND_DIVE, 0.0f, 3.0f},    // z = 0 counts as the +z half
    };
    TP& p = P(0);
    p.state = 0;   // no bounds
    for (const Case& c : cases) {
        p.x = 0.0f, p.z = c.z, p.xvel = p.zvel = 0.0f;
        Pose(p, *c.seq, 10.0f);
        p.UpdateMovement();
        EXPECT_FLOAT_EQ(p.xvel, c.push) << "z " << c.z;
    }
    p.xvel = 0.0f;
    Pose(p, TP::CANIM_BACKHAND_DIVE, 22.0f);   // from frame 22 on the dive no longer pushes
    p.UpdateMovement();
    EXPECT_EQ(p.xvel, 0.0f);
}

TEST_F(PlayerMovementTest, BoundsByMatchState) {
    struct Case {
        int matchstate, state, facing;
        float z, endz;
    };
    const Case cases[] = {
        {M::INPLAY, 1, 1, -150.0f, -200.0f},   // held short of the net
        {M::INPLAY, 1, 2, 150.0f, 200.0f},
        {M::INPLAY, 0, 1, -150.0f, -150.0f},   // NOT READY: no bounds
        {M::INPLAY, 1, 1, -2100.0f, -1989.0f}, // 800 behind the baseline at most
        {M::INPLAY, 1, 2, 740.0f, 740.0f},     // in a rally the receiver may stand anywhere on its half
        {M::SERVICE, 1, 2, 740.0f, 940.0f},    // receiving: 300 behind the service line
        {M::SERVICE, 1, 1, -740.0f, -940.0f},
        {M::OVER, 1, 1, -150.0f, -150.0f},     // no bounds once the match is over
    };
    TP& receiver = P(1);
    M::server = 0;
    for (const Case& c : cases) {
        M::state = c.matchstate;
        receiver.state = c.state;
        receiver.facing = c.facing;
        receiver.x = 0.0f, receiver.z = c.z, receiver.xvel = receiver.zvel = 0.0f;
        Pose(receiver, TP::CANIM_ALERT, 0.0f);
        receiver.UpdateMovement();
        EXPECT_FLOAT_EQ(receiver.z, c.endz) << "state " << c.matchstate << " z " << c.z;
    }
}

TEST_F(PlayerMovementTest, ServerHeldAtItsPlace) {
    M::state = M::SERVICE;
    M::server = 0;
    TP& s = P(0);
    s.facing = 1;
    s.z = -1100.0f, s.x = -300.0f;
    Pose(s, TP::CANIM_SERVE_BOUNCE, 0.0f);
    M::serveside = 1;
    s.x = 0.0f;
    s.UpdateMovement();
    EXPECT_FLOAT_EQ(s.z, -(M::gBaseLine1 + 40.0f));
    EXPECT_FLOAT_EQ(s.oldz, s.z);   // drawn without sliding
    EXPECT_FLOAT_EQ(s.x, -50.0f);   // side 1 keeps the server left of -50
    M::serveside = 2;
    s.x = -300.0f;
    s.UpdateMovement();
    EXPECT_FLOAT_EQ(s.x, 50.0f);
}

TEST_F(PlayerMovementTest, TurnsThirtyPercentOfTheWay) {
    TP& p = P(1);   // on the +z half: the hitting direction is 0
    p.direction = 350.0f;
    Pose(p, TP::CANIM_ALERT, 0.0f);
    p.UpdateMovement();
    EXPECT_NEAR(p.direction, 353.0f, 1e-3);
    p.z = 0.0f;   // exactly 0 faces 0
    EXPECT_FLOAT_EQ(p.GetHittingDirection(), 0.0f);
    EXPECT_FLOAT_EQ(P(0).GetHittingDirection(), 180.0f);
}

TEST_F(PlayerMovementTest, PadAngleFollowsTheCamera) {
    TP& p = P(1);
    p.controller = 1;
    p.facing = 2;
    Stick(p, 1.0f, 0.0f);   // angle 0
    struct Case {
        float camyaw, angle;
    };
    for (const Case& c : {Case{0, 0}, Case{45, -45}, Case{90, -90}, Case{135, -135}, Case{180, 180},
                          Case{60, 0}, Case{999, 180}}) {
        M::camyaw = c.camyaw;
        EXPECT_FLOAT_EQ(p.GetPadAngle(0), c.angle) << "camyaw " << c.camyaw;
    }
    EXPECT_FLOAT_EQ(p.GetPadAngle(1), 0.0f);   // a raw read is never turned
    p.facing = 1;
    EXPECT_FLOAT_EQ(p.GetPadAngle(0), 0.0f);   // 999 behind a facing-1 player counts as 0
    M::camyaw = 90;
    TScreenMessage::Create(0, 0, "notice", 1000, 1.0f, 255, 255, 255);
    EXPECT_FLOAT_EQ(p.GetPadAngle(0), 0.0f);   // while a notice shows: uncorrected
    TScreenMessage::ClearAll();
    p.controller = 0;
    EXPECT_FLOAT_EQ(p.GetPadAngle(0), 0.0f);   // the computer's stick is in court terms
    M::camyaw = 0;
}

TEST_F(PlayerMovementTest, OpponentAndDistanceToBall) {
    EXPECT_EQ(P(0).GetOpponent(), M::player[1]);
    EXPECT_EQ(P(1).GetOpponent(), M::player[0]);
    EXPECT_EQ(P(0).GetDistanceToBall(), 0.0f);
    Ball(30.0f, 50.0f, -960.0f, 0.0f, 0.0f, 0);
    EXPECT_FLOAT_EQ(P(0).GetDistanceToBall(), 50.0f);
    M::noofplayers = 1;
    EXPECT_EQ(P(0).GetOpponent(), nullptr);
    M::noofplayers = 2;
}

}  // namespace
