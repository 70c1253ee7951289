// The court scene drawn offscreen at 800x600: what start-up builds, how a match dresses the court for its
// surface and tournament, and the court seen from every camera preset of the tuning (golden images under
// tests/match/golden/, the frames kept in the build folder).
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <memory>
#include <string>

#include "career/TFixture.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TTexture.h"
#include "engine3d/TZarn2D.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/GraphicsSetup.h"
#include "shell/TLine.h"
#include "support/TestSupport.h"

namespace {

struct RGB {
    int r, g, b;
};
RGB At(const plat::TPixmap& p, int x, int y) {
    const uint32_t v = p.ReadPixel(x, y);
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}

std::string FileOf(const TTexturePtr& t) {
    if (!t) return "";
    const size_t slash = t->file.find_last_of('/');
    return slash == std::string::npos ? t->file : t->file.substr(slash + 1);
}

class MatchCourt : public ::testing::Test {
protected:
    static constexpr int kW = 800, kH = 600;

    static void SetUpTestSuite() {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
        RegisterEmbeddedFiles();
        ASSERT_EQ(TGlobal::Graphics3D(kW, kH, 0, 2, 60), 0);
        TZarn2D::BeginVelt2D();
        gScreenW = kW;
        gScreenH = kH;
        gAppLoc = CV_DATA_ROOT_DIR;
        gSaveLoc = cvtest::MakeTempDir("match-court") + "/";
        fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
        locale_Init();
        LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
        SetCurrentLocale("en");
        gLowDetail = 0;
        TEngine_Match::links = {};
        TEngine_Match::SetUp();
    }
    static void TearDownTestSuite() {
        TEngine_Match::Free3D();
        TEngine_Match::links = {};
        TEngine_Match::player = {};
        TEngine_Match::fixture = nullptr;
        gEngineMode = ENGINE_MANAGEMENT;
        fnt_Small.reset();
        if (TZarn2D::In3D()) TZarn2D::BeginVelt2D();
        TGlobal::ClearWorld(1, 1, 1);
        TLight::no_lights = 0;
        TLight::light_list.clear();
        plat::CloseGraphics();
        TZarn2D::Reset();
    }

    void SetUp() override {
        for (int k = 0; k < 2; ++k) {
            players[k] = std::make_shared<TVirodo_Player>();
            players[k]->id = 21 + k;
            players[k]->fname = k == 0 ? "Ida" : "Oren";
            players[k]->lname = k == 0 ? "Marlowe" : "Quill";
            players[k]->energy = k == 0 ? 80.0f : 35.0f;
        }
    }
    void TearDown() override {
        TEngine_Match::imgScreenBlur = nullptr;
        TEngine_Match::FreeMatchObjects();
        TScreenMessage::ClearAll();
        gEngineMode = ENGINE_MANAGEMENT;
    }

    // A match on a surface (with a fixture of a tournament and stage when tid > 0); the human is first.
    void Start(int surface, int tid = 0, int stage = 0, int drill = 0) {
        std::shared_ptr<TFixture> fixture;
        if (tid > 0) {
            fixture = std::make_shared<TFixture>();
            fixture->tid = tid;
            fixture->stage = stage;
        }
        TEngine_Match::SetUpMatch(players[0], 1, drill ? nullptr : players[1], 0, surface, fixture, drill,
                                  drill ? 5 : 0);
        // The players stand where their set-up puts them: a little off the centre mark of each baseline.
        players[0]->controller = 1;
        players[0]->x = 150, players[0]->z = -1300;
        players[1]->x = -150, players[1]->z = 1300;
    }

    plat::PixmapPtr Frame() {
        TEngine_Match::Render(1.0f);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        plat::Flush2D();
        return plat::GrabPixmap(0, 0, kW, kH);
    }

    static float RubAlpha() { return TEngine_Match::rub->brush->alpha; }

