/*
 * Golden-pixel tests of the 2D drawing layer on the GfxTest display. Each test sets drawing state
 * such as colour, blend, alpha, rotation, scale, origin, viewport or virtual resolution. It then
 * draws shapes, images, pixmaps or text and reads pixels back with At or a grabbed pixmap,
 * comparing them within Near's tolerance. Draws are queued and keep the state they were made with,
 * so resetting rotation, scale or viewport before the read does not change what they drew.
 */
#include <SDL.h>

#include <cmath>

#include "GfxFixture.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"

using namespace plat;
using namespace gfxtest;

namespace {

// Fills a w by h pixmap with one ARGB value and loads it as an image with the given flags, so
// 0x80FFFFFF gives white at about half pixel alpha.
ImagePtr SolidImage(int w, int h, uint32_t argb, int flags = 0) {
    auto p = CreatePixmap(w, h);
    p->Clear(argb);
    return LoadImage(p, flags);
}

}  // namespace

TEST_F(GfxTest, NewDisplayStartsWithTheDocumentedState) {
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(GetBlend(), MASKBLEND);
    EXPECT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetRotation(), 0.0f);
    int x, y, w, h;
    GetViewport(x, y, w, h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_EQ(GraphicsWidth(), kWidth);
    EXPECT_EQ(VideoDriverName(), "offscreen");
    EXPECT_FALSE(HasAccumBuffer());   // EGL has no accumulation buffer
}

TEST_F(GfxTest, ImageFramesDrawAroundTheirHandle) {
    auto sheet = CreatePixmap(24, 8);
    const uint32_t colours[3] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x) sheet->WritePixel(x, y, colours[x / 8]);
    // The 24x8 sheet holds three 8x8 frames by column, red, green and blue, so frame 1 is green
    // and frame 2 is blue, as the checks below expect.
    auto anim = LoadAnimImage(sheet, 8, 8, 0, 3, 0);
    ASSERT_TRUE(anim);
    // With the handle at 4,4 a frame drawn at 20,20 covers 16..23 on both axes, and frame 2 drawn
    // at 60,20 starts at 56,16.
    SetImageHandle(anim, 4, 4);
    DrawImage(anim, 20, 20, 1);
    DrawImage(anim, 60, 20, 2);
    EXPECT_TRUE(Near(At(16, 16), {0, 255, 0}));
    EXPECT_TRUE(Near(At(23, 23), {0, 255, 0}));
    EXPECT_TRUE(Near(At(24, 20), {0, 0, 0}));
    EXPECT_TRUE(Near(At(15, 20), {0, 0, 0}));
    EXPECT_TRUE(Near(At(56, 16), {0, 0, 255}));
    DrawImage(anim, 100, 100, 7);   // no such frame: nothing drawn
    EXPECT_TRUE(Near(At(100, 100), {0, 0, 0}));
}

TEST_F(GfxTest, BlendModesMixWithTheBackground) {
    struct Case {
        int blend;
        float alpha;
        RGB want;
    };
    // Background 100,100,100; drawn colour 200,50,0.
    const Case cases[] = {
        {MASKBLEND, 0.5f, {200, 50, 0}},   {MASKBLEND, 0.4f, {100, 100, 100}}, {SOLIDBLEND, 0.1f, {200, 50, 0}},
        {ALPHABLEND, 0.5f, {150, 75, 50}}, {ALPHABLEND, 0.0f, {100, 100, 100}}, {LIGHTBLEND, 0.5f, {200, 125, 100}},
        {LIGHTBLEND, 1.0f, {255, 150, 100}}, {SHADEBLEND, 1.0f, {78, 20, 0}},
    };
    // Worked on the grey 100 background: alpha at 0.5 gives 100+0.5*(200-100)=150 and
    // 100+0.5*(50-100)=75. Light adds, 100+0.5*200=200, and at alpha 1 red 300 clamps to 255.
    // Shade multiplies, so 100*200/255 gives 78. Mask draws fully at 0.5 and not at 0.4, and solid
    // ignores alpha.
    for (const Case& c : cases) {
        // Each case first repaints the display grey with solid blending at full alpha, so no
        // earlier result stays under the rect; 35,15 lies right of its 10..29 span.
        SetBlend(SOLIDBLEND);
        SetAlpha(1);
        SetColor(100, 100, 100);
        DrawRect(0, 0, kWidth, kHeight);
        SetBlend(c.blend);
        SetAlpha(c.alpha);
        SetColor(200, 50, 0);
        DrawRect(10, 10, 20, 20);
        EXPECT_TRUE(Near(At(15, 15), c.want)) << "blend " << c.blend << " alpha " << c.alpha;
        EXPECT_TRUE(Near(At(35, 15), {100, 100, 100}));
    }
}

