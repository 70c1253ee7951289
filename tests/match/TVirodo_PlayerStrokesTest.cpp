#include "CourtTestFixture.h"
#include "shell/GameClock.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;
using M = TEngine_Match;

class PlayerStrokesTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        M::state = M::INPLAY;
        TP::gSwingWidth = 100;
        TP::gBallAnticipation = 10.0f;
    }
    // A ball coming at player 1 (z 1000, facing 2) that crosses its swing line at x = x0 + 100 * (p - 0.5) * 2
    // after q anticipated paths: it starts at z 1000 - 100 q and moves 10 toward +z a step.
    TBallPtr Incoming(float p, float q, float height = 50.0f, int state = TBall::INPLAY) {
        const float crossx = P(1).x - 100.0f + 200.0f * p;
        TBallPtr b = Ball(crossx, 0.0f, 1000.0f - 100.0f * q, 0.0f, 10.0f, P(0).id, state);
        b->predictedY = height;
        return b;
    }
};

TEST_F(PlayerStrokesTest, RallyButtonsReadTopSpinOverSliceOverLobOverNormal) {
    struct Case {
        std::vector<int> buttons;
        int shottype;
    };
    const Case cases[] = {
        {{1}, 1}, {{4}, 2}, {{3}, 4}, {{2}, 5}, {{1, 4}, 2}, {{4, 3}, 4}, {{1, 2, 3, 4}, 5},
    };
    for (const Case& c : cases) {
        TBall::ClearAll();
        TP& p = P(1);
        p.shottype = 0;
        Pose(p, TP::CANIM_ALERT, 0.0f);
        Incoming(0.25f, 0.8f);
        for (int b : c.buttons) Press(p, b);
        p.UpdateAnimation();
        EXPECT_EQ(p.shottype, c.shottype);
        EXPECT_EQ(p.ButtonHits(), 0);   // every press used up
    }
}

TEST_F(PlayerStrokesTest, StrokeByCrossingAndHeight) {
    ASSERT_FLOAT_EQ(TP::PlayerHeight(), 180.0f);
    TP::gVolleyHeight = 1.0f, TP::gSmashHeight = 2.0f;   // a volley above 180, a smash above 360
    struct Case {
        int facing;
        float p, q, height;
        int state;
        int* expected;
        int shottype;
    };
    const Case cases[] = {
        // facing 2: the forehand is toward -x (p < 0.5); p = 0.5 is a backhand for both ends
        {2, 0.25f, 1.1f, 0.0f, TBall::INPLAY, &TP::CANIM_FOREHAND_FULL, 1},
        {2, 0.75f, 1.1f, 0.0f, TBall::INPLAY, &TP::CANIM_BACKHAND_FULL, 1},
        {2, 0.5f, 0.5f, 0.0f, TBall::INPLAY, &TP::CANIM_BACKHAND_SHORT, 1},
        {2, 0.25f, 1.0f, 0.0f, TBall::INPLAY, &TP::CANIM_FOREHAND_SHORT, 1},   // q exactly 1: short
        {2, 0.25f, 0.5f, 200.0f, TBall::INPLAY, &TP::CANIM_FOREHAND_VOLLEY, 1},
        {2, 0.25f, 0.5f, 400.0f, TBall::INPLAY, &TP::CANIM_SMASH, 6},
        {2, 2.0f, 0.5f, 400.0f, TBall::INPLAY, &TP::CANIM_BACKHAND_DIVE, 6},     // the dive wins over the smash
        {2, -1.0f, 0.5f, 0.0f, TBall::INPLAY, &TP::CANIM_FOREHAND_DIVE, 1},
        {2, -1.0f, 0.5f, 0.0f, TBall::SERVED, &TP::CANIM_FOREHAND_SHORT, 1},   // a serve never makes a dive
        {2, 1.75f, 0.5f, 0.0f, TBall::INPLAY, &TP::CANIM_BACKHAND_SHORT, 1},   // p exactly 1.75: no dive
        {2, 2.0f, 0.4f, 0.0f, TBall::INPLAY, &TP::CANIM_BACKHAND_SHORT, 1},    // q exactly 0.4: no dive
    };
    for (const Case& c : cases) {
        TBall::ClearAll();
        TP& p = P(1);
        p.facing = c.facing;
        p.shottype = 0;
        Pose(p, TP::CANIM_ALERT, 0.0f);
        TBallPtr b = Incoming(c.p, c.q, c.height, c.state);
        b->predictedY = c.height;
        Press(p, 1);
        p.UpdateAnimation();
        EXPECT_EQ(p.mesh->AnimSeq(), *c.expected) << "p " << c.p << " q " << c.q << " height " << c.height;
        EXPECT_EQ(p.shottype, c.shottype) << "p " << c.p << " q " << c.q;
    }
}

