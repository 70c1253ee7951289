// The ball's tuning, creation in each state, removal, the list step, the serve balls following the server,
// the stadium rebound and the placing of the balls' scene objects.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "MatchTestFixture.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCollisionPair.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"
#include "engine3d/TBrush.h"
#include "engine3d/TEntity.h"
#include "engine3d/TSprite.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "services/AppLog.h"

namespace {

using M = TEngine_Match;

class BallLifeTest : public matchtest::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        savedRoot_ = gAppLoc;
        savedUser_ = gSaveLoc;
        gAppLoc = CV_DATA_ROOT_DIR;
        gSaveLoc = std::string(CV_TEST_BINARY_DIR) + "/no-user-root/";   // only the data root is read
        TBall::gGravity = 0.0f;   // the first ball reads the tuning
        M::surface = 1;
        M::gGameSpeed = 1.0f;
        M::gBaseLine1 = 1200.0f, M::gBaseLine2 = -1200.0f;
        M::gServiceLine1 = 640.0f, M::gServiceLine2 = -640.0f;
        M::gSideLine1 = -420.0f, M::gSideLine2 = 420.0f;
        savedAnimSpeed_ = TVirodo_Player::gAnimSpeed;
        TVirodo_Player::gAnimSpeed = 1.0f;
    }
    void TearDown() override {
        TBall::gGravity = 0.0f;
        TVirodo_Player::gAnimSpeed = savedAnimSpeed_;
        gAppLoc = savedRoot_;
        gSaveLoc = savedUser_;
        MatchTest::TearDown();
    }

    static int CountState(int state) {
        int n = 0;
        if (TBall::list) {
            for (const auto& b : *TBall::list) n += b->state == state;
        }
        return n;
    }

    static bool Freed(const TEntityPtr& e) { return !e || e->freed; }

    std::string savedRoot_, savedUser_;
    float savedAnimSpeed_ = 0.0f;
};

TEST_F(BallLifeTest, TuningComesFromTheEngineFile) {
    auto ball = TBall::Create(0.0f, 100.0f, 0.0f, TBall::INPLAY);
    EXPECT_FLOAT_EQ(TBall::gBallSize, 10.0f);
    EXPECT_FLOAT_EQ(TBall::gGravity, 0.25f);
    EXPECT_FLOAT_EQ(TBall::gBounce, 0.7f);
    EXPECT_FLOAT_EQ(TBall::gShotHeight_Lob, 14.0f);
    EXPECT_FLOAT_EQ(TBall::gServeSpeed, 1.1f);
    ASSERT_TRUE(TBall::ballmesh);
    EXPECT_TRUE(TBall::ballmesh->hide);
    EXPECT_GT(TBall::CANIMTHROW, TBall::CANIMBOUNCE);
    ASSERT_TRUE(TBall::landspot);
    // "landspotcol" FFE040.
    EXPECT_NEAR(TBall::landspot->brush->red * 255.0f, 255.0f, 0.5f);
    EXPECT_NEAR(TBall::landspot->brush->green * 255.0f, 224.0f, 0.5f);
    EXPECT_NEAR(TBall::landspot->brush->blue * 255.0f, 64.0f, 0.5f);
    ASSERT_TRUE(ball->mesh);
    ASSERT_TRUE(ball->shadow);
    ASSERT_TRUE(ball->bounce);
    EXPECT_EQ(ball->mesh->GetEntityType(), TBall::CTYPE_BALL);

    // A later read keeps the model and the landing spot.
    const TEntityPtr mesh = TBall::ballmesh;
    const TSpritePtr spot = TBall::landspot;
    TBall::LoadEngine();
    EXPECT_EQ(TBall::ballmesh, mesh);
    EXPECT_EQ(TBall::landspot, spot);

    // The bounce share of a new ball follows the court.
    const std::pair<int, float> courts[] = {{2, 0.65f}, {3, 0.68f}, {1, 0.7f}, {0, 0.7f}};
    for (const auto& [surface, share] : courts) {
        M::surface = surface;
        EXPECT_FLOAT_EQ(TBall::Create(0.0f, 100.0f, 0.0f, TBall::INPLAY)->bouncehi, share) << surface;
    }
}