TEST_F(GfxTest, MaskedImagesDropTheMaskColour) {
    auto p = CreatePixmap(4, 4);
    p->Clear(0xFFFFFFFF);
    p->WritePixel(1, 1, 0xFF000000);
    p->WritePixel(2, 2, 0xFF102030);
    SetClsColor(0, 0, 200);
    Cls();
    auto black = LoadImage(p, MASKEDIMAGE);
    DrawImage(black, 10, 10);
    // Pixel 1,1 is black, the mask colour in effect at load, so it is left out and the blue Cls
    // colour shows; 2,2 holds 0x102030, which is 16,32,48.
    EXPECT_TRUE(Near(At(11, 11), {0, 0, 200}));
    EXPECT_TRUE(Near(At(12, 12), {16, 32, 48}));
    EXPECT_TRUE(Near(At(10, 10), {255, 255, 255}));
    // The mask colour is taken when LoadImage runs: other drops 0x102030 even though black is the
    // mask again before it is drawn, and it keeps its black pixel.
    SetMaskColor(0x10, 0x20, 0x30);
    auto other = LoadImage(p, MASKEDIMAGE);
    SetMaskColor(0, 0, 0);
    DrawImage(other, 20, 10);
    EXPECT_TRUE(Near(At(21, 11), {0, 0, 0}));
    EXPECT_TRUE(Near(At(22, 12), {0, 0, 200}));
    auto plain = LoadImage(p, 0);
    DrawImage(plain, 30, 10);
    EXPECT_TRUE(Near(At(31, 11), {0, 0, 0}));
}

TEST_F(GfxTest, ImageAlphaAndColourTint) {
    auto img = SolidImage(8, 8, 0xFFFFFFFF);
    SetBlend(ALPHABLEND);
    SetColor(255, 0, 0);
    SetAlpha(0.5f);
    // A white texture times the red colour at alpha 0.5 over black gives 255*0.5, near 128 red.
    DrawImage(img, 10, 10);
    EXPECT_TRUE(Near(At(12, 12), {128, 0, 0}));
    // Pixel alpha of the image itself multiplies in.
    auto half = SolidImage(8, 8, 0x80FFFFFF);
    SetColor(255, 255, 255);
    SetAlpha(1);
    // ALPHABLEND stays set; pixel alpha 0x80 is 128/255, so white over black lands near 128 grey.
    DrawImage(half, 30, 10);
    EXPECT_TRUE(Near(At(32, 12), {128, 128, 128}));
}

