// The race's order panel drawn offscreen at 800 x 600 and at 1024 x 768: a full field of the widest names
// the horse file holds fits inside the panel, and the panel inside the display; and while two rows slide
// past each other, the row drawn over the other shows none of the other's letters through its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "career/TProfile.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "RaceDisplay.h"

namespace {

// The widest names of the shipped horse file in the order panel's font, widest first.
std::vector<std::string> WidestHorseNames(size_t count) {
    std::vector<std::string> names;
    std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Horse.ini", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        names.push_back(line);
    }
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return plat::FontTextWidth(fnt_Small, a) > plat::FontTextWidth(fnt_Small, b);
    });
    if (names.size() > count) names.resize(count);
    return names;
}

class RaceOrderPanel : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // One display of the larger size; a smaller one is drawn into its top-left corner.
    static void SetUpTestSuite() { ASSERT_TRUE(stabletest::OpenRaceDisplay(1024, 768)); }
    static void TearDownTestSuite() { stabletest::CloseRaceDisplay(); }
    void SetUp() override {
        std::tie(gScreenW, gScreenH) = GetParam();
        gOffSetX = static_cast<float>((gScreenW - 800) / 2);
        gOffSetY = static_cast<float>((gScreenH - 600) / 2);
        SeedRnd(5);
        gMyProfile = std::make_shared<TProfile>();
        gMyProfile->dateGame.gDate = 2455000;
        THorse::list.clear();
        THorse::runners.clear();
        gEngineMode = 0;
    }
    void TearDown() override {
        gEngineMode = 0;
        gMyProfile.reset();
        gScreenW = 800;
        gScreenH = 600;
        gOffSetX = gOffSetY = 0;
    }
    // A field of the given names, all running (placed 0), the first one furthest ahead.
    static void Field(const std::vector<std::string>& names) {
        THorse::list.clear();
        THorse::runners.clear();
        for (size_t i = 0; i < names.size(); ++i) {
            auto h = THorse::Create(static_cast<int>(i), names[i], 90, 90, 60, {0, 0, 0, 0, 0}, 0, 0, 0, 1);
            h->x = 5000.0f - 50.0f * static_cast<float>(i);
            h->oldx = h->x;
            h->y = gOffSetY + 110.0f + 20.0f * static_cast<float>(i);
            h->oldy = h->y;
            h->m_RacePosition = 0;
            h->m_TextPos = 0.0f;
            THorse::runners.push_back(h);
        }
        gStableOriginX = gStableOldOriginX = -4000;
        gStableOriginY = gStableOldOriginY = static_cast<int>(-gOffSetY);
    }
    // One race frame; a named one is also kept beside the build to be looked at.
    static plat::PixmapPtr Frame(const std::string& name = "") {
        plat::Begin2D();   // the display is 1024 x 768; a smaller one is its top-left corner
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
        TScreen_Stable::Render(1.0f);
        plat::Flush2D();
        const plat::PixmapPtr shot = plat::GrabPixmap(0, 0, gScreenW, gScreenH);
        if (!name.empty()) {
            plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/race_order_" + name + "_" +
                                           std::to_string(gScreenW) + ".png");
        }
        return shot;
    }
};

// Twelve runners (a full field and the player's horse) of the widest names: every row's number and name lie
// inside the panel's light area, and the panel inside the display.
TEST_P(RaceOrderPanel, WidestFieldFitsTheDisplay) {
    const std::vector<std::string> names = WidestHorseNames(12);
    ASSERT_EQ(names.size(), 12u);
    Field(names);
    const plat::PixmapPtr shot = Frame("widest");
    // The panel: the light box right of the track, found by its bright pixels above the first row.
    const int rowY = static_cast<int>(gOffSetY) + 138;
    int left = gScreenW, right = -1;
    for (int x = 0; x < gScreenW; ++x) {
        const uint32_t p = shot->ReadPixel(x, rowY);
        if (((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) > 150 && (p & 0xFF) > 150) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_LT(left, right) << "no order panel on the first row";
    EXPECT_LT(right, gScreenW - 1) << "the panel runs off the display's right edge";
    plat::SetImageFont(fnt_Small);
    int row = 1;
    for (const THorsePtr& h : THorse::runners) {
        const std::string text = std::to_string(row++) + " " + h->m_Name;
        // The text begins where the rows begin (the panel's left edge and the room for the marks) and ends
        // inside the panel.
        const float end = static_cast<float>(left) + 25.0f + plat::TextWidth(text);
        EXPECT_LE(end, static_cast<float>(right)) << text;
        EXPECT_LE(h->m_TextPos + plat::TextHeight("yY"), static_cast<float>(gScreenH)) << text;
    }
}

// Two runners swap places and their rows slide past each other one pixel a frame, as the race draws them:
// at every step of the slide the band of the row drawn later looks the same whether or not the other row
// has letters, so no letters are printed over one another.
TEST_P(RaceOrderPanel, PassingRowsDoNotPrintOverEachOther) {
    Field({"Runner One", "Runner Two", "Runner Three", "Runner Four"});
    Frame("settled");   // every row at its place
    // Runner Two overtakes Runner One.
    const THorsePtr one = THorse::runners.front();
    const THorsePtr two = *std::next(THorse::runners.begin());
    two->x = one->x + 10.0f;
    for (int frame = 1; frame < 20; ++frame) {
        const float firstY = one->m_TextPos, secondY = two->m_TextPos;
        const plat::PixmapPtr both = Frame(frame == 7 ? "passing" : "");
        // The same frame with the first-drawn row's name gone: the rows stand where they stood.
        one->m_TextPos = firstY;
        two->m_TextPos = secondY;
        const std::string name = two->m_Name;
        two->m_Name = "";
        const plat::PixmapPtr alone = Frame();
        two->m_Name = name;
        // The later row of the two (Runner One, now second) and the band it covers.
        const int top = static_cast<int>(one->m_TextPos);
        int differ = 0;
        for (int y = top; y < top + 20 && y < gScreenH; ++y) {
            for (int x = gScreenW / 2; x < gScreenW; ++x) differ += both->ReadPixel(x, y) != alone->ReadPixel(x, y);
        }
        EXPECT_EQ(differ, 0) << "frame " << frame << ": the rows stand " << (one->m_TextPos - two->m_TextPos)
                             << " px apart";
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, RaceOrderPanel,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
