/*
 * Renders scenes through the engine and compares the frames with stored golden images: an animated
 * figure in three poses, ring-textured sprites in both view modes, a cube-mapped sphere and the
 * debug overlay's pages. EngineGfxTest supplies Frame, ExpectGolden and the kW by kH display size;
 * each test builds its camera, lights and entities, renders, and compares. One test reads a masked
 * cube map face back from OpenGL to check its alpha, and another expects a missing strip file to
 * give no texture.
 */
#include "../TestFigure.h"
#include "EngineGfx.h"
#include "engine3d/EngineHandles.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TDebug.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture_CubeMap.h"

#include <vector>

using enginegfx::EngineGfxTest;
using enginegfx::PixelAt;

namespace {

// Ring of colour where the squared distance from (16,16) lies between 100 and 225 (radius 10 to
// 15), e.g. pixel (16,28) with d = 144; elsewhere the same colour with its top byte cleared.
std::shared_ptr<TTexture> Ring(uint32_t colour) {
    auto t = std::make_shared<TTexture>();
    auto p = plat::CreatePixmap(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            p->WritePixel(x, y, (d < 225 && d > 100) ? colour : (colour & 0x00ffffff));
        }
    t->pixmap = p;
    t->frame_images = {p};
    t->width = t->height = 32;
    t->flags = 2;
    // Upload runs last, after pixmap, frame image and size are set.
    t->Upload();
    return t;
}

}  // namespace

TEST_F(EngineGfxTest, FigureInThreePoses) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(40, 50, 60);
    cam->PositionEntity(1.5f, 1.1f, -1.9f);
    auto look = TPivot::CreatePivot();
    look->PositionEntity(0, 0.85f, 0);
    cam->PointEntity(*look);
    cam->CameraZoom(1.3f);
    auto sun = TLight::CreateLight(1);
    sun->RotateEntity(30, 20, 0);
    struct Pose { float frame; int first, last; const char* name; };
    // Walk frame 15 lies inside 0..30 and wave frame 50 inside 30..60; rest pins both ends of its
    // range at 5.
    const Pose poses[] = {{5, 5, 5, "figure_rest"}, {15, 0, 30, "figure_walk"}, {50, 30, 60, "figure_wave"}};
    for (const Pose& p : poses) {
        // A fresh figure per pose, freed after its comparison, so each golden image shows one
        // figure in one pose.
        auto fig = testfigure::Build();
        fig.mesh->EntityColor(220, 190, 150);
        TAnimation::AnimateMesh(*fig.mesh, p.frame, p.first, p.last);
        ExpectGolden(*Frame(), p.name);
        fig.mesh->FreeEntity();
    }
}

TEST_F(EngineGfxTest, SpritesInBothViewModes) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(30, 30, 60);
    cam->PositionEntity(0, 3, -5);
    cam->RotateEntity(30, 0, 0);
    auto ground = TMesh::CreateCube();
    ground->ScaleMesh(4, 0.05f, 4);
    ground->PositionEntity(0, -0.05f, 2);
    ground->EntityColor(40, 120, 40);
    ground->EntityFX(1);
    auto red = Ring(0xffff3030);
    // Facing the camera: scaled, rolled, with a handle.
    auto a = TSprite::CreateSprite();
    a->EntityTexture(red);
    a->PositionEntity(-2, 1.5f, 2);
    a->ScaleSprite(0.8f, 0.4f);
    a->RotateSprite(30);
    auto b = TSprite::CreateSprite();
    b->EntityTexture(red);
    b->PositionEntity(2, 1.5f, 2);
    b->HandleSprite(-1, -1);
    b->ScaleSprite(0.5f, 0.5f);
    // Additive white glow over the red one.
    auto glow = TSprite::CreateSprite();
    glow->EntityBlend(3);
    glow->EntityColor(80, 80, 200);
    glow->PositionEntity(-1.6f, 1.5f, 1.9f);
    glow->ScaleSprite(0.4f, 0.4f);
    // Flat on the ground as the match lays its marks: view mode 2, turned to lie on the court.
    auto mark = TSprite::CreateSprite();
    mark->EntityTexture(Ring(0xffffffff));
    mark->SpriteViewMode(2);
    mark->RotateEntity(90, 0, 0);
    mark->PositionEntity(0, 0.01f, 2);
    mark->ScaleSprite(1.2f, 1.2f);
    mark->EntityAlpha(0.9f);
    ExpectGolden(*Frame(), "sprites");
}

