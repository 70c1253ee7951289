// The ball drawn in the court scene with its shadow and landing spot, and the serve meter beside the
// server: its bar's height and colour, the folded toss power, its fading and its place on the screen.
#include <gtest/gtest.h>

#include <memory>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TLight.h"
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

}  // namespace