TEST_F(GfxTest, RotationAndScaleTurnAroundTheHandle) {
    SetColor(255, 255, 0);
    SetRotation(90);   // clockwise on the display: +x goes down
    // Turned about its drawing point 80,60, the 20 by 10 rect spans x 70..79 and y 60..79, so
    // 85,62, where the unturned rect would be, stays black.
    DrawRect(80, 60, 20, 10);
    // Rotation is reset before any pixel is read, yet the queued rect keeps the rotation it was
    // drawn with.
    SetRotation(0);
    EXPECT_TRUE(Near(At(75, 70), {255, 255, 0}));
    EXPECT_TRUE(Near(At(75, 78), {255, 255, 0}));
    EXPECT_TRUE(Near(At(85, 62), {0, 0, 0}));
    EXPECT_TRUE(Near(At(75, 58), {0, 0, 0}));

    SetColor(0, 255, 255);
    SetScale(2, 3);
    // Scaled 2 by 3 from its drawing point, the rect covers 10..29 by 10..39.
    DrawRect(10, 10, 10, 10);
    SetScale(1, 1);
    EXPECT_TRUE(Near(At(29, 39), {0, 255, 255}));
    EXPECT_TRUE(Near(At(31, 20), {0, 0, 0}));
    EXPECT_TRUE(Near(At(20, 41), {0, 0, 0}));

    // An image with a centre handle rotated 180 degrees covers the same square.
    auto img = SolidImage(10, 6, 0xFFFF00FF);
    MidHandleImage(img);
    SetColor(255, 255, 255);
    SetTransform(180, 1, 1);
    // The mid handle is 5,3, so the 10x6 image covers 125..134 by 97..102 whether it is turned 0
    // or 180 degrees.
    DrawImage(img, 130, 100);
    SetTransform(0, 1, 1);
    EXPECT_TRUE(Near(At(126, 98), {255, 0, 255}));
    EXPECT_TRUE(Near(At(133, 101), {255, 0, 255}));
    EXPECT_TRUE(Near(At(136, 100), {0, 0, 0}));
}

TEST_F(GfxTest, ViewportClipsDrawingAndClearing) {
    SetColor(255, 255, 255);
    SetViewport(10, 20, 30, 40);
    DrawRect(0, 0, kWidth, kHeight);
    EXPECT_TRUE(Near(At(10, 20), {255, 255, 255}));
    EXPECT_TRUE(Near(At(39, 59), {255, 255, 255}));
    EXPECT_TRUE(Near(At(9, 30), {0, 0, 0}));
    EXPECT_TRUE(Near(At(40, 30), {0, 0, 0}));
    EXPECT_TRUE(Near(At(20, 19), {0, 0, 0}));
    EXPECT_TRUE(Near(At(20, 60), {0, 0, 0}));
    SetClsColor(0, 90, 0);
    Cls();
    EXPECT_TRUE(Near(At(20, 30), {0, 90, 0}));
    EXPECT_TRUE(Near(At(50, 30), {0, 0, 0}));
    SetViewport(0, 0, kWidth, kHeight);
}

TEST_F(GfxTest, OriginShiftsEverything) {
    SetOrigin(50, 40);
    SetColor(255, 0, 0);
    // With origin 50,40 the rect lands at 50..53 by 40..43 and the plot at 60,40; nothing is drawn
    // at the raw coordinates.
    DrawRect(0, 0, 4, 4);
    Plot(10, 0);
    SetOrigin(0, 0);
    EXPECT_TRUE(Near(At(51, 41), {255, 0, 0}));
    EXPECT_TRUE(Near(At(60, 40), {255, 0, 0}));
    EXPECT_TRUE(Near(At(1, 1), {0, 0, 0}));
}

TEST_F(GfxTest, LinesIncludeBothEndPixels) {
    SetColor(255, 255, 255);
    DrawLine(10, 10, 30, 10);
    DrawLine(50, 5, 50, 25);
    DrawLine(70, 70, 70, 70);
    DrawLine(80, 80, 90, 90);
    for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {30, 10}, {50, 5}, {50, 25}, {70, 70}, {80, 80}, {85, 85}, {90, 90}})
        EXPECT_TRUE(Near(At(x, y), {255, 255, 255})) << x << "," << y;
    // 9,10 and 31,10 show the span ends at both end pixels, 91,91 lies past the diagonal's end,
    // and 10,11 shows the line is one pixel thick.
    for (auto [x, y] : {std::pair{9, 10}, {31, 10}, {50, 4}, {50, 26}, {71, 70}, {91, 91}, {10, 11}})
        EXPECT_TRUE(Near(At(x, y), {0, 0, 0})) << x << "," << y;
}

