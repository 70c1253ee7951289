// Strokes: the searches' ties and no-landing results, and shots of every kind landing near their target.
#include <cmath>

#include "MatchTestFixture.h"
#include "career/TCareerLinks.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TMesh.h"
#include "shell/Drawing.h"

namespace {

using M = TEngine_Match;

class HardLinks : public TCareerLinks {
public:
    int Difficulty() override { return 3; }
};

class BallShotsTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The game's tuning values, written out so a change of the data file does not move these tests.
        TBall::gBallSize = 10.0f;
        TBall::gFriction = 0.997f;
        TBall::gGravity = 0.25f;
        TBall::gBounce = 0.7f;
        TBall::gShotHeight_Normal = 6.0f;
        TBall::gShotHeight_TopSpin = 7.0f;
        TBall::gShotHeight_Slice = 4.0f;
        TBall::gShotHeight_Lob = 14.0f;
        TBall::gShotHeight_Serve = 0.0f;
        TBall::gServeSpeed = 1.1f;
        TBall::gSliceSpeed = 0.9f;
        TBall::gTopSpinSpeed = 1.05f;
        TBall::servepower = 0.0f;
        M::gBaseLine1 = 1200.0f, M::gBaseLine2 = -1200.0f;
        M::gServiceLine1 = 640.0f, M::gServiceLine2 = -640.0f;
        M::gSideLine1 = -420.0f, M::gSideLine2 = 420.0f;
        M::netheight = 0.0f;
        M::gGameSpeed = 1.0f;
        M::state = M::INPLAY;
    }
    void TearDown() override {
        TBall::gGravity = 0.0f;
        TCareerLinks::Set(std::make_unique<TCareerLinks>());
        MatchTest::TearDown();
    }

    // A ball at a point that no rule will score (dead balls fly under the same physics).
    static TBallPtr BallAt(float x, float y, float z, int state = TBall::DEAD) {
        auto ball = TBall::New();
        ball->x = x, ball->y = y, ball->z = z;
        ball->state = state;
        ball->hitspeed = 1.0f;
        ball->bouncehi = TBall::BounceFor(1);
        return ball;
    }

    // Flies the ball to its first bounce; where it came down.
    static void FlyToBounce(TBall& ball, float& bx, float& bz) {
        for (int i = 0; i < 5000 && ball.bouncecount == 0; ++i) ball.UpdateFlight();
        bx = ball.lastbouncex;
        bz = ball.lastbouncez;
    }

    static TBall::Hitter Player(int id, float z, int hand, float skill) {
        TBall::Hitter h;
        h.id = id;
        h.controller = 0;
        h.z = z;
        h.hand = hand;
        h.forehand = h.backhand = h.serve = h.volley = skill;
        return h;
    }
};

