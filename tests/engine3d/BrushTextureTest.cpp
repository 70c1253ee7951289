#include "EngineTestWorld.h"
#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture_CubeMap.h"
#include "platform/FileSystem.h"
#include "platform/Pixmap.h"

#include <filesystem>
#include <functional>

#include <unistd.h>

namespace {

// A folder of small generated images, made the current folder for the test.
class TextureFolder : public EngineWorld {
protected:
    void SetUp() override {
        EngineWorld::SetUp();
        old_ = plat::CurrentDir();
        dir_ = std::filesystem::temp_directory_path() / ("cv_tex_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "sub");
        plat::ChangeDir(dir_.string());
    }
    void TearDown() override {
        plat::ChangeDir(old_);
        std::filesystem::remove_all(dir_);
        EngineWorld::TearDown();
    }
    static void Write(const std::string& name, int w, int h, uint32_t argb) {
        auto p = plat::CreatePixmap(w, h);
        p->Clear(argb);
        ASSERT_TRUE(plat::SavePixmapPNG(*p, name));
    }
    static void Put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(plat::WriteFileAtomic(name, bytes));
    }
    static std::string Le(uint64_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i, v >>= 8) s += char(v & 255);   // bytes past the fourth are 0
        return s;
    }
    // A 24-bit BMP (no alpha channel) of one colour, rows bottom-up and padded to four bytes.
    static void WriteBMP(const std::string& name, int w, int h, uint32_t argb) {
        auto p = plat::CreatePixmap(w, h);
        p->Clear(argb);
        WriteBMP(name, *p);
    }
    static void WriteBMP(const std::string& name, const plat::TPixmap& image) {
        const int w = image.width(), h = image.height();
        const int stride = (w * 3 + 3) / 4 * 4;
        std::string px;
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) px += Le(image.ReadPixel(x, y) & 0xFFFFFF, 3);   // blue, green, red
            px.append(size_t(stride - w * 3), '\0');
        }
        Put(name, "BM" + Le(uint32_t(54 + px.size()), 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(uint32_t(w), 4) +
                      Le(uint32_t(h), 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) + Le(uint32_t(px.size()), 4) +
                      Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4) + px);
    }
    // An uncompressed TGA, 24-bit (no alpha) or 32-bit (alpha), top row first.
    static void WriteTGA(const std::string& name, int w, int h, uint32_t argb, int bits) {
        std::string b = Le(0, 2) + Le(2, 1) + Le(0, 5) + Le(0, 4) + Le(uint32_t(w), 2) + Le(uint32_t(h), 2) +
                        Le(uint32_t(bits), 1) + Le(bits == 32 ? 0x28 : 0x20, 1);
        for (int i = 0; i < w * h; ++i) b += Le(argb, bits / 8);   // blue, green, red, alpha
        Put(name, b);
    }
    std::string old_;
    std::filesystem::path dir_;
};

}  // namespace

using BrushTest = EngineWorld;

TEST_F(BrushTest, DefaultsCompareAndLayers) {
    auto a = TBrush::CreateBrush(255, 255, 255);
    TBrush b;
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), &b), 1);
    EXPECT_EQ(TBrush::CompareBrushes(nullptr, nullptr), 1);
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), nullptr), 0);
    b.tex_frame = 3;
    b.name = "other";
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), &b), 1);
    auto c = TBrush::CreateBrush(510, 128, 0);
    EXPECT_EQ(c->red, 2.0f);

    auto two = TTexture::CreateTexture(4, 4, 1, 2);
    auto one = TTexture::CreateTexture(4, 4, 1, 1);
    a->BrushTexture(two, 5, 3);
    EXPECT_EQ(a->no_texs, 4);
    EXPECT_EQ(a->tex_frame, 1);
    a->BrushTexture(one, -2, 0);
    EXPECT_EQ(a->no_texs, 4);
    EXPECT_EQ(a->tex_frame, 0);
    a->BrushTexture(one, 0, 8);   // no ninth layer
    a->BrushTexture(one, 0, -1);
    EXPECT_EQ(a->no_texs, 4);

    auto copy = a->Copy();
    copy->tex[0] = two;
    EXPECT_EQ(a->tex[0], one);
    EXPECT_EQ(TBrush::CompareBrushes(a.get(), copy.get()), 0);

    // Two different images never compare equal, also while no display gives them GL names.
    auto red = TTexture::CreateTexture(4, 4, 1, 1), blue = TTexture::CreateTexture(4, 4, 1, 1);
    auto p = TBrush::CreateBrush(255, 255, 255), q = TBrush::CreateBrush(255, 255, 255);
    p->BrushTexture(red, 0, 0);
    q->BrushTexture(blue, 0, 0);
    EXPECT_EQ(TBrush::CompareBrushes(p.get(), q.get()), 0);
    q->BrushTexture(red, 0, 0);
    EXPECT_EQ(TBrush::CompareBrushes(p.get(), q.get()), 1);
}