// Every ball's shadow and bounce mark are copies of one hidden master: its image is read from disk once,
// however many balls a match makes, and each copy lies flat and black at the ball's size.
std::vector<std::string> gLoadLines;
TEST_F(BallLifeTest, ShadowImageReadOnceForEveryBall) {
    TBall::LoadEngine();
    gLoadLines.clear();
    AppLogMode(1, [](const std::string& line) {
        if (line.find("Shadow.png") != std::string::npos) gLoadLines.push_back(line);
    });
    std::vector<TBallPtr> balls;
    for (int n = 0; n < 5; ++n) balls.push_back(TBall::Create(0.0f, 100.0f, 0.0f, TBall::INPLAY));
    TBall::LoadEngine();   // every match's set-up reads the tuning again
    balls.push_back(TBall::Create(0.0f, 100.0f, 0.0f, TBall::SERVED));
    AppLogMode(0);
    EXPECT_TRUE(gLoadLines.empty()) << gLoadLines.front();
    ASSERT_TRUE(TBall::shadowmaster);
    EXPECT_TRUE(TBall::shadowmaster->hide);
    for (const auto& ball : balls) {
        for (const TSpritePtr& s : {ball->shadow, ball->bounce}) {
            ASSERT_TRUE(s);
            EXPECT_NE(s, TBall::shadowmaster);
            EXPECT_FALSE(s->hide);
            EXPECT_EQ(s->brush->tex[0], TBall::shadowmaster->brush->tex[0]);
            EXPECT_FLOAT_EQ(s->brush->red, 0.0f);
            EXPECT_FLOAT_EQ(EntityPitch(s), 90.0f);
            EXPECT_FLOAT_EQ(EntityScaleX(s), TBall::gBallSize);
        }
    }
}

TEST_F(BallLifeTest, NoTuningKeyIsAPrefixOfAnother) {
    std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Settings/Engine.ini");
    ASSERT_TRUE(in);
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        std::string key = line.substr(0, eq);
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        keys.push_back(key);
    }
    ASSERT_FALSE(keys.empty());
    for (const auto& a : keys) {
        for (const auto& b : keys) {
            if (&a == &b) continue;
            EXPECT_FALSE(b.rfind(a, 0) == 0) << "\"" << a << "\" also matches \"" << b << "\"";
        }
    }
}

TEST_F(BallLifeTest, ServeBallsReplaceEachOtherAndLeaveRallyBallsAlone) {
    auto rally = TBall::Create(0.0f, 100.0f, 0.0f, TBall::INPLAY);
    auto dead = TBall::Create(0.0f, 100.0f, 0.0f, TBall::DEAD);
    auto bounce = TBall::Create(0.0f, 0.0f, -1200.0f, TBall::SERVEBOUNCE);
    EXPECT_TRUE(bounce->shadow->hide);
    EXPECT_TRUE(bounce->bounce->hide);
    EXPECT_FALSE(bounce->mesh->hide);
    auto toss = TBall::Create(0.0f, 0.0f, -1200.0f, TBall::TOSS);
    EXPECT_TRUE(Freed(bounce->mesh) && Freed(bounce->shadow) && Freed(bounce->bounce));
    EXPECT_EQ(CountState(TBall::SERVEBOUNCE), 0);
    EXPECT_EQ(CountState(TBall::TOSS), 1);
    // A ball-machine ball removes nothing.
    TBall::Create(0.0f, 100.0f, 1200.0f, TBall::INPLAY);
    EXPECT_EQ(CountState(TBall::TOSS), 1);
    auto served = TBall::Create(0.0f, 300.0f, -1180.0f, TBall::SERVED);
    EXPECT_TRUE(Freed(toss->mesh));
    EXPECT_EQ(CountState(TBall::TOSS), 0);
    EXPECT_EQ(CountState(TBall::SERVED), 1);
    EXPECT_EQ(CountState(TBall::INPLAY), 2);
    EXPECT_EQ(CountState(TBall::DEAD), 1);
    EXPECT_FALSE(Freed(rally->mesh) || Freed(dead->mesh));

    TBall::ClearAll();
    EXPECT_TRUE(TBall::list->empty());
    EXPECT_TRUE(Freed(served->mesh) && Freed(rally->shadow) && Freed(dead->bounce));
}

