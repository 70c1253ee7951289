// One engine frame while the game is paused draws the timed notices over the paused frame, as a running
// game's frame does.
#include <gtest/gtest.h>

#include <string>

#include "career/TScreenMessage.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

// White pixels in the middle of an 800 x 600 frame, where the score notice stands.
int WhiteInTheMiddle(const plat::TPixmap& px) {
    int n = 0;
    for (int y = 200; y < 300; ++y) {
        for (int x = 250; x < 550; ++x) {
            const uint32_t p = px.ReadPixel(x, y);
            if (((p >> 16) & 0xFF) > 240 && ((p >> 8) & 0xFF) > 240 && (p & 0xFF) > 240) ++n;
        }
    }
    return n;
}

TEST(EngineFrame, APausedFrameDrawsTheNotices) {
    ASSERT_TRUE(cvtest::OpenGameDisplay(800, 600));
    fnt_Medium = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 34);
    fnt_Small = plat::LoadImageFont("incbin::Inc/trebucbd.ttf", 18);
    plat::Begin2D();
    const int debug = gDebugMode;
    gDebugMode = 0;
    TScreenMessage::ClearAll();
    TScreenMessage::Create(400, 250, "40 - 15", 100000, 1.0f, 255, 255, 255);

    gEngineMode = ENGINE_PAUSED;
    RenderEngineFrame(0);
    const plat::PixmapPtr paused = plat::GrabPixmap(0, 0, 800, 600);
    // The same notice drawn as any running game's frame draws it.
    plat::Cls();
    TScreenMessage::DrawAll();
    const plat::PixmapPtr running = plat::GrabPixmap(0, 0, 800, 600);

    gEngineMode = 0;
    gDebugMode = debug;
    TScreenMessage::ClearAll();
    fnt_Medium.reset();
    fnt_Small.reset();
    plat::CloseGraphics();
    ASSERT_TRUE(paused && running);
    EXPECT_GT(WhiteInTheMiddle(*running), 100);
    EXPECT_EQ(WhiteInTheMiddle(*paused), WhiteInTheMiddle(*running));
}

}  // namespace
