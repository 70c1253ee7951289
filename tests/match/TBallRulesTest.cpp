/*
 * Tests of TBall's rules: how CheckBounce scores a bounce against the box and court lines, lets,
 * aces, faults and second bounces; how CheckNet treats netted, cord and clear balls; where the out
 * notice goes; and which balls count as active or live. The fixture fixes the court lines and Ball
 * builds a ball as if slot 0 had struck it from negative z. Each table case starts a new match,
 * runs one check on one ball, then compares points, ball and match state, notices and statistics
 * before clearing the balls for the next case.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MatchTestFixture.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "services/Locale.h"

namespace {

using M = TEngine_Match;

class BallRulesTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        M::gBaseLine1 = 1200.0f;
        M::gBaseLine2 = -1200.0f;
        M::gServiceLine1 = 650.0f;
        M::gServiceLine2 = -650.0f;
        M::gSideLine2 = 400.0f;
        M::gSideLine1 = -400.0f;
        M::netheight = 90.0f;
        // The cases show the tolerance: the service line at 650 takes a bounce at 670 and faults
        // one at 671, and the side line at 400 takes 420 but not 421.
        TBall::gBallSize = 10.0f;   // line tolerance 20
        M::state = M::INPLAY;
    }

    // A ball struck by slot 0 (at negative z) that has flown over the net unless told otherwise.
    static TBallPtr Ball(int state, float x, float z) {
        // New puts the ball in TBall's list, which is what GetActiveBall and CountLiveBalls search
        // in the last test.
        auto ball = TBall::New();
        ball->state = state;
        // Old and current positions match, so the ball has not moved since its last step unless a
        // case sets oldz.
        ball->x = ball->oldx = x;
        ball->z = ball->oldz = z;
        ball->y = ball->oldy = TBall::gBallSize;
        // The slot 0 player is the hitter, so a fault or out ball gives slot 1 the point, as in
        // the {0, 1} rows.
        ball->lasthitby = M::player[0]->id;
        ball->hitcount = 1;
        ball->bouncecount = 1;
        ball->netcrossed = 1;
        return ball;
    }
};

// One row of the bounce table: the situation before CheckBounce and all that should follow it.
struct Bounce {
    const char* name;
    int ballState, servenum, serveside;
    float x, z;
    // These four replace the defaults that Ball sets for every case.
    int let, bouncecount, hitcount, netcrossed;
    // Expected: points of slots 0 and 1, ball state, servenum and match state after, the notice key (or
    // empty), and the statistics of slot 0 (first serves in, serve count, unforced errors, winners, aces).
    std::array<int, 2> expPoints;
    int expBallState, expServenum, expMatchState;
    std::string expNotice;
    std::array<int, 5> expStats;
};

// Worked rows: a first serve past the service line (671 against 650 + 20) is a fault, so servenum
// goes 0 to 1, play returns to SERVICE and "SECOND SERVE" shows. The same fault on servenum 1
// gives slot 1 the point and servenum goes back to 0. A let takes one off the serve count, so from
// a new match it reads -1. A second bounce with one hit is an ace: slot 0 scores, with a winner
// and an ace.
TEST_F(BallRulesTest, BouncesAtTheBoxAndCourtEdgesLetsAcesAndSecondBounces) {
    const int S = TBall::SERVED, I = TBall::INPLAY, D = TBall::DEAD;
    const std::vector<Bounce> cases = {
        {"serve into box 1", S, 0, 1, 100, 300, 0, 1, 1, 1, {0, 0}, I, 0, M::INPLAY, "", {1, 0, 0, 0, 0}},
        {"serve on the centre line's tolerance", S, 0, 1, -20, 300, 0, 1, 1, 1, {0, 0}, I, 0, M::INPLAY, "",
         {1, 0, 0, 0, 0}},
        {"serve just past the centre line", S, 0, 1, -21, 300, 0, 1, 1, 1, {0, 0}, D, 1, M::SERVICE,
         "SECOND SERVE", {0, 0, 0, 0, 0}},
        {"serve box 2 past the side line", S, 0, 2, -421, 300, 0, 1, 1, 1, {0, 0}, D, 1, M::SERVICE,
         "SECOND SERVE", {0, 0, 0, 0, 0}},
        {"serve on the service line's tolerance", S, 0, 2, -100, 670, 0, 1, 1, 1, {0, 0}, I, 0, M::INPLAY, "",
         {1, 0, 0, 0, 0}},
        {"serve long", S, 0, 2, -100, 671, 0, 1, 1, 1, {0, 0}, D, 1, M::SERVICE, "SECOND SERVE", {0, 0, 0, 0, 0}},
        {"second serve long: double fault", S, 1, 2, -100, 700, 0, 1, 1, 1, {0, 1}, D, 0, M::SERVICE, "",
         {0, 0, 0, 0, 0}},
        {"second serve in", S, 1, 2, -100, 300, 0, 1, 1, 1, {0, 0}, I, 1, M::INPLAY, "", {0, 0, 0, 0, 0}},
        {"let on a first serve", S, 0, 1, 100, 300, 1, 1, 1, 1, {0, 0}, D, 0, M::SERVICE, "LET",
         {0, -1, 0, 0, 0}},
        {"let on a second serve", S, 1, 1, 100, 300, 1, 1, 1, 1, {0, 0}, D, 1, M::SERVICE, "LET",
         {0, 0, 0, 0, 0}},
        {"net cord serve landing outside: a fault", S, 0, 1, 100, 900, 1, 1, 1, 1, {0, 0}, D, 1, M::SERVICE,
         "SECOND SERVE", {0, 0, 0, 0, 0}},
        {"rally ball on the lines' tolerance", I, 0, 1, 420, 1220, 0, 1, 2, 1, {0, 0}, I, 0, M::INPLAY, "",
         {0, 0, 0, 0, 0}},
        {"rally ball long and wide: one point", I, 0, 1, 500, 1300, 0, 1, 2, 1, {0, 1}, D, 0, M::SERVICE, "",
         {0, 0, 1, 0, 0}},
        {"rally ball wide on the far side", I, 0, 1, -421, -900, 0, 1, 2, 1, {0, 1}, D, 0, M::SERVICE, "",
         {0, 0, 1, 0, 0}},
        {"second bounce of an untouched serve: ace", I, 0, 1, 100, 900, 0, 2, 1, 1, {1, 0}, D, 0, M::SERVICE,
         "ACE!", {0, 0, 0, 1, 1}},
        {"second bounce anywhere: the hitter's point", I, 0, 1, 900, 5000, 0, 2, 3, 1, {1, 0}, D, 0, M::SERVICE,
         "", {0, 0, 0, 1, 0}},
        // A first bounce on the hitter's own half never crossed the net: out, not in.
        {"rally ball bouncing before the net", I, 0, 1, 0, -300, 0, 1, 2, 0, {0, 1}, D, 0, M::SERVICE, "",
         {0, 0, 1, 0, 0}},
        {"serve bouncing before the net", S, 0, 1, 100, -300, 0, 1, 1, 0, {0, 0}, D, 1, M::SERVICE,
         "SECOND SERVE", {0, 0, 0, 0, 0}},
    };
    for (const Bounce& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(3, 1);
        // Set after StartMatch so every case begins in play.
        M::state = M::INPLAY;
        M::servenum = c.servenum;
        M::serveside = c.serveside;
        auto ball = Ball(c.ballState, c.x, c.z);
        ball->let = c.let;
        ball->bouncecount = c.bouncecount;
        ball->hitcount = c.hitcount;
        ball->netcrossed = c.netcrossed;
        ball->CheckBounce();
        EXPECT_EQ(M::points, c.expPoints);
        EXPECT_EQ(ball->state, c.expBallState);
        EXPECT_EQ(M::servenum, c.expServenum);
        EXPECT_EQ(M::state, c.expMatchState);
        const auto shown = TakeNotices();
        // With no expected notice, only the fault and let calls are ruled out; a decided point may
        // still show its score call.
        if (c.expNotice.empty()) {
            // A decided point shows its score call; nothing else.
            for (const auto& text : shown) EXPECT_NE(text, GetLocaleText("SECOND SERVE"));
            for (const auto& text : shown) EXPECT_NE(text, GetLocaleText("LET"));
        } else {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), GetLocaleText(c.expNotice));
        }
        const auto& p = P(0);
        // Same order as expStats: first serves in, serve count, unforced errors, winners, aces.
        EXPECT_EQ((std::array<int, 5>{p.firstserves, p.servecount, p.unforcederrors, p.winners, p.aces}),
                  c.expStats);
        // Clears the ball so the next case's lists start empty.
        TBall::ClearAll();
    }
}

// Once play is back in SERVICE the point is already decided: a second bounce far out only kills
// the ball, with no point, notice or error.
TEST_F(BallRulesTest, AfterThePointOnlyKillsTheBall) {
    M::state = M::SERVICE;
    auto ball = Ball(TBall::INPLAY, 900, 5000);
    ball->CheckBounce();
    EXPECT_EQ(ball->state, TBall::DEAD);
    EXPECT_EQ(M::points, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(P(0).unforcederrors, 0);
}

// A tuning that speeds the ball up at every step (a friction above 1) flings it past what a float holds: it
// has left every court, so the point ends as for a ball out, and the ball stops at its last real position.
TEST_F(BallRulesTest, BallSpedPastWhatAFloatHoldsIsOut) {
    // Saved so the large friction does not reach later tests; it is put back before the checks.
    const float friction = TBall::gFriction;
    TBall::gFriction = 100.0f;
    auto ball = Ball(TBall::INPLAY, 100, 900);
    ball->y = ball->oldy = 300.0f;
    ball->hitspeed = 1.0f;
    // Times 100 friction in one step, 3e37 passes the largest float (about 3.4e38), so the first
    // UpdateFlight overflows.
    ball->zvel = 3.0e37f;
    long steps = 0;
    // At most 10 steps, so a ball that never turns DEAD cannot hang the test.
    while (ball->state == TBall::INPLAY && steps < 10) {
        ball->UpdateFlight();
        ++steps;
    }
    TBall::gFriction = friction;
    EXPECT_EQ(ball->state, TBall::DEAD);
    EXPECT_EQ(M::points, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(P(0).unforcederrors, 1);
    for (const float v : {ball->x, ball->y, ball->z, ball->xvel, ball->yvel, ball->zvel}) EXPECT_TRUE(std::isfinite(v));
    // The landing prediction from the stopped ball must also stay finite.
    ball->UpdatePrediction(180.0f);
    EXPECT_TRUE(std::isfinite(ball->firstbouncex) && std::isfinite(ball->firstbouncez));
}

// The "OUT" notice stands 30 pixels above where the ball projects, off the screen too: past the top-left corner
// it stays out there rather than at the middle of the screen. A projection as far off as a float goes is held
// to what the notice's x + y can add.
TEST_F(BallRulesTest, OutNoticeStandsWhereTheBallProjectsOffTheScreenToo) {
    auto camera = CreateCamera();
    // An 800 by 600 view looking down the court from behind the near baseline.
    CameraViewport(camera, 0, 0, 800, 600);
    CameraRange(camera, 10, 50000);
    PositionEntity(camera, 0, 500, -2500);
    camera->ComputeMatrices();
    M::camera = camera;
    struct Case {
        const char* name;
        float x, y, z;
    };
    for (const Case& c : {Case{"off the top-left corner", -4000.0f, 3000.0f, 500.0f},
                          Case{"beside the camera", -1.0e6f, 1.0e6f, -2499.99f}}) {
        SCOPED_TRACE(c.name);
        auto ball = Ball(TBall::INPLAY, c.x, c.z);
        ball->y = c.y;
        CameraProject(camera, c.x, c.y, c.z);
        // The notice stands 30 pixels above the projection, so 30 comes off the projected y.
        const double px = ProjectedX(), py = static_cast<double>(ProjectedY() - 30.0f);
        // Both below 0 confirms the case really is past the top-left corner.
        ASSERT_LT(px, 0.0);
        ASSERT_LT(py, 0.0);
        ball->DoOutMessage();
        ASSERT_TRUE(TScreenMessage::list);
        ASSERT_EQ(TScreenMessage::list->size(), 1u);
        const auto& notice = *TScreenMessage::list->front();
        EXPECT_EQ(notice.message, GetLocaleText("OUT"));
        // Half the int range each, so the notice's x + y cannot overflow an int; the far "beside
        // the camera" projection is held at this limit.
        const double limit = std::numeric_limits<int>::max() / 2;
        EXPECT_EQ(notice.x, static_cast<int>(std::max(px, -limit)));
        EXPECT_EQ(notice.y, static_cast<int>(std::max(py, -limit)));
        TScreenMessage::ClearAll();
        TBall::ClearAll();
    }
    M::camera = nullptr;
    FreeEntity(camera);
}

// One player with a training type set: a first serve fault gives a replay with servenum still 0
// and no notice.
TEST_F(BallRulesTest, FirstServeFaultInADrillReplaysTheServeSilently) {
    M::noofplayers = 1;
    M::trainingtype = 1;
    auto ball = Ball(TBall::SERVED, 100, 900);
    ball->CheckBounce();
    EXPECT_EQ(ball->state, TBall::DEAD);
    EXPECT_EQ(M::servenum, 0);
    EXPECT_EQ(M::state, M::SERVICE);
    EXPECT_TRUE(TakeNotices().empty());
}

struct NetCase {
    const char* name;
    int ballState, servenum;
    float oldz, z, y;
    std::array<int, 2> expPoints;
    int expBallState, expLet, expServenum, expNetCrossed;
    // When true, the ball must be back at oldz on its own side of the net.
    bool expBack;   // sent back to its side
};

// Net height is 90: a first serve netted costs the serve (servenum 1, no point), a second serve
// netted or a rally ball netted gives slot 1 the point, and a serve at cord height becomes a let
// and flies on. A ball ending exactly on z 0 has not crossed.
TEST_F(BallRulesTest, NetBallsNetCordsAndClearBalls) {
    const int S = TBall::SERVED, I = TBall::INPLAY, D = TBall::DEAD;
    const std::vector<NetCase> cases = {
        {"rally ball into the net", I, 0, -10, 10, 89.9f, {0, 1}, D, 0, 0, 0, true},
        {"first serve into the net", S, 0, -10, 10, 50, {0, 0}, D, 0, 1, 0, true},
        {"second serve into the net", S, 1, -10, 10, 50, {0, 1}, D, 0, 0, 0, true},
        {"serve on the cord: a let", S, 0, -10, 10, 90, {0, 0}, S, 1, 0, 1, false},
        {"rally ball on the cord flies on", I, 0, 10, -10, 94.9f, {0, 0}, I, 0, 0, 1, false},
        {"clear of the cord", I, 0, -10, 10, 95, {0, 0}, I, 0, 0, 1, false},
        {"ending on the net plane has not crossed", I, 0, -10, 0, 20, {0, 0}, I, 0, 0, 0, false},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(3, 1);
        M::state = M::INPLAY;
        M::servenum = c.servenum;
        auto ball = Ball(c.ballState, 0, c.z);
        ball->oldz = c.oldz;
        ball->y = c.y;
        // Cleared so only this CheckNet call can mark the crossing.
        ball->netcrossed = 0;
        // Velocity sign follows the move from oldz to z.
        ball->zvel = c.z > c.oldz ? 5.0f : -5.0f;
        ball->CheckNet();
        EXPECT_EQ(M::points, c.expPoints);
        EXPECT_EQ(ball->state, c.expBallState);
        EXPECT_EQ(ball->let, c.expLet);
        EXPECT_EQ(M::servenum, c.expServenum);
        EXPECT_EQ(ball->netcrossed, c.expNetCrossed);
        if (c.expBack) {
            EXPECT_EQ(ball->z, c.oldz);
        }
        TBall::ClearAll();
    }
}

TEST_F(BallRulesTest, ActiveAndLiveBalls) {
    EXPECT_EQ(TBall::GetActiveBall(), nullptr);
    EXPECT_EQ(TBall::CountLiveBalls(), 0);
    auto dead = Ball(TBall::DEAD, 0, 0);
    dead->bouncecount = 1;
    auto bounce = Ball(TBall::SERVEBOUNCE, 0, 0);
    bounce->bouncecount = 0;
    // With a dead ball and a serve bounce in the list, the serve bounce is the active one; once it
    // is dead, the toss takes over.
    EXPECT_EQ(TBall::GetActiveBall(), bounce);
    auto toss = Ball(TBall::TOSS, 0, 0);
    toss->bouncecount = 0;
    auto old = Ball(TBall::DEAD, 0, 0);
    old->bouncecount = 2;
    // The dead ball that bounced once and the toss count; the serve bounce and the twice-bounced do not.
    EXPECT_EQ(TBall::CountLiveBalls(), 2);
    bounce->state = TBall::DEAD;
    EXPECT_EQ(TBall::GetActiveBall(), toss);
    EXPECT_EQ(dead->CheckBouncePositionIn(420, -1220), 1);
    EXPECT_EQ(dead->CheckBouncePositionIn(421, 0), 0);
    EXPECT_EQ(dead->CheckBouncePositionIn(0, 1221), 0);
}

}  // namespace
