#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace {

class PlatformInput : public ::testing::Test {
protected:
    void SetUp() override {
        plat::FlushKeys();
        plat::FlushMouse();
        while (plat::AppTerminate()) {}
    }
    void TearDown() override {
        for (int k = 1; k < plat::KEY_COUNT; ++k) plat::InjectKey(k, false);
        plat::FlushKeys();
    }
};

TEST_F(PlatformInput, KeyHitCountsPressesAndResets) {
    plat::InjectKey(plat::KEY_A, true);
    plat::InjectKey(plat::KEY_A, false);
    plat::InjectKey(plat::KEY_A, true);
    EXPECT_TRUE(plat::KeyDown(plat::KEY_A));
    EXPECT_EQ(plat::KeyHit(plat::KEY_A), 2);
    EXPECT_EQ(plat::KeyHit(plat::KEY_A), 0);
    EXPECT_TRUE(plat::KeyDown(plat::KEY_A)) << "reading hits does not release the key";
    plat::InjectKey(plat::KEY_A, false);
    EXPECT_FALSE(plat::KeyDown(plat::KEY_A));
}

TEST_F(PlatformInput, FlushKeysClearsCountsAndCharacters) {
    plat::InjectKey(plat::KEY_B, true);
    plat::InjectChar('x');
    plat::FlushKeys();
    EXPECT_EQ(plat::KeyHit(plat::KEY_B), 0);
    EXPECT_EQ(plat::GetChar(), 0);
}

TEST_F(PlatformInput, OutOfRangeKeysAreHarmless) {
    for (int k : {-5, 0, plat::KEY_COUNT, 9999}) {
        plat::InjectKey(k, true);
        EXPECT_FALSE(plat::KeyDown(k));
        EXPECT_EQ(plat::KeyHit(k), 0);
    }
}

TEST_F(PlatformInput, SystemKeyEventsIgnoreAutoRepeatForHitsButTypeControlCharacters) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    e.key.repeat = 1;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_TRUE(plat::KeyDown(plat::KEY_BACKSPACE));
    EXPECT_EQ(plat::KeyHit(plat::KEY_BACKSPACE), 1);
    EXPECT_EQ(plat::GetChar(), 8);
    EXPECT_EQ(plat::GetChar(), 8);
    EXPECT_EQ(plat::GetChar(), 8);
    EXPECT_EQ(plat::GetChar(), 0);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_FALSE(plat::KeyDown(plat::KEY_BACKSPACE));
}

TEST_F(PlatformInput, ArrowAndFunctionKeysTypeNothing) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    for (SDL_Scancode sc : {SDL_SCANCODE_LEFT, SDL_SCANCODE_HOME, SDL_SCANCODE_DELETE, SDL_SCANCODE_F5}) {
        e.key.keysym.scancode = sc;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    EXPECT_EQ(plat::GetChar(), 0);
    EXPECT_EQ(plat::KeyHit(plat::KEY_LEFT), 1);
    EXPECT_EQ(plat::KeyHit(plat::KEY_F5), 1);
}

TEST_F(PlatformInput, TextInputQueuesCodePointsInOrder) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "a\xC3\xA9\xE2\x82\xAC", sizeof e.text.text);   // a, e-acute, euro sign
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_EQ(plat::GetChar(), 'a');
    EXPECT_EQ(plat::GetChar(), 0xE9);
    EXPECT_EQ(plat::GetChar(), 0x20AC);
    EXPECT_EQ(plat::GetChar(), 0);
}

TEST_F(PlatformInput, MouseButtonsWheelAndPosition) {
    int z0 = plat::MouseZ();
    plat::InjectMouseMove(120, 130);
    plat::InjectMouseButton(1, true);
    EXPECT_TRUE(plat::MouseDown(1));
    plat::InjectMouseButton(1, false);
    plat::InjectMouseButton(2, true);
    plat::InjectMouseWheel(3);
    plat::InjectMouseWheel(-1);
    EXPECT_EQ(plat::MouseX(), 120);
    EXPECT_EQ(plat::MouseY(), 130);
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_TRUE(plat::MouseDown(2));
    EXPECT_EQ(plat::MouseHit(1), 1);
    EXPECT_EQ(plat::MouseHit(1), 0);
    EXPECT_EQ(plat::MouseZ() - z0, 2);
    plat::FlushMouse();
    EXPECT_EQ(plat::MouseHit(2), 0);
    EXPECT_FALSE(plat::MouseDown(2));
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(plat::KeyDown(k)) << "mouse buttons are not keys";
}

