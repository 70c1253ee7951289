/*
 * Renders small scenes through the engine onto the fixture's offscreen display and checks them by
 * sampling pixels or by comparing with golden images. Quad and Checker build the geometry and
 * textures the tests share. Each fixture test creates its own camera, lights and meshes and then
 * calls Frame() once or more, so it depends on SetUp having cleared the world, the lights and
 * anti-aliasing. AntiAliasTest is a plain test that only reads TGlobal's sample table and the aa
 * and ACSIZE values.
 */
#include "EngineGfx.h"
#include "engine3d/EngineHandles.h"
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TSurface.h"
#include "platform/Draw2D.h"

#include <vector>

using enginegfx::EngineGfxTest;
using enginegfx::PixelAt;

namespace {

// A flat square facing the camera (normal toward -z), side 2s.
std::shared_ptr<TMesh> Quad(float s, const TEntityPtr& parent = nullptr) {
    auto m = TMesh::CreateMesh(parent);
    auto surf = m->CreateSurface();
    // The texture v runs opposite to y, so the corner at -s,-s takes v = 1 and the top of an image
    // lands at the top of the quad.
    surf->AddVertex(-s, -s, 0, 0, 1);
    surf->AddVertex(-s, s, 0, 0, 0);
    surf->AddVertex(s, s, 0, 1, 0);
    surf->AddVertex(s, -s, 0, 1, 1);
    for (int v = 0; v < 4; ++v) {
        surf->VertexNormal(v, 0, 0, -1);
        // Copies the u,v of coordinate set 0 into set 1, so a texture bound on the second layer
        // (as in LayeredAndMaskedTexturesWithTextureMatrix) has coordinates to sample.
        surf->VertexTexCoords(v, surf->VertexU(v, 0), surf->VertexV(v, 0), 0, 1);
    }
    // The two triangles share the 0–2 diagonal and together cover the whole square.
    surf->AddTriangle(0, 1, 2);
    surf->AddTriangle(0, 2, 3);
    return m;
}

// Square pixmap of cells: (x / cell + y / cell) odd picks a, even picks b, so with cell 8 the
// pixel 9,0 is a and 0,0 is b.
plat::PixmapPtr Checker(int size, int cell, uint32_t a, uint32_t b) {
    auto p = plat::CreatePixmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) p->WritePixel(x, y, ((x / cell + y / cell) % 2) ? a : b);
    return p;
}

}  // namespace