TEST_F(GfxTest, OvalsFillTheirEllipse) {
    SetColor(0, 200, 0);
    DrawOval(40, 40, 40, 20);   // centre 60,50, radii 20 and 10
    for (auto [x, y] : {std::pair{60, 50}, {42, 50}, {77, 50}, {60, 41}, {60, 58}})
        EXPECT_TRUE(Near(At(x, y), {0, 200, 0})) << x << "," << y;
    // The corners of the 40..79 by 40..59 box fall outside the ellipse: at 41,41, (19/20)^2 +
    // (9/10)^2 = 1.71 > 1, and 78,58 gives 0.81+0.64 = 1.45.
    for (auto [x, y] : {std::pair{41, 41}, {78, 58}, {38, 50}, {82, 50}, {60, 38}, {60, 62}})
        EXPECT_TRUE(Near(At(x, y), {0, 0, 0})) << x << "," << y;
}

TEST_F(GfxTest, TrueTypeTextDrawsInsideItsBox) {
    auto font = LoadImageFont(kFontPath, 24);
    ASSERT_TRUE(font);
    SetImageFont(font);
    EXPECT_GE(FontHeight(font), 24);
    EXPECT_LE(FontHeight(font), 32);
    EXPECT_EQ(TextHeight("yY"), float(FontHeight(font)));
    const float w = TextWidth("HH");
    EXPECT_FLOAT_EQ(w, 2 * TextWidth("H"));
    EXPECT_GT(TextWidth("\xC3\xA9"), 0);   // é
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
    DrawText("H\xC3\xA9", 20, 30);
    auto shot = GrabPixmap(0, 0, kWidth, kHeight);
    int inside = 0, outside = 0;
    const float right = 20 + TextWidth("H\xC3\xA9");
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool lit = ((shot->ReadPixel(x, y) >> 16) & 255) > 128;
            // The box runs from the draw point over the measured width plus one pixel of overhang
            // and one font height down; every lit pixel must fall inside it.
            const bool in = x >= 20 && x < right + 1 && y >= 30 && y < 30 + FontHeight(font);
            (in ? inside : outside) += lit;
        }
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);
    // The H's left stem is solid from cap height to the baseline.
    int stem = 0;
    // Column 23 is three pixels in from the draw point at x 20; at least 15 of its rows must be
    // near full red.
    for (int y = 30; y < 30 + FontHeight(font); ++y) stem += ((shot->ReadPixel(23, y) >> 16) & 255) > 200;
    EXPECT_GE(stem, 15);
    EXPECT_FALSE(LoadImageFont("/no/such/font.ttf", 12));
    // A file that exists but is not a font must also fail to load.
    EXPECT_FALSE(LoadImageFont(std::string(CV_TEST_FIXTURES) + "/platform/gl/Draw2DTest.cpp", 12));
}

TEST_F(GfxTest, BuiltInFontDrawsWhenNoFontIsSet) {
    SetImageFont(nullptr);
    EXPECT_GT(TextHeight("A"), 0);
    EXPECT_FLOAT_EQ(TextWidth("AB"), 2 * TextWidth("A"));
    SetColor(255, 255, 255);
    DrawText("I", 10, 10);
    auto shot = GrabPixmap(0, 0, 40, 40);
    int lit = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) lit += (shot->ReadPixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 10);
}

