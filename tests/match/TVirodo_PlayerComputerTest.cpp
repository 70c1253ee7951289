#include <cmath>
#include <string>

#include "CourtTestFixture.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;
using M = TEngine_Match;

class PlayerComputerTest : public CourtTest {};

TEST_F(PlayerComputerTest, RunningInputTowardTheDestination) {
    TP& p = P(0);
    struct Case {
        float dx, dz;   // destination minus position
        float gx, gy;
    };
    const Case cases[] = {
        {50.0f, 0.0f, 0.0f, 0.0f},              // within the 50 dead band
        {-50.01f, 0.0f, -50.01f / 250.0f, 0.0f},
        {0.0f, -125.0f, 0.0f, 0.5f},            // toward -z pushes +y, scaled by 125 / 250
        {0.0f, 250.0f, 0.0f, -1.0f},            // exactly 250: not scaled
        {300.0f, 300.0f, 1.0f, -1.0f},          // beyond 250 on a diagonal
    };
    for (const Case& c : cases) {
        Stick(p, 0.0f, 0.0f);
        p.desx = p.x + c.dx, p.desz = p.z + c.dz;
        p.GetRunningInputCPU();
        EXPECT_NEAR(p.qorpad->GetStick(0)->gX, c.gx, 1e-4) << c.dx << ", " << c.dz;
        EXPECT_NEAR(p.qorpad->GetStick(0)->gY, c.gy, 1e-4) << c.dx << ", " << c.dz;
    }
}

TEST_F(PlayerComputerTest, ReadyWithinOneFiftyOfItsPlace) {
    M::state = M::INPLAY;
    // No ball: the place is the recovery point (0, -440) for facing 1 and (0, 440) for facing 2.
    struct Case {
        int facing;
        float offset;
        int ready;
    };
    for (const Case& c : {Case{1, 150.0f, 0}, Case{1, 149.9f, 1}, Case{2, 149.9f, 1}, Case{2, 150.0f, 0}}) {
        TP& p = P(0);
        p.facing = c.facing;
        p.state = 0;
        p.x = c.offset;
        p.z = c.facing == 1 ? -440.0f : 440.0f;
        p.UpdateJoypadInputCPU();
        EXPECT_EQ(p.state, c.ready) << "facing " << c.facing << " offset " << c.offset;
    }
}

TEST_F(PlayerComputerTest, HumanArrivingLosesItsPresses) {
    M::state = M::INPLAY;
    TP& p = P(0);
    p.controller = 1;
    p.state = 0;
    p.x = 0.0f, p.z = M::gServiceLine2 + 200.0f;
    Press(p, 1);
    p.UpdateJoypadInputCPU();   // recovery: the presses are cleared there too
    Press(p, 2);
    p.qorpad->GetButton(0)->gHits = 1;
    p.UpdateJoypadInputCPU();
    EXPECT_EQ(p.state, 1);
    EXPECT_EQ(p.qorpad->GetButton(0)->gHits, 0);   // flushed, pause button included
}

TEST_F(PlayerComputerTest, RecoveryDepth) {
    M::state = M::INPLAY;
    TP& p = P(0);
    struct Case {
        int facing, drill;
        float z, desz;
    };
    const Case cases[] = {
        {1, 0, -640.0f - 450.0f, -440.0f},           // exactly 450 behind the service line: in to the net
        {1, 0, -640.0f - 450.5f, -1189.0f},          // a hair deeper: back to the baseline
        {2, 0, 640.0f + 450.0f, 440.0f},
        {2, 0, 1100.0f, 1189.0f},
        {1, 1, -1100.0f, -440.0f},                   // the serve drill always recovers to the net
    };
    for (const Case& c : cases) {
        p.facing = c.facing;
        p.z = c.z;
        M::trainingtype = c.drill;
        Press(p, 3);
        p.UpdateJoypadInputCPU();
        EXPECT_FLOAT_EQ(p.desx, 0.0f);
        EXPECT_FLOAT_EQ(p.desz, c.desz) << "z " << c.z;
        EXPECT_EQ(p.ButtonHits(), 0);
    }
    M::trainingtype = 0;
}