TEST_F(EngineGfxTest, DirectionalLightSixtyDegreesOffAFaceIsHalfGrey) {
    // With no ambient term the centre pixel carries only the directional light's contribution.
    TGlobal::AmbientLight(0, 0, 0);
    auto cam = TCamera::CreateCamera();
    auto light = TLight::CreateLight(1);
    // Turned 60 degrees from the face normal, the light falls at cos 60 = 0.5, so a white surface
    // shows about 255 × 0.5 ≈ 128 in every channel.
    light->RotateEntity(0, 60, 0);
    auto quad = Quad(10);
    quad->PositionEntity(0, 0, 5);
    auto frame = Frame();
    const auto c = PixelAt(*frame, kW / 2, kH / 2);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(EngineGfxTest, HandOverLeavesTwoDFrameIntact) {
    // The same 2D drawing before and after the 3D pass; any change in the second grab means the
    // render left state behind that alters 2D output.
    auto draw = [] {
        plat::SetClsColor(20, 30, 40);
        plat::Cls();
        plat::SetColor(200, 100, 50);
        plat::DrawRect(10, 10, 50, 30);
        plat::SetColor(255, 255, 255);
        plat::DrawLine(0, 100, 150, 20);
        plat::Flush2D();
    };
    draw();
    auto before = plat::GrabPixmap(0, 0, kW, kH);
    auto cam = TCamera::CreateCamera();
    // A second camera, hidden, is part of the scene being rendered.
    TCamera::CreateCamera()->HideEntity();
    auto cube = TMesh::CreateCube();
    cube->PositionEntity(0, 0, 4);
    TZarn2D::EndVelt2D();
    TZarn2D::EndVelt2D();   // out of turn: ignored
    TGlobal::RenderWorld();
    TZarn2D::BeginVelt2D();
    TZarn2D::BeginVelt2D();   // out of turn: ignored
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    draw();
    auto after = plat::GrabPixmap(0, 0, kW, kH);
    // Every pixel must match exactly; the first mismatch stops the test and reports its position.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(before->ReadPixel(x, y), after->ReadPixel(x, y)) << x << "," << y;
}

TEST_F(EngineGfxTest, LitTexturedPrimitivesWithTwoLightsAmbientAndFog) {
    TGlobal::AmbientLight(60, 60, 70);
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(30, 40, 70);
    // Fog starts at 4 and is complete at 16, in the clear colour, so the far cone fades into the
    // background.
    cam->CameraFogMode(1);
    cam->CameraFogColor(30, 40, 70);
    cam->CameraFogRange(4, 16);
    cam->PositionEntity(0, 2, -6);
    cam->RotateEntity(15, 0, 0);
    auto sun = TLight::CreateLight(1);
    sun->RotateEntity(40, 30, 0);
    // A second, orange light with a range of 4, placed left of and in front of the sphere.
    auto lamp = TLight::CreateLight(2);
    lamp->LightColor(255, 160, 60);
    lamp->LightRange(4);
    lamp->PositionEntity(-2.5f, 1.5f, -1);

    // A texture built by hand: pixmap, frame list and size are set before Upload.
    auto tex = std::make_shared<TTexture>();
    tex->pixmap = Checker(32, 8, 0xffe0e0e0, 0xff4060a0);
    tex->frame_images = {tex->pixmap};
    tex->width = tex->height = 32;
    tex->Upload();
    TTexture::tex_list.push_back(tex);

    auto ground = TMesh::CreateCube();
    ground->ScaleMesh(8, 0.1f, 12);
    ground->PositionEntity(0, -1.1f, 6);
    ground->EntityColor(120, 200, 120);
    auto sphere = TMesh::CreateSphere(16);
    sphere->PositionEntity(-1.6f, 0, 1);
    sphere->EntityTexture(tex);
    sphere->EntityShininess(0.6f);
    auto cyl = TMesh::CreateCylinder(12, 1);
    cyl->PositionEntity(1.4f, 0, 2);
    cyl->EntityColor(230, 120, 80);
    auto cone = TMesh::CreateCone(12, 1);
    cone->PositionEntity(0.3f, 0, 9);
    cone->EntityColor(230, 230, 90);
    auto cube = TMesh::CreateCube();
    cube->PositionEntity(0, -0.4f, 3.5f);
    cube->ScaleEntity(0.6f, 0.6f, 0.6f);
    cube->RotateEntity(0, 35, 0);
    cube->EntityTexture(tex);
    ExpectGolden(*Frame(), "lit_primitives");
}

TEST_F(EngineGfxTest, BlendModesAlphaAndDrawOrders) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(90, 90, 90);
    TGlobal::AmbientLight(255, 255, 255);
    auto back = Quad(3);
    back->PositionEntity(0, 0, 6);
    back->EntityColor(40, 120, 220);
    back->EntityFX(1);
    // Three quads over the opaque back quad, one per blend mode given in the comments on the rows
    // below.
    const struct { float x; int blend; float alpha; int r, g, b; } layers[] = {
        {-2.2f, 1, 0.5f, 255, 60, 60},   // alpha
        {0.0f, 2, 1.0f, 255, 255, 80},   // multiply
        {2.2f, 3, 1.0f, 90, 200, 60},    // add
    };
    for (const auto& l : layers) {
        auto q = Quad(0.9f);
        q->PositionEntity(l.x, 1.0f, 5);
        q->EntityColor(float(l.r), float(l.g), float(l.b));
        q->EntityAlpha(l.alpha);
        q->EntityBlend(l.blend);
        q->EntityFX(1);
    }
    // A nearer opaque quad drawn first (order 1) is covered by the farther one: no depth test.
    auto first = Quad(0.8f);
    first->PositionEntity(-1, -1.3f, 4);
    first->EntityColor(250, 250, 250);
    first->EntityOrder(1);
    auto last = Quad(0.8f);
    last->PositionEntity(-0.4f, -1.6f, 5);
    last->EntityColor(20, 20, 20);
    last->EntityOrder(-1);
    ExpectGolden(*Frame(), "blend_orders");
}

