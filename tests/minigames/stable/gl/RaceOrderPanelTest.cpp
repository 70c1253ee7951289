// The race's order panel drawn offscreen at 800 x 600 and at 1024 x 768: a full field of the widest names
// the horse file holds fits inside the panel, and the panel inside the display; the rows are white text
// straight on the panel, settled and while two of them slide past each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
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

// The same frame with every row drawn off the display: the track and the panel alone.
plat::PixmapPtr PanelAlone(const std::function<plat::PixmapPtr()>& frame) {
    std::vector<float> at;
    for (const THorsePtr& h : THorse::runners) {
        at.push_back(h->m_TextPos);
        h->m_TextPos = -1000.0f;
    }
    const plat::PixmapPtr shot = frame();
    size_t i = 0;
    for (const THorsePtr& h : THorse::runners) h->m_TextPos = at[i++];
    return shot;
}

// Where the rows stand, compared with the panel alone: every pixel outside the rows' texts is the panel's
// (no bar behind a row, none between rows), and most pixels inside a text's box are too (only the letters
// differ). Gives the faults found, empty for none.
std::string RowsOnThePanel(const plat::TPixmap& rows, const plat::TPixmap& alone, int width, int height) {
    plat::SetImageFont(fnt_Small);
    const int lineH = static_cast<int>(plat::FontHeight(fnt_Small));
    struct Text {
        int top, w;
        std::string text;
    };
    std::vector<Text> texts;
    int row = 1;
    for (const THorsePtr& h : THorse::runners) {
        const std::string text = std::to_string(row++) + " " + h->m_Name;
        texts.push_back({static_cast<int>(h->m_TextPos), static_cast<int>(plat::TextWidth(text)) + 1, text});
    }
    int top = height, bottom = 0;
    for (const Text& t : texts) {
        top = std::min(top, t.top - 2);
        bottom = std::max(bottom, t.top + lineH + 2);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    // The texts begin where the first letter differs from the panel alone.
    int left = width;
    for (int y = top; y < bottom; ++y) {
        for (int x = width / 2; x < width; ++x) {
            if (rows.ReadPixel(x, y) != alone.ReadPixel(x, y)) left = std::min(left, x);
        }
    }
    if (left == width) return "no row drawn";
    std::string faults;
    for (int y = top; y < bottom; ++y) {
        for (int x = width / 2; x < width; ++x) {
            if (rows.ReadPixel(x, y) == alone.ReadPixel(x, y)) continue;
            const bool inText = std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
                return x >= left - 1 && x <= left + t.w + 1 && y >= t.top - 1 && y <= t.top + lineH + 1;
            });
            if (!inText && faults.size() < 400) {
                faults += "(" + std::to_string(x) + ", " + std::to_string(y) + ") differs beside the texts; ";
            }
        }
    }
    for (const Text& t : texts) {
        int same = 0, all = 0;
        for (int y = std::max(t.top, 0); y < std::min(t.top + lineH, height); ++y) {
            for (int x = left; x < std::min(left + t.w, width); ++x, ++all) same += rows.ReadPixel(x, y) == alone.ReadPixel(x, y);
        }
        if (all > 0 && 2 * same < all) {
            faults += "\"" + t.text + "\" covers " + std::to_string(all - same) + " of its " + std::to_string(all) +
                      " pixels; ";
        }
    }
    return faults;
}

// The rows stand on the panel itself, in white: nothing is drawn behind or between them.
TEST_P(RaceOrderPanel, RowsStandOnThePanelWithNothingBehindThem) {
    Field({"Runner One", "Runner Two", "Runner Three", "Runner Four"});
    const plat::PixmapPtr rows = Frame("settled");
    const plat::PixmapPtr alone = PanelAlone([] { return Frame(); });
    EXPECT_EQ(RowsOnThePanel(*rows, *alone, gScreenW, gScreenH), "");
}

// Two runners swap places and their rows slide past each other one pixel a frame, twenty frames in all,
// drawn straight on the panel at every step of the slide (the letters of the two print over each other
// where they meet).
TEST_P(RaceOrderPanel, PassingRowsSlideOnThePanel) {
    Field({"Runner One", "Runner Two", "Runner Three", "Runner Four"});
    Frame();   // every row at its place
    const THorsePtr one = THorse::runners.front();
    const THorsePtr two = *std::next(THorse::runners.begin());
    const float firstY = one->m_TextPos, secondY = two->m_TextPos;
    ASSERT_FLOAT_EQ(secondY - firstY, 20.0f);
    two->x = one->x + 10.0f;   // Runner Two overtakes Runner One
    for (int frame = 1; frame <= 20; ++frame) {
        const plat::PixmapPtr rows = Frame(frame == 7 ? "passing" : "");
        ASSERT_FLOAT_EQ(one->m_TextPos, firstY + static_cast<float>(frame)) << "frame " << frame;
        ASSERT_FLOAT_EQ(two->m_TextPos, secondY - static_cast<float>(frame)) << "frame " << frame;
        const plat::PixmapPtr alone = PanelAlone([] { return Frame(); });
        EXPECT_EQ(RowsOnThePanel(*rows, *alone, gScreenW, gScreenH), "") << "frame " << frame;
    }
    Frame();
    EXPECT_FLOAT_EQ(one->m_TextPos, secondY) << "the rows go on past their places";
    EXPECT_FLOAT_EQ(two->m_TextPos, firstY);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, RaceOrderPanel,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.first); });

}  // namespace