TEST_F(PlayerComputerTest, ServiceAndMatchOverPositions) {
    M::state = M::SERVICE;
    M::server = 0;
    M::serveside = 1;
    TP& server = P(0);
    TP& receiver = P(1);
    float px = 0.0f, pz = 0.0f;
    server.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(px, -300.0f);
    EXPECT_FLOAT_EQ(pz, -(1189.0f + 40.0f));
    Pose(server, TP::CANIM_ALERT, 0.0f);
    receiver.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(px, 411.0f);
    EXPECT_FLOAT_EQ(pz, 1189.0f);
    Pose(server, TP::CANIM_SERVE_BOUNCE, 0.0f);
    server.x = -250.0f;
    receiver.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(px, 580.0f);   // 330 beyond the server's distance from the centre
    M::serveside = 2;
    receiver.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(px, -580.0f);
}

TEST_F(PlayerComputerTest, ChangingEndsLanes) {
    M::state = M::SERVICE;
    M::server = 0;
    M::serveside = 1;
    TP& p = P(1);   // facing 2: its place is on the +z half
    p.z = -500.0f, p.x = 0.0f;
    float px = 0.0f, pz = 0.0f;
    p.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(px, 411.0f + 250.0f);
    EXPECT_FLOAT_EQ(pz, -150.0f);
    p.x = 511.0f;   // clear of the side line
    p.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(pz, 1189.0f);
    TP& q = P(0);    // facing 1, the server, standing on the +z half
    q.z = 500.0f, q.x = 0.0f;
    q.GetServicePosition(px, pz);
    EXPECT_FLOAT_EQ(px, 411.0f + 350.0f);
    EXPECT_FLOAT_EQ(pz, 150.0f);
    M::state = M::OVER;
    q.GetMatchOverPosition(px, pz);
    EXPECT_FLOAT_EQ(px, 0.0f);
    EXPECT_FLOAT_EQ(pz, 70.0f);
    q.z = -3.0f;
    q.GetMatchOverPosition(px, pz);
    EXPECT_FLOAT_EQ(pz, -70.0f);
    q.state = 0;
    q.desx = 0.0f, q.desz = -70.0f, q.x = 0.0f, q.z = -70.0f;
    q.UpdateJoypadInputCPU();
    EXPECT_EQ(q.state, 0);   // nobody is made READY after the match
}

// While the computer walks the human's player to his place, a direction the human still holds (put in the
// stick by each step's poll) must not push him: he reaches his place and is READY, whichever keys are held.
TEST_F(PlayerComputerTest, HumanWalkedToHisPlaceWhateverHeHolds) {
    M::state = M::SERVICE;
    M::server = 0;
    M::serveside = 1;
    const float held[][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}, {1.0f, 1.0f}};
    for (const auto& h : held) {
        SCOPED_TRACE(std::to_string(h[0]) + ", " + std::to_string(h[1]));
        TP& p = P(1);   // the receiver, facing 2, far behind his baseline and wide
        p.controller = 1;
        p.state = 0;
        p.x = -900.0f, p.z = 2200.0f, p.xvel = p.zvel = 0.0f;
        int steps = 0;
        for (; steps < 3000 && p.state == 0; ++steps) {
            Stick(p, h[0], h[1]);
            p.UpdateInput();
            p.UpdateMovement();
        }
        EXPECT_EQ(p.state, 1) << "at (" << p.x << ", " << p.z << ") for (" << p.desx << ", " << p.desz << ")";
        EXPECT_LT(std::hypot(p.x - p.desx, p.z - p.desz), 150.0f);
    }
}

