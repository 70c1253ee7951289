// The ball drawn in the court scene with its shadow and landing spot, and the serve meter beside the
// server: its bar's height and colour, the folded toss power, its fading and its place on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TZarn2D.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "shell/Panel.h"

namespace {

using M = TEngine_Match;

class BallDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One display for the suite: the ball's shared model and sprites keep their textures in it.
        ASSERT_EQ(TGlobal::Graphics3D(800, 600, 0, 2, 60), 0);
        TZarn2D::BeginVelt2D();
        gScreenW = 800;
        gScreenH = 600;
        gAppLoc = CV_DATA_ROOT_DIR;
        gSaveLoc = std::string(CV_TEST_BINARY_DIR) + "/no-user-root/";
        SetUpPanel();
        TBall::gGravity = 0.0f;
    }
    static void TearDownTestSuite() {
        TBall::ClearAll();
        TZarn2D::Reset();
        plat::CloseGraphics();
    }
    void SetUp() override {
        plat::Begin2D();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        M::state = M::INPLAY;   // no server: the meter keeps its place
        M::player = {};
        TBall::servepower = 0.0f;
        TBall::servemeteralpha = 1.0f;
        gGameTime = 1000;
        TBall::meterfadetime = gGameTime;   // no fade step in this frame
        TBall::meterx = 100;
        TBall::metery = 400;
    }
    void TearDown() override {
        TBall::ClearAll();
        M::player = {};
        M::state = M::NONE;
    }

    static uint32_t Rgb(const plat::PixmapPtr& p, int x, int y) { return p->ReadPixel(x, y) & 0x00FFFFFFu; }
    static plat::PixmapPtr Shot(const char* name) {
        auto shot = plat::GrabPixmap(0, 0, 800, 600);
        plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/" + name);
        return shot;
    }
};

TEST_F(BallDrawingTest, BarGrowsFromThePanelFootInItsPowerColour) {
    auto ball = TBall::Create(0.0f, 300.0f, -1200.0f, TBall::SERVED);
    TBall::servepower = 90.0f;
    ball->DrawServeMeter();
    const auto shot = Shot("serve_meter_90.png");
    // 90 high from 4 above the panel's foot (y 396), red 255, green Int(255 - 144) = 111.
    EXPECT_EQ(Rgb(shot, 115, 390), 0xFF6F00u);
    EXPECT_EQ(Rgb(shot, 115, 310), 0xFF6F00u);
    EXPECT_NE(Rgb(shot, 115, 300), 0xFF6F00u);
    EXPECT_NE(Rgb(shot, 115, 398), 0xFF6F00u);
    EXPECT_NE(Rgb(shot, 102, 350), 0xFF6F00u);
    EXPECT_NE(Rgb(shot, 110, 260), 0u) << "the panel stands behind the bar";
}

TEST_F(BallDrawingTest, UnfixedTossPowerFoldsBackAtTheTop) {
    auto ball = TBall::Create(0.0f, 0.0f, -1200.0f, TBall::TOSS);
    ASSERT_TRUE(ball->mesh);
    // Toss frame 50: 250 folds back from 156.8 to 63.6, green Int(255 - 101.76) = 153.
    ball->mesh->anim_time = static_cast<float>(ball->mesh->anim_seqs_first[size_t(ball->mesh->anim_seq)]) + 50.0f;
    ASSERT_FLOAT_EQ(ball->mesh->AnimTime(), 50.0f);
    TBall::servemeteralpha = 0.2f;   // a toss frame shows the meter whole again
    ball->DrawServeMeter();
    EXPECT_FLOAT_EQ(TBall::servemeteralpha, 1.0f);
    const auto shot = Shot("serve_meter_toss50.png");
    EXPECT_EQ(Rgb(shot, 115, 390), 0xFF9900u);
    EXPECT_EQ(Rgb(shot, 115, 335), 0xFF9900u);
    EXPECT_NE(Rgb(shot, 115, 328), 0xFF9900u);
}