TEST_F(PlayerStrokesTest, EarlyPressRunsToTheBallAndWaitsForTheWindow) {
    TP& p = P(1);
    Pose(p, TP::CANIM_ALERT, 0.0f);
    TBallPtr b = Incoming(0.25f, 1.25f);   // q exactly 1.25: the window is closed
    b->peakx1 = 40.0f, b->peakz1 = 900.0f, b->peaky1 = 0.0f;
    b->peakx2 = 400.0f, b->peakz2 = 400.0f;
    Press(p, 2);
    p.UpdateAnimation();
    EXPECT_EQ(p.chasing, 1);
    EXPECT_EQ(p.shottype, 0);
    EXPECT_EQ(Hits(p, 2), 1);   // still pending
    EXPECT_NE(p.qorpad->GetStick(0)->gX, 0.0f);
    b->z += 50.0f;   // now 0.75 paths away
    p.UpdateAnimation();
    EXPECT_EQ(p.chasing, 0);
    EXPECT_EQ(p.shottype, 5);
}

TEST_F(PlayerStrokesTest, BallAtRestOpensTheWindowForAShortStroke) {
    // The serve-bounce ball in the server's hand does not move along z: p = q = 0.
    M::state = M::SERVICE;
    M::server = 0;
    Ball(P(0).x, 0.0f, P(0).z, 0.0f, 0.0f, 0, TBall::SERVEBOUNCE);
    for (int k = 0; k < 2; ++k) {
        TP& p = P(1);
        p.facing = k + 1;
        p.shottype = 0;
        Pose(p, TP::CANIM_SERVE_RECEIVE, 0.0f);
        Press(p, 1);
        p.UpdateAnimation();
        EXPECT_EQ(p.mesh->AnimSeq(), k == 0 ? TP::CANIM_BACKHAND_SHORT : TP::CANIM_FOREHAND_SHORT);
    }
}

TEST_F(PlayerStrokesTest, LocomotionAndStanceByReadiness) {
    struct Case {
        int state, matchstate;
        bool serving;
        float speed;
        int* expected;   // null: the sequence stays
    };
    TP::gRunSpeed = 10.0f;
    const Case cases[] = {
        {0, M::INPLAY, false, 3.5f, &TP::CANIM_WALK},     // exactly 0.35 of the run speed walks
        {0, M::INPLAY, false, 10.0f, &TP::CANIM_RUN},     // exactly the run speed runs
        {0, M::INPLAY, false, 3.4f, nullptr},            // slower: no change
        {1, M::INPLAY, false, 10.0f, &TP::CANIM_RUN},
        {1, M::INPLAY, false, 9.9f, &TP::CANIM_ALERT},
        {1, M::SERVICE, false, 5.0f, &TP::CANIM_SERVE_RECEIVE},
        {1, M::PREMATCH, true, 15.0f, &TP::CANIM_ALERT},  // a ready server stands whatever its speed
    };
    for (const Case& c : cases) {
        TP& p = P(1);
        M::state = c.matchstate;
        M::server = c.serving ? 1 : 0;
        p.state = c.state;
        p.xvel = c.speed, p.zvel = 0.0f;
        p.energy = 80.0f;
        Pose(p, TP::CANIM_FOREHAND_SHORT, 80.0f, 0);   // an ended stroke: free
        p.shottype = 4;
        p.UpdateAnimation();
        EXPECT_EQ(p.shottype, 0);
        EXPECT_EQ(p.mesh->AnimSeq(), c.expected ? *c.expected : TP::CANIM_FOREHAND_SHORT)
            << "state " << c.state << " speed " << c.speed;
        EXPECT_EQ(p.energy < 80.0f, c.state == 1 && c.expected == &TP::CANIM_RUN) << "speed " << c.speed;
    }
}