TEST_F(GfxTest, GrabImageAndDrawPixmapCopyPixels) {
    SetColor(10, 20, 30);
    DrawRect(0, 0, 8, 8);
    SetColor(200, 100, 50);
    DrawRect(2, 2, 2, 2);
    auto img = CreateImage(8, 8, 1, 0);
    // GrabImage copies the 8x8 display area at 0,0 into the image: 200,100,50 reads back as
    // 0xC86432 and 10,20,30 as 0x0A141E.
    GrabImage(img, 0, 0);
    EXPECT_EQ(LockImage(img)->ReadPixel(2, 2) & 0xFFFFFF, 0xC86432u);
    EXPECT_EQ(LockImage(img)->ReadPixel(0, 0) & 0xFFFFFF, 0x0A141Eu);
    Cls();
    SetColor(255, 255, 255);
    DrawImage(img, 100, 50);
    EXPECT_TRUE(Near(At(102, 52), {200, 100, 50}));
    EXPECT_TRUE(Near(At(100, 50), {10, 20, 30}));

    auto pix = CreatePixmap(3, 2);
    pix->Clear(0xFF0000FF);
    pix->WritePixel(0, 0, 0xFFFF0000);
    DrawPixmap(*pix, 5, 100);
    EXPECT_TRUE(Near(At(5, 100), {255, 0, 0}));
    EXPECT_TRUE(Near(At(7, 101), {0, 0, 255}));
    EXPECT_TRUE(Near(At(8, 101), {0, 0, 0}));
    DrawPixmap(*pix, -1, kHeight - 1);   // partly off the display: the visible part
    // Drawn at -1,119, pixmap column 1 of row 0, which is blue, lands on display pixel 0,119.
    EXPECT_TRUE(Near(At(0, kHeight - 1), {0, 0, 255}));

    auto edge = GrabPixmap(kWidth - 2, 0, 4, 1);   // half outside: transparent black there
    // Column 3 of the grab is display x 161, beyond the 160-wide display, so it reads as 0 with
    // alpha included.
    EXPECT_EQ(edge->ReadPixel(3, 0), 0u);
}

TEST_F(GfxTest, LockedPixelsShowAfterUnlock) {
    auto img = CreateImage(4, 4, 1, 0);
    DrawImage(img, 10, 10);
    EXPECT_TRUE(Near(At(11, 11), {0, 0, 0}));
    // The clear goes to the locked pixmap and reaches drawing only after UnlockImage.
    LockImage(img)->Clear(0xFF00FF00);
    UnlockImage(img);
    DrawImage(img, 10, 10);
    EXPECT_TRUE(Near(At(11, 11), {0, 255, 0}));
}

TEST_F(GfxTest, StretchedSubAndTexCoordDrawing) {
    auto p = CreatePixmap(4, 2);   // left half red, right half blue
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) p->WritePixel(x, y, x < 2 ? 0xFFFF0000 : 0xFF0000FF);
    auto img = LoadImage(p, 0);
    // Stretched to 40x20, each source column spans 10 pixels: red over 10..29, blue over 30..49,
    // and nothing at 50.
    DrawImageRect(img, 10, 10, 40, 20);
    EXPECT_TRUE(Near(At(15, 25), {255, 0, 0}));
    EXPECT_TRUE(Near(At(45, 12), {0, 0, 255}));
    EXPECT_TRUE(Near(At(50, 12), {0, 0, 0}));
    // The 2x2 source region from column 2 is the blue half, so the whole 10x10 target at 60,10 is
    // blue.
    DrawSubImageRect(img, 60, 10, 10, 10, 2, 0, 2, 2);
    EXPECT_TRUE(Near(At(61, 11), {0, 0, 255}));
    EXPECT_TRUE(Near(At(69, 19), {0, 0, 255}));
    // The texture is 4x2 already (powers of two): u 0..0.5 is the red half.
    SetImageTexCoords(img, 0, 0, 0, 0.5f, 1);
    DrawImageRect(img, 80, 10, 20, 20);
    EXPECT_TRUE(Near(At(98, 28), {255, 0, 0}));
}