TEST_F(BallDrawingTest, FadesByGameTimeHidesForTheComputerAndStaysOnScreen) {
    auto ball = TBall::Create(0.0f, 300.0f, -1200.0f, TBall::SERVED);
    // Frames 5 ms apart fade every third frame; 20 ms apart every frame.
    int fades = 0;
    for (int i = 0; i < 9; ++i) {
        gGameTime += 5;
        const float before = TBall::servemeteralpha;
        ball->DrawServeMeter();
        fades += TBall::servemeteralpha < before;
    }
    EXPECT_EQ(fades, 3);
    for (int i = 0; i < 4; ++i) {
        gGameTime += 20;
        ball->DrawServeMeter();
    }
    EXPECT_NEAR(TBall::servemeteralpha, 1.0f - 7 * 0.015f, 1e-5f);

    // Near the top of the screen the panel's top stays at y 10.
    TBall::metery = 50;
    ball->DrawServeMeter();
    EXPECT_EQ(TBall::metery, 162 + 10);

    // While the computer serves the meter leaves the screen and nothing is drawn.
    auto cpu = std::make_shared<TVirodo_Player>();
    cpu->controller = 0;
    M::player[0] = cpu;
    M::server = 0;
    M::state = M::SERVICE;
    plat::Cls();
    ball->DrawServeMeter();
    EXPECT_EQ(TBall::meterx, -1000);
    EXPECT_EQ(TBall::metery, -1000);
    const auto shot = Shot("serve_meter_cpu.png");
    int lit = 0;
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 800; x += 4) lit += Rgb(shot, x, y) != 0u;
    EXPECT_EQ(lit, 0);

    // Faded out: nothing more, alpha held at 0.
    M::state = M::INPLAY;
    TBall::servemeteralpha = 0.01f;
    gGameTime += 20;
    ball->DrawServeMeter();
    EXPECT_FLOAT_EQ(TBall::servemeteralpha, 0.0f);
}

TEST_F(BallDrawingTest, BallShadowAndLandingSpotInTheCourtScene) {
    auto camera = CreateCamera();
    CameraClsColor(camera, 40, 110, 60);
    CameraRange(camera, 1000, 50000);
    CameraZoom(camera, 3.0f);
    PositionEntity(camera, 0, 1500, -2500);
    auto light = CreateLight(1);
    RotateEntity(light, 40, 0, 0);
    auto target = CreatePivot();
    PositionEntity(target, 0, 0, 100);
    PointEntity(camera, target);
    auto human = std::make_shared<TVirodo_Player>();
    human->id = 130;
    human->controller = 1;
    human->z = -900.0f;
    M::player[0] = human;
    M::noofplayers = 1;
    M::gSideLine2 = 420.0f;
    M::gBaseLine1 = 1200.0f;

    auto ball = TBall::Create(0.0f, 120.0f, 300.0f, TBall::INPLAY);
    ball->firstbouncex = -150.0f, ball->firstbouncez = -200.0f;
    ball->lasthitby = 0;   // a ball-machine ball comes at the human
    TBall::RenderAll(1.0f);
    TZarn2D::EndVelt2D();
    TGlobal::RenderWorld();
    TZarn2D::BeginVelt2D();
    const auto shot = Shot("ball_scene.png");
    auto at = [&](float x, float y, float z) {
        CameraProject(camera, x, y, z);
        return shot->ReadPixel(static_cast<int>(ProjectedX()), static_cast<int>(ProjectedY())) & 0x00FFFFFFu;
    };
    auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 255u); };
    const uint32_t grass = at(300.0f, 0.0f, 900.0f);
    EXPECT_EQ(grass, 0x286E3Cu);
    const uint32_t yellow = at(0.0f, 120.0f, 300.0f);
    EXPECT_GT(channel(yellow, 16), 150);
    EXPECT_GT(channel(yellow, 8), 150);
    EXPECT_LT(channel(yellow, 0), 60);
    const uint32_t shade = at(0.0f, 2.0f, 300.0f);
    EXPECT_LT(channel(shade, 8), channel(grass, 8) - 20) << "the shadow darkens the court";
    const uint32_t spot = at(-150.0f, 2.0f, -200.0f);
    EXPECT_GT(channel(spot, 16), channel(grass, 16) + 80) << "the landing spot in its tuned colour";
    EXPECT_GT(channel(spot, 8), channel(grass, 8) + 40);
    // The "OUT" notice stands 30 pixels above the ball on the screen.
    M::camera = camera;
    TScreenMessage::ClearAll();
    ball->DoOutMessage();
    M::camera = nullptr;
    ASSERT_TRUE(TScreenMessage::list);
    ASSERT_EQ(TScreenMessage::list->size(), 1u);
    CameraProject(camera, ball->x, ball->y, ball->z);
    EXPECT_EQ(TScreenMessage::list->front()->x, static_cast<int>(ProjectedX()));
    EXPECT_EQ(TScreenMessage::list->front()->y, static_cast<int>(ProjectedY() - 30.0f));
    TScreenMessage::ClearAll();
    FreeEntity(camera);
    FreeEntity(light);
    FreeEntity(target);
}

