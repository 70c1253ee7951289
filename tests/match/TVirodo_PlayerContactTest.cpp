#include <cmath>

#include "CourtTestFixture.h"
#include "match/TTarget.h"

namespace {

using matchtest::CourtTest;
using TP = TVirodo_Player;
using M = TEngine_Match;

class PlayerContactTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        M::state = M::INPLAY;
        TP::gSwingWidth = 100;
        TP::gCollisionDist = 10.0f;
        TP::gVolleyHeight = 1.0f, TP::gSmashHeight = 2.0f;   // 180 and 360 high
    }
    // Player 0 (z -1000, facing 1) and a ball 5 short of its racquet line at x, coming toward -z at `speed`.
    TBallPtr Near(float x, float speed = 5.0f, float y = 50.0f) {
        return Ball(x, y, -995.0f, 0.0f, -speed, P(1).id);
    }
    bool Struck(const TBallPtr& b) const { return b->lasthitby == P(0).id; }
};

TEST_F(PlayerContactTest, SwingWindowAndSides) {
    TP& p = P(0);
    struct Case {
        int* seq;
        float frame;   // of 80
        float ballx;   // the crossing: -100 .. 100 along the racquet line (p 0 .. 1)
        bool struck;
    };
    const Case cases[] = {
        {&TP::CANIM_FOREHAND_FULL, 8.0f, 50.0f, true},     // 0.1 of the swing: live
        {&TP::CANIM_FOREHAND_FULL, 7.9f, 50.0f, false},
        {&TP::CANIM_FOREHAND_FULL, 60.0f, 50.0f, true},    // 0.75: live
        {&TP::CANIM_FOREHAND_FULL, 60.1f, 50.0f, false},
        {&TP::CANIM_FOREHAND_FULL, 30.0f, 0.0f, true},     // the middle counts for both sides
        {&TP::CANIM_BACKHAND_FULL, 30.0f, 0.0f, true},
        {&TP::CANIM_FOREHAND_FULL, 30.0f, -50.0f, false},  // facing 1: the forehand is +x
        {&TP::CANIM_BACKHAND_SHORT, 30.0f, -50.0f, true},
        {&TP::CANIM_SMASH, 30.0f, -90.0f, true},           // a smash strikes anywhere on the line
        {&TP::CANIM_BACKHAND_DIVE, 30.0f, -140.0f, true},  // a dive reaches 1.5 swing widths
        {&TP::CANIM_BACKHAND_SHORT, 30.0f, -140.0f, false},
        {&TP::CANIM_SERVE, 30.0f, 0.0f, false},            // the serve is never struck here
        {&TP::CANIM_RUN, 30.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        TBall::ClearAll();
        Pose(p, *c.seq, c.frame);
        p.shottype = 1;
        TBallPtr b = Near(c.ballx);
        p.CheckBallContact();
        EXPECT_EQ(Struck(b), c.struck) << "sequence " << *c.seq << " frame " << c.frame << " x " << c.ballx;
    }
}

TEST_F(PlayerContactTest, HeightCeilingsAndOwnShot) {
    TP& p = P(0);
    struct Case {
        int* seq;
        float y;
        bool struck;
    };
    const Case cases[] = {
        {&TP::CANIM_FOREHAND_FULL, 180.0f, true},   // exactly at the ceiling
        {&TP::CANIM_FOREHAND_FULL, 181.0f, false},
        {&TP::CANIM_FOREHAND_VOLLEY, 360.0f, true}, // a volley reaches the smash height
        {&TP::CANIM_FOREHAND_DIVE, 181.0f, false},  // a dive only the volley height
        {&TP::CANIM_SMASH, 360.0f, true},           // a smash twice the volley height
        {&TP::CANIM_SMASH, 361.0f, false},
    };
    for (const Case& c : cases) {
        TBall::ClearAll();
        Pose(p, *c.seq, 30.0f);
        p.shottype = 1;
        TBallPtr b = Near(50.0f, 5.0f, c.y);
        p.CheckBallContact();
        EXPECT_EQ(Struck(b), c.struck) << "sequence " << *c.seq << " y " << c.y;
    }
    TBall::ClearAll();
    Pose(p, TP::CANIM_FOREHAND_FULL, 30.0f);
    TBallPtr own = Near(50.0f);
    own->lasthitby = p.id;
    own->hitcount = 7;
    p.CheckBallContact();
    EXPECT_EQ(own->hitcount, 7);   // never his own shot again
}

TEST_F(PlayerContactTest, LookAheadBySpeed) {
    // Reach is gCollisionDist (10) times 4, 3, 2 or 1 ball steps: a ball 25 short of the line is reached
    // at speeds with k * speed >= 25.
    TP& p = P(0);
    struct Case {
        float speed;
        bool struck;
    };
    for (const Case& c : {Case{0.6f, false}, Case{0.7f, true}, Case{9.9f, true}, Case{10.0f, true},
                          Case{0.8f, true}}) {
        TBall::ClearAll();
        Pose(p, TP::CANIM_FOREHAND_FULL, 30.0f);
        TBallPtr b = Ball(50.0f, 50.0f, -1000.0f + 25.0f, 0.0f, -c.speed, P(1).id);
        p.CheckBallContact();
        EXPECT_EQ(Struck(b), c.struck) << "speed " << c.speed;
    }
    // At exactly 20 the factor is 2 (reach 400): a ball 450 short is not reached, at 19.9 (factor 3) it is.
    for (const Case& c : {Case{20.0f, false}, Case{19.9f, true}, Case{40.0f, false}}) {
        TBall::ClearAll();
        Pose(p, TP::CANIM_FOREHAND_FULL, 30.0f);
        TBallPtr b = Ball(50.0f, 50.0f, -1000.0f + 450.0f, 0.0f, -c.speed, P(1).id);
        p.CheckBallContact();
        EXPECT_EQ(Struck(b), c.struck) << "speed " << c.speed;
    }
}

TEST_F(PlayerContactTest, ServeTouchedBeforeItsBounceGivesTheServerThePoint) {
    M::state = M::INPLAY;
    TP& r = P(0);
    Pose(r, TP::CANIM_FOREHAND_SHORT, 30.0f);
    r.shottype = 1;
    TBallPtr b = Near(50.0f);
    b->state = TBall::SERVED;
    b->lasthitby = P(1).id;
    r.CheckBallContact();
    EXPECT_EQ(b->state, TBall::DEAD);
    EXPECT_EQ(M::points[1], 1);
}

TEST_F(PlayerContactTest, ShotTypeCurlAndError) {
    TP& p = P(0);
    p.controller = 1;
    p.abSpin = 20;
    const float c = TP::gCurlInc / 23.0f * 23.0f;
    struct Case {
        int* seq;
        int shottype, argument, servetype, bounces;
        int expectedType;
        float curl;
    };
    const Case cases[] = {
        {&TP::CANIM_FOREHAND_FULL, 4, 0, 1, 1, 4, -c},   // slice, forehand
        {&TP::CANIM_BACKHAND_FULL, 4, 0, 1, 1, 4, c},
        {&TP::CANIM_FOREHAND_FULL, 5, 0, 1, 1, 5, c},    // topspin, forehand
        {&TP::CANIM_BACKHAND_VOLLEY, 5, 0, 1, 1, 5, -c}, // the backhand volley spins as a backhand
        {&TP::CANIM_FOREHAND_FULL, 1, 0, 1, 1, 1, 0.0f},
        {&TP::CANIM_FOREHAND_FULL, 5, 0, 1, 0, 3, 0.0f}, // taken before the bounce: a volley
        {&TP::CANIM_SMASH, 6, 0, 1, 0, 6, 0.0f},         // a smash stays a smash
        {&TP::CANIM_FOREHAND_DIVE, 5, 0, 1, 1, 1, 0.0f}, // a dive plays a normal shot without curl
        {&TP::CANIM_SERVE, 0, 6, 1, 0, 6, 0.0f},
        {&TP::CANIM_SERVE, 0, 6, 2, 0, 6, c},
        {&TP::CANIM_SERVE, 0, 6, 3, 0, 6, -c},
    };
    for (const Case& k : cases) {
        TBall::ClearAll();
        M::state = k.argument == 6 ? M::SERVICE : M::INPLAY;
        Pose(p, *k.seq, 30.0f);
        p.shottype = k.shottype;
        TBall::servetype = k.servetype;
        TBallPtr b = Near(50.0f);
        b->bouncecount = k.bounces;
        p.HitBall(*b, k.argument);
        EXPECT_EQ(p.shottype, k.expectedType) << "sequence " << *k.seq;
        EXPECT_NEAR(b->curl, k.curl, 1e-5) << "sequence " << *k.seq << " shot " << k.shottype;
    }
}

TEST_F(PlayerContactTest, ErrorRadiusBySkillAndVolleySkill) {
    TP& p = P(0);
    M::state = M::INPLAY;
    // A rally ball taken before its bounce strays by exactly the volley skill.
    for (int volley : {0, 7, 20}) {
        TBall::ClearAll();
        p.abVolley = volley;
        p.targetx = 100.0f, p.targetz = 800.0f;
        Pose(p, TP::CANIM_FOREHAND_SHORT, 30.0f);
        TBallPtr b = Near(50.0f);
        b->bouncecount = 0;
        p.HitBall(*b, 0);
        EXPECT_NEAR(std::hypot(p.targetx - 100.0f, p.targetz - 800.0f), static_cast<float>(volley), 1e-3);
    }
    // Otherwise below (20 - skill) * 4 + 15: 15 for skill 20, 95 for none.
    struct Case {
        int* seq;
        int skill;
        float bound;
    };
    for (const Case& c : {Case{&TP::CANIM_FOREHAND_FULL, 20, 15.0f}, Case{&TP::CANIM_BACKHAND_FULL, 0, 95.0f},
                          Case{&TP::CANIM_ALERT, 20, 95.0f}}) {
        float largest = 0.0f;
        // Fifty shots: the largest of them falls short of 80 % of the bound about once in a billion runs.
        for (int i = 0; i < 50; ++i) {
            TBall::ClearAll();
            p.abForehand = p.abBackhand = c.skill;
            p.targetx = 0.0f, p.targetz = 800.0f;
            Pose(p, *c.seq, 30.0f);
            TBallPtr b = Near(50.0f);
            b->bouncecount = 1;
            p.HitBall(*b, 0);
            largest = std::max(largest, std::hypot(p.targetx, p.targetz - 800.0f));
        }
        EXPECT_LT(largest, c.bound);
        EXPECT_GT(largest, c.bound * 0.8f);
    }
}

TEST_F(PlayerContactTest, ComputerLobsGoDeep) {
    TP& p = P(0);
    struct Case {
        int controller;
        float targetz, expected;
    };
    for (const Case& c : {Case{0, 500.0f, 1000.0f}, Case{0, 640.0f, 640.0f}, Case{1, 500.0f, 500.0f}}) {
        TBall::ClearAll();
        p.controller = c.controller;
        p.abVolley = 0;   // taken before the bounce: no scatter, though a volley is not a lob
        p.targetz = c.targetz;
        Pose(p, TP::CANIM_FOREHAND_FULL, 30.0f);
        p.shottype = 2;
        TBallPtr b = Near(50.0f);
        b->bouncecount = 0;
        p.HitBall(*b, 2);
        EXPECT_FLOAT_EQ(p.targetz, c.expected) << "controller " << c.controller;
    }
}

TEST_F(PlayerContactTest, FollowThroughAfterServeAndSmash) {
    for (int k = 0; k < 2; ++k) {
        TBall::ClearAll();
        TP& p = P(k);
        Pose(p, TP::CANIM_SMASH, 30.0f);
        p.shottype = 6;
        p.zvel = 0.0f;
        TBallPtr b = Near(50.0f);
        p.HitBall(*b, 0);
        EXPECT_FLOAT_EQ(p.zvel, k == 0 ? 60.0f : -60.0f);
    }
}

TEST_F(PlayerContactTest, DrillsRejectTheWrongStroke) {
    TP& p = P(0);
    struct Case {
        int drill;
        int* seq;
        int shottype, bounces;
        bool rejected;
    };
    const Case cases[] = {
        {1, &TP::CANIM_FOREHAND_VOLLEY, 1, 0, false},
        {2, &TP::CANIM_FOREHAND_FULL, 1, 1, false},
        {2, &TP::CANIM_SMASH, 6, 1, false},
        {2, &TP::CANIM_FOREHAND_VOLLEY, 1, 1, true},   // a volley is neither hand
        {2, &TP::CANIM_BACKHAND_SHORT, 1, 1, true},
        {3, &TP::CANIM_BACKHAND_DIVE, 1, 1, false},
        {3, &TP::CANIM_BACKHAND_VOLLEY, 1, 1, true},
        {4, &TP::CANIM_FOREHAND_VOLLEY, 1, 0, false},
        {4, &TP::CANIM_FOREHAND_VOLLEY, 1, 1, true},     // it had bounced
        {5, &TP::CANIM_FOREHAND_FULL, 5, 1, false},
        {5, &TP::CANIM_FOREHAND_FULL, 1, 1, true},
        {5, &TP::CANIM_FOREHAND_DIVE, 5, 1, true},         // a dive has no curl
    };
    for (const Case& c : cases) {
        TBall::ClearAll();
        TScreenMessage::ClearAll();
        M::trainingtype = c.drill;
        M::noofplayers = 1;
        Pose(p, *c.seq, 30.0f);
        p.shottype = c.shottype;
        Press(p, 1);
        TBallPtr b = Ball(50.0f, 50.0f, -995.0f, 0.0f, -5.0f, 0);
        b->bouncecount = c.bounces;
        p.HitBall(*b, 0);
        EXPECT_EQ(b->state == TBall::DEAD, c.rejected) << "drill " << c.drill << " sequence " << *c.seq;
        const auto notices = TakeNotices();
        EXPECT_EQ(notices.size(), c.rejected ? 1u : 0u) << "drill " << c.drill;
        EXPECT_EQ(p.ButtonHits(), 0);
    }
    M::trainingtype = 0;
    M::noofplayers = 2;
}

}  // namespace