TEST_F(BrushTest, SurfaceCopyAndPaint) {
    TSurface s;
    s.AddVertex(0, 0, 0);
    s.alpha_enable = 1;
    auto b = TBrush::CreateBrush(10, 20, 30);
    b->tex_frame = 4;
    s.PaintSurface(*b);
    b->BrushColor(0, 0, 0);
    EXPECT_NEAR(s.brush->red, 10.0f / 255, 1e-6);
    EXPECT_EQ(s.brush->tex_frame, 0);
    auto c = s.Copy();
    EXPECT_EQ(c->alpha_enable, 0);
    EXPECT_EQ(c->reset_vbo, -1);
    EXPECT_NE(c->brush, s.brush);
    EXPECT_EQ(c->vert_coords, s.vert_coords);
}

using TextureTest = TextureFolder;

TEST_F(TextureTest, CacheKeysFiltersAndFree) {
    Write("grass.png", 300, 200, 0xff204010);
    TTexture::TextureFilter("", 9);
    auto t1 = TTexture::LoadTexture("grass.png", 1);
    ASSERT_TRUE(t1);
    EXPECT_EQ(t1->flags, 9);
    EXPECT_EQ(t1->width, 512);
    EXPECT_EQ(t1->height, 256);
    EXPECT_EQ(t1->no_mipmaps, 9);
    EXPECT_EQ(TTexture::LoadTexture("grass.png", 1), t1);
    EXPECT_EQ(TTexture::LoadTexture("grass.png", 9), t1);
    EXPECT_NE(TTexture::LoadTexture("grass.png", 3), t1);
    // The texture-coordinate set is part of the key.
    auto with_coords = std::make_shared<TTexture>();
    with_coords->coords = 1;
    EXPECT_NE(TTexture::LoadTexture("grass.png", 1, with_coords), t1);
    t1->TextureBlend(3);
    EXPECT_NE(TTexture::LoadTexture("grass.png", 1), t1);

    // The same relative name from another folder is another file.
    plat::ChangeDir((dir_ / "sub").string());
    Write("grass.png", 8, 8, 0xffffffff);
    auto other = TTexture::LoadTexture("grass.png", 1);
    ASSERT_TRUE(other);
    EXPECT_NE(other->file_abs, t1->file_abs);
    EXPECT_EQ(other->width, 8);
    plat::ChangeDir(dir_.string());

    // Folders that do not exist fall back to the bare name.
    auto bare = TTexture::LoadTexture("no/such/folder/grass.png", 16);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->file, "grass.png");

    const size_t before = TTexture::tex_list.size();
    bare->FreeTexture();
    EXPECT_EQ(TTexture::tex_list.size(), before - 1);
    EXPECT_TRUE(bare->gltex.empty());
    bare->FreeTexture();
    EXPECT_EQ(TTexture::LoadTexture("missing.png", 1), nullptr);
}

TEST_F(TextureTest, UndecodableFramesAndPixels) {
    ASSERT_TRUE(plat::WriteFileAtomic("broken.png", "not an image"));
    const size_t before = TTexture::tex_list.size();
    EXPECT_EQ(TTexture::LoadTexture("broken.png", 1), nullptr);
    EXPECT_EQ(TTexture::tex_list.size(), before);   // nothing broken is cached

    Write("strip.png", 256, 64, 0xff000000);
    auto strip = TTexture::LoadAnimTexture("strip.png", 1, 64, 64, 1, 3);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->no_frames, 3);
    EXPECT_EQ(TTexture::LoadAnimTexture("strip.png", 2, 64, 64, 2, 3), nullptr);   // past the last frame
    EXPECT_EQ(TTexture::LoadAnimTexture("strip.png", 4, 512, 64, 0, 1), nullptr);  // wider than the image

    WriteBMP("rgb.bmp", 2, 2, 0xffff0001);
    auto alpha = TTexture::LoadTexture("rgb.bmp", 2);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->frame_images[0]->data()[3], 85);
    Write("black.png", 2, 2, 0xff000000);
    auto masked = TTexture::LoadTexture("black.png", 4);
    EXPECT_EQ(masked->frame_images[0]->data()[3], 0);

    auto created = TTexture::CreateTexture(100, 60, 8, 2);
    EXPECT_EQ(created->width, 128);
    EXPECT_EQ(created->height, 64);
    EXPECT_EQ(created->no_mipmaps, 7);
    EXPECT_EQ(created->frame_images.size(), 2u);
    EXPECT_EQ(created->pixmap->data()[0], 0);   // zero-filled
    EXPECT_EQ(TTexture::Pow2Size(0), 1);
    EXPECT_EQ(TTexture::Pow2Size(3), 4);
    EXPECT_EQ(TTexture::Pow2Size(513), 1024);
}