// Once the match is over both players walk to the net on their own, the human's too, whatever he holds and
// though everyone stands READY with no notice up: the walk-off that ends the match needs them both there.
TEST_F(PlayerComputerTest, HumanWalksToTheNetOnceTheMatchIsOver) {
    M::state = M::OVER;
    // The stick held, and the camera's yaw, which turns a steering human's stick.
    const float held[][3] = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 90.0f}, {1.0f, 0.0f, 180.0f}, {-1.0f, -1.0f, 999.0f}};
    for (const auto& h : held) {
        SCOPED_TRACE(std::to_string(h[0]) + ", " + std::to_string(h[1]) + " yaw " + std::to_string(h[2]));
        M::camyaw = h[2];
        TP& human = P(1);
        TP& computer = P(0);
        human.controller = 1;
        human.state = computer.state = 1;
        human.x = -300.0f, human.z = 1100.0f, computer.x = 200.0f, computer.z = -1000.0f;
        human.xvel = human.zvel = computer.xvel = computer.zvel = 0.0f;
        ASSERT_EQ(M::CheckPlayersReady(), 1);
        int steps = 0;
        for (; steps < 3000 && std::hypot(human.x - computer.x, human.z - computer.z) >= 600.0f; ++steps) {
            Stick(human, h[0], h[1]);
            Stick(computer, 0.0f, 0.0f);
            for (TP* p : {&computer, &human}) {
                p->UpdateInput();
                p->UpdateMovement();
            }
        }
        EXPECT_LT(std::hypot(human.x - computer.x, human.z - computer.z), 600.0f)
            << "human at (" << human.x << ", " << human.z << ") after " << steps << " steps";
        EXPECT_GT(human.z, 0.0f);   // on his own side of the net
    }
    M::camyaw = 0.0f;
}

TEST_F(PlayerComputerTest, HittingPosition) {
    TP& p = P(0);
    p.x = 0.0f, p.z = -1000.0f;
    TP::gVolleyHeight = 1.0f;   // limit: 2 * 1 * 180 = 360
    TBallPtr b = Ball(100.0f, 100.0f, 0.0f, 0.0f, -10.0f, P(1).id);
    b->peakx1 = 50.0f, b->peaky1 = 300.0f, b->peakz1 = -900.0f;
    b->peakx2 = 200.0f, b->peaky2 = 100.0f, b->peakz2 = -1100.0f;
    b->predictedY = 100.0f;
    b->curl = -0.5f;   // a negative curl counts as none: offset 100
    p.GetHittingPositionCPU(nullptr);
    EXPECT_FLOAT_EQ(p.desx, 50.0f - 100.0f);   // apex 1 is nearer and low enough; beside its line
    EXPECT_FLOAT_EQ(p.desz, -900.0f);
    b->peaky1 = 400.0f;
    p.GetHittingPositionCPU(b.get());
    EXPECT_FLOAT_EQ(p.desx, 200.0f - 100.0f);
    b->peaky2 = 400.0f;
    b->smashx = -30.0f, b->smashz = -800.0f;
    b->predictedY = 500.0f;   // no sideways offset
    p.GetHittingPositionCPU(b.get());
    EXPECT_FLOAT_EQ(p.desx, -30.0f);
    b->peakx1 = b->peakz1 = b->peaky1 = b->peakx2 = b->peakz2 = b->peaky2 = 0.0f;
    b->smashx = b->smashz = 0.0f;
    p.GetHittingPositionCPU(b.get());   // nothing usable: the ball's own place
    EXPECT_FLOAT_EQ(p.desx, 100.0f);
    EXPECT_FLOAT_EQ(p.desz, 0.0f);
    // With desx exactly at x and the ball low, the offset is added; curl 0.12 of a fast ball gives 50.
    b->peakx1 = 0.0f, b->peakz1 = -990.0f, b->peaky1 = 10.0f;
    b->peakx2 = 0.0f, b->peakz2 = 1.0f, b->peaky2 = 10.0f;
    b->predictedY = 10.0f;
    b->curl = 0.12f;
    b->hitspeed = 1.5f;
    p.GetHittingPositionCPU(b.get());
    EXPECT_FLOAT_EQ(p.desx, 50.0f);
}