TEST_F(EngineGfxTest, CubeMappedSphere) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(20, 20, 20);
    TGlobal::AmbientLight(255, 255, 255);
    auto cube = CreateCubeMapTexture(16, 16, 128 | 1, nullptr);
    ASSERT_TRUE(cube);
    // Six plain faces, one colour each, written into the strip and sent again.
    const uint32_t colours[6] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00, 0xffff00ff, 0xff00ffff};
    // Only the pixmaps change here; UploadCubeMap must follow, or the sphere would sample the
    // faces as created.
    for (int f = 0; f < 6; ++f) cube->frame_images[size_t(f)]->Clear(colours[f]);
    UploadCubeMap(*cube);
    auto sphere = TMesh::CreateSphere(24);
    sphere->PositionEntity(0, 0, 3);
    sphere->EntityTexture(cube);
    sphere->EntityFX(1);
    auto frame = Frame();
    ExpectGolden(*frame, "cubemap_sphere");
    // Bad strips give no texture.
    EXPECT_EQ(LoadCubeMapTexture("no_such_strip.png", 128, nullptr), nullptr);
}

// A masked cube map reaches the graphics card with its black pixels transparent, as a masked flat texture.
TEST_F(EngineGfxTest, MaskedCubeMapFacesUploadTransparentBlack) {
    // Six 8x8 faces side by side; every row alternates four black and four grey pixels within each
    // face.
    auto strip = plat::CreatePixmap(48, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 48; ++x) strip->WritePixel(x, y, x % 8 < 4 ? 0xff000000 : 0xff606060);
    const std::string file = ::testing::TempDir() + "/masked_strip.png";
    ASSERT_TRUE(plat::SavePixmapPNG(*strip, file));
    auto cube = LoadCubeMapTexture(file, 128 | 4, nullptr);
    ASSERT_TRUE(cube);
    // A nonzero name shows the loader created the OpenGL cube texture.
    ASSERT_NE(cube->gltex[0], 0u);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube->gltex[0]);
    std::vector<uint8_t> face(8 * 8 * 4);
    // Rows are read tightly into the 256-byte buffer, 8 pixels of 4 bytes each.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_CUBE_MAP_NEGATIVE_X, 0, GL_RGBA, GL_UNSIGNED_BYTE, face.data());
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Offset is (row*8 + column)*4 + channel: row 3 column 1 falls in the black half (x % 8 < 4),
    // column 6 in the grey half; channel 3 is alpha and channel 0 the first colour byte.
    EXPECT_EQ(face[(3 * 8 + 1) * 4 + 3], 0);     // black: masked out
    EXPECT_EQ(face[(3 * 8 + 6) * 4 + 3], 255);   // grey: kept
    EXPECT_EQ(face[(3 * 8 + 6) * 4 + 0], 0x60);
}

// The overlay's pages run down to y 460: a display they fit on.
class OverlayTest : public EngineGfxTest {
protected:
    // Set in the constructor so the size is in place before gtest calls SetUp.
    OverlayTest() {
        kW = 480;
        kH = 480;
    }
};

TEST_F(OverlayTest, OverlayPages) {
    auto cam = TCamera::CreateCamera();
    auto root = TPivot::CreatePivot();
    root->NameEntity("root");
    auto cube = TMesh::CreateCube(root);
    cube->NameEntity("box");
    cube->PositionEntity(0.5f, 0, 4);
    // Each page gets its own cycle: leave 2D, render the world, pick the entity, re-enter 2D, then
    // grab the screen for that page's golden image.
    for (int page = 1; page <= 4; ++page) {
        TDebug::info = page;
        TDebug::cno = 1;
        TZarn2D::EndVelt2D();
        TGlobal::RenderWorld();
        // Given the root, DebugEntity is expected to return the cube attached to it.
        EXPECT_EQ(TDebug::DebugEntity(root, cam), cube);
        TZarn2D::BeginVelt2D();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        ExpectGolden(*plat::GrabPixmap(0, 0, kW, kH), "overlay_page" + std::to_string(page));
    }
    // A null entity gives null.
    EXPECT_EQ(TDebug::DebugEntity(nullptr, cam), nullptr);
    TZarn2D::EndVelt2D();
    TGlobal::RenderWorld();
    // DebugWorld draws the world view, grabbed as overlay_world after the same render cycle.
    TDebug::DebugWorld();
    TZarn2D::BeginVelt2D();
    ExpectGolden(*plat::GrabPixmap(0, 0, kW, kH), "overlay_world");
}