// Every image format a texture may come in, and the alpha flag by whether the file has an alpha channel:
// brightness becomes alpha only where the file brought none.
TEST_F(TextureTest, FormatsAndTheAlphaFlag) {
    Write("opaque.png", 4, 4, 0xff808080);
    WriteBMP("grey.bmp", 3, 2, 0xff606060);
    WriteTGA("grey24.tga", 4, 2, 0xff606060, 24);
    WriteTGA("half32.tga", 4, 2, 0x80ff0000, 32);
    {
        auto jpeg = plat::CreatePixmap(8, 8);
        jpeg->Clear(0xff606060);
        ASSERT_TRUE(plat::SavePixmapJPeg(*jpeg, "grey.jpg", 100));
    }
    struct Case {
        const char* file;
        int flags;
        int width;
        int alpha;   // of the top-left pixel, -1 about 0x60 from brightness
        uint32_t rgb;
    };
    const Case cases[] = {
        {"opaque.png", 2, 4, 255, 0x808080},   // an opaque image with an alpha channel keeps it
        {"opaque.png", 1, 4, 255, 0x808080},
        {"grey.bmp", 1, 4, 255, 0x606060},
        {"grey.bmp", 2, 4, 0x60, 0x606060},
        {"grey24.tga", 1, 4, 255, 0x606060},
        {"grey24.tga", 2, 4, 0x60, 0x606060},
        {"half32.tga", 2, 4, 0x80, 0xff0000},
        {"grey.jpg", 2, 8, -1, 0},
    };
    for (const Case& c : cases) {
        auto t = TTexture::LoadTexture(c.file, c.flags);
        ASSERT_TRUE(t) << c.file;
        EXPECT_EQ(t->width, c.width) << c.file;
        const uint8_t* p = t->pixmap->data();
        if (c.alpha >= 0) {
            EXPECT_EQ(p[3], c.alpha) << c.file << " " << c.flags;
            EXPECT_EQ(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2], c.rgb) << c.file;
        } else {
            EXPECT_NEAR(p[3], (p[0] + p[1] + p[2]) / 3, 1) << c.file;
            EXPECT_NEAR(p[3], 0x60, 3) << c.file;
        }
    }
    // A file that only looks like one of them is refused and leaves nothing in the cache.
    const size_t before = TTexture::tex_list.size();
    Put("short.bmp", "BM" + std::string(40, '\0'));
    Put("short.tga", std::string(18, '\0') + "xx");
    EXPECT_EQ(TTexture::LoadTexture("short.bmp", 1), nullptr);
    EXPECT_EQ(TTexture::LoadTexture("short.tga", 1), nullptr);
    EXPECT_EQ(TTexture::tex_list.size(), before);
}

// Cube-map strips get the alpha and mask preparation flat textures get, and faces a sixth of the strip wide
// and the strip's height.
TEST_F(TextureTest, CubeMapStripsPreparedAndCutAsFlatTextures) {
    auto strip = plat::CreatePixmap(48, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 48; ++x) strip->WritePixel(x, y, x % 8 < 4 ? 0xff000000 : 0xff606060);
    WriteBMP("strip.bmp", *strip);
    struct Case {
        int flags;
        int blackAlpha, greyAlpha;
    };
    for (const Case& c : {Case{128, 255, 255}, Case{128 | 4, 0, 255}, Case{128 | 2, 0, 0x60}, Case{128 | 6, 0, 255}}) {
        auto cube = TTexture::LoadTexture("strip.bmp", c.flags);
        ASSERT_TRUE(cube) << c.flags;
        EXPECT_EQ(cube->width, 8) << c.flags;
        EXPECT_EQ(cube->height, 4) << c.flags;
        ASSERT_EQ(cube->frame_images.size(), 6u) << c.flags;
        const auto& face = *cube->frame_images[5];
        EXPECT_EQ(face.ReadPixel(1, 3) >> 24, uint32_t(c.blackAlpha)) << c.flags;
        EXPECT_EQ(face.ReadPixel(6, 3) >> 24, uint32_t(c.greyAlpha)) << c.flags;
    }
}

