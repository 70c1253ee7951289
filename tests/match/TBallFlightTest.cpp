#include <cmath>

#include "MatchTestFixture.h"

namespace {

using M = TEngine_Match;

class BallFlightTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        TBall::gBallSize = 10.0f;
        TBall::gFriction = 0.995f;
        TBall::gGravity = 0.5f;
        TBall::gBounce = 0.7f;
        M::netheight = 0.0f;   // nothing here touches the net
        M::state = M::INPLAY;
    }
    void TearDown() override {
        TBall::gGravity = 0.0f;
        MatchTest::TearDown();
    }

    // A dead ball: it flies and bounces under the same physics, and no rule scores it.
    static TBallPtr Struck(int surface) {
        auto ball = TBall::New();
        ball->state = TBall::DEAD;
        ball->x = 100.0f, ball->y = 150.0f, ball->z = -1200.0f;
        ball->xvel = 1.0f, ball->yvel = 10.0f, ball->zvel = 40.0f;
        ball->curl = 0.3f;
        ball->hitspeed = 0.9f;
        ball->bouncehi = TBall::BounceFor(surface);
        ball->lasthitby = M::player[0]->id;
        return ball;
    }
};

TEST_F(BallFlightTest, BounceShareBySurface) {
    EXPECT_FLOAT_EQ(TBall::BounceFor(2), 0.65f);
    EXPECT_FLOAT_EQ(TBall::BounceFor(3), 0.68f);
    EXPECT_FLOAT_EQ(TBall::BounceFor(1), 0.7f);
    EXPECT_FLOAT_EQ(TBall::BounceFor(0), 0.7f);
}

TEST_F(BallFlightTest, StepBouncesCurlsAndSlows) {
    auto ball = TBall::New();
    ball->state = TBall::DEAD;
    ball->y = 12.0f;
    ball->yvel = -10.0f;
    ball->hitspeed = 1.0f;
    ball->bouncehi = 0.7f;
    ball->UpdateFlight();
    EXPECT_FLOAT_EQ(ball->y, 10.0f);
    EXPECT_FLOAT_EQ(ball->yvel, 10.0f * 0.7f - 0.5f);
    EXPECT_EQ(ball->bouncecount, 1);
    EXPECT_FLOAT_EQ(ball->bouncealpha, 1.0f);

    TBall::gFriction = 1.0f;
    auto curler = TBall::New();
    curler->state = TBall::DEAD;
    curler->y = 500.0f;
    curler->xvel = 10.0f;
    curler->curl = 2.0f;
    curler->hitspeed = 0.5f;
    curler->UpdateFlight();
    EXPECT_NEAR(std::atan2(curler->zvel, curler->xvel) * 180.0 / M_PI, 1.0, 1e-4);
    EXPECT_NEAR(std::hypot(curler->xvel, curler->zvel), 10.0, 1e-4);
    EXPECT_FLOAT_EQ(curler->oldy, 500.0f);
}

TEST_F(BallFlightTest, PredictedBouncesMatchTheFlownOnesOnEverySurface) {
    for (int surface : {1, 2, 3}) {
        SCOPED_TRACE(surface);
        auto ball = Struck(surface);
        ball->UpdatePrediction();
        EXPECT_EQ(ball->x, 100.0f) << "the prediction does not move the ball";
        const float fx = ball->firstbouncex, fz = ball->firstbouncez;
        const float peak1 = ball->peaky1, peak2 = ball->peaky2;
        EXPECT_GT(peak1, 150.0f);
        EXPECT_GT(peak2, 10.0f);
        float flownPeak1 = 0.0f, flownPeak2 = 0.0f;
        bool bounced = false;
        for (int step = 0; step < 10000 && ball->bouncecount < 2; ++step) {
            const int before = ball->bouncecount;
            ball->UpdateFlight();
            if (ball->bouncecount == 0) flownPeak1 = std::fmax(flownPeak1, ball->y);
            if (ball->bouncecount == 1) flownPeak2 = std::fmax(flownPeak2, ball->y);
            if (before == 0 && ball->bouncecount == 1) {
                bounced = true;
                EXPECT_EQ(ball->x, fx);
                EXPECT_EQ(ball->z, fz);
                EXPECT_EQ(ball->lastbouncez, fz);
            }
        }
        EXPECT_TRUE(bounced);
        EXPECT_EQ(ball->bouncecount, 2);
        EXPECT_FLOAT_EQ(flownPeak1, peak1);
        EXPECT_FLOAT_EQ(flownPeak2, peak2);
        TBall::ClearAll();
    }
}

TEST_F(BallFlightTest, HeightAtTheNextHitterAndSmashPoint) {
    P(1).z = 1500.0f;
    auto ball = Struck(1);
    ball->UpdatePrediction(100.0f);
    const float predicted = ball->predictedY;
    EXPECT_GT(predicted, 0.0f);
    EXPECT_GT(ball->smashz, 0.0f) << "it rises past 100 after the bounce on the hitter's side";
    EXPECT_GT(ball->smashy, 100.0f);
    float flown = 0.0f;
    for (int step = 0; step < 10000 && ball->bouncecount < 2; ++step) {
        ball->UpdateFlight();
        if (ball->oldz <= 1500.0f && ball->z >= 1500.0f) flown = ball->y;
    }
    EXPECT_FLOAT_EQ(flown, predicted);
}

