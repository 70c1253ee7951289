/*
 * Drives the joystick side of the plat input layer with SDL virtual joysticks. The fixture
 * attaches one virtual game controller with ten axes, eight buttons and one hat, rescans so plat
 * picks it up, and keeps the SDL handle for setting its state. Tests change axes, buttons and the
 * hat on the device, call SDL_JoystickUpdate to publish the change, and read it back through plat.
 * The last test shuts SDL's joystick subsystem down completely and expects plat to report no
 * devices.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Input.h"

namespace {

class PlatformJoystick : public ::testing::Test {
protected:
    void SetUp() override {
        // Lets joystick events arrive without a focused window, which a test run does not have.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
        // Ten axes so every axis number, the wheel included, has an SDL axis behind it.
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 10, 8, 1);
        ASSERT_GE(device_, 0) << SDL_GetError();
        plat::RescanJoysticks();
        ASSERT_EQ(plat::JoyCount(), 1);
        // device_ is a device index. SDL_JoystickFromInstanceID returns non-null only for an
        // opened joystick, and RescanJoysticks is expected to have opened it.
        joy_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
        ASSERT_NE(joy_, nullptr);
    }
    void TearDown() override {
        // Detaching and rescanning leaves plat with no devices for the next test.
        SDL_JoystickDetachVirtual(device_);
        plat::RescanJoysticks();
    }
    void Update() { SDL_JoystickUpdate(); }

    int device_ = -1;
    SDL_Joystick* joy_ = nullptr;
};

TEST_F(PlatformJoystick, AxesFollowTheAxisNumbering) {
    const struct {
        int sdlAxis;
        int gameAxis;
    } axes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 10}};
    for (const auto& a : axes) {
        for (int k = 0; k < 10; ++k) SDL_JoystickSetVirtualAxis(joy_, k, 0);
        SDL_JoystickSetVirtualAxis(joy_, a.sdlAxis, 32767);
        Update();
        EXPECT_FLOAT_EQ(plat::JoyAxis(a.gameAxis), 1.0f) << "axis " << a.gameAxis;
        EXPECT_FLOAT_EQ(plat::JoyAxis(9), 0.0f) << "9 is no axis";
    }
    // -32768 reads as exactly -1, and 16384 as 16384/32767, about 0.50002, within the 1e-3
    // tolerance.
    SDL_JoystickSetVirtualAxis(joy_, 0, -32768);
    SDL_JoystickSetVirtualAxis(joy_, 1, 16384);
    Update();
    EXPECT_FLOAT_EQ(plat::JoyAxis(0), -1.0f);
    EXPECT_NEAR(plat::JoyAxis(1), 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(plat::JoyAxis(0, 1), 0.0f) << "no joystick on port 1";
    EXPECT_FLOAT_EQ(plat::JoyAxis(11), 0.0f);
}

TEST_F(PlatformJoystick, ButtonsDownAndHits) {
    plat::FlushJoy();
    SDL_JoystickSetVirtualButton(joy_, 3, SDL_PRESSED);
    Update();
    // Polling after each change lets plat see the press and the release as separate transitions,
    // so the two presses count as two hits.
    plat::PollSystem();
    SDL_JoystickSetVirtualButton(joy_, 3, SDL_RELEASED);
    Update();
    plat::PollSystem();
    SDL_JoystickSetVirtualButton(joy_, 3, SDL_PRESSED);
    Update();
    EXPECT_TRUE(plat::JoyDown(3));
    EXPECT_FALSE(plat::JoyDown(2));
    EXPECT_EQ(plat::JoyHit(3), 2);
    // Reading the hits resets the count to zero.
    EXPECT_EQ(plat::JoyHit(3), 0);
    // 40 is beyond the eight buttons, and port 5 has no device.
    EXPECT_FALSE(plat::JoyDown(40));
    EXPECT_FALSE(plat::JoyDown(3, 5));
}

TEST_F(PlatformJoystick, HatReadsAsAFractionOfATurn) {
    const struct {
        Uint8 hat;
        float turn;
    } cases[] = {
        {SDL_HAT_CENTERED, -1.0f}, {SDL_HAT_UP, 0.0f}, {SDL_HAT_RIGHTUP, 0.125f}, {SDL_HAT_RIGHT, 0.25f},
        {SDL_HAT_RIGHTDOWN, 0.375f}, {SDL_HAT_DOWN, 0.5f}, {SDL_HAT_LEFTDOWN, 0.625f},
        {SDL_HAT_LEFT, 0.75f}, {SDL_HAT_LEFTUP, 0.875f},
    };
    for (const auto& c : cases) {
        SDL_JoystickSetVirtualHat(joy_, 0, c.hat);
        Update();
        EXPECT_FLOAT_EQ(plat::JoyHat(), c.turn) << int(c.hat);
    }
    // The device has only one hat, so index 3 reads like a centred hat.
    EXPECT_FLOAT_EQ(plat::JoyHat(3), -1.0f);
}

TEST_F(PlatformJoystick, NameAndHotPlug) {
    EXPECT_FALSE(plat::JoyName(0).empty());
    EXPECT_EQ(plat::JoyName(1), "");
    int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
    ASSERT_GE(second, 0);
    // No RescanJoysticks call is made here, so the count has to follow the device-added event.
    EXPECT_EQ(plat::JoyCount(), 2) << "an added device is picked up from the event queue";
    SDL_JoystickDetachVirtual(second);
    EXPECT_EQ(plat::JoyCount(), 1);
}

}  // namespace

namespace {

TEST(PlatformJoystickLifetime, SurvivesSdlShuttingJoysticksDown) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 1);
    ASSERT_GE(device, 0);
    plat::RescanJoysticks();
    ASSERT_EQ(plat::JoyCount(), 1);
    while (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    EXPECT_EQ(plat::JoyCount(), 0) << "virtual devices went with the subsystem";
    EXPECT_FALSE(plat::JoyDown(0));
    // With no device, the hat reads -1, the same value as centred.
    EXPECT_FLOAT_EQ(plat::JoyHat(), -1.0f);
}

}  // namespace