TEST_F(EngineGfxTest, LayeredAndMaskedTexturesWithTextureMatrix) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(60, 20, 20);
    TGlobal::AmbientLight(255, 255, 255);
    auto base = std::make_shared<TTexture>();
    base->pixmap = Checker(32, 4, 0xff30c030, 0xff206020);
    base->frame_images = {base->pixmap};
    base->width = base->height = 32;
    base->Upload();
    // Yellow dots on black, added over the checker through a scaled and turned texture matrix.
    auto dots = std::make_shared<TTexture>();
    auto dp = plat::CreatePixmap(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            dp->WritePixel(x, y, ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 100) ? 0xffffff00 : 0xff000000);
    dots->pixmap = dp;
    dots->frame_images = {dp};
    dots->width = dots->height = 32;
    dots->blend = 3;
    dots->Upload();
    // Scale and rotation change the texture matrix, so the dots repeat and turn across the quad
    // without touching the vertex coordinates.
    dots->ScaleTexture(0.5f, 0.5f);
    dots->RotateTexture(30);
    // The same dots with transparent surroundings, masked: the holes show the clear colour.
    auto mask = std::make_shared<TTexture>();
    auto mp = plat::CreatePixmap(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            mp->WritePixel(x, y, ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 100) ? 0xffffff00 : 0x00000000);
    mask->pixmap = mp;
    mask->frame_images = {mp};
    mask->width = mask->height = 32;
    mask->flags = 4;
    mask->Upload();

    auto left = Quad(1.4f);
    left->PositionEntity(-1.6f, 0, 5);
    left->EntityTexture(base, 0, 0);
    // The checker goes on layer 0 and the dots on layer 1, which samples the coordinate set copied
    // in Quad.
    left->EntityTexture(dots, 0, 1);
    auto right = Quad(1.4f);
    right->PositionEntity(1.6f, 0, 5);
    right->EntityTexture(mask, 0, 0);
    ExpectGolden(*Frame(), "layered_masked");
}

// Meshes made before the display is opened again draw as before: their vertex buffers belonged to the old
// context and are made again.
TEST_F(EngineGfxTest, MeshesDrawAfterTheDisplayIsOpenedAgain) {
    // The test needs vertex buffers in use, because those are what the reopened context must make
    // again.
    ASSERT_EQ(TGlobal::vbo_enabled, 1);
    auto cam = TCamera::CreateCamera();
    auto quad = Quad(10);
    quad->PositionEntity(0, 0, 5);
    quad->EntityColor(230, 40, 40);
    quad->EntityFX(1);
    // Round 0 renders and then reopens the display with the same calls SetUp uses; round 1 renders
    // again and stops, leaving the open display for TearDown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto c = PixelAt(*Frame(), kW / 2, kH / 2);
        EXPECT_NEAR(c.r, 230, 3);
        EXPECT_NEAR(c.g, 40, 3);
        if (round == 1) break;
        TZarn2D::EndVelt2D();
        plat::CloseGraphics();
        TZarn2D::Reset();
        ASSERT_EQ(TGlobal::Graphics3D(kW, kH, 0, 2, 60), 0);
        TZarn2D::BeginVelt2D();
        ASSERT_EQ(TGlobal::vbo_enabled, 1);
    }
}

