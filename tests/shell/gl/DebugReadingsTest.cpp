// With debug on, a game's frame carries the frame counter, the clock and the memory reading: three lines,
// left-aligned at 100 pixels from the right edge, their tops at 10, 30 and 50. With debug off, none.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LitDisplay.h"
#include "career/TScreenMessage.h"
#include "platform/Draw2D.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"

namespace {

struct LitBox {
    int count = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    std::vector<int> rows;   // lit pixels per display row
};

// What one engine frame lights on a black display with nothing else to draw.
LitBox LitByFrame(int w, int h) {
    plat::SetClsColor(0, 0, 0);
    RenderEngineFrame(0);
    LitBox box;
    box.rows.assign(static_cast<size_t>(h), 0);
    shellgl::ForEachLit(w, h, [&box](int x, int y) {
        ++box.count;
        ++box.rows[static_cast<size_t>(y)];
        box.minX = std::min(box.minX, x);
        box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y);
        box.maxY = std::max(box.maxY, y);
    });
    return box;
}

int LitRows(const LitBox& box, int from, int to) {
    int n = 0;
    for (int y = from; y < to; ++y) n += box.rows[static_cast<size_t>(y)];
    return n;
}

class DebugReadings : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void TearDown() override {
        gDebugMode = 0;
        gEngineMode = 0;
        shellgl::CloseDisplayWithFonts();
    }
};

TEST_P(DebugReadings, StackAtTheTopRight) {
    const auto [w, h] = GetParam();
    ASSERT_TRUE(shellgl::OpenDisplayWithFonts(w, h));
    TScreenMessage::ClearAll();
    gEngineMode = 0;   // no game draws: the frame holds the readings alone
    gGameTime = 3600000;

    gDebugMode = 0;
    EXPECT_EQ(LitByFrame(w, h).count, 0) << "readings drawn with debug off";

    gDebugMode = 1;
    const LitBox box = LitByFrame(w, h);
    ASSERT_GT(box.count, 200) << "no readings were drawn";
    EXPECT_GE(box.minX, w - 100);
    EXPECT_LE(box.minX, w - 100 + 4) << "the lines are not left-aligned at the width less 100";
    EXPECT_GE(box.minY, 10);
    EXPECT_LT(box.maxY, 50 + 24) << "something below the third line";
    // One line in each band: FPS from 10, Time from 30, Mem from 50.
    for (int top : {10, 30, 50}) EXPECT_GT(LitRows(box, top, top + 16), 20) << "no line at " << top;
}

INSTANTIATE_TEST_SUITE_P(BothSizes, DebugReadings,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}));

}  // namespace