TEST_F(GfxTest, TileImageCoversTheViewport) {
    auto p = CreatePixmap(4, 4);
    p->Clear(0xFF404040);
    p->WritePixel(0, 0, 0xFFFFFFFF);
    auto img = LoadImage(p, 0);
    SetViewport(10, 10, 20, 20);
    // Tiles repeat every 4 pixels from offset 1,2: 13 = 1+12 and 10 = 2+8 hold the white corner,
    // as do 29 = 1+28 and 26 = 2+24; 14,10 is grey 0x40, or 64.
    TileImage(img, 1, 2);
    SetViewport(0, 0, kWidth, kHeight);
    // The pattern's white corner lands at x = 1 + 4k, y = 2 + 4k.
    EXPECT_TRUE(Near(At(13, 10), {255, 255, 255}));
    EXPECT_TRUE(Near(At(29, 26), {255, 255, 255}));
    EXPECT_TRUE(Near(At(14, 10), {64, 64, 64}));
    EXPECT_TRUE(Near(At(9, 10), {0, 0, 0}));
    EXPECT_TRUE(Near(At(30, 30), {0, 0, 0}));
}

TEST_F(GfxTest, CloseAndReopenKeepsImagesAndFonts) {
    auto img = SolidImage(6, 6, 0xFF3366CC);
    auto font = LoadImageFont(kFontPath, 16);
    ASSERT_TRUE(font);
    SetImageFont(font);
    DrawImage(img, 10, 10);
    DrawText("W", 40, 10);
    EXPECT_TRUE(Near(At(12, 12), {51, 102, 204}));
    const unsigned generation = ContextGeneration();
    CloseGraphics();
    EXPECT_FALSE(GraphicsOpen());
    GraphicsSettings s;
    s.width = kWidth;
    s.height = kHeight;
    ASSERT_TRUE(OpenGraphics(s));
    EXPECT_GT(ContextGeneration(), generation);
    Cls();
    DrawImage(img, 10, 10);
    SetColor(255, 255, 255);
    DrawText("W", 40, 10);
    EXPECT_TRUE(Near(At(12, 12), {51, 102, 204}));
    auto shot = GrabPixmap(40, 10, 20, 20);
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) lit += (shot->ReadPixel(x, y) & 0xFF) > 128;
    EXPECT_GT(lit, 10);
}

TEST_F(GfxTest, ModeListComesFromTheInjectedSource) {
    SetModeSource([] {
        return std::vector<DisplayMode>{{1024, 768, 32, 60}, {800, 600, 16, 0}};
    });
    auto modes = GraphicsModes();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[1].width, 800);
    EXPECT_EQ(modes[1].depth, 16);
    SetModeSource(nullptr);
    // The offscreen driver's own list holds only a bogus 0x0 mode, which is dropped.
    for (const DisplayMode& m : GraphicsModes()) {
        EXPECT_GT(m.width, 0);
        EXPECT_GT(m.height, 0);
    }
    EXPECT_GT(DesktopMode().width, 0);
}

TEST_F(GfxTest, FlipSwapsWithAnySyncValue) {
    for (int sync : {1, 0, -1, 5}) {
        Cls();
        Flip(sync);
    }
    EXPECT_TRUE(GraphicsOpen());
}

// A window's adaptive flips keep to its refresh rate (60 a second here): ten of them take at least nine
// periods.
TEST_F(GfxTest, AdaptiveFlipsInAWindowKeepToTheRefreshRate) {
    // One flip before the clock starts lines up with a refresh, so the ten timed flips span at
    // least nine full periods; 16 ms rounds the 16.7 ms period down.
    Flip(-1);
    const Uint32 start = SDL_GetTicks();
    for (int i = 0; i < 10; ++i) Flip(-1);
    EXPECT_GE(SDL_GetTicks() - start, 9u * 16u);
}

