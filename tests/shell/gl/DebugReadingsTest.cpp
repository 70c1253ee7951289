// With debug on, a game's frame carries the frame counter, the clock and the memory reading. They must lie
// clear of what the screens and games draw for the player: the pre-match panels, and on the kart grid the
// control names, start lights, lap counter and map, at 800 x 600 and at 1024 x 768.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "screens/MessageBox.h"
#include "screens/TScreen_Match.h"
#include "screens/gl/ScreensOffscreen.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

// The pixels a drawing lit on a black display.
std::vector<bool> Lit(int w, int h, const std::function<void()>& draw) {
    plat::SetClsColor(0, 0, 0);
    plat::Cls();
    draw();
    const plat::PixmapPtr px = plat::GrabPixmap(0, 0, w, h);
    std::vector<bool> lit(static_cast<size_t>(w * h), false);
    if (!px) return lit;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = px->ReadPixel(x, y);
            lit[static_cast<size_t>(y * w + x)] = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 24;
        }
    }
    return lit;
}

int Count(const std::vector<bool>& a) {
    int n = 0;
    for (bool v : a) n += v ? 1 : 0;
    return n;
}

int Shared(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] && b[i] ? 1 : 0;
    return n;
}

class DebugReadings : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void TearDown() override {
        gDebugMode = 0;
        gEngineMode = 0;
        TScreenMessage::ClearAll();
        TCar::ClearAll();
        TDriver::ClearAll();
        gTrack.reset();
        SetMessageResponder(nullptr);
        gMyProfile.reset();
        plat::CloseGraphics();
    }
};

TEST_P(DebugReadings, StayClearOfThePreMatchPanelsAndTheKartGrid) {
    const auto [w, h] = GetParam();
    ASSERT_TRUE(screensgl::StartScreensAt(cvtest::MakeTempDir("debug_readings"), w, h));
    SetMessageResponder([](const std::string&, int) { return 1; });
    gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "debugreadings");
    TVirodo_Player::UpdateRanking();

    // The readings alone, at their widest: an hour's clock. Nothing else draws in a frame of no game.
    TScreenMessage::ClearAll();
    gDebugMode = 1;
    gEngineMode = 0;
    gGameTime = 3600000;
    const std::vector<bool> readings = Lit(w, h, [] { RenderEngineFrame(0); });
    ASSERT_GT(Count(readings), 200) << "no readings were drawn";

    TScreen_Match::SetUpScreen(TVirodo_Player::list.front(), TVirodo_Player::GetPlayerById(gMyProfile->id), 0, 0);
    ASSERT_EQ(qor_ScreenName(), "screen_match");
    const std::vector<bool> panels = Lit(w, h, [] { qor_Refresh(); });
    ASSERT_GT(Count(panels), w * h / 4);
    EXPECT_EQ(Shared(readings, panels), 0) << "the readings cover the pre-match panels at " << w << "x" << h;

    TEngine_Driving::doinstrucs = 0;
    TEngine_Driving::FreeDrive();
    ASSERT_TRUE(gTrack);
    ASSERT_EQ(gTrack->racestatus, 0);
    const std::vector<bool> grid = Lit(w, h, [] {
        gTrack->DrawMiniMap();
        gTrack->DrawInfo();
    });
    ASSERT_GT(Count(grid), 1000);
    EXPECT_EQ(Shared(readings, grid), 0) << "the readings cover the kart grid's own texts at " << w << "x" << h;
}

INSTANTIATE_TEST_SUITE_P(BothSizes, DebugReadings,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}));

}  // namespace
