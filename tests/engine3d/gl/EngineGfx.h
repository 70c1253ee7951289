#pragma once
// An offscreen display opened through the engine, and golden-image comparison.
#include "engine3d/TGlobal.h"
#include "engine3d/TLight.h"
#include "engine3d/TTexture.h"
#include "engine3d/TZarn2D.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace enginegfx {

struct RGB {
    int r, g, b;
};

inline RGB PixelAt(const plat::TPixmap& p, int x, int y) {
    const uint32_t argb = p.ReadPixel(x, y);
    return {int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255)};
}

class EngineGfxTest : public ::testing::Test {
protected:
    int kW = 160, kH = 120;   // a test class may ask for a larger display in its constructor

    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
        Reset();
        ASSERT_EQ(TGlobal::Graphics3D(kW, kH, 0, 2, 60), 0);
        TZarn2D::BeginVelt2D();
        ASSERT_FALSE(TZarn2D::In3D());
    }
    void TearDown() override {
        if (TZarn2D::In3D()) TZarn2D::BeginVelt2D();
        Reset();
        plat::CloseGraphics();
        TZarn2D::Reset();
    }
    static void Reset() {
        TGlobal::ClearWorld(1, 1, 1);
        TTexture::ClearTextureFilters();
        TLight::no_lights = 0;
        TLight::light_list.clear();
        TGlobal::AmbientLight(127.5f, 127.5f, 127.5f);
        TGlobal::aa = 0;
    }
    // One 3D frame: hand over, render, hand back, read the back buffer.
    plat::PixmapPtr Frame() {
        TZarn2D::EndVelt2D();
        TGlobal::RenderWorld();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        TZarn2D::BeginVelt2D();
        return plat::GrabPixmap(0, 0, kW, kH);
    }
    // Compares with tests/engine3d/golden/<name>.png (per-channel tolerance, a few stray pixels allowed).
    // A missing golden is written from this frame and the test fails, so a new image is looked at first.
    void ExpectGolden(const plat::TPixmap& got, const std::string& name, int tolerance = 6) {
        const std::string golden = std::string(CV_TEST_FIXTURES) + "/engine3d/golden/" + name + ".png";
        plat::SavePixmapPNG(got, std::string(CV_TEST_BINARY_DIR) + "/" + name + ".png");
        auto want = plat::LoadPixmapPNG(golden);
        if (!want) {
            plat::SavePixmapPNG(got, golden);
            FAIL() << "golden image written, look at it: " << golden;
        }
        ASSERT_EQ(want->width(), got.width());
        ASSERT_EQ(want->height(), got.height());
        int off = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x) {
                const RGB a = PixelAt(got, x, y), b = PixelAt(*want, x, y);
                if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                    std::abs(a.b - b.b) > tolerance)
                    ++off;
            }
        EXPECT_LE(off, got.width() * got.height() / 200) << name << ": " << off << " pixels differ";
    }
};

}  // namespace enginegfx