TEST_F(BallShotsTest, SearchesKeepTheLowestOfEqualCandidates) {
    // No friction and one fall of exactly two steps: each power lands at 2 x power, so a target halfway
    // between two candidates is equally far from both.
    TBall::gBallSize = 1.0f;
    TBall::gFriction = 1.0f;
    TBall::gGravity = 1.0f;
    auto ball = BallAt(0.0f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(ball->GetRequiredPower(0.0f, 40.5f, 0.0f, 0.0f), 20.0f);
    EXPECT_FLOAT_EQ(ball->GetRequiredPower(0.0f, 41.0f, 0.0f, 0.0f), 20.5f);

    // From height 1 every upward speed below 0 lands after one step, at 10; 0 after two, at 20; 1 after
    // four, at 40. The lowest of equally near speeds wins.
    ball->y = 1.0f;
    EXPECT_FLOAT_EQ(ball->GetRequiredAngle(0.0f, 10.0f, 0.0f, 10.0f), -50.0f);
    EXPECT_FLOAT_EQ(ball->GetRequiredAngle(0.0f, 30.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(ball->GetRequiredAngle(0.0f, 36.0f, 0.0f, 10.0f), 1.0f);
}

TEST_F(BallShotsTest, NoCandidateNearerThanTheStartGivesTheDefaults) {
    auto ball = BallAt(0.0f, 100.0f, 0.0f);
    EXPECT_FLOAT_EQ(ball->GetRequiredPower(0.0f, 3.0e8f, 0.0f, 6.0f), 1.0f);
    EXPECT_FLOAT_EQ(ball->GetRequiredAngle(0.0f, 3.0e8f, 0.0f, 20.0f), 0.0f);
    // With no fall at all the searches still end.
    TBall::gGravity = 0.0f;
    EXPECT_FLOAT_EQ(ball->GetRequiredPower(0.0f, 3.0e8f, 0.0f, 6.0f), 1.0f);
}

TEST_F(BallShotsTest, ShotsLandNearTheirTarget) {
    struct Case {
        const char* what;
        int shot;
        float bx, by, bz;
        float tx, tz;
        bool hitter;
        int state;
    };
    const Case cases[] = {
        {"forehand drive", 1, 100.0f, 80.0f, -1150.0f, -200.0f, 900.0f, true, TBall::INPLAY},
        {"short drive", 1, -50.0f, 60.0f, -1000.0f, 150.0f, 500.0f, true, TBall::INPLAY},
        {"lob", 2, 0.0f, 60.0f, -1100.0f, 100.0f, 1000.0f, true, TBall::INPLAY},
        {"slice", 4, 200.0f, 50.0f, 1100.0f, -250.0f, -800.0f, true, TBall::INPLAY},
        {"topspin", 5, -200.0f, 90.0f, 1150.0f, 300.0f, -1000.0f, true, TBall::INPLAY},
        {"deep volley", 3, 0.0f, 40.0f, -800.0f, 150.0f, 1000.0f, true, TBall::INPLAY},
        {"serve", 6, 20.0f, 300.0f, -1220.0f, -150.0f, 500.0f, true, TBall::SERVED},
        {"ball machine", 1, 0.0f, 130.0f, 1300.0f, 100.0f, -900.0f, false, TBall::INPLAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBall::ClearAll();
        auto ball = BallAt(c.bx, c.by, c.bz, c.state);
        ball->netcrossed = 1;
        ball->bouncecount = 1;
        const TBall::Hitter h = Player(11, c.bz, 0, 14.0f);
        ball->Hit(c.tx, c.tz, c.shot, 0.0f, c.hitter ? &h : nullptr);
        EXPECT_EQ(ball->netcrossed, 0);
        EXPECT_EQ(ball->bouncecount, 0);
        EXPECT_EQ(ball->hitcount, 1);
        EXPECT_EQ(ball->lasthitby, c.hitter ? 11 : 0);
        EXPECT_EQ(ball->shottype, c.shot);
        ball->state = TBall::DEAD;   // fly it without line calls
        float bx = 0.0f, bz = 0.0f;
        FlyToBounce(*ball, bx, bz);
        EXPECT_LT(GetDistance(bx, bz, c.tx, c.tz), 40.0f) << "landed at " << bx << ", " << bz;
    }
}

// The searches fly the ball straight, but a spin stroke turns in flight: the computer's slice, topspin
// and curling serves aim off by their own curl and still come down on the target, while the human's
// stroke keeps its plain heading (he steers his own aim).
TEST_F(BallShotsTest, ComputerSpinShotsLandOnTheirTargetWhateverTheCurl) {
    struct Case {
        const char* what;
        int shot;
        float bx, by, bz;
        float tx, tz;
        int state;
    };
    const Case cases[] = {
        {"topspin cross court", 5, -200.0f, 90.0f, 1150.0f, 300.0f, -1000.0f, TBall::INPLAY},
        {"topspin short", 5, 100.0f, 110.0f, -1200.0f, -250.0f, 550.0f, TBall::INPLAY},
        {"slice deep", 4, 200.0f, 50.0f, 1100.0f, -250.0f, -1100.0f, TBall::INPLAY},
        {"slice down the line", 4, -350.0f, 80.0f, -1250.0f, -380.0f, 900.0f, TBall::INPLAY},
        {"serve", 6, 230.0f, 300.0f, -1210.0f, -300.0f, 560.0f, TBall::SERVED},
    };
    // The curl of a spin player of skill 0, 11 and 20 with the shipped "curl", either way; a serve's is half.
    const float curls[] = {0.35f / 23.0f * 3.0f, 0.35f / 23.0f * 14.0f, 0.35f / 23.0f * 23.0f};
    TBall::servepower = 0.8f * TBall::maxservepower;
    for (const Case& c : cases) {
        for (const float base : curls) {
            for (const float sign : {1.0f, -1.0f}) {
                const float curl = sign * base * (c.shot == 6 ? 0.5f : 1.0f);
                SCOPED_TRACE(::testing::Message() << c.what << ", curl " << curl);
                TBall::ClearAll();
                TBall::Hitter h = Player(11, c.bz, 0, 14.0f);
                h.allowsForCurl = true;
                auto ball = BallAt(c.bx, c.by, c.bz, c.state);
                ball->Hit(c.tx, c.tz, c.shot, curl, &h);
                EXPECT_FLOAT_EQ(ball->curl, curl);
                ball->state = TBall::DEAD;
                float bx = 0.0f, bz = 0.0f;
                FlyToBounce(*ball, bx, bz);
                EXPECT_LT(GetDistance(bx, bz, c.tx, c.tz), 40.0f) << "landed at " << bx << ", " << bz;

                // The human's stroke: the same launch as without curl, so it curls off his aim.
                h.allowsForCurl = false;
                auto plain = BallAt(c.bx, c.by, c.bz, c.state);
                auto straight = BallAt(c.bx, c.by, c.bz, c.state);
                plain->Hit(c.tx, c.tz, c.shot, curl, &h);
                straight->Hit(c.tx, c.tz, c.shot, 0.0f, &h);
                EXPECT_EQ(plain->xvel, straight->xvel);
                EXPECT_EQ(plain->yvel, straight->yvel);
                EXPECT_EQ(plain->zvel, straight->zvel);
            }
        }
    }
}

TEST_F(BallShotsTest, HighVolleyNearTheNetAimsInsideTheCourtAndKeepsItsHeading) {
    auto ball = BallAt(0.0f, 150.0f, -300.0f);
    const TBall::Hitter h = Player(11, -300.0f, 0, 10.0f);
    ball->Hit(900.0f, 1000.0f, 3, 0.0f, &h);   // outside the side line
    EXPECT_NEAR(GetDirection(0.0f, 0.0f, ball->xvel, ball->zvel), GetDirection(0.0f, -300.0f, 900.0f, 1000.0f),
                0.01f);
    // The angle search brought the flatter, faster ball down near 0.75 of the target.
    ball->state = TBall::DEAD;
    float bx = 0.0f, bz = 0.0f;
    FlyToBounce(*ball, bx, bz);
    EXPECT_LT(GetDistance(bx, bz, 675.0f, 750.0f), GetDistance(bx, bz, 900.0f, 1000.0f));
}

// Inside the service line a volley is a plain one when the ball is below half the player's height: it
// climbs by the volley skill. Above that it is flattened and brought down by the angle search.
TEST_F(BallShotsTest, LowVolleyNearTheNetClimbsByTheVolleySkill) {
    TMeshPtr body = CreateCube();   // a player 180 high
    ScaleMesh(body, 20.0f, 90.0f, 15.0f);
    PositionMesh(body, 0.0f, 90.0f, 0.0f);
    const TEntityPtr saved = TVirodo_Player::playermesh;
    TVirodo_Player::playermesh = body;
    ASSERT_FLOAT_EQ(TVirodo_Player::PlayerHeight(), 180.0f);
    struct Case {
        float y, z;
        bool plain;
    };
    for (const Case& c : {Case{30.0f, -300.0f, true}, Case{89.0f, -300.0f, true}, Case{150.0f, -800.0f, true},
                          Case{91.0f, -300.0f, false}, Case{150.0f, -300.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << "ball at height " << c.y << ", z " << c.z);
        TBall::ClearAll();
        auto ball = BallAt(0.0f, c.y, c.z, TBall::INPLAY);
        const TBall::Hitter h = Player(11, c.z, -1, 16.0f);
        ball->Hit(100.0f, 900.0f, 3, 0.0f, &h);
        if (c.plain) {
            EXPECT_FLOAT_EQ(ball->yvel, 6.0f + 5.0f - 16.0f / 8.0f);   // 9
        } else {
            EXPECT_LT(ball->yvel, 9.0f);
            EXPECT_GT(ball->GetSpeed(), 32.0f);   // the volley skill's extra pace
        }
    }
    TVirodo_Player::playermesh = saved;
    FreeEntity(body);
}

TEST_F(BallShotsTest, PaceOfServesDivesAndTheBallMachine) {
    // A full serve meter adds a quarter to the serve's time scale.
    TBall::servepower = TBall::maxservepower;
    M::servenum = 1;
    auto serve = BallAt(0.0f, 300.0f, -1200.0f, TBall::SERVED);
    const TBall::Hitter server = Player(11, -1200.0f, 0, 12.0f);
    serve->Hit(-150.0f, 500.0f, 6, 0.0f, &server);
    EXPECT_FLOAT_EQ(serve->hitspeed, 1.0f * 1.1f + 0.25f);

    // Struck as a serve but not a served ball, aimed past the service line: serve x 2 more power.
    auto plain = BallAt(0.0f, 300.0f, -1200.0f, TBall::SERVED);
    auto other = BallAt(0.0f, 300.0f, -1200.0f, TBall::INPLAY);
    plain->Hit(0.0f, 1000.0f, 6, 0.0f, &server);
    other->Hit(0.0f, 1000.0f, 6, 0.0f, &server);
    EXPECT_NEAR(other->GetSpeed(), plain->GetSpeed() + 24.0f, 0.01f);

    // Dives keep 0.75 of the power for a human on any difficulty, 0.85 for the computer on the hardest.
    auto power = [&](int controller, int diving) {
        auto b = BallAt(0.0f, 60.0f, -1100.0f, TBall::INPLAY);
        TBall::Hitter h = Player(11, -1100.0f, 1, 14.0f);
        h.controller = controller;
        h.diving = diving;
        b->Hit(0.0f, 900.0f, 1, 0.0f, &h);
        return b->GetSpeed();
    };
    const float full = power(0, 0);
    EXPECT_NEAR(power(1, 1), full * 0.75f, 1e-3f);
    EXPECT_NEAR(power(0, 1), full * 0.75f, 1e-3f);   // normal difficulty
    TCareerLinks::Set(std::make_unique<HardLinks>());
    EXPECT_NEAR(power(0, 1), full * 0.85f, 1e-3f);
    EXPECT_NEAR(power(1, 1), full * 0.75f, 1e-3f);

    // The ball machine's shot climbs 2.5 more than a player's with no hand stroke.
    auto machine = BallAt(0.0f, 60.0f, 1200.0f, TBall::INPLAY);
    auto neither = BallAt(0.0f, 60.0f, 1200.0f, TBall::INPLAY);
    const TBall::Hitter noHand = Player(12, 1200.0f, -1, 14.0f);
    machine->Hit(0.0f, -900.0f, 1, 0.0f, nullptr);
    neither->Hit(0.0f, -900.0f, 1, 0.0f, &noHand);
    EXPECT_FLOAT_EQ(machine->yvel, neither->yvel + 2.5f);
    EXPECT_EQ(machine->lasthitby, 0);

    // A ball lying on the court is lifted to twice its size before the stroke.
    auto low = BallAt(0.0f, 3.0f, 1200.0f, TBall::INPLAY);
    low->Hit(0.0f, -900.0f, 1, 0.0f, nullptr);
    EXPECT_FLOAT_EQ(low->y, 20.0f);
}

}  // namespace