TEST_F(BallLifeTest, TheTossEndsInOneServedBallAndPlay) {
    auto& server = P(0);
    server.x = 150.0f, server.z = -1220.0f, server.direction = 90.0f;
    M::server = 0;
    TBall::Create(server.x, -10.0f, server.z, TBall::TOSS);
    // Outside SERVICE the toss ball stays where it is.
    M::state = M::PREMATCH;
    TBall::UpdateAll();
    EXPECT_FLOAT_EQ(TBall::list->front()->x, 150.0f);
    EXPECT_FLOAT_EQ(TBall::list->front()->y, -10.0f);

    M::state = M::SERVICE;
    int steps = 0;
    while (CountState(TBall::SERVED) == 0 && steps < 1000) {
        TBall::UpdateAll();
        if (steps == 5) {
            EXPECT_FLOAT_EQ(TBall::list->front()->z, -1220.0f);
            EXPECT_FLOAT_EQ(EntityYaw(TBall::list->front()->mesh), 90.0f);
        }
        UpdateWorld(1.0f);   // plays the toss animation of the ball model
        ++steps;
    }
    ASSERT_EQ(CountState(TBall::SERVED), 1) << "after " << steps << " steps";
    EXPECT_GT(steps, 50);   // the whole toss, 56 frames
    EXPECT_EQ(CountState(TBall::TOSS), 0);
    const auto& ball = TBall::list->back();
    EXPECT_FLOAT_EQ(ball->x, 170.0f);
    EXPECT_FLOAT_EQ(ball->y, 300.0f);
    EXPECT_FLOAT_EQ(ball->z, -1200.0f);   // toward the net from the far half
    EXPECT_EQ(M::state, M::INPLAY);
}

// The serve bounce as the match plays it: made where the server bounces it and following the server, the
// ball's lowest point comes down to the court at each bounce and never below it.
TEST_F(BallLifeTest, TheServeBounceTouchesTheCourt) {
    auto& server = P(0);
    server.x = -150.0f, server.y = 0.0f, server.z = 1220.0f;
    M::server = 0;
    M::state = M::SERVICE;
    server.BounceBall();
    ASSERT_EQ(CountState(TBall::SERVEBOUNCE), 1);
    float lowest = 1e9f;
    for (int step = 0; step < 70; ++step) {
        TBall::UpdateAll();
        UpdateWorld(1.0f);
        const auto& ball = TBall::list->front();
        const auto* skin = dynamic_cast<TMesh*>(ball->mesh.get());
        ASSERT_NE(skin, nullptr);
        for (const auto& surf : skin->anim_surf_list)
            for (int v = 0; v < surf->no_verts; ++v) lowest = std::min(lowest, ball->y + surf->vert_coords[size_t(v) * 3 + 1]);
    }
    EXPECT_NEAR(lowest, 0.0f, 0.5f);
}

