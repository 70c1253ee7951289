/*
 * Shared fixture for the 2D pixel tests. SetUp requires the offscreen SDL video driver, opens a
 * 160x120 display without an accumulation buffer and clears it to black. TearDown drops any
 * selected font before closing graphics, so each test starts from the same blank display. Tests
 * read pixels with At and compare them with Near.
 */
#pragma once
// A small offscreen display for 2D golden-pixel tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"

namespace gfxtest {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
inline const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct RGB {
    int r, g, b;
};

inline RGB ToRGB(uint32_t argb) {
    return {int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255)};
}

// Each channel may differ by the tolerance, 2 by default, so 130 passes for a wanted 128 but 131
// fails.
inline ::testing::AssertionResult Near(RGB got, RGB want, int tolerance = 2) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                         << want.r << "," << want.g << "," << want.b << ")";
}

class GfxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
        plat::GraphicsSettings s;
        s.width = kWidth;
        s.height = kHeight;
        s.wantAccum = false;
        ASSERT_TRUE(plat::OpenGraphics(s));
        plat::SetClsColor(0, 0, 0);
        plat::Cls();
    }
    void TearDown() override {
        plat::SetImageFont(nullptr);
        plat::CloseGraphics();
    }
    // Reads the back buffer (flushing queued draws).
    RGB At(int x, int y) {
        return ToRGB(plat::GrabPixmap(x, y, 1, 1)->ReadPixel(0, 0));
    }
};

}  // namespace gfxtest