TEST_F(GfxTest, FilteredImagesStaySharpOnWholePixelsAndBlendBetweenThem) {
    auto p = CreatePixmap(4, 1);   // red, red, blue, blue
    for (int x = 0; x < 4; ++x) p->WritePixel(x, 0, x < 2 ? 0xFFFF0000 : 0xFF0000FF);
    auto img = LoadImage(p, FILTEREDIMAGE);
    // At a whole pixel position texels map one to one, so filtering leaves 11,10 pure red and
    // 12,10 pure blue.
    DrawImage(img, 10, 10);
    EXPECT_TRUE(Near(At(11, 10), {255, 0, 0}));
    EXPECT_TRUE(Near(At(12, 10), {0, 0, 255}));
    DrawImage(img, 20.5f, 20);   // half a pixel over: the edge pixel mixes both colours
    const RGB mixed = At(22, 20);
    EXPECT_GT(mixed.r, 60);
    EXPECT_GT(mixed.b, 60);
    SetScale(4, 1);   // stretched: filtered, so the middle ramps
    // Scaled by 4, the last red and first blue texel centres sit at 46 and 50; pixel 47, centred
    // at 47.5, takes (47.5-46)/4 = 0.375 blue, near 159 red and 96 blue.
    DrawImage(img, 40, 30);
    SetScale(1, 1);
    const RGB ramp = At(47, 30);
    EXPECT_GT(ramp.r, 60);
    EXPECT_GT(ramp.b, 60);
}

// Draws of different states are merged into fewer GL calls where they touch different pixels; where they
// overlap, the later draw must still end on top.
TEST_F(GfxTest, DrawsOfMixedStatesKeepTheirOrderWhereTheyOverlap) {
    auto red = SolidImage(8, 8, 0xFFFF0000u);
    auto blue = SolidImage(8, 8, 0xFF0000FFu);
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    // Alternating textures side by side (free to merge), then each overlapped by the other one.
    for (int i = 0; i < 6; ++i) DrawImage(i % 2 ? blue : red, float(i * 10), 0);
    // Red covers 10..17, blue 14..21 and red again 18..25, each over the one before; the green
    // rect at 20..21 by 32..33 goes over all three.
    DrawImage(red, 10, 30);
    DrawImage(blue, 14, 30);    // over the right half of the red one
    DrawImage(red, 18, 30);     // over the right half of that blue one
    SetColor(0, 255, 0);
    DrawRect(20, 32, 2, 2);     // untextured, over all three
    SetColor(255, 255, 255);
    DrawImage(blue, 40, 30);
    SetBlend(ALPHABLEND);
    SetAlpha(0.5f);
    // Half red over the blue at 40..47 gives 128,0,128 at 45,31; at 50,31 it lies over black and
    // gives 128,0,0, each within 3.
    DrawImage(red, 44, 30);     // half red over the blue one
    SetAlpha(1);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Near(At(i * 10 + 3, 3), i % 2 ? RGB{0, 0, 255} : RGB{255, 0, 0})) << i;
    EXPECT_TRUE(Near(At(11, 31), {255, 0, 0}));
    EXPECT_TRUE(Near(At(15, 31), {0, 0, 255}));
    EXPECT_TRUE(Near(At(19, 31), {255, 0, 0}));
    EXPECT_TRUE(Near(At(25, 31), {255, 0, 0}));
    EXPECT_TRUE(Near(At(20, 32), {0, 255, 0}));
    EXPECT_TRUE(Near(At(41, 31), {0, 0, 255}));
    EXPECT_TRUE(Near(At(45, 31), {128, 0, 128}, 3));
    EXPECT_TRUE(Near(At(50, 31), {128, 0, 0}, 3));
}