// The bounce in the hand and the toss play at the players' tuned animation speed, so the server's swing and
// the ball keep together at any tuning.
TEST_F(BallLifeTest, ServeBallsAnimateAtThePlayersSpeed) {
    gLowDetail = 1;   // no world step when the ball is made
    for (float speed : {0.7f, 1.0f, 1.5f}) {
        for (int state : {TBall::SERVEBOUNCE, TBall::TOSS}) {
            SCOPED_TRACE(::testing::Message() << "speed " << speed << " state " << state);
            TVirodo_Player::gAnimSpeed = speed;
            auto ball = TBall::Create(0.0f, 0.0f, -1200.0f, state);
            ASSERT_TRUE(ball->mesh);
            const float t = ball->mesh->anim_time;
            for (int i = 0; i < 4; ++i) UpdateWorld(1.0f);
            EXPECT_NEAR(ball->mesh->anim_time - t, 4.0f * speed, 1e-4f);
        }
    }
    gLowDetail = 0;
}

TEST_F(BallLifeTest, ListStepCapsFadesAndClearsMarks) {
    for (int i = 0; i < 51; ++i) TBall::Create(0.0f, 100.0f, 5000.0f + i, TBall::DEAD);
    const TBallPtr oldest = TBall::list->front();
    M::state = M::INPLAY;
    TBall::UpdateAll();
    EXPECT_EQ(TBall::list->size(), 50u);
    EXPECT_TRUE(Freed(oldest->mesh) && Freed(oldest->shadow) && Freed(oldest->bounce));
    TBall::UpdateAll();
    EXPECT_EQ(TBall::list->size(), 50u);   // one per step, and only above 50

    // A dead ball fades by 0.004 a step, by 0.01 while the next serve is prepared in a match, and by 0.004
    // in a drill whatever the state; it goes once its alpha is gone.
    TBall::ClearAll();
    auto ball = TBall::Create(0.0f, 100.0f, 0.0f, TBall::DEAD);
    ball->Update();
    EXPECT_NEAR(ball->ballalpha, 0.996f, 1e-6f);
    M::state = M::SERVICE;
    ball->Update();
    EXPECT_NEAR(ball->ballalpha, 0.986f, 1e-6f);
    M::noofplayers = 1;
    ball->Update();
    EXPECT_NEAR(ball->ballalpha, 0.982f, 1e-6f);
    ball->ballalpha = 0.002f;
    TBall::UpdateAll();
    EXPECT_TRUE(TBall::list->empty());
    EXPECT_TRUE(Freed(ball->mesh));

    // The bounce mark follows the first two bounces and vanishes at the third.
    auto bouncer = TBall::Create(0.0f, 10.5f, 0.0f, TBall::DEAD);
    bouncer->yvel = -5.0f;
    bouncer->Update();
    EXPECT_EQ(bouncer->bouncecount, 1);
    EXPECT_NEAR(bouncer->bouncealpha, 0.975f, 1e-6f);
    bouncer->bouncecount = 2;
    bouncer->y = 10.5f, bouncer->yvel = -5.0f;
    bouncer->Update();
    EXPECT_EQ(bouncer->bouncecount, 3);
    EXPECT_FLOAT_EQ(bouncer->bouncealpha, 0.0f);
}