TEST_F(PlayerComputerTest, ShotChecks) {
    TP& p = P(0);
    TP& o = P(1);
    o.z = 640.0f;   // exactly on the service line: no lob
    EXPECT_EQ(p.CheckLobCPU(), 0);
    o.z = 639.0f;
    EXPECT_EQ(p.CheckLobCPU(), 1);
    M::noofplayers = 1;
    EXPECT_EQ(p.CheckLobCPU(), 0);
    M::noofplayers = 2;
    // Shares over many draws: top spin 1/3, slice 1/6 from inside, 7/12 from wide.
    int top = 0, slice = 0, wide = 0;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        top += p.CheckTopSpinCPU();
        p.x = 411.0f;   // exactly on the side line: not wide
        slice += p.CheckSliceCPU();
        p.x = 500.0f;
        wide += p.CheckSliceCPU();
    }
    EXPECT_NEAR(top / double(n), 1.0 / 3.0, 0.03);
    EXPECT_NEAR(slice / double(n), 1.0 / 6.0, 0.03);
    EXPECT_NEAR(wide / double(n), 7.0 / 12.0, 0.03);
}

TEST_F(PlayerComputerTest, ChaseDecidesTheShot) {
    M::state = M::INPLAY;
    TP& p = P(0);
    TP& o = P(1);
    TBall::gBallSize = 10.0f;
    // A ball predicted in, crossing the computer's wide swing line (3 x 80 each side) this step.
    auto ball = [&](float bouncex) {
        TBall::ClearAll();
        TBallPtr b = Ball(0.0f, 50.0f, -990.0f, 0.0f, -5.0f, o.id);
        b->firstbouncex = bouncex, b->firstbouncez = -900.0f;
        return b;
    };
    ball(0.0f);
    Pose(o, TP::CANIM_FOREHAND_DIVE, 50.0f, 0);   // a finished dive still counts
    p.UpdateJoypadInputCPU();
    EXPECT_EQ(Hits(p, 1), 1);
    EXPECT_EQ(p.qorpad->GetStick(0)->gX, 0.0f);   // a pending press leaves the stick alone
    p.ClearHits();
    Pose(o, TP::CANIM_ALERT, 0.0f);
    o.z = 0.0f;   // at the net: always a lob
    ball(0.0f);
    p.UpdateJoypadInputCPU();
    EXPECT_EQ(Hits(p, 4), 1);
    p.ClearHits();
    ball(1000.0f);   // predicted out: left alone
    p.UpdateJoypadInputCPU();
    EXPECT_EQ(p.ButtonHits(), 0);
}

TEST_F(PlayerComputerTest, ComputerServes) {
    M::state = M::SERVICE;
    M::server = 0;
    TP& s = P(0);
    P(1).state = 1;
    // Serve type by the draw, and the power goal by difficulty, whenever the bounce has ended.
    int buttons[5] = {};
    for (int d = 1; d <= 3; ++d) {
        SetDifficulty(d);
        for (int i = 0; i < 400; ++i) {
            Pose(s, TP::CANIM_SERVE_BOUNCE, 80.0f, 0);
            s.ClearHits();
            M::servenum = 0;
            s.UpdateJoypadInputCPU();
            for (int b = 1; b <= 4; ++b) buttons[b] += Hits(s, b);
            const float lo[] = {0.5f, 0.7f, 0.8f}, hi[] = {1.4f, 1.2f, 1.1f};
            EXPECT_GE(s.cpuservepower, lo[d - 1]);
            EXPECT_LT(s.cpuservepower, hi[d - 1]);
        }
    }
    EXPECT_EQ(buttons[4], 0);
    EXPECT_NEAR(buttons[1] / 1200.0, 0.5, 0.06);
    EXPECT_NEAR(buttons[2] / 1200.0, 0.25, 0.05);
    EXPECT_NEAR(buttons[3] / 1200.0, 0.25, 0.05);
    // The power press: when toss time x serve time / 10 reaches the goal's share of the maximum.
    TBall::ClearAll();
    TBallPtr toss = Ball(s.x, 0.0f, s.z, 0.0f, 0.0f, 0, TBall::TOSS);
    toss->mesh = MakeAvatar();
    toss->mesh->anim_seq = 1, toss->mesh->anim_mode = 3;
    s.cpuservepower = 0.5f;
    for (float t : {27.0f, 28.0f}) {   // 27 * 27 / 10 / 156.8 = 0.465, 28: 0.5
        s.ClearHits();
        toss->mesh->anim_time = 100.0f + t;
        Pose(s, TP::CANIM_SERVE, t);
        s.UpdateJoypadInputCPU();
        EXPECT_EQ(Hits(s, 1), t == 28.0f ? 1 : 0);
    }
    // A human server gets no presses; nor does anyone while a player is not ready.
    s.ClearHits();
    s.controller = 1;
    Pose(s, TP::CANIM_SERVE_BOUNCE, 80.0f, 0);
    s.UpdateJoypadInputCPU();
    EXPECT_EQ(s.ButtonHits(), 0);
    s.controller = 0;
    P(1).state = 0;
    s.UpdateJoypadInputCPU();
    EXPECT_EQ(s.ButtonHits(), 0);
}