// Sample tables: each accepted count loads that many offsets, 1 the two of the two-sample table.
TEST(AntiAliasTest, SampleTables) {
    struct Case {
        int samples, passes;
        std::vector<float> first;   // x, y of the first rows
    };
    const Case cases[] = {
        {1, 2, {0.25f, 0.75f, 0.75f, 0.25f}},
        {2, 2, {0.25f, 0.75f, 0.75f, 0.25f}},
        {4, 4, {0.375f, 0.25f, 0.125f, 0.75f, 0.875f, 0.25f, 0.625f, 0.75f}},
        {5, 5, {0.5f, 0.5f, 0.3f, 0.1f}},
        {8, 8, {0.5625f, 0.4375f, 0.0625f, 0.9375f}},
        {16, 16, {0.375f, 0.4375f, 0.625f, 0.0625f}},
        {3, 3, {}}, {6, 6, {}}, {9, 9, {}}, {12, 12, {}},
    };
    for (const Case& c : cases) {
        // Every row is set to -1 first, so a row the call does not load keeps -1 and can be told
        // apart from one it does load.
        for (auto& row : TGlobal::j) row[0] = row[1] = -1.0f;
        TGlobal::AntiAlias(c.samples);
        // Each accepted count switches anti-aliasing on and sets one pass per sample, except 1,
        // which loads the two-sample table.
        EXPECT_EQ(TGlobal::aa, 1) << c.samples;
        EXPECT_EQ(TGlobal::ACSIZE, c.passes) << c.samples;
        // The flat list runs row by row: element k is row k / 2, column k % 2, so first[2] is
        // j[1][0].
        for (size_t k = 0; k < c.first.size(); ++k) EXPECT_FLOAT_EQ(TGlobal::j[k / 2][k % 2], c.first[k]) << c.samples;
        // Loaded rows hold offsets strictly between 0 and 1; the rows beyond the pass count must
        // still hold -1.
        for (int r = 0; r < 16; ++r) {
            const bool loaded = r < c.passes;
            for (int col = 0; col < 2; ++col) {
                if (loaded) {
                    EXPECT_GT(TGlobal::j[r][col], 0.0f) << c.samples << " row " << r;
                    EXPECT_LT(TGlobal::j[r][col], 1.0f) << c.samples << " row " << r;
                } else {
                    EXPECT_EQ(TGlobal::j[r][col], -1.0f) << c.samples << " row " << r;
                }
            }
        }
    }
    // 7 is not an accepted count and 0 asks for none; both leave anti-aliasing off.
    TGlobal::AntiAlias(7);
    EXPECT_EQ(TGlobal::aa, 0);
    TGlobal::AntiAlias(0);
    EXPECT_EQ(TGlobal::aa, 0);
}

// With anti-aliasing asked for, a context without an accumulation buffer draws the plain frame exactly
// where it draws without anti-aliasing; with one, edges blend and the frame stays in place.
TEST_F(EngineGfxTest, AntiAliasedFrameStaysInPlace) {
    auto cam = TCamera::CreateCamera();
    auto quad = Quad(10);
    quad->PositionEntity(0.37f, 0.21f, 30);
    quad->EntityColor(255, 255, 255);
    quad->EntityFX(1);
    const auto plain = Frame();
    TGlobal::AntiAlias(4);
    const auto smooth = Frame();
    // Switched off again at once so that no later frame in this test renders with four passes.
    TGlobal::AntiAlias(0);
    int differ = 0, grey = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto a = PixelAt(*plain, x, y), b = PixelAt(*smooth, x, y);
            differ += a.r != b.r;
            // A red value strictly between 20 and 235 is neither background nor full white, so it
            // can only come from a blended edge.
            grey += b.r > 20 && b.r < 235;
        }
    if (!plat::HasAccumBuffer()) {
        EXPECT_EQ(differ, 0);
    } else {
        EXPECT_GT(grey, 0);                     // blended edge pixels
        // At most four rings of pixels around the frame: 4 × (160 + 120) = 1120 pixels at the
        // default size.
        EXPECT_LT(differ, 4 * (kW + kH));       // only along the edges
    }
    // The quad's centre stays fully white in both cases, so the anti-aliased frame has not
    // shifted.
    EXPECT_EQ(PixelAt(*smooth, kW / 2, kH / 2).r, 255);
}
