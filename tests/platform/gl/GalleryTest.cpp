// Renders one frame that uses most of the 2D layer and keeps it as a PNG for people to look at.
#include <filesystem>

#include "GfxFixture.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

using namespace plat;
using namespace gfxtest;

TEST_F(GfxTest, GalleryFrameRendersAndSaves) {
    SetClsColor(30, 40, 60);
    Cls();
    // A checker image, drawn plain, rotated, scaled and with additive blending.
    auto p = CreatePixmap(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) p->WritePixel(x, y, ((x / 4 + y / 4) & 1) ? 0xFFE0C040 : 0xFF4080E0);
    auto img = LoadImage(p, FILTEREDIMAGE);
    MidHandleImage(img);
    DrawImage(img, 16, 16);
    SetRotation(30);
    DrawImage(img, 44, 16);
    SetRotation(0);
    SetScale(1.5f, 0.75f);
    DrawImage(img, 76, 16);
    SetScale(1, 1);
    SetBlend(LIGHTBLEND);
    SetAlpha(0.6f);
    DrawImage(img, 104, 16);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    // Shapes.
    SetColor(220, 60, 60);
    DrawOval(124, 4, 30, 24);
    SetColor(255, 255, 255);
    DrawLine(4, 36, 155, 36);
    SetColor(60, 220, 90);
    DrawRect(4, 40, 40, 12);
    SetAlpha(0.5f);
    SetColor(255, 255, 255);
    DrawRect(24, 44, 40, 12);
    SetAlpha(1);
    // Text in a TrueType font and the built-in one.
    auto font = LoadImageFont(kFontPath, 18);
    ASSERT_TRUE(font);
    SetImageFont(font);
    SetColor(255, 240, 200);
    DrawText("Virodo \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC 42", 4, 62);
    SetRotation(-10);
    SetColor(120, 200, 255);
    DrawText("tilted", 90, 100);
    SetRotation(0);
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
    DrawText("Built-in 5x7", 4, 92);

    auto shot = GrabPixmap(0, 0, kWidth, kHeight);
    const std::string dir = std::string(CV_TEST_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(SavePixmapPNG(*shot, dir + "/platform_2d.png"));
    EXPECT_TRUE(Near(ToRGB(shot->ReadPixel(0, 119)), {30, 40, 60}));
    EXPECT_TRUE(Near(ToRGB(shot->ReadPixel(100, 36)), {255, 255, 255}));
    EXPECT_TRUE(Near(ToRGB(shot->ReadPixel(139, 16)), {220, 60, 60}));
    EXPECT_TRUE(Near(ToRGB(shot->ReadPixel(10, 42)), {60, 220, 90}));
    EXPECT_TRUE(Near(ToRGB(shot->ReadPixel(30, 50)), {158, 238, 173}));   // half white over green
}
