/*
 * Tests in-memory pixmaps, their resizing, the PNG, JPEG, BMP and TGA loaders and writers, and the
 * image handle helpers built on top of them. Pixels are packed as 0xAARRGGBB in a uint32_t but
 * stored in memory as R, G, B, A bytes. Files go to temporary folders and are read back. Helper
 * functions forge headers that claim sizes their data cannot back, and the tests check that the
 * loaders return null. Peak resident memory from getrusage shows whether pixels were allocated
 * before the refusal.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>

#include <zlib.h>

#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "support/TestSupport.h"

using namespace plat;

namespace {

// Red rises from 0 to 255 across x and green down y. Blue is (x*7 + y*3) mod 256, so neighbouring
// pixels differ, and alpha is opaque. max(1, w - 1) avoids a division by zero when w is 1. For
// example, with w = 33 and x = 32, red is 32*255/32 = 255.
PixmapPtr Gradient(int w, int h) {
    auto p = CreatePixmap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->WritePixel(x, y, 0xFF000000u | uint32_t(x * 255 / std::max(1, w - 1)) << 16 |
                                    uint32_t(y * 255 / std::max(1, h - 1)) << 8 | uint32_t((x * 7 + y * 3) & 255));
    return p;
}

// shift 16 gives red, 8 gives green, 0 gives blue and 24 gives alpha.
int Channel(uint32_t argb, int shift) { return int((argb >> shift) & 255); }

}  // namespace

TEST(PlatformPixmap, PixelsReadBackAsWrittenAndOutOfRangeIsHarmless) {
    TPixmap p(4, 3);
    p.WritePixel(3, 2, 0x80FF1020);
    EXPECT_EQ(p.ReadPixel(3, 2), 0x80FF1020u);
    // RGBA byte order in memory
    const uint8_t* px = p.data() + (2 * 4 + 3) * 4;
    EXPECT_EQ(px[0], 0xFF);
    EXPECT_EQ(px[1], 0x10);
    EXPECT_EQ(px[2], 0x20);
    EXPECT_EQ(px[3], 0x80);
    p.WritePixel(4, 0, 0xFFFFFFFF);
    p.WritePixel(-1, 0, 0xFFFFFFFF);
    EXPECT_EQ(p.ReadPixel(4, 0), 0u);
    EXPECT_EQ(p.ReadPixel(0, -1), 0u);
    // Pixel (0,0) is still zero, so neither ignored write landed in the buffer there.
    EXPECT_EQ(p.ReadPixel(0, 0), 0u);
    p.Clear(0xFF00FF00);
    EXPECT_EQ(p.ReadPixel(1, 1), 0xFF00FF00u);
}

TEST(PlatformPixmap, ResizeKeepsFlatColourAndBlendsEdges) {
    auto flat = CreatePixmap(7, 5);
    flat->Clear(0xFF336699);
    // Growing, shrinking, a single pixel and the same size all keep a flat colour exact, even at
    // the far corner.
    for (auto [w, h] : {std::pair{14, 10}, {3, 2}, {1, 1}, {7, 5}}) {
        auto r = ResizePixmap(*flat, w, h);
        ASSERT_EQ(r->width(), w);
        ASSERT_EQ(r->height(), h);
        EXPECT_EQ(r->ReadPixel(w - 1, h - 1), 0xFF336699u) << w << "x" << h;
    }
    // Black left half, white right half shrunk to two pixels: each keeps its side.
    auto halves = CreatePixmap(8, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) halves->WritePixel(x, y, x < 4 ? 0xFF000000 : 0xFFFFFFFF);
    // Each of the two output pixels covers four source pixels from one side only, so nothing
    // mixes.
    auto small = ResizePixmap(*halves, 2, 1);
    EXPECT_EQ(small->ReadPixel(0, 0), 0xFF000000u);
    EXPECT_EQ(small->ReadPixel(1, 0), 0xFFFFFFFFu);
    // Growing gives in-between values at the boundary.
    auto big = ResizePixmap(*halves, 16, 2);
    // Output pixel 7 of 16 lies on the seam between source pixels 3 and 4, so its red value must
    // be strictly between black and white.
    const int mid = Channel(big->ReadPixel(7, 0), 16);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 255);
    // A zero width still returns a pixmap, since its width is read without a null check.
    EXPECT_EQ(ResizePixmap(*halves, 0, 5)->width(), 0);
}

TEST(PlatformPixmap, PngRoundTripIsExactWithAlpha) {
    const std::string dir = cvtest::MakeTempDir("pixmap");
    auto src = Gradient(33, 17);
    // One half-transparent pixel checks that alpha survives the round trip exactly.
    src->WritePixel(5, 5, 0x40123456);
    ASSERT_TRUE(SavePixmapPNG(*src, dir + "/g.png"));
    for (auto loaded : {LoadPixmapPNG(dir + "/g.png"), LoadPixmap(dir + "/g.png")}) {
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->width(), 33);
        ASSERT_EQ(loaded->height(), 17);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 33; ++x) ASSERT_EQ(loaded->ReadPixel(x, y), src->ReadPixel(x, y)) << x << "," << y;
    }
}

TEST(PlatformPixmap, JpegRoundTripIsCloseAndOpaque) {
    const std::string dir = cvtest::MakeTempDir("pixmap");
    auto src = CreatePixmap(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) src->WritePixel(x, y, x < 16 ? 0xFFC03020 : 0xFF2040E0);
    ASSERT_TRUE(SavePixmapJPeg(*src, dir + "/j.jpg", 95));
    auto loaded = LoadPixmap(dir + "/j.jpg");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width(), 32);
    ASSERT_EQ(loaded->height(), 16);
    for (auto [x, y] : {std::pair{3, 3}, {28, 12}}) {
        const uint32_t a = src->ReadPixel(x, y), b = loaded->ReadPixel(x, y);
        EXPECT_EQ(b >> 24, 0xFFu);
        for (int s : {0, 8, 16}) EXPECT_NEAR(Channel(a, s), Channel(b, s), 6) << x << "," << y;
    }
    EXPECT_FALSE(LoadPixmapPNG(dir + "/j.jpg"));   // PNG-only loader refuses a JPEG
}

TEST(PlatformPixmap, BrokenMissingAndUnwritableFilesFailCleanly) {
    const std::string dir = cvtest::MakeTempDir("pixmap");
    EXPECT_FALSE(LoadPixmap(dir + "/none.png"));
    struct Case { const char* name; std::string bytes; };
    // Plain text, a PNG and a JPEG cut to 16 and 10 bytes, and an empty file. The explicit lengths
    // are needed because the byte strings contain NULs.
    const Case cases[] = {
        {"text.png", "hello, not an image"},
        {"cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"cut.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)},
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        // The temporary ofstream is closed at the end of this statement, so the file is complete
        // before LoadPixmap opens it.
        std::ofstream(dir + "/" + c.name, std::ios::binary) << c.bytes;
        EXPECT_FALSE(LoadPixmap(dir + "/" + c.name)) << c.name;
    }
    TPixmap p(2, 2);
    EXPECT_FALSE(SavePixmapPNG(p, dir + "/no/such/dir/x.png"));
    EXPECT_FALSE(SavePixmapJPeg(p, dir + "/no/such/dir/x.jpg"));
    // A zero-size pixmap is refused rather than written.
    EXPECT_FALSE(SavePixmapPNG(TPixmap(0, 0), dir + "/zero.png"));
}

namespace {

// Writes the low count bytes of value, most significant first. For example, 20000 (0x4E20) with
// count 4 gives 00 00 4E 20.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + size_t(i)] = char((value >> (8 * (count - 1 - i))) & 0xFF);
}

// A real picture from the writers with the size in its header changed (and the PNG header's check redone).
std::string PngClaiming(uint32_t width, uint32_t height, const std::string& dir) {
    // Starts from a genuine 2x2 file, so everything except the claimed size is valid.
    auto p = CreatePixmap(2, 2);
    p->Clear(0xFF808080);
    EXPECT_TRUE(SavePixmapPNG(*p, dir + "/src.png"));
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(dir + "/src.png", bytes));
    PutBigEndian(bytes, 16, width, 4);
    PutBigEndian(bytes, 20, height, 4);
    // The checksum is recomputed over the 17 bytes from offset 12 and stored at 29, so a loader
    // meets the size claim rather than a checksum error.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);
    PutBigEndian(bytes, 29, uint32_t(crc), 4);
    return bytes;
}

std::string JpegClaiming(uint32_t width, uint32_t height, const std::string& dir) {
    auto p = CreatePixmap(8, 8);
    p->Clear(0xFF808080);
    EXPECT_TRUE(SavePixmapJPeg(*p, dir + "/src.jpg"));
    std::string bytes;
    EXPECT_TRUE(plat::LoadBytes(dir + "/src.jpg", bytes));
    // The first place those two marker bytes appear. Height is written at +5 and width at +7, two
    // bytes each, so claims cannot exceed 65535.
    const size_t sof = bytes.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    PutBigEndian(bytes, sof + 5, height, 2);
    PutBigEndian(bytes, sof + 7, width, 2);
    return bytes;
}

}  // namespace

// A header may claim any size: the decoders refuse what is far beyond any picture before allocating,
// and return null instead of throwing.
TEST(PlatformPixmap, HugeClaimedSizesAreRefusedBeforeDecoding) {
    const std::string dir = cvtest::MakeTempDir("pixmap_huge");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The PNG claims are 400 million, a million squared, 256 million and a one-pixel-wide
    // million-row picture. The JPEG claims include 65500 squared and a strip of 65000 by 8.
    const Case cases[] = {
        {"wide.png", PngClaiming(20000, 20000, dir)},
        {"million.png", PngClaiming(1000000, 1000000, dir)},
        {"area.png", PngClaiming(16000, 16000, dir)},
        {"tall.png", PngClaiming(1, 1000000, dir)},
        {"wide.jpg", JpegClaiming(20000, 20000, dir)},
        {"most.jpg", JpegClaiming(65500, 65500, dir)},
        {"strip.jpg", JpegClaiming(65000, 8, dir)},
    };
    for (const Case& c : cases) {
        std::ofstream(dir + "/" + c.name, std::ios::binary) << c.bytes;
        EXPECT_FALSE(LoadPixmap(dir + "/" + c.name)) << c.name;
    }
    // The PNG-only loader applies the same refusal.
    EXPECT_FALSE(LoadPixmapPNG(dir + "/million.png"));
    // The same files with a modest size still load (as far as their pixels go).
    std::ofstream(dir + "/fine.png", std::ios::binary) << PngClaiming(2, 2, dir);
    EXPECT_TRUE(LoadPixmap(dir + "/fine.png"));
}

namespace {

// Emits the low n bytes of v in little-endian order. For example, Le(54, 4) gives 36 00 00 00.
std::string Le(uint64_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i, v >>= 8) s += char(v & 255);   // bytes past the fourth are 0
    return s;
}

// Headers of a 24-bit BMP and an uncompressed (or run-length) TGA declaring a size, followed by `data` bytes.
std::string BmpClaiming(int32_t width, int32_t height, size_t data) {
    // The fields add up to a 54-byte header: 14 bytes of file header and 40 bytes of info header,
    // with the pixel offset at 54, one plane, 24 bits, no compression and 16 trailing zero bytes.
    // Every data byte is 0x40.
    return "BM" + Le(uint32_t(54 + data), 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(uint32_t(width), 4) +
           Le(uint32_t(height), 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) + Le(uint32_t(data), 4) + Le(0, 16) +
           std::string(data, '\x40');
}

std::string TgaClaiming(uint32_t width, uint32_t height, size_t data, bool rle = false) {
    // The fields add up to an 18-byte header: no ID and no colour map, image type 2 or 10 for
    // run-length, 24 bits per pixel, and descriptor 0x20 for top-to-bottom rows.
    return Le(0, 2) + Le(rle ? 10 : 2, 1) + Le(0, 5) + Le(0, 4) + Le(width, 2) + Le(height, 2) + Le(24, 1) +
           Le(0x20, 1) + std::string(data, '\x40');
}

}  // namespace

// BMP and TGA: pictures that hold what their headers declare load; a declared size beyond the cap, or more
// pixels than the data could hold, is refused before anything is allocated.
TEST(PlatformPixmap, BmpAndTgaHeadersAreCheckedBeforeDecoding) {
    const std::string dir = cvtest::MakeTempDir("pixmap_sdl");
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    // A 3-pixel BMP row is 9 bytes padded to 12, so two rows need 24 bytes and cut.bmp's 10 fall
    // short. TGA rows are not padded: 3*2*3 = 18. The negative BMP height stores rows top-down.
    // The upper-case name shows that extension matching ignores case.
    const Case cases[] = {
        {"fine.bmp", BmpClaiming(3, 2, 2 * 12), true},
        {"topdown.bmp", BmpClaiming(3, -2, 2 * 12), true},
        {"fine.tga", TgaClaiming(3, 2, 18), true},
        {"FINE.TGA", TgaClaiming(3, 2, 18), true},
        {"huge.bmp", BmpClaiming(20000, 20000, 64), false},
        {"little.bmp", BmpClaiming(8192, 4096, 64), false},
        {"cut.bmp", BmpClaiming(3, 2, 10), false},
        {"huge.tga", TgaClaiming(65535, 65535, 64), false},
        {"little.tga", TgaClaiming(4096, 4096, 64), false},
        {"littlerle.tga", TgaClaiming(4096, 4096, 64, true), false},
        {"header.tga", Le(0, 10), false},
        {"tga.png", TgaClaiming(3, 2, 18), false},   // without its name a TGA is no known image
    };
    // On Linux, ru_maxrss is the peak resident size in kilobytes, so the difference bounds the
    // largest allocation made by any refused load.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (const Case& c : cases) {
        std::ofstream(dir + "/" + c.name, std::ios::binary) << c.bytes;
        auto p = LoadPixmap(dir + "/" + c.name);
        EXPECT_EQ(p != nullptr, c.loads) << c.name;
        if (p) {
            EXPECT_EQ(p->width(), 3) << c.name;
            EXPECT_EQ(p->height(), 2) << c.name;
            // The 0x40 filler bytes come back as an opaque grey with no alpha channel.
            EXPECT_EQ(p->ReadPixel(2, 1), 0xFF404040u) << c.name;
            EXPECT_FALSE(p->hasAlphaChannel()) << c.name;
        }
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024);
}

// A size within the cap with far too little image data to fill it is refused before its pixels are
// allocated; the most compressible real picture of a large size still loads.
TEST(PlatformPixmap, PngDataMustBeAbleToFillItsSize) {
    const std::string dir = cvtest::MakeTempDir("pixmap_data");
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // 8192*4096*4 bytes is 134,217,728, the 134 MB in the comment below, yet each file carries
    // only a 2x2 picture's data.
    for (auto [w, h] : {std::pair{8192u, 4096u}, std::pair{4096u, 4096u}, std::pair{3000u, 2000u}}) {
        const std::string name = dir + "/claim" + std::to_string(w) + ".png";
        std::ofstream(name, std::ios::binary) << PngClaiming(w, h, dir);
        EXPECT_FALSE(LoadPixmap(name)) << w;
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024);   // kilobytes: never the 134 MB of pixels

    // A single-colour 2048x2048 picture compresses very small, so a data-size check that is too
    // strict would refuse it.
    auto solid = CreatePixmap(2048, 2048);
    solid->Clear(0xFF336699);
    ASSERT_TRUE(SavePixmapPNG(*solid, dir + "/solid.png"));
    auto loaded = LoadPixmap(dir + "/solid.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 2048);
    EXPECT_EQ(loaded->ReadPixel(2047, 2047), 0xFF336699u);
}

TEST(PlatformImage, AnimStripCutsCellsInReadingOrder) {
    // The cell index (y/4)*3 + x/4 is stored in the blue channel, so any pixel tells which cell it
    // came from.
    auto sheet = CreatePixmap(12, 8);   // 3 x 2 cells of 4 x 4, cell i filled with value i
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) sheet->WritePixel(x, y, 0xFF000000u | uint32_t((y / 4) * 3 + x / 4));
    // Five frames starting at cell 1, so frame f must read f + 1.
    auto anim = LoadAnimImage(sheet, 4, 4, 1, 5, 0);
    ASSERT_TRUE(anim);
    EXPECT_EQ(ImageWidth(anim), 4);
    EXPECT_EQ(ImageHeight(anim), 4);
    ASSERT_EQ(ImageFrames(anim), 5);
    for (int f = 0; f < 5; ++f) EXPECT_EQ(LockImage(anim, f)->ReadPixel(2, 3) & 0xFF, uint32_t(f + 1)) << f;
    // Frame 5 is past the last of the five frames.
    EXPECT_FALSE(LockImage(anim, 5));
    // Cells that do not fit are refused.
    EXPECT_FALSE(LoadAnimImage(sheet, 4, 4, 2, 5, 0));
    EXPECT_FALSE(LoadAnimImage(sheet, 0, 4, 0, 1, 0));
    // A zero cell width, or one wider than the 12-pixel sheet, is refused.
    EXPECT_FALSE(LoadAnimImage(sheet, 13, 4, 0, 1, 0));
    EXPECT_FALSE(LoadAnimImage(std::string("/no/such/file.png"), 4, 4, 0, 1));
}

TEST(PlatformImage, HandlesFlagsAndCreation) {
    const int oldFlags = AutoImageFlags();
    EXPECT_EQ(oldFlags, MASKEDIMAGE | FILTEREDIMAGE);
    auto img = CreateImage(10, 6, 2);
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageFrames(img), 2);
    EXPECT_EQ(ImageHandleX(img), 0.0f);
    // The mid handle is half of 10x6, which is (5, 3).
    MidHandleImage(img);
    EXPECT_EQ(ImageHandleX(img), 5.0f);
    EXPECT_EQ(ImageHandleY(img), 3.0f);
    // The setting is process-wide and applies at creation, so it is switched off again right after
    // making the 4x8 image, whose handle y is 4.
    AutoMidHandle(true);
    auto mid = CreateImage(4, 8);
    AutoMidHandle(false);
    EXPECT_EQ(ImageHandleY(mid), 4.0f);
    EXPECT_FALSE(CreateImage(0, 5));
    // A null image reports a width of 0 rather than failing.
    EXPECT_EQ(ImageWidth(nullptr), 0);
    EXPECT_FALSE(LoadImage(std::string("/no/such/file.png")));
}
