// A click on a busy machine: the press and the release both come in while one management frame is flipped.
// The toolkit reads the mouse buttons once a frame, so the press must still read as down in the next
// frame: the button gets exactly one click.
#include <gtest/gtest.h>

#include <SDL.h>

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_TEvent.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/gl/ScreensOffscreen.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"

namespace {

void PushButtonEvent(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

TEST(ClickInOneFrame, APressAndReleaseWithinOneFrameIsOneClick) {
    ASSERT_TRUE(screensgl::StartScreensAt(cvtest::MakeTempDir("click_one_frame"), 800, 600));
    gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, "clickoneframe");
    TVirodo_Player::UpdateRanking();
    TScreen_Home::SetUpScreen();
    qor_TButton* button = TScreen_HeaderNavDate::btn_Header_Options;
    ASSERT_NE(button, nullptr);
    const int x = button->AbsoluteX() + static_cast<int>(button->gW) / 2;
    const int y = button->AbsoluteY() + static_cast<int>(button->gH) / 2;
    plat::MoveMouse(x, y);
    plat::FlushMouse();
    qor_FlushEvents();

    int clicks = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // The management frame's order: the GUI, the flip (which polls), then the frame's own poll.
        plat::Cls();
        qor_Refresh();
        if (frame == 1) {
            PushButtonEvent(SDL_MOUSEBUTTONDOWN, x, y);
            PushButtonEvent(SDL_MOUSEBUTTONUP, x, y);
        }
        plat::Flip(0);
        plat::PollSystem();
        while (qor_PollEvent() != 0) {
            if (qor_EventID() == EVENT_GADGETSELECT && qor_EventSource() == button) ++clicks;
        }
    }
    EXPECT_EQ(clicks, 1);

    gMyProfile.reset();
    plat::CloseGraphics();
}

}  // namespace