TEST_F(PlayerStrokesTest, BusySequenceIsKeptAndOnePressGivesOneStroke) {
    TP& p = P(1);
    Pose(p, TP::CANIM_FOREHAND_FULL, 30.0f);
    p.shottype = 1;
    Incoming(0.25f, 0.5f);
    Press(p, 2);
    p.UpdateAnimation();
    EXPECT_EQ(p.mesh->AnimSeq(), TP::CANIM_FOREHAND_FULL);
    EXPECT_EQ(p.mesh->AnimTime(), 30.0f);   // not restarted
    EXPECT_EQ(Hits(p, 2), 1);               // the press waits for the strike to clear it
    EXPECT_EQ(p.PlayerHitting(), 1);
    Pose(p, TP::CANIM_FOREHAND_FULL, 80.0f, 0);
    EXPECT_EQ(p.PlayerHitting(), 0);        // ended, though the sequence is still named
    EXPECT_EQ(p.GetStringAnim(), "FOREHAND_FULL");
}

TEST_F(PlayerStrokesTest, TestsOfTheAvatar) {
    TP& p = P(0);
    struct Case {
        int* seq;
        int hitting, diving, volleying;
    };
    const Case cases[] = {
        {&TP::CANIM_BACKHAND_DIVE, 1, 1, 0}, {&TP::CANIM_FOREHAND_DIVE, 1, 1, 0},
        {&TP::CANIM_BACKHAND_VOLLEY, 1, 0, 1}, {&TP::CANIM_FOREHAND_VOLLEY, 1, 0, 1},
        {&TP::CANIM_SMASH, 1, 0, 0}, {&TP::CANIM_SERVE, 1, 0, 0}, {&TP::CANIM_BACKHAND_FULL, 1, 0, 0},
        {&TP::CANIM_SERVE_BOUNCE, 0, 0, 0}, {&TP::CANIM_SERVE_RECEIVE, 0, 0, 0}, {&TP::CANIM_RUN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Pose(p, *c.seq, 5.0f);
        EXPECT_EQ(p.PlayerHitting(), c.hitting) << *c.seq;
        EXPECT_EQ(p.PlayerDiving(), c.diving) << *c.seq;
        EXPECT_EQ(p.PlayerVolleying(), c.volleying) << *c.seq;
    }
    p.state = 1;
    EXPECT_EQ(p.GetStringState(), "READY");
    p.state = 0;
    EXPECT_EQ(p.GetStringState(), "NOT READY");
    p.state = 7;
    EXPECT_EQ(p.GetStringState(), "");
    Press(p, 1), Press(p, 3);
    p.qorpad->GetButton(0)->gHits = 2;
    EXPECT_EQ(p.ButtonHits(), 2);
    p.ClearHits();
    EXPECT_EQ(p.ButtonHits(), 0);
    EXPECT_EQ(p.qorpad->GetButton(0)->gHits, 2);   // the pause button is left alone
}

TEST_F(PlayerStrokesTest, ServeTypeAndPowerFromTheToss) {
    M::state = M::SERVICE;
    M::server = 0;
    TP& s = P(0);
    // Serve type: button 3 over 2 over the flat 1 and 4.
    struct TypeCase {
        std::vector<int> buttons;
        int servetype;
    };
    for (const TypeCase& c : {TypeCase{{4}, 1}, TypeCase{{2}, 2}, TypeCase{{3}, 3}, TypeCase{{2, 3}, 3},
                              TypeCase{{1, 2}, 2}, TypeCase{{4, 1}, 1}}) {
        TBall::ClearAll();
        Ball(s.x, 0.0f, s.z, 0.0f, 0.0f, 0, TBall::SERVEBOUNCE);
        TBall::servetype = 0;
        Pose(s, TP::CANIM_SERVE_BOUNCE, 10.0f);
        for (int b : c.buttons) Press(s, b);
        s.UpdateAnimation();
        EXPECT_EQ(TBall::servetype, c.servetype);
        EXPECT_EQ(s.mesh->AnimSeq(), TP::CANIM_SERVE);   // the toss has begun
        EXPECT_EQ(s.ButtonHits(), 0);
    }
    // Power from the toss frame t: t * t / 10, folded back past 156.8.
    struct PowerCase {
        float frame, power;
    };
    for (const PowerCase& c : {PowerCase{0.0f, 0.0f}, PowerCase{20.0f, 40.0f}, PowerCase{39.6f, 156.816f},
                               PowerCase{50.0f, 63.6f}, PowerCase{56.0f, 0.0f}}) {
        TBall::ClearAll();
        TBallPtr toss = Ball(s.x, 0.0f, s.z, 0.0f, 0.0f, 0, TBall::TOSS);
        toss->mesh = MakeAvatar();
        toss->mesh->anim_seq = 1, toss->mesh->anim_mode = 3;
        toss->mesh->anim_time = 100.0f + c.frame;
        TBall::servepower = 0.0f;
        Pose(s, TP::CANIM_SERVE, c.frame);
        Press(s, 1);
        s.UpdateAnimation();
        const float expected = c.power > 156.8f ? 2.0f * 156.8f - c.power : c.power;
        EXPECT_NEAR(TBall::servepower, expected, 0.05) << "frame " << c.frame;
        EXPECT_EQ(s.ButtonHits(), 0);
    }
    // Once set the power stays; later presses wait.
    TBall::servepower = 80.0f;
    Press(s, 2);
    s.UpdateAnimation();
    EXPECT_EQ(TBall::servepower, 80.0f);
    EXPECT_EQ(Hits(s, 2), 1);
}

TEST_F(PlayerStrokesTest, ServeDrillTossTakesABallAndNoneWithoutBalls) {
    M::state = M::SERVICE;
    M::server = 0;
    M::trainingtype = 1;
    TP& s = P(0);
    for (int balls : {2, 0}) {
        TBall::ClearAll();
        Ball(s.x, 0.0f, s.z, 0.0f, 0.0f, 0, TBall::SERVEBOUNCE);
        M::trainingballs = balls;
        Pose(s, TP::CANIM_SERVE_BOUNCE, 10.0f);
        Press(s, 2);
        s.UpdateAnimation();
        EXPECT_EQ(s.ButtonHits(), 0);   // used up either way
        EXPECT_EQ(s.mesh->AnimSeq(), balls ? TP::CANIM_SERVE : TP::CANIM_SERVE_BOUNCE);
        EXPECT_EQ(M::trainingballs, balls ? balls - 1 : 0);
    }
    M::trainingtype = 0;
}

TEST_F(PlayerStrokesTest, WaitingServerBouncesAgainAfterFourSeconds) {
    M::state = M::SERVICE;
    M::server = 0;
    TP& s = P(0);
    Ball(s.x, 0.0f, s.z, 0.0f, 0.0f, 0, TBall::SERVEBOUNCE);
    s.lastballbounce = 1000;
    Pose(s, TP::CANIM_SERVE_BOUNCE, 80.0f, 0);   // the bounce has ended
    gGameTime = 5000;                           // exactly 4000 later: not yet
    s.UpdateAnimation();
    EXPECT_EQ(s.lastballbounce, 1000);
    gGameTime = 5001;
    s.UpdateAnimation();
    EXPECT_EQ(s.lastballbounce, 5001);
    EXPECT_EQ(s.mesh->Animating(), 1);
    gGameTime = 0;
}

}  // namespace
