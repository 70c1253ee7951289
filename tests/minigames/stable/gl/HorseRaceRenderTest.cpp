// The horse race drawn offscreen at 800x600: grass, rails, the runners with the camera on the leader, and the
// leaderboard; the frame is kept as a PNG in the build folder.
#include <gtest/gtest.h>

#include <string>

#include "career/TProfile.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "shell/EmbeddedFiles.h"
#include "shell/GameClock.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/Panel.h"
#include "services/Random.h"
#include "RaceDisplay.h"

namespace {

int R(uint32_t p) { return static_cast<int>((p >> 16) & 0xFFu); }
int G(uint32_t p) { return static_cast<int>((p >> 8) & 0xFFu); }
int B(uint32_t p) { return static_cast<int>(p & 0xFFu); }

class HorseRaceRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(stabletest::OpenRaceDisplay(800, 600)); }
    static void TearDownTestSuite() { stabletest::CloseRaceDisplay(); }
};

TEST_F(HorseRaceRender, RaceFrameShowsTrackRunnersAndLeaderboard) {
    ASSERT_TRUE(TScreen_Stable::img_Grass);
    SeedRnd(77);
    gMyProfile = std::make_shared<TProfile>();
    gMyProfile->dateGame.gDate = 2455000;
    for (int i = 0; i < 9; ++i) {
        THorse::Create(i, "Runner " + std::to_string(i + 1), 90, 90, 40.0f + 6.0f * i, {0, 0, 0, 0, 0}, 0, 0, 0,
                       1 + i % 4);
    }
    ASSERT_TRUE(THorse::img_horse[0]);
    ASSERT_TRUE(THorse::img_jockey[0]);
    TScreen_Stable::SetUpNextRace();
    TScreen_Stable::DoRace();
    ASSERT_EQ(gEngineMode, 2);
    for (int step = 0; step < 300 && gEngineMode == 2; ++step) {
        gGameTime += 17;
        TScreen_Stable::Update();
    }
    ASSERT_EQ(gEngineMode, 2);
    plat::Begin2D();
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    TScreen_Stable::Render(1.0f);
    const plat::PixmapPtr shot = plat::GrabPixmap(0, 0, 800, 600);
    ASSERT_TRUE(shot);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/stable_race.png");

    // The order panel is as wide as its rows and stands inside the display's right edge: grass beyond it.
    const uint32_t edge = shot->ReadPixel(796, 200);
    EXPECT_LT(R(edge), 150);   // grass holds little red; the light panel over it much more
    // Grass below the lower rail.
    const uint32_t grass = shot->ReadPixel(20, 560);
    EXPECT_GT(G(grass), R(grass) + 20);
    EXPECT_GT(G(grass), B(grass) + 20);
    // The camera eases after the leader a quarter of the gap a step, so the leader runs a little ahead of
    // its place 256 px left of two thirds of the screen (at most four steps of 15 px and this step's move).
    const THorsePtr lead = THorse::GetLeadingHorse();
    ASSERT_TRUE(lead);
    const int sx = static_cast<int>(lead->x) + gStableOriginX;
    EXPECT_GE(sx, 277);
    EXPECT_LE(sx, 277 + 4 * 15 + 15);
    // Something other than grass where the leader is drawn.
    int coat = 0;
    for (int y = static_cast<int>(lead->y) + 20; y < static_cast<int>(lead->y) + 60; ++y) {
        for (int x = sx + 30; x < sx + 110; ++x) {
            const uint32_t p = shot->ReadPixel(x, y);
            if (G(p) < R(p) + 10) ++coat;
        }
    }
    EXPECT_GT(coat, 100);
    // The leaderboard panel is light at the right.
    int light = 0;
    for (int y = 140; y < 200; ++y) {
        for (int x = 620; x < 780; ++x) {
            const uint32_t p = shot->ReadPixel(x, y);
            if (R(p) > 150 && G(p) > 150 && B(p) > 150) ++light;
        }
    }
    EXPECT_GT(light, 500);
    gEngineMode = 0;
}

}  // namespace
