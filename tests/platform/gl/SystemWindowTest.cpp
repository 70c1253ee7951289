/*
 * Checks system calls that need an open window. The fixture opens a 320x240 display before each
 * test and closes it after. Notify must return on a headless display and still write its message
 * to stderr. The second test moves the pointer and expects the injected space press to count as
 * one KeyHit.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace {

class PlatformSystemWindow : public ::testing::Test {
protected:
    void SetUp() override {
        plat::GraphicsSettings s;
        s.width = 320;
        s.height = 240;
        ASSERT_TRUE(plat::OpenGraphics(s));
    }
    void TearDown() override { plat::CloseGraphics(); }
};

TEST_F(PlatformSystemWindow, NotifyOnAHeadlessDisplayDoesNotWaitForAClick) {
    testing::internal::CaptureStderr();
    plat::Notify("Error SETTINGS1: Unable to create a settings file.", true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Unable to create a settings file."), std::string::npos);
}

TEST_F(PlatformSystemWindow, PointerAndInputWithAWindow) {
    plat::HideMouse();
    plat::ShowMouse();
    plat::MoveMouse(40, 50);
    EXPECT_EQ(plat::MouseX(), 40);
    EXPECT_EQ(plat::MouseY(), 50);
    plat::InjectKey(plat::KEY_SPACE, true);
    EXPECT_EQ(plat::KeyHit(plat::KEY_SPACE), 1);
    plat::InjectKey(plat::KEY_SPACE, false);
    EXPECT_FALSE(plat::AppTerminate());
    EXPECT_FALSE(plat::AppSuspended());
}

}  // namespace
