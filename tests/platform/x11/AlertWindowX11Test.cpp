// The program's own alert box on a real X server, where the system's box has neither its helper program nor
// the core fonts it draws with: it opens a window of its own, shows the text and an OK button, and closes on
// Enter or a click on OK. It never opens while a game window is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/AlertWindow.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"

namespace {

class AlertWindowX11 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "x11"); }
    void TearDown() override { plat::CloseGraphics(); }
};

// Lit (near white) pixels of the box's window from column left on: its text and the caption of its button.
int WhitePixels(int left = 0) {
    const plat::PixmapPtr px = plat::GrabPixmap(0, 0, plat::GraphicsWidth(), plat::GraphicsHeight());
    int n = 0;
    if (!px) return n;
    for (int y = 0; y < px->height(); ++y) {
        for (int x = left; x < px->width(); ++x) {
            const uint32_t p = px->ReadPixel(x, y);
            if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200) ++n;
        }
    }
    return n;
}

TEST_F(AlertWindowX11, ShowsTheTextUntilOkAndCloses) {
    const std::string text =
        "Error SETTINGS1: Unable to create a settings file. Please go to the support forum for assistance.";
    struct Case {
        const char* what;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"Enter", [] {
             plat::InjectKey(plat::KEY_RETURN, true);
             plat::InjectKey(plat::KEY_RETURN, false);
         }},
        {"a click on OK", [] {
             // The button stands centred at the bottom of the box.
             plat::InjectMouseMove(plat::GraphicsWidth() / 2, plat::GraphicsHeight() - 30);
             plat::InjectMouseButton(1, true);
             plat::InjectMouseButton(1, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int frames = 0;
        int lit = 0;
        const bool shown = plat::ShowAlertWindow("Corvanta Virodo", text, [&] {
            if (++frames == 3) {
                lit = WhitePixels();
                c.answer();
            }
            ASSERT_LT(frames, 200) << "the box was not closed";
        });
        EXPECT_TRUE(shown);
        EXPECT_GE(frames, 3);
        EXPECT_LT(frames, 10);
        EXPECT_GT(lit, 300) << "no text in the box";
        EXPECT_FALSE(plat::GraphicsOpen());
    }
}

// A path longer than a line breaks between its folders instead of running off the box's right edge.
TEST_F(AlertWindowX11, BreaksAWordLongerThanALine) {
    const std::string text = "kvt file '/home/player/Games/corvanta-virodo/corvanta-virodo.app/Contents/Resources/"
                             "Data/Languages/Languages.kvt' not found";
    int frames = 0;
    int lit = 0;
    int litInMargin = -1;
    const bool shown = plat::ShowAlertWindow("Corvanta Virodo", text, [&] {
        if (++frames == 3) {
            lit = WhitePixels();
            litInMargin = WhitePixels(plat::GraphicsWidth() - 15);
            plat::InjectKey(plat::KEY_RETURN, true);
            plat::InjectKey(plat::KEY_RETURN, false);
        }
        ASSERT_LT(frames, 200) << "the box was not closed";
    });
    EXPECT_TRUE(shown);
    EXPECT_GT(lit, 300) << "no text in the box";
    EXPECT_EQ(litInMargin, 0) << "the text runs into the box's right margin";
}

// The box keeps to the plain font it is laid out for, even after the game drew with a large one, and gives
// the game its font back.
TEST_F(AlertWindowX11, KeepsToItsOwnFont) {
    const plat::ImageFontPtr large = plat::LoadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 72);
    ASSERT_TRUE(large);
    const plat::ImageFontPtr fonts[] = {nullptr, large};
    int heights[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        plat::SetImageFont(fonts[i]);
        const bool shown = plat::ShowAlertWindow("Corvanta Virodo", "Error OPTIONS1: Unable to create an options file.",
                                                 [&] {
                                                     heights[i] = plat::GraphicsHeight();
                                                     plat::InjectKey(plat::KEY_RETURN, true);
                                                     plat::InjectKey(plat::KEY_RETURN, false);
                                                 });
        EXPECT_TRUE(shown);
        EXPECT_EQ(plat::GetImageFont(), fonts[i]);
    }
    plat::SetImageFont(nullptr);
    EXPECT_GT(heights[0], 0);
    EXPECT_EQ(heights[1], heights[0]);
}

TEST_F(AlertWindowX11, NeverOverAnOpenGameWindow) {
    plat::GraphicsSettings s;
    s.wantAccum = false;
    ASSERT_TRUE(plat::OpenGraphics(s));
    EXPECT_FALSE(plat::ShowAlertWindow("Corvanta Virodo", "text", [] { FAIL() << "a second window opened"; }));
    EXPECT_TRUE(plat::GraphicsOpen());
}

}  // namespace