TEST_F(PlayerComputerTest, TargetsWithoutErrorStayInside) {
    TP& p = P(0);
    p.facing = 1;
    TP::gComMaxError = 0;
    SetDifficulty(3);
    M::serveside = 1;
    for (int i = 0; i < 500; ++i) {
        TBall::ClearAll();
        p.GetRandomTargetPosition_Shot(0);
        EXPECT_GE(p.targetx, -411.0f);
        EXPECT_LE(p.targetx, 411.0f);
        EXPECT_GE(p.targetz, 500.0f * 0.6f);
        EXPECT_LE(p.targetz, 1189.0f);
        p.GetRandomTargetPosition_Serve();
        EXPECT_GE(p.targetx, 0.0f);
        EXPECT_LE(p.targetx, 411.0f);
        EXPECT_GE(p.targetz, 500.0f);
        EXPECT_LE(p.targetz, 640.0f);
    }
}

TEST_F(PlayerComputerTest, DifficultyPullsInCourtTargets) {
    TP& p = P(1);   // facing 2: targets on the -z half
    TP::gComMaxError = 0;
    SetDifficulty(1);
    // Draws are reproducible: take the raw draw with the same seed, then compare.
    SeedRnd(77);
    const int rawx = Rand(-411, 411);
    const int rawz = Rand(500, 1189);
    SeedRnd(77);
    p.shottype = 1;
    p.GetRandomTargetPosition_Shot(0);
    const bool inside = std::abs(rawx) < 411 && rawz < 1189;
    EXPECT_FLOAT_EQ(p.targetx, inside ? rawx * 0.65f : float(rawx));
    EXPECT_FLOAT_EQ(p.targetz, inside ? -rawz * 0.9f : -float(rawz));
    // On hard, a player inside its service line shortens a deep in-court target to 0.6.
    SetDifficulty(3);
    p.z = 300.0f;
    SeedRnd(78);
    const int rx = Rand(-411, 411);
    const int rz = Rand(500, 1189);
    SeedRnd(78);
    p.GetRandomTargetPosition_Shot(0);
    const bool deep = std::abs(rx) < 411 && rz < 1189 && rz > 640;
    EXPECT_FLOAT_EQ(p.targetz, deep ? -rz * 0.6f : -float(rz));
    // Slice and top spin narrow the target first: x 0.85 on hard.
    p.shottype = 4;
    SeedRnd(79);
    const int sx = Rand(-411, 411);
    SeedRnd(79);
    p.GetRandomTargetPosition_Shot(0);
    EXPECT_FLOAT_EQ(p.targetx, sx * 0.85f);
}

TEST_F(PlayerComputerTest, TargetKindByPhase) {
    TP& p = P(0);
    TP::gComMaxError = 0;
    M::serveside = 2;
    TBallPtr b = Ball(0.0f, 0.0f, 1000.0f, 0.0f, 0.0f, P(1).id, TBall::TOSS);
    for (int i = 0; i < 50; ++i) {
        p.UpdateTargetCPU();   // the opponent's toss: a serve target in the -x box
        EXPECT_LE(p.targetx, 0.0f);
        EXPECT_LE(p.targetz, 640.0f);
    }
    // On hard with the opponent wider than the side line: always the half away from it.
    b->state = TBall::INPLAY;
    SetDifficulty(3);
    P(1).x = 500.0f;
    for (int i = 0; i < 50; ++i) {
        p.UpdateTargetCPU();
        EXPECT_LE(p.targetx, 0.0f);
    }
}

}  // namespace