    std::shared_ptr<TVirodo_Player> players[2];
};

TEST_F(MatchCourt, StartUpBuildsTheSharedScene) {
    EXPECT_TRUE(TEngine_Match::camera);
    EXPECT_TRUE(TEngine_Match::light);
    EXPECT_TRUE(TEngine_Match::stadium);
    EXPECT_TRUE(TEngine_Match::crowd);
    EXPECT_EQ(TEngine_Match::stadium->GetEntityType(), 1);
    EXPECT_FLOAT_EQ(TEngine_Match::netheight, 92);   // twice the key
    EXPECT_FLOAT_EQ(TEngine_Match::netpost1->EntityX(), -820);
    EXPECT_FLOAT_EQ(TEngine_Match::netpost2->EntityX(), 820);
    EXPECT_FLOAT_EQ(TEngine_Match::netcord->EntityY(), 82);
    EXPECT_FLOAT_EQ(TEngine_Match::gBaseLine1, 1190);
    EXPECT_FLOAT_EQ(TEngine_Match::gBaseLine2, -1190);
    EXPECT_FLOAT_EQ(TEngine_Match::gSideLine1, -412);
    EXPECT_EQ(TEngine_Match::numcams, 6);
    EXPECT_EQ(TEngine_Match::ground->order, 10);
    EXPECT_EQ(TEngine_Match::rub->order, 9);
    EXPECT_EQ(TEngine_Match::lines->order, 7);
    EXPECT_EQ(FileOf(TEngine_Match::netting), "Netting.png");
}

// Clay and grass carry their own texture and wear; grass wears with the tournament's stage; a hard court
// takes its colours from the tournament's keys, else at random, and a drill always plays on colours 2.
TEST_F(MatchCourt, CourtDressingBySurfaceAndTournament) {
    Start(2);
    EXPECT_EQ(FileOf(TEngine_Match::court), "Clay.png");
    EXPECT_EQ(FileOf(TEngine_Match::court2), "Clay.png");
    EXPECT_NE(TEngine_Match::court, TEngine_Match::court2);   // each floor keeps its own scale
    EXPECT_FLOAT_EQ(TEngine_Match::court->u_scale, 1 / 0.25f);   // the engine keeps the divisor
    EXPECT_FLOAT_EQ(TEngine_Match::court2->u_scale, 1 / 0.05f);
    EXPECT_FLOAT_EQ(RubAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(TEngine_Match::rub->brush->red, 160.0f / 255.0f);
    EXPECT_FALSE(TEngine_Match::crowd->Hidden());
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::PREMATCH);
    EXPECT_EQ(gEngineMode, ENGINE_MATCH);
    TearDown();

    Start(3);
    EXPECT_EQ(FileOf(TEngine_Match::court), "Grass.png");
    EXPECT_FLOAT_EQ(RubAlpha(), 0.7f);
    TearDown();
    Start(3, 20, 3);
    EXPECT_NEAR(RubAlpha(), 0.3f, 1e-6);
    TearDown();

    // Tournament 5 reads "hardcol1_id05" and "hardcol2_id05" (3 and 1).
    Start(1, 5);
    EXPECT_EQ(FileOf(TEngine_Match::court), "Hard3.png");
    EXPECT_EQ(FileOf(TEngine_Match::court2), "Hard1.png");
    EXPECT_FLOAT_EQ(RubAlpha(), 0.0f);
    TearDown();
    // A surface of no known name is hard.
    Start(0, 22);
    EXPECT_EQ(FileOf(TEngine_Match::court), "Hard2.png");
    EXPECT_EQ(FileOf(TEngine_Match::court2), "Hard3.png");
    TearDown();
    // A quick match draws colours 1..3 and 1..4 (a court is built until every second colour has come).
    bool seen[5] = {};
    SeedRnd(5);
    for (int k = 0; k < 40 && !(seen[1] && seen[2] && seen[3] && seen[4]); ++k) {
        Start(1);
        const std::string a = FileOf(TEngine_Match::court), b = FileOf(TEngine_Match::court2);
        ASSERT_EQ(a.size(), 9u);
        EXPECT_GE(a[4], '1');
        EXPECT_LE(a[4], '3');
        seen[b[4] - '0'] = true;
        TearDown();
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);

    // A drill: hard colours 2 whatever the fixture, no crowd, the player on his baseline's centre.
    Start(1, 5, 0, 2);
    EXPECT_EQ(FileOf(TEngine_Match::court), "Hard2.png");
    EXPECT_EQ(FileOf(TEngine_Match::court2), "Hard2.png");
    EXPECT_TRUE(TEngine_Match::crowd->Hidden());
    EXPECT_EQ(TEngine_Match::state, TEngine_Match::INPLAY);
    EXPECT_EQ(TEngine_Match::noofplayers, 1);
}

// The set-up clears the score of an abandoned match and waits for the continue input with the loading
// screen's prompt up.
TEST_F(MatchCourt, SetUpClearsTheScoreAndWaitsForContinue) {
    TEngine_Match::history[2] = {4, 5};
    TEngine_Match::sets = {1, 1};
    std::vector<int> stages;
    int passes = 0;
    TEngine_Match::links.loading = [&](int s) { stages.push_back(s); };
    TEngine_Match::links.waitPass = [&] {
        if (++passes == 3) {
            plat::InjectKey(plat::KEY_ENTER, true);
            plat::InjectKey(plat::KEY_ENTER, false);
        }
        return 0;
    };
    int tid = -1;
    TEngine_Match::links.openPreMatch = [&](const auto& first, const auto&, int t, int) {
        EXPECT_EQ(first, players[1]);   // the pre-match screen shows the second player first
        tid = t;
    };
    Start(2, 12, 2);
    TEngine_Match::links = {};
    EXPECT_EQ(stages, (std::vector<int>{1, 2}));
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(tid, 12);
    EXPECT_EQ(TEngine_Match::history[2], (std::array<int, 2>{0, 0}));
    EXPECT_EQ(TEngine_Match::sets, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(TEngine_Match::server, 0);
    EXPECT_EQ(TEngine_Match::serveside, 2);
    EXPECT_FALSE(TEngine_Match::imgScreenBlur);
}

// Tab moves through the presets (left Shift backwards, wrapping at both ends), saves each choice and names
// the player camera; the field of view is kept inside 1..179.
TEST_F(MatchCourt, TabCyclesThePresets) {
    std::vector<int> saved;
    TEngine_Match::links.saveCamView = [&](int v) { saved.push_back(v); };
    Start(1, 5);
    TEngine_Match::camview = TEngine_Match::numcams;
    auto tab = [](bool shift) {
        if (shift) plat::InjectKey(plat::KEY_LSHIFT, true);
        plat::InjectKey(plat::KEY_TAB, true);
        plat::InjectKey(plat::KEY_TAB, false);
        TEngine_Match::UpdateCamera(0);
        if (shift) plat::InjectKey(plat::KEY_LSHIFT, false);
    };
    tab(false);
    EXPECT_EQ(TEngine_Match::camview, 1);
    tab(true);
    EXPECT_EQ(TEngine_Match::camview, TEngine_Match::numcams);
    tab(true);
    tab(true);
    tab(true);
    tab(true);
    EXPECT_EQ(TEngine_Match::camview, 2);   // the player camera
    EXPECT_EQ(TEngine_Match::camyaw, 999);
    EXPECT_EQ(saved, (std::vector<int>{1, 6, 5, 4, 3, 2}));
    ASSERT_TRUE(TScreenMessage::list);
    ASSERT_EQ(TScreenMessage::list->size(), 1u);
    EXPECT_EQ(TScreenMessage::list->front()->message, "Player Cam");
    TEngine_Match::links = {};

    // The camera glides a share of the way each frame, and jumps there when told to snap.
    TEngine_Match::LoadCamSettings(3);
    const auto target = TEngine_Match::CameraTarget();
    const float before = TEngine_Match::camera->EntityX();
    TEngine_Match::UpdateCamera(0);
    EXPECT_NEAR(TEngine_Match::camera->EntityX(), before + (target.x - before) * TEngine_Match::camlooseness, 0.5f);
    TEngine_Match::UpdateCamera(1);
    EXPECT_NEAR(TEngine_Match::camera->EntityX(), target.x, 0.01f);
    EXPECT_NEAR(TEngine_Match::camera->EntityYaw(), target.yaw, 0.01f);
    for (float fov : {0.0f, 180.0f}) {
        TEngine_Match::SetCameraFOV(fov);   // must not divide by zero
    }
}

// The court from every preset: court, lines, net and stands show, and the scoreboard sits top left.
TEST_F(MatchCourt, CourtFromEveryCameraPreset) {
    Start(1, 5);
    TEngine_Match::server = 1;
    TEngine_Match::games = {2, 1};
    for (int n = 1; n <= TEngine_Match::numcams; ++n) {
        TEngine_Match::camview = n;
        TEngine_Match::LoadCamSettings(n);
        TEngine_Match::UpdateCamera(1);
        const plat::PixmapPtr frame = Frame();
        ASSERT_TRUE(frame);
        const std::string name = "match_court_cam" + std::to_string(n);
        plat::SavePixmapPNG(*frame, std::string(CV_TEST_BINARY_DIR) + "/" + name + ".png");
        const std::string golden = std::string(CV_TEST_FIXTURES) + "/match/golden/" + name + ".png";
        auto want = plat::LoadPixmapPNG(golden);
        if (!want) {
            plat::SavePixmapPNG(*frame, golden);
            ADD_FAILURE() << "golden image written, look at it: " << golden;
            continue;
        }
        int off = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const RGB a = At(*frame, x, y), b = At(*want, x, y);
                if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++off;
            }
        EXPECT_LE(off, kW * kH / 200) << name << ": " << off << " pixels differ";

        // The scoreboard: the server marker in player 1's row, the energy bars green (80) and orange (35).
        const RGB marker = At(*frame, 12, 40);
        EXPECT_GT(marker.r, 200) << n;
        EXPECT_GT(marker.g, 200) << n;
        EXPECT_LT(marker.b, 80) << n;
        const RGB bar0 = At(*frame, 210, 12), bar1 = At(*frame, 210, 34);
        EXPECT_GT(bar0.g, bar0.r + 60) << n;
        EXPECT_GT(bar1.r, bar1.b + 60) << n;
    }
}

// Every camera preset frames the match on the 4:3 display (800 x 600, and 1024 x 768 as its scale): both
// players head to foot inside the screen and clear of the scoreboard, from serves to deep and wide rallies,
// with the human at either end, and the serve meter beside a human server, whole and off his figure.
TEST_F(MatchCourt, EveryPresetFramesPlayersAndServeMeter) {
    Start(1, 5);
    struct Spot {
        float hx, hz, ox, oz;   // the human's place and his opponent's (the human's end: hz's sign)
        bool humanServes;
    };
    std::vector<Spot> spots;
    for (const float end : {-1.0f, 1.0f}) {
        spots.push_back({300.0f, end * 1230.0f, -630.0f, -end * 1190.0f, true});
        spots.push_back({-300.0f, end * 1230.0f, 630.0f, -end * 1190.0f, true});
        spots.push_back({-630.0f, end * 1190.0f, 300.0f, -end * 1230.0f, false});
        spots.push_back({-700.0f, end * 1450.0f, 700.0f, -end * 1450.0f, false});
        spots.push_back({700.0f, end * 1450.0f, -700.0f, -end * 1450.0f, false});
        spots.push_back({0.0f, end * 300.0f, -700.0f, -end * 1450.0f, false});
    }
    constexpr float kHeight = 185.0f, kMargin = 6.0f;
    const float scoreW = 310.0f, scoreH = 56.0f, meterH = 162.0f;
    std::string faults;
    for (int n = 1; n <= TEngine_Match::numcams; ++n) {
        TEngine_Match::camview = n;
        TEngine_Match::LoadCamSettings(n);
        for (const Spot& s : spots) {
            players[0]->x = s.hx, players[0]->z = s.hz, players[1]->x = s.ox, players[1]->z = s.oz;
            TEngine_Match::UpdateCamera(1);
            TEngine_Match::Render(1.0f);   // the projection follows the frame drawn
            const std::string where = "preset " + std::to_string(n) + " human at (" + std::to_string(int(s.hx)) +
                                      ", " + std::to_string(int(s.hz)) + ")";
            float feet[2][2] = {}, head[2][2] = {};
            for (int k = 0; k < 2; ++k) {
                TBall::ProjectWithMatchCamera(players[k]->x, 0.0f, players[k]->z, feet[k][0], feet[k][1]);
                TBall::ProjectWithMatchCamera(players[k]->x, kHeight, players[k]->z, head[k][0], head[k][1]);
                for (const float* p : {feet[k], head[k]}) {
                    if (p[0] < kMargin || p[0] > kW - kMargin || p[1] < kMargin || p[1] > kH - kMargin)
                        faults += where + ": player " + std::to_string(k) + " cut at (" + std::to_string(int(p[0])) +
                                  ", " + std::to_string(int(p[1])) + ")\n";
                    else if (p[0] < scoreW && p[1] < scoreH)
                        faults += where + ": player " + std::to_string(k) + " under the scoreboard\n";
                }
            }
            if (!s.humanServes) continue;
            // The meter: 30 wide, its foot level with the server's feet and 100 to his left.
            const float mx = std::max(10.0f, feet[0][0] - 100.0f), my = std::max(feet[0][1], meterH + 10.0f);
            const float left = std::min(feet[0][0], head[0][0]) - 25.0f, right = std::max(feet[0][0], head[0][0]) + 25.0f;
            if (my > kH - kMargin || mx + 30.0f > kW - kMargin) faults += where + ": the serve meter is cut\n";
            if (mx < right && mx + 30.0f > left && my - meterH < feet[0][1] && my > head[0][1])
                faults += where + ": the serve meter covers the server\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

// A player seen close up: the whole figure is drawn in its kit, the racquet's strings over it (a masked second
// layer that keeps the figure and cuts the court's view through the racquet head between the strings).
TEST_F(MatchCourt, PlayerDrawnWithHisRacquetStrings) {
    Start(1, 5);
    const float looseness = TEngine_Match::camlooseness, fov = TEngine_Match::camfov;
    TEngine_Match::camlooseness = 0.0f;   // the camera stays where the test puts it
    TEngine_Match::camfov = 10.0f;
    // Beyond the camera's near range, narrow: the figure fills most of the frame.
    PositionEntity(TEngine_Match::camera, 150.0f - 250.0f, 110.0f, -1300.0f + 1200.0f);
    RotateEntity(TEngine_Match::camera, 1.0f, 191.8f, 0.0f);
    const plat::PixmapPtr with = Frame();
    ASSERT_TRUE(with);
    plat::SavePixmapPNG(*with, std::string(CV_TEST_BINARY_DIR) + "/match_player_strings.png");
    HideEntity(players[0]->mesh);
    const plat::PixmapPtr without = Frame();
    ShowEntity(players[0]->mesh);
    TEngine_Match::camlooseness = looseness, TEngine_Match::camfov = fov;
    ASSERT_TRUE(without);
    ASSERT_TRUE(players[0]->stringtex);
    EXPECT_EQ(players[0]->mesh->brush->tex[1], players[0]->stringtex);
    int figure = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const RGB a = At(*with, x, y), b = At(*without, x, y);
            figure += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
        }
    EXPECT_GT(figure, kW * kH / 20) << "the player covers only " << figure << " pixels";
}

// A court line is drawn over the court in every frame of the match, in its colour.
TEST_F(MatchCourt, CourtLinesShowOverTheCourt) {
    Start(1, 5);
    TEngine_Match::LoadCamSettings(1);
    TEngine_Match::UpdateCamera(1);
    TLine::Create(-300, 0, 300, 0, 255, 0, 255);
    const plat::PixmapPtr frame = Frame();
    ASSERT_TRUE(frame);
    float sx = 0.0f, sy = 0.0f;
    ASSERT_TRUE(TBall::ProjectWithMatchCamera(0.0f, 0.0f, 0.0f, sx, sy));
    bool drawn = false;
    for (int dy = -1; dy <= 1; ++dy) {
        const RGB c = At(*frame, static_cast<int>(sx), static_cast<int>(sy) + dy);
        drawn = drawn || (c.r > 200 && c.b > 200 && c.g < 60);
    }
    EXPECT_TRUE(drawn) << "no magenta line at " << sx << ", " << sy;
    TLine::ClearAll();
}

}  // namespace

namespace {

// Low detail: no stadium and no crowd, the rest of the court as always, and a match still sets up.
TEST_F(MatchCourt, LowDetailBuildsNoStadiumOrCrowd) {
    TEngine_Match::Free3D();
    TEngine_Match::stadium = nullptr;
    TEngine_Match::crowd = nullptr;
    gLowDetail = 1;
    TEngine_Match::SetUp();
    gLowDetail = 0;
    EXPECT_FALSE(TEngine_Match::stadium);
    EXPECT_FALSE(TEngine_Match::crowd);
    EXPECT_TRUE(TEngine_Match::ground);
    EXPECT_TRUE(TEngine_Match::net);
    EXPECT_TRUE(TEngine_Match::lines);
    Start(3);
    EXPECT_EQ(FileOf(TEngine_Match::court), "Grass.png");
    const plat::PixmapPtr frame = Frame();
    ASSERT_TRUE(frame);
    const RGB grass = At(*frame, 400, 500);
    EXPECT_GT(grass.g, grass.r + 30);
    EXPECT_GT(grass.g, grass.b + 30);
}

}  // namespace