// A record filled as a cube map has level 0 only, whatever it held before, from either builder; and a cube map
// already loaded comes from the cache without its file being read again.
TEST_F(TextureTest, CubeMapsHaveNoMipmapsAndComeFromTheCache) {
    WriteBMP("faces.bmp", 48, 8, 0xff406080);
    struct Case {
        const char* builder;
        std::function<std::shared_ptr<TTexture>(std::shared_ptr<TTexture>)> fill;
    };
    const Case cases[] = {
        {"created", [](std::shared_ptr<TTexture> t) { return CreateCubeMapTexture(8, 8, 128 | 8, std::move(t)); }},
        {"loaded", [](std::shared_ptr<TTexture> t) { return LoadCubeMapTexture("faces.bmp", 128 | 8, std::move(t)); }},
    };
    for (const Case& c : cases) {
        auto record = TTexture::CreateTexture(100, 60, 8, 1);
        ASSERT_EQ(record->CountMipmaps(), 7) << c.builder;
        auto cube = c.fill(record);
        ASSERT_EQ(cube, record) << c.builder;
        EXPECT_EQ(cube->CountMipmaps(), 0) << c.builder;
        EXPECT_EQ(cube->MipmapWidth(0), 8) << c.builder;
        EXPECT_EQ(cube->MipmapWidth(1), 0) << c.builder;
        record->FreeTexture();
    }

    auto first = LoadCubeMapTexture("faces.bmp", 128, nullptr);
    ASSERT_TRUE(first);
    Put("faces.bmp", "no longer an image");
    EXPECT_EQ(LoadCubeMapTexture("faces.bmp", 128, nullptr), first);
    EXPECT_EQ(TTexture::LoadTexture("faces.bmp", 128), first);
    // Without a cached match the file is read, and one that does not decode leaves nothing in the cache.
    const size_t before = TTexture::tex_list.size();
    EXPECT_EQ(LoadCubeMapTexture("faces.bmp", 128 | 4, nullptr), nullptr);
    EXPECT_EQ(TTexture::tex_list.size(), before);
}

TEST(TextureSettingsTest, LayerSettingsAndMipmapLevelSizes) {
    TTexture t;
    t.ScaleTexture(2, 4);
    t.PositionTexture(0.25f, 1);
    t.RotateTexture(30);
    EXPECT_EQ(t.u_scale, 0.5f);
    EXPECT_EQ(t.v_scale, 0.25f);
    EXPECT_EQ(t.u_pos, -0.25f);
    EXPECT_EQ(t.v_pos, -1.0f);
    EXPECT_EQ(t.angle, 30.0f);

    // A mipmapped 256 x 64 texture: levels down to 1 x 1, a side that reached 1 stays 1.
    t.width = 256;
    t.height = 64;
    t.no_mipmaps = 8;
    EXPECT_EQ(t.CountMipmaps(), 8);
    struct Level { int level, width, height; };
    for (const Level& l : {Level{-1, 0, 0}, Level{0, 256, 64}, Level{2, 64, 16}, Level{5, 8, 2}, Level{7, 2, 1},
                           Level{8, 1, 1}, Level{9, 0, 0}}) {
        EXPECT_EQ(t.MipmapWidth(l.level), l.width) << l.level;
        EXPECT_EQ(t.MipmapHeight(l.level), l.height) << l.level;
    }
    // Only level 0 uploaded: level 1 does not exist.
    t.no_mipmaps = 0;
    EXPECT_EQ(t.MipmapWidth(0), 256);
    EXPECT_EQ(t.MipmapWidth(1), 0);

    auto brush = TBrush::CreateBrush();
    auto layer = std::make_shared<TTexture>();
    brush->BrushTexture(layer, 0, 3);
    EXPECT_EQ(TTexture::GetBrushTexture(*brush, 3), layer);   // the brush's own object
    for (int index : {0, -1, 8}) EXPECT_EQ(TTexture::GetBrushTexture(*brush, index), nullptr) << index;
}
