/*
 * Tests on-screen notices against a real graphics context: the suite opens graphics and a font
 * once, and each test empties the shared notice list, fixes an 800x600 screen and game time 10000,
 * and captures log lines. Tests create notices, call DrawAll to advance and draw them, then check
 * their position, timing, fade, removal, log lines or the pixels drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/TScreenMessage.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "services/AppLog.h"
#include "shell/Globals.h"
#include "shell/GameClock.h"

namespace {

// Log lines captured for the current test; SetUp empties it and the expectations compare it whole.
std::vector<std::string> gLines;

void Capture(const std::string& line) {
    // Keeps only the text before any carriage return, so expected lines need no line ending.
    gLines.push_back(line.substr(0, line.find('\r')));
}

class TScreenMessageTest : public ::testing::Test {
protected:
    // Opened once for the suite; a failed open aborts the suite's setup, and fnt_Medium is set
    // before any test draws text.
    static void SetUpTestSuite() {
        plat::GraphicsSettings s;
        ASSERT_TRUE(plat::OpenGraphics(s));
        fnt_Medium = plat::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 34);
    }
    static void TearDownTestSuite() {
        // The font is released before the graphics context is closed.
        fnt_Medium.reset();
        plat::CloseGraphics();
    }
    void SetUp() override {
        TScreenMessage::list.reset();
        gScreenW = 800;
        gScreenH = 600;
        // A nonzero clock makes start and finish times checkable: a 1000 ms notice created now
        // finishes at 11000.
        gGameTime = 10000;
        gLines.clear();
        AppLogMode(1, Capture);
        // Cleared again so any line logged while switching capture on is not counted.
        gLines.clear();
        plat::Begin2D();
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
    }
    void TearDown() override {
        AppLogMode(0, nullptr);
        TScreenMessage::list.reset();
    }
    // The list must exist and hold more than i notices; it is walked to the i-th in creation
    // order.
    static std::shared_ptr<TScreenMessage> At(size_t i) {
        auto it = TScreenMessage::list->begin();
        std::advance(it, static_cast<long>(i));
        return *it;
    }
    static plat::ImagePtr WhiteSquare() {
        // A 20x20 opaque white image, used where fade or drawn size is measured.
        auto pixels = plat::CreatePixmap(20, 20);
        pixels->Clear(0xFFFFFFFFu);
        return plat::LoadImage(pixels, 0);
    }
};

}  // namespace

TEST_F(TScreenMessageTest, DefaultPointWhenXPlusYIsZero) {
    TScreenMessage::Create(0, 0, "a", 1000, 1, 255, 255, 255);
    // 100 + -100 is zero, so this notice also takes the default point, like the one at 0,0.
    TScreenMessage::Create(100, -100, "b", 1000, 1, 255, 255, 255);
    TScreenMessage::Create(100, 50, "c", 1000, 1, 255, 255, 255);
    EXPECT_EQ(At(0)->x, 400);
    EXPECT_EQ(At(0)->y, 240);
    EXPECT_EQ(At(1)->x, 400);
    EXPECT_EQ(At(1)->y, 240);
    EXPECT_EQ(At(2)->x, 100);
    EXPECT_EQ(At(2)->y, 50);
    EXPECT_EQ(At(0)->finishtime, 11000);
    EXPECT_FLOAT_EQ(At(0)->alfa, 1.0f);
    EXPECT_EQ(gLines, (std::vector<std::string>{"Create message: a", "Create message: b", "Create message: c"}));
}

TEST_F(TScreenMessageTest, NoticesAtOnePointPlayOneAfterAnother) {
    TScreenMessage::Create(200, 200, "one", 2000, 1, 255, 255, 255);
    TScreenMessage::Create(200, 200, "two", 2000, 1, 255, 255, 255);
    TScreenMessage::DrawAll();
    EXPECT_EQ(At(0)->starttime, 10000);
    // The second notice at the same point starts after the first's 2000 ms and a further 500 ms:
    // 10000 + 2000 + 500 = 12500.
    EXPECT_EQ(At(1)->starttime, 12500);
    EXPECT_EQ(At(1)->finishtime, 14500);
}

TEST_F(TScreenMessageTest, ANoticeElsewhereBreaksTheChain) {
    TScreenMessage::Create(200, 200, "A", 2000, 1, 255, 255, 255);
    TScreenMessage::Create(300, 300, "B", 2000, 1, 255, 255, 255);
    TScreenMessage::Create(200, 200, "C", 2000, 1, 255, 255, 255);
    TScreenMessage::DrawAll();
    // B at another point sits between A and C, so C starts at once instead of after A.
    EXPECT_EQ(At(2)->starttime, 10000);
}

TEST_F(TScreenMessageTest, CountAndRemovalAfterTheEnd) {
    EXPECT_EQ(TScreenMessage::Count(), 0);
    TScreenMessage::Create(200, 200, "", 500, 1, 255, 255, 255);   // neither text nor image: no log line
    EXPECT_TRUE(gLines.empty());
    EXPECT_EQ(TScreenMessage::Count(), 1);
    // Exactly 10000 + 500, the notice's finish time.
    gGameTime = 10500;
    TScreenMessage::DrawAll();
    EXPECT_EQ(TScreenMessage::Count(), 1);   // at its end it still shows
    gGameTime = 10501;
    EXPECT_EQ(TScreenMessage::Count(), 1);   // past its end, until a frame is drawn
    TScreenMessage::DrawAll();
    EXPECT_EQ(TScreenMessage::Count(), 0);
}

TEST_F(TScreenMessageTest, ClearAllLogsOnlyWhenThereIsAList) {
    TScreenMessage::ClearAll();
    EXPECT_TRUE(gLines.empty());
    TScreenMessage::Create(1, 1, "x", 100, 1, 0, 0, 0);
    TScreenMessage::ClearAll();
    EXPECT_EQ(gLines.back(), "TScreenMessage.ClearAll");
    EXPECT_EQ(TScreenMessage::Count(), 0);
}

TEST_F(TScreenMessageTest, ImageOnlyNoticesFadeTextNoticesStayOpaque) {
    const auto img = WhiteSquare();
    TScreenMessage::Create(200, 200, "", 2000, 0.5f, 255, 255, 255, img);
    EXPECT_EQ(gLines, (std::vector<std::string>{"Create image message"}));
    const auto m = At(0);
    struct Step {
        int time;
        float alfa;
    };
    // u = 20: fades in until 10500, out after 11500.
    const Step steps[] = {{10000, 0.0f}, {10100, 0.2f}, {10499, 0.998f}, {11000, 0.998f}, {11600, 0.8f},
                          {12000, 0.0f}};
    // Each step sets the clock and draws once; the fade-in runs 10000 to 10500, so 10100 gives
    // 100/500 = 0.2, and the fade-out from 11500 gives 0.8 at 11600.
    for (const Step& s : steps) {
        gGameTime = s.time;
        TScreenMessage::DrawAll();
        EXPECT_NEAR(m->alfa, s.alfa, 1e-3f) << s.time;
    }

    // A text notice draws at full strength on its first frame.
    TScreenMessage::list.reset();
    plat::Cls();
    gGameTime = 20000;
    TScreenMessage::Create(400, 300, "Point!", 2000, 1, 255, 255, 0);
    TScreenMessage::DrawAll();
    // The grabbed frame is also written as a PNG; bits 16 to 23 of each pixel in a box around
    // 400,300 must reach 250 for the 255,255,0 text.
    const auto shot = plat::GrabPixmap(0, 0, 800, 600);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/notice_text.png");
    uint32_t brightest = 0;
    for (int y = 250; y < 350; ++y)
        for (int x = 300; x < 500; ++x) brightest = std::max(brightest, (shot->ReadPixel(x, y) >> 16) & 0xFFu);
    EXPECT_GE(brightest, 250u) << "the text is opaque from its first frame";
    float sx, sy;
    // Drawing must leave the shared scale and alpha back at 1.
    plat::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_FLOAT_EQ(plat::GetAlpha(), 1.0f);
}

TEST_F(TScreenMessageTest, NoticesGrowByHalfOverTheirLife) {
    // The image drawn at the end of its life is 1.5 times the size of the one drawn at its start.
    const auto img = WhiteSquare();
    gGameTime = 0 + 10000;
    TScreenMessage::Create(400, 300, "", 1000, 1.0f, 255, 255, 255, img);
    // Halfway through a 1000 ms life the 20 px square is drawn 25 px wide.
    gGameTime = 10500;   // middle: scale 1.25, alpha 1
    TScreenMessage::DrawAll();
    const auto shot = plat::GrabPixmap(0, 0, 800, 600);
    int x0 = 800, x1 = -1;
    for (int x = 0; x < 800; ++x)
        if ((shot->ReadPixel(x, 300) & 0xFFu) > 128) x0 = std::min(x0, x), x1 = std::max(x1, x);
    EXPECT_NEAR(x1 - x0 + 1, 25, 1);
    // The centre stays within 1 px of 400, so the growth is about the notice's point.
    EXPECT_NEAR((x0 + x1) / 2.0, 400, 1);
}