TEST_F(BallLifeTest, StadiumReboundReflectsOnceAndCountsAsABounce) {
    auto ball = TBall::Create(0.0f, 200.0f, 1700.0f, TBall::DEAD);
    ball->oldx = 0.0f, ball->oldy = 210.0f, ball->oldz = 1650.0f;
    ball->xvel = 0.0f, ball->yvel = 2.0f, ball->zvel = 50.0f;
    auto wall = CreatePivot();
    wall->EntityType(TBall::CTYPE_STADIUM);
    TCollisionImpact hit;
    hit.nz = -1.0f;
    hit.ent = wall;
    ball->mesh->collision = {hit};
    ball->mesh->no_collisions = 1;

    gLowDetail = 1;   // no stadium in low detail
    ball->CheckCollisions();
    EXPECT_FLOAT_EQ(ball->zvel, 50.0f);
    gLowDetail = 0;
    ball->CheckCollisions();
    EXPECT_FLOAT_EQ(ball->zvel, -50.0f * 0.35f);
    EXPECT_FLOAT_EQ(ball->yvel, 2.0f * 0.35f);
    EXPECT_FLOAT_EQ(ball->z, 1650.0f);
    EXPECT_FLOAT_EQ(ball->y, 210.0f);
    EXPECT_EQ(ball->bouncecount, 1);
    EXPECT_EQ(ball->stadcollision, 1);

    // Anything else the ball touches is no stadium.
    auto other = TBall::Create(0.0f, 200.0f, 1700.0f, TBall::DEAD);
    other->zvel = 50.0f;
    hit.ent = CreatePivot();
    other->mesh->collision = {hit};
    other->mesh->no_collisions = 1;
    other->CheckCollisions();
    EXPECT_FLOAT_EQ(other->zvel, 50.0f);
    EXPECT_EQ(other->stadcollision, 0);
    FreeEntity(wall);
    FreeEntity(hit.ent);
}

// Every ball made renews the balls-against-stadium rule (one rule, never piled up) and meets the stadium by
// it; renewing it steps the world once, so a serve ball's animation moves on one frame for each ball made.
TEST_F(BallLifeTest, EveryBallMadeMeetsTheStadiumAndStepsTheWorldOnce) {
    gLowDetail = 0;
    M::SetUpCollisions();
    auto rules = [] {
        int n = 0;
        for (const auto& r : TCollisionPair::list)
            n += r->src_type == TBall::CTYPE_BALL && r->des_type == TBall::CTYPE_STADIUM && r->col_method == 2 &&
                 r->response == 2;
        return n;
    };
    ASSERT_EQ(rules(), 1);
    // A stand-in stadium: one wall across the court at z 1500, facing the court.
    auto stadium = TMesh::CreateMesh();
    auto wall = stadium->CreateSurface();
    const int a = wall->AddVertex(-3000, 0, 1500), b = wall->AddVertex(-3000, 1000, 1500),
              c = wall->AddVertex(3000, 1000, 1500), d = wall->AddVertex(3000, 0, 1500);
    wall->AddTriangle(a, b, c);
    wall->AddTriangle(a, c, d);
    EntityType(stadium, TBall::CTYPE_STADIUM);

    TVirodo_Player::gAnimSpeed = 1.5f;
    auto toss = TBall::Create(0.0f, 0.0f, -1200.0f, TBall::TOSS);
    ASSERT_TRUE(toss->mesh);
    float tossTime = toss->mesh->anim_time;
    std::vector<TBallPtr> balls{toss};
    for (int state : {TBall::INPLAY, TBall::DEAD, TBall::INPLAY}) {
        balls.push_back(TBall::Create(0.0f, 100.0f, 0.0f, state));
        EXPECT_FLOAT_EQ(toss->mesh->anim_time, tossTime + TVirodo_Player::gAnimSpeed) << "state " << state;
        tossTime = toss->mesh->anim_time;
        EXPECT_EQ(rules(), 1);
    }
    // Without a stadium (low detail) there is no rule to renew and nothing steps.
    gLowDetail = 1;
    balls.push_back(TBall::Create(0.0f, 100.0f, 0.0f, TBall::INPLAY));
    EXPECT_FLOAT_EQ(toss->mesh->anim_time, tossTime);
    balls.pop_back();
    gLowDetail = 0;
    for (size_t i = 0; i < balls.size(); ++i) {
        const TEntityPtr& m = balls[i]->mesh;
        const float x = -600.0f + 400.0f * static_cast<float>(i);
        PositionEntity(m, x, 100.0f, 1400.0f);
        ResetEntity(m);
        PositionEntity(m, x, 100.0f, 1600.0f);   // through the wall
    }
    UpdateWorld(0.0f);
    for (size_t i = 0; i < balls.size(); ++i) {
        const TEntityPtr& m = balls[i]->mesh;
        ASSERT_EQ(CountCollisions(m), 1) << "ball " << i << " (state " << balls[i]->state << ")";
        EXPECT_EQ(CollisionEntity(m, 1), stadium);
        EXPECT_LT(EntityZ(m), 1500.0f);
    }
    FreeEntity(stadium);
}

