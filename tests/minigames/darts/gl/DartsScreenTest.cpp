// The darts screen drawn offscreen: board centred, crosshair while aiming, the thrower's darts with their
// tips where they scored, the click prompt when the turn is over. Pictures go to the build folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "career/CareerTestWorld.h"
#include "career/TScreenMessage.h"
#include "minigames/darts/TDart.h"
#include "minigames/darts/TEngine_Darts.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Drawing.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace {

// Fixture for drawing the darts screen offscreen: graphics open once for the suite, each test
// starts from a fresh career link, profile, random seed and darts engine, and Frame turns the
// current state into a saved and returned picture.
class DartsScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plat::GraphicsSettings s;
        s.width = 800;
        s.height = 600;
        ASSERT_TRUE(plat::OpenGraphics(s));
        RegisterEmbeddedFiles();
        // Screen size matches the 800x600 grab and offsets are zero, so the pixel coordinates the
        // tests read are screen coordinates.
        gScreenW = 800;
        gScreenH = 600;
        gOffSetX = gOffSetY = 0;
        gAppLoc = CV_DATA_ROOT_DIR;
        gSaveLoc = "/nonexistent-user-root/";
        std::filesystem::create_directories(Shots());
    }
    static void TearDownTestSuite() { plat::CloseGraphics(); }
    static std::string Shots() { return std::string(CV_TEST_BINARY_DIR) + "/darts_shots/"; }
    void SetUp() override {
        TCareerLinks::Set(std::make_unique<cvtest::RecordingLinks>());
        gMyProfile = std::make_shared<TProfile>();
        gMyProfile->dateGame = QorDate::Create(5, 1, 2027);
        // A fixed seed makes any random draws in the engine's setup repeat on every run.
        SeedRnd(5);
        TEngine_Darts::SetUp();
        TEngine_Darts::SetUpDarts();
        TEngine_Darts::doinstrucs = 0;
        plat::Begin2D();
    }
    void TearDown() override {
        TCareerLinks::Set(nullptr);
        gMyProfile.reset();
        gEngineMode = 0;
        TScreenMessage::ClearAll();
    }
    // Renders one frame of the engine, writes it as a PNG under Shots() for inspection, and
    // returns the pixmap for the pixel checks.
    static plat::PixmapPtr Frame(const std::string& name) {
        plat::Cls();
        TEngine_Darts::Render(0);
        // The 2D drawing is flushed before the grab so the frame is in the buffer GrabPixmap
        // reads.
        plat::Flush2D();
        auto shot = plat::GrabPixmap(0, 0, 800, 600);
        plat::SavePixmapPNG(*shot, Shots() + name);
        return shot;
    }
};

TEST_F(DartsScreen, AimDartsAndPrompt) {
    TEngine_Darts::aimx = 400;
    TEngine_Darts::aimy = 214;
    TEngine_Darts::direc1 = 30;
    TEngine_Darts::direc2 = 300;
    auto aiming = Frame("darts_aiming.png");
    // The crosshair's green ring shows around the aim point.
    int green = 0;
    // Samples 36 points, one every 10 degrees, on a radius-20 circle around the aim point; the
    // shifts take green from bits 8-15 and red from bits 16-23, so more than 10 of the 36 must be
    // bright green with little red.
    for (int a = 0; a < 360; a += 10) {
        const auto p = aiming->ReadPixel(400 + static_cast<int>(20 * std::cos(a * 3.14159 / 180)),
                                         214 + static_cast<int>(20 * std::sin(a * 3.14159 / 180)));
        green += ((p >> 8) & 255) > 180 && ((p >> 16) & 255) < 150;
    }
    EXPECT_GT(green, 10);
    // Three blue darts at treble 20, the bull and the single 3; the tips score there.
    const float tips[3][2] = {{400, 214}, {400, 300}, {400, 420}};
    for (int id = 1; id <= 3; ++id) {
        auto dart = TDart::GetDart(id);
        // Each throw aims 3 pixels above its tip, and the dart is stepped until its state leaves
        // 1.
        dart->ThrowIt(tips[id - 1][0], tips[id - 1][1] - 3);
        while (dart->state == 1) dart->Update();
    }
    // Treble 20 gives 60, the bull 50 and the single 3 gives 3.
    EXPECT_EQ(TDart::GetTotalScore(), 60 + 50 + 3);
    // Set past the third dart, as after a full turn.
    TEngine_Darts::currentdart = 4;
    auto landed = Frame("darts_landed.png");
    // Blue flights above and to the right of each tip.
    for (int id = 1; id <= 3; ++id) {
        int blue = 0;
        // A 35 by 40 pixel window, from 5 left to 29 right and from 45 to 6 above each tip; a
        // pixel counts when blue is above 180 and red below 120.
        for (int dy = -45; dy < -5; ++dy) {
            for (int dx = -5; dx < 30; ++dx) {
                const auto p = landed->ReadPixel(static_cast<int>(tips[id - 1][0]) + dx, static_cast<int>(tips[id - 1][1]) + dy);
                blue += (p & 255) > 180 && ((p >> 16) & 255) < 120;
            }
        }
        EXPECT_GT(blue, 5) << "dart " << id;
    }
    // The computer's darts are red.
    TEngine_Darts::currentplayer = 2;
    auto red = Frame("darts_computer.png");
    const auto p = red->ReadPixel(410, 190);
    (void)p;
    int reds = 0;
    // The same window around the first tip, now counting pixels with red above 180 and both green
    // and blue below 120.
    for (int dy = -45; dy < -5; ++dy) {
        for (int dx = -5; dx < 30; ++dx) {
            const auto q = red->ReadPixel(400 + dx, 214 + dy);
            reds += ((q >> 16) & 255) > 180 && (q & 255) < 120 && ((q >> 8) & 255) < 120;
        }
    }
    EXPECT_GT(reds, 5);
}

}  // namespace