TEST_F(GfxTest, EachDrawKeepsTheViewportItWasMadeIn) {
    SetColor(255, 255, 255);
    SetViewport(0, 0, 20, 20);
    // Clipped by the 20x20 viewport it was drawn in, this rect ends at x 19 even though later
    // draws use other viewports.
    DrawRect(0, 0, 40, 10);
    SetViewport(0, 0, kWidth, kHeight);
    SetViewport(0, 0, kWidth, kHeight);   // unchanged: nothing to do
    DrawRect(0, 20, 40, 10);
    SetViewport(30, 0, 20, 40);
    DrawRect(0, 0, 40, 40);
    int x, y, w, h;
    GetViewport(x, y, w, h);
    EXPECT_EQ(w, 20);
    EXPECT_TRUE(Near(At(19, 5), {255, 255, 255}));
    EXPECT_TRUE(Near(At(25, 5), {0, 0, 0})) << "clipped by the first viewport";
    EXPECT_TRUE(Near(At(35, 5), {255, 255, 255})) << "drawn by the third";
    EXPECT_TRUE(Near(At(25, 25), {255, 255, 255})) << "the second was not clipped";
    EXPECT_TRUE(Near(At(10, 35), {0, 0, 0}));
    // Clearing honours the viewport set last, even with draws of other viewports queued.
    SetViewport(0, 0, 10, 10);
    // This rect at 0,50 lies wholly outside its 10x10 viewport, so it must leave nothing.
    DrawRect(0, 50, 5, 5);
    SetViewport(100, 100, 10, 10);
    SetClsColor(0, 0, 200);
    Cls();
    EXPECT_TRUE(Near(At(105, 105), {0, 0, 200}));
    EXPECT_TRUE(Near(At(95, 105), {0, 0, 0}));
    EXPECT_TRUE(Near(At(2, 52), {0, 0, 0})) << "outside the viewport it was made in";
    SetViewport(0, 0, kWidth, kHeight);
}

TEST_F(GfxTest, VirtualResolutionMapsDrawingCoordinatesOntoTheDisplay) {
    SetColor(255, 0, 0);
    SetVirtualResolution(kWidth / 2, kHeight / 2);
    int vw, vh;
    GetVirtualResolution(vw, vh);
    EXPECT_EQ(vw, kWidth / 2);
    EXPECT_EQ(vh, kHeight / 2);
    int x, y, w, h;
    GetViewport(x, y, w, h);
    EXPECT_EQ(w, kWidth / 2) << "the viewport covers the display in the new coordinates";
    DrawRect(10, 10, 5, 5);   // display pixels 20..29
    SetViewport(40, 0, 10, 10);
    // Virtual viewport 40,0,10,10 is display 80..99 by 0..19, at two display pixels per virtual
    // unit; the checks sit on its edges and one pixel past them.
    DrawRect(30, 0, 40, 40);  // clipped to display pixels 80..99 x 0..19
    EXPECT_TRUE(Near(At(20, 20), {255, 0, 0}));
    EXPECT_TRUE(Near(At(29, 29), {255, 0, 0}));
    EXPECT_TRUE(Near(At(19, 25), {0, 0, 0}));
    EXPECT_TRUE(Near(At(30, 25), {0, 0, 0}));
    EXPECT_TRUE(Near(At(80, 0), {255, 0, 0}));
    EXPECT_TRUE(Near(At(99, 19), {255, 0, 0}));
    EXPECT_TRUE(Near(At(79, 5), {0, 0, 0}));
    EXPECT_TRUE(Near(At(100, 5), {0, 0, 0}));
    EXPECT_TRUE(Near(At(85, 20), {0, 0, 0}));

    // Sizes that cannot be are refused and change nothing.
    SetVirtualResolution(0, 10);
    SetVirtualResolution(10, -1);
    GetVirtualResolution(vw, vh);
    EXPECT_EQ(vw, kWidth / 2);

    Begin2D();   // back to display pixels, the whole display the viewport
    GetVirtualResolution(vw, vh);
    EXPECT_EQ(vw, kWidth);
    EXPECT_EQ(vh, kHeight);
    GetViewport(x, y, w, h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    SetColor(0, 255, 0);
    DrawRect(120, 100, 5, 5);
    EXPECT_TRUE(Near(At(120, 100), {0, 255, 0}));
    EXPECT_TRUE(Near(At(125, 100), {0, 0, 0}));
}