// A click that starts and ends between two frames (a slow frame, a quick tap) is seen as down by the next
// frame and released at that frame's end; one nobody asks about is released after two frames. A frame
// ends with its flip.
TEST_F(PlatformInput, ClickShorterThanAFrameIsHeldForOneFrame) {
    for (int askedInFrame : {1, 2, 0}) {
        SCOPED_TRACE(askedInFrame);
        plat::FlushMouse();
        plat::InjectMouseButton(1, true);
        plat::InjectMouseButton(1, false);
        if (askedInFrame == 1) {
            EXPECT_TRUE(plat::MouseDown(1));
            EXPECT_TRUE(plat::MouseDown(1)) << "held for the whole frame";
        }
        plat::FrameShown();
        if (askedInFrame == 1) {
            EXPECT_FALSE(plat::MouseDown(1));
        }
        if (askedInFrame == 2) {
            EXPECT_TRUE(plat::MouseDown(1));
        }
        plat::FrameShown();
        EXPECT_FALSE(plat::MouseDown(1));
        EXPECT_EQ(plat::MouseHit(1), 1);
    }
    // A press still held is not released by frames passing, and a new press cancels a held release.
    plat::InjectMouseButton(1, true);
    plat::FrameShown();
    plat::FrameShown();
    EXPECT_TRUE(plat::MouseDown(1));
    plat::InjectMouseButton(1, false);
    EXPECT_FALSE(plat::MouseDown(1));
    plat::InjectMouseButton(1, true);
    plat::InjectMouseButton(1, false);
    plat::InjectMouseButton(1, true);
    plat::FrameShown();
    plat::FrameShown();
    plat::FrameShown();
    EXPECT_TRUE(plat::MouseDown(1));
    plat::FlushMouse();
    EXPECT_FALSE(plat::MouseDown(1));
}

// A press and release that come in with a frame's flip, on a busy machine where a click is shorter than a
// frame: the polls that follow in the same frame (the management frame polls after its flip) and the waits
// that poll between frames do not count as frames, so the next frame reads the press once, and one click.
TEST_F(PlatformInput, APressAndReleaseWithinOneFrameIsOneClick) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    ASSERT_EQ(SDL_PushEvent(&release), 1);
    plat::FrameShown();   // the flip's poll takes both
    plat::PollSystem();   // the frame's own poll after the flip
    plat::PollSystem();
    int framesDown = 0;
    for (int frame = 0; frame < 4; ++frame) {
        framesDown += plat::MouseDown(1) ? 1 : 0;
        plat::FrameShown();
        plat::PollSystem();
    }
    EXPECT_EQ(framesDown, 1);
    EXPECT_EQ(plat::MouseHit(1), 1);
}

TEST_F(PlatformInput, SystemMouseEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_MIDDLE;
    e.button.x = 7;
    e.button.y = 9;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = -2;
    int z0 = plat::MouseZ();
    ASSERT_EQ(SDL_PushEvent(&w), 1);
    EXPECT_TRUE(plat::MouseDown(3));
    EXPECT_EQ(plat::MouseX(), 7);
    EXPECT_EQ(plat::MouseY(), 9);
    EXPECT_EQ(plat::MouseZ() - z0, -2);
    plat::FlushMouse();
}

TEST_F(PlatformInput, QuitRequestIsReportedOnceFromEveryOrigin) {
    plat::InjectQuit();
    EXPECT_TRUE(plat::AppTerminate());
    EXPECT_FALSE(plat::AppTerminate());

    SDL_Event q{};
    q.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&q), 1);
    EXPECT_TRUE(plat::AppTerminate());
    EXPECT_FALSE(plat::AppTerminate());

    SDL_Event c{};
    c.type = SDL_WINDOWEVENT;
    c.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&c), 1);
    EXPECT_TRUE(plat::AppTerminate());
}

TEST_F(PlatformInput, SuspendedFollowsFocusAndMinimising) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(plat::AppSuspended());
    const struct {
        Uint8 event;
        bool suspended;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const auto& s : steps) {
        e.window.event = s.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        EXPECT_EQ(plat::AppSuspended(), s.suspended) << int(s.event);
    }
}

}  // namespace