TEST_F(BallLifeTest, BallsAreDrawnBetweenStepsWithShadowMarkAndLandingSpot) {
    P(0).controller = 1;   // the human plays slot 0 (id 11)
    auto ball = TBall::Create(100.0f, 50.0f, -200.0f, TBall::INPLAY);
    ball->x = 200.0f, ball->y = 70.0f, ball->z = -100.0f;
    ball->lastbouncex = 30.0f, ball->lastbouncez = 40.0f, ball->bouncealpha = 0.5f;
    ball->firstbouncex = 300.0f, ball->firstbouncez = 900.0f;
    ball->lasthitby = 12;
    TBall::RenderAll(0.0f);
    EXPECT_FLOAT_EQ(EntityX(ball->mesh), 100.0f);
    TBall::RenderAll(1.0f);
    EXPECT_FLOAT_EQ(EntityX(ball->mesh), 200.0f);
    EXPECT_FLOAT_EQ(EntityZ(ball->mesh), -100.0f);
    TBall::RenderAll(0.5f);
    EXPECT_FLOAT_EQ(EntityY(ball->mesh), 60.0f);
    EXPECT_FLOAT_EQ(EntityY(ball->shadow), 2.0f);
    EXPECT_FLOAT_EQ(ball->shadow->brush->alpha, 0.8f);
    EXPECT_FLOAT_EQ(EntityX(ball->bounce), 30.0f);
    EXPECT_FLOAT_EQ(ball->bounce->brush->alpha, 0.5f);
    // The opponent's shot shows where it will bounce.
    EXPECT_FALSE(TBall::landspot->hide);
    EXPECT_FLOAT_EQ(EntityX(TBall::landspot), 300.0f);
    EXPECT_FLOAT_EQ(EntityZ(TBall::landspot), 900.0f);

    // The human's own shot, a bounced ball and a dead one show none.
    struct Case {
        int lasthitby, bouncecount, state;
    };
    for (const Case c : {Case{11, 0, TBall::INPLAY}, Case{12, 1, TBall::INPLAY}, Case{12, 0, TBall::DEAD}}) {
        ball->lasthitby = c.lasthitby, ball->bouncecount = c.bouncecount, ball->state = c.state;
        TBall::RenderAll(1.0f);
        EXPECT_TRUE(TBall::landspot->hide) << c.lasthitby << " " << c.bouncecount << " " << c.state;
    }

    // Of two incoming balls the later one places the spot; the ball machine's balls show it too.
    ball->lasthitby = 0, ball->bouncecount = 0, ball->state = TBall::INPLAY;
    auto later = TBall::Create(0.0f, 50.0f, 900.0f, TBall::INPLAY);
    later->firstbouncex = -200.0f, later->firstbouncez = -700.0f;
    TBall::RenderAll(1.0f);
    EXPECT_FALSE(TBall::landspot->hide);
    EXPECT_FLOAT_EQ(EntityX(TBall::landspot), -200.0f);

    // A ball beyond twice the side line casts no shadow; a fading ball's shadow fades with it.
    ball->x = 2.5f * 420.0f;
    ball->ballalpha = 0.5f;
    TBall::RenderAll(1.0f);
    EXPECT_FLOAT_EQ(ball->shadow->brush->alpha, 0.0f);
    EXPECT_FLOAT_EQ(ball->mesh->brush->alpha, 0.5f);
    ball->x = 0.0f;
    TBall::RenderAll(1.0f);
    EXPECT_FLOAT_EQ(ball->shadow->brush->alpha, 0.4f);
}

}  // namespace