// A human server bouncing the ball before the serve, seen from behind the court: the ball is drawn yellow at
// its tuned size under the free hand, clear of the body, and the only white on the screen is the serve
// meter's panel, 30 by 162, its foot 100 pixels left of the server's feet.
TEST_F(BallDrawingTest, ServeBallBesideAHumanServerAtItsTunedSize) {
    auto camera = CreateCamera();
    CameraClsColor(camera, 40, 110, 60);
    CameraRange(camera, 10, 50000);
    CameraZoom(camera, 2.0f);
    PositionEntity(camera, 0, 260, -1500);
    auto light = CreateLight(1);
    RotateEntity(light, 40, 0, 0);
    auto target = CreatePivot();
    PositionEntity(target, 0, 60, -900);
    PointEntity(camera, target);
    auto server = std::make_shared<TVirodo_Player>();
    server->id = 130;
    server->controller = 1;
    server->x = 0.0f;
    server->z = -900.0f;
    server->direction = 0.0f;
    M::player[0] = server;
    M::noofplayers = 1;
    M::server = 0;
    M::state = M::SERVICE;
    M::camera = camera;

    auto ball = TBall::Create(server->x, server->y - TBall::gBallSize, server->z, TBall::SERVEBOUNCE);
    ASSERT_TRUE(ball->mesh);
    ASSERT_GT(TBall::gBallSize, 0.0f);
    ball->UpdateMovement();
    // Frame 8 of the bounce: the ball on its way down from the hand.
    ball->mesh->anim_time = static_cast<float>(ball->mesh->anim_seqs_first[size_t(ball->mesh->anim_seq)]) + 8.0f;
    TGlobal::UpdateWorld(0.0f);
    // The posed ball's centre, from its skin.
    float cx = 0.0f, cy = 0.0f, cz = 0.0f, low = 1e9f, high = -1e9f;
    int n = 0;
    const auto* skin = dynamic_cast<TMesh*>(ball->mesh.get());
    ASSERT_NE(skin, nullptr);
    for (const auto& surf : skin->anim_surf_list) {
        for (int v = 0; v < surf->no_verts; ++v) {
            const float* c = &surf->vert_coords[size_t(v) * 3];
            cx += c[0], cy += c[1], cz += c[2];
            low = std::min(low, c[1]);
            high = std::max(high, c[1]);
            ++n;
        }
    }
    ASSERT_GT(n, 0);
    // Vertices are kept with z negated, as the drawing wants them.
    cx /= static_cast<float>(n), cy /= static_cast<float>(n), cz /= -static_cast<float>(n);
    EXPECT_NEAR(high - low, 2.0f * TBall::gBallSize, 1.0f) << "the ball's model is one ball across";
    EXPECT_GT(std::hypot(cx, cz), 30.0f) << "the bounce stays clear of the server's body";
    EXPECT_GT(low, 0.0f) << "in the air at frame 8";

    TBall::RenderAll(1.0f);
    TZarn2D::EndVelt2D();
    TGlobal::RenderWorld();
    TZarn2D::BeginVelt2D();
    TBall::servemeteralpha = 1.0f;
    TBall::meterfadetime = gGameTime;
    ball->DrawServeMeter();
    const auto shot = Shot("serve_ball_and_meter.png");
    M::camera = nullptr;

    // The ball: yellow at its projected centre, as wide on the screen as its tuned diameter.
    CameraProject(camera, server->x + cx, server->y + cy, server->z + cz);
    const int bx = static_cast<int>(ProjectedX()), by = static_cast<int>(ProjectedY());
    CameraProject(camera, server->x + cx + TBall::gBallSize, server->y + cy, server->z + cz);
    const float radius = ProjectedX() - static_cast<float>(bx);
    ASSERT_GT(radius, 4.0f) << "the camera sees the ball large enough to measure";
    auto yellow = [&](int x, int y) {
        const uint32_t c = Rgb(shot, x, y);
        return ((c >> 16) & 255u) > 100u && ((c >> 8) & 255u) > 100u && (c & 255u) < 60u;
    };
    ASSERT_TRUE(yellow(bx, by)) << std::hex << Rgb(shot, bx, by);
    int left = bx, right = bx;
    while (left > 0 && yellow(left - 1, by)) --left;
    while (right < 799 && yellow(right + 1, by)) ++right;
    EXPECT_NEAR(static_cast<float>(right - left + 1), 2.0f * radius, 3.0f);

    // The meter's panel, and no other white anywhere.
    CameraProject(camera, server->x, 0.0f, server->z);
    const int px = std::max(10, static_cast<int>(ProjectedX() - 100.0f)), py = static_cast<int>(ProjectedY());
    const int H = static_cast<int>(TBall::maxservepower + 6.0f);
    auto white = [&](int x, int y) {
        const uint32_t c = Rgb(shot, x, y);
        return ((c >> 16) & 255u) > 200u && ((c >> 8) & 255u) > 200u && (c & 255u) > 200u;
    };
    EXPECT_TRUE(white(px + 15, py - H / 2));
    int outside = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (white(x, y) && !(x >= px && x < px + 30 && y >= py - H && y < py)) ++outside;
    EXPECT_EQ(outside, 0) << "white drawn outside the serve meter";

    FreeEntity(camera);
    FreeEntity(light);
    FreeEntity(target);
}

}  // namespace