TEST_F(BallFlightTest, PredictionEndsWithoutGravityAndForABallAtRest) {
    auto ball = Struck(1);
    M::player = {};
    ball->yvel = 0.0f;
    TBall::gGravity = 0.0f;
    ball->UpdatePrediction();   // no fall: bounded, nothing found
    EXPECT_EQ(ball->firstbouncex, 0.0f);
    EXPECT_EQ(ball->firstbouncez, 0.0f);

    TBall::gGravity = 0.5f;
    auto rest = TBall::New();
    rest->x = 30.0f, rest->z = 40.0f, rest->y = TBall::gBallSize;
    rest->hitspeed = 1.0f;
    rest->bouncehi = 0.7f;
    rest->UpdatePrediction();
    EXPECT_EQ(rest->firstbouncex, 30.0f);
    EXPECT_EQ(rest->firstbouncez, 40.0f);
    EXPECT_EQ(rest->peaky1, 0.0f);
    EXPECT_EQ(rest->peaky2, 0.0f);
    EXPECT_EQ(rest->predictedY, 0.0f);

    // Flung up at ten billion units a step (the stadium turns a runaway ball's pace upward): it would stay up
    // for tens of billions of steps; the prediction looks a bounded way ahead and returns.
    auto flung = TBall::New();
    flung->y = 500.0f;
    flung->yvel = 1.0e10f;
    flung->hitspeed = 1.0f;
    flung->bouncehi = 0.7f;
    flung->UpdatePrediction();
    EXPECT_EQ(flung->firstbouncex, 0.0f);
}

// Long flights of tunings inside the keys' bounds, struck as a lob or slice is (the other keys as shipped): the
// landing is known at the stroke, where the flown ball comes down, and the flight to the second bounce is
// predicted whole. A flight that would stay up for hours is looked at only so far, and the step returns.
TEST_F(BallFlightTest, LongFlightsArePredictedAtTheStroke) {
    struct Flight {
        const char* name;
        float gravity, bounce, y, up, hitspeed;   // hitspeed: gamespeed, times the difficulty's share
        long steps;                               // the flown steps to the first bounce
        bool lands, whole;                        // the first bounce, and the second arc, predicted
    };
    const Flight flights[] = {
        {"gravity 0.01, lob 100, hard", 0.01f, 0.7f, 100.0f, 100.0f, 1.0f, 20002, true, true},
        {"gravity 0.01, gamespeed 0.1, easy", 0.01f, 0.7f, 100.0f, 14.0f, 0.1f * 0.85f, 33021, true, true},
        {"gravity 0.01, lob 500, easy", 0.01f, 0.7f, 100.0f, 500.0f, 0.85f, 117557, true, true},
        // Its float sums run longer than the arc's count from gravity by more than a few steps.
        {"gravity 0.01, lob 255 struck low, gamespeed 0.1, normal", 0.01f, 0.7f, 20.0f, 255.0f, 0.1f * 0.95f,
         537461, true, true},
        // The second arc would climb at 50000 a step for hours.
        {"lob 500, bounce 100, gravity 0.01, gamespeed 0.1, easy", 0.01f, 100.0f, 100.0f, 500.0f, 0.1f * 0.85f,
         1172345, true, false},
        {"slice 500 at half speed, bounce 100, gravity 0.01, gamespeed 0.1, easy", 0.01f, 100.0f, 100.0f, 508.5f,
         0.1f * 0.85f * 0.5f, 2382422, false, false},
    };
    TBall::gFriction = 0.997f;
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.name);
        TBall::gGravity = f.gravity;
        TBall::gBounce = f.bounce;
        auto ball = TBall::New();
        ball->state = TBall::DEAD;
        ball->x = 50.0f, ball->y = f.y, ball->z = -1000.0f;
        ball->xvel = -1.0f, ball->zvel = 20.0f, ball->yvel = f.up;
        ball->hitspeed = f.hitspeed;
        ball->bouncehi = TBall::BounceFor(1);
        ball->UpdatePrediction(180.0f);
        const float fx = ball->firstbouncex, fz = ball->firstbouncez, peak2 = ball->peaky2;
        for (const float v : {fx, fz, ball->peaky1, peak2, ball->predictedY}) EXPECT_TRUE(std::isfinite(v));
        if (!f.lands) {
            EXPECT_EQ(fx, 0.0f);
            EXPECT_EQ(fz, 0.0f);
            TBall::ClearAll();
            continue;
        }
        long steps = 0;
        while (ball->bouncecount == 0 && steps <= f.steps) {
            ball->UpdateFlight();
            ++steps;
        }
        EXPECT_EQ(ball->bouncecount, 1);
        EXPECT_GE(steps, f.steps * 999 / 1000);
        EXPECT_EQ(ball->x, fx);
        EXPECT_EQ(ball->z, fz);
        EXPECT_NE(fz, 0.0f);
        if (f.whole) {
            float flownPeak2 = 0.0f;
            while (ball->bouncecount == 1 && steps < 3 * f.steps) {
                ball->UpdateFlight();
                flownPeak2 = std::fmax(flownPeak2, ball->y);
                ++steps;
            }
            EXPECT_EQ(ball->bouncecount, 2);
            EXPECT_FLOAT_EQ(flownPeak2, peak2);
        } else {
            EXPECT_EQ(peak2, 0.0f) << "the second arc is beyond the look-ahead";
        }
        TBall::ClearAll();
    }
    TBall::gFriction = 0.995f;
    TBall::gBounce = 0.7f;
}

}  // namespace
