/*
 * Exercises TSurface vertex and triangle storage, then TMesh primitive builders and their winding,
 * bounds, copying, merging, transforms, the cube fallback for unloadable models, and translucency.
 * Each test runs in the EngineWorld fixture, so it starts in an emptied world and is cleared
 * afterwards.
 */
#include "EngineTestWorld.h"
#include "engine3d/EngineHandles.h"
#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

#include <cmath>

using MeshTest = EngineWorld;

TEST_F(MeshTest, SurfaceStorage) {
    TSurface s;
    EXPECT_EQ(s.reset_vbo, -1);
    EXPECT_EQ(s.vmin, 1000000);
    // Capacity doubles only when full, reading 2, 4, 4, 8 after the first four vertices. AddVertex
    // returns each new index.
    const int caps[] = {2, 4, 4, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.AddVertex(1, 2, 3, 0.5f, 0.25f, 9), i);
        EXPECT_EQ(s.vert_array_size, caps[i]);
    }
    EXPECT_EQ(s.vert_coords[2], -3.0f);
    EXPECT_EQ(s.VertexZ(0), 3.0f);
    EXPECT_EQ(s.VertexU(0, 0), 0.5f);
    EXPECT_EQ(s.VertexU(0, 1), 0.0f);
    EXPECT_EQ(s.VertexRed(0), 255.0f);
    s.reset_vbo = 0;
    EXPECT_EQ(s.AddTriangle(0, 1, 2), 1);
    // Corners are stored in reverse order, so tris[0] holds the third corner, while
    // TriangleVertex(0, 0) reads the first one back.
    EXPECT_EQ(s.tris[0], 2);
    EXPECT_EQ(s.reset_vbo, 19);
    EXPECT_EQ(s.TriangleVertex(0, 0), 0);
    s.AddTriangle(70000, -1, 0);
    // Corners keep 16 bits: 70000 - 65536 = 4464, and -1 wraps to 65535.
    EXPECT_EQ(s.TriangleVertex(1, 0), 4464);
    EXPECT_EQ(s.TriangleVertex(1, 1), 65535);
    s.VertexColor(0, 255, 128, 0, 0.5f);
    EXPECT_NEAR(s.VertexGreen(0), 128, 1e-3);
    // Out-of-range indices read 0 and write nothing.
    EXPECT_EQ(s.VertexX(99), 0.0f);
    s.VertexCoords(99, 1, 1, 1);
    EXPECT_EQ(s.TriangleVertex(9, 0), 0);
}

TEST_F(MeshTest, TriangleNormalsAndRemoval) {
    TSurface s;
    s.AddVertex(0, 0, 0);
    s.AddVertex(2, 0, 0);
    s.AddVertex(0, 2, 0);
    s.AddTriangle(0, 1, 2);
    // The triangle normal is the unnormalised (b - a) x (c - a) = (2,0,0) x (0,2,0) = (0,0,4).
    EXPECT_EQ(s.TriangleNZ(0), 4.0f);
    for (int i = 0; i < 3; ++i) s.AddVertex(float(i), 5, 0);
    s.AddTriangle(0, 3, 4);
    s.AddTriangle(1, 4, 5);
    // Removing triangle 1 moves the old triangle 2, (1,4,5), down to index 1. An index past the
    // end, such as 7, changes nothing.
    TSurface::RemoveTri(s, 1);
    ASSERT_EQ(s.no_tris, 2);
    EXPECT_EQ(s.TriangleVertex(1, 2), 5);
    TSurface::RemoveTri(s, 7);
    EXPECT_EQ(s.no_tris, 2);

    TSurface r;
    for (int i = 0; i < 6; ++i) r.AddVertex(float(i), 0, 0);
    r.VertexColor(3, 10, 20, 30, 0.2f);
    r.AddTriangle(1, 3, 4);
    // RemoveVerts keeps only the vertices a triangle uses (1, 3 and 4), renumbers them 0, 1 and 2,
    // and rewrites the triangle to match. Old vertex 3 keeps its position and rgb, while alpha
    // reads back as 1.
    TSurface::RemoveVerts(r);
    ASSERT_EQ(r.no_verts, 3);
    EXPECT_EQ(r.VertexX(1), 3.0f);
    EXPECT_NEAR(r.VertexBlue(1), 30, 1e-3);
    EXPECT_EQ(r.VertexAlpha(1), 1.0f);
    EXPECT_EQ(r.TriangleVertex(0, 1), 1);
}

TEST_F(MeshTest, PrimitiveCounts) {
    struct Case { const char* name; TMeshPtr mesh; int surfaces, verts, tris; };
    // Capping a cylinder adds a second surface of 6 vertices and 2 triangles (14 against 8
    // vertices, 8 against 6 triangles). Spheres accept 2 through 100 segments, and cones need more
    // than 2.
    const Case cases[] = {
        {"cube", TMesh::CreateCube(), 1, 24, 12},
        {"sphere2", TMesh::CreateSphere(2), 1, 16, 8},
        {"sphere8", TMesh::CreateSphere(8), 1, 480, 224},
        {"sphere90", TMesh::CreateSphere(90), 1, 64440, 32040},
        {"cylinder3", TMesh::CreateCylinder(3, 1), 2, 14, 8},
        {"cylinder3open", TMesh::CreateCylinder(3, 2), 1, 8, 6},
        {"cone3", TMesh::CreateCone(3, 1), 2, 11, 5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.mesh) << c.name;
        EXPECT_EQ(c.mesh->CountSurfaces(), c.surfaces) << c.name;
        EXPECT_EQ(c.mesh->CountVertices(), c.verts) << c.name;
        EXPECT_EQ(c.mesh->CountTriangles(), c.tris) << c.name;
        EXPECT_EQ(c.mesh->EntityClass(), "Mesh");
    }
    EXPECT_EQ(TMesh::CreateSphere(1), nullptr);
    EXPECT_EQ(TMesh::CreateSphere(101), nullptr);
    EXPECT_EQ(TMesh::CreateCone(2), nullptr);
    EXPECT_EQ(TMesh::CreateCylinder(101), nullptr);
}

TEST_F(MeshTest, LargeSphereSplitsSurfacesAndWindsOutward) {
    // At 100 segments the builder uses two surfaces of at most 65536 vertices each, where 90
    // segments fit in one surface.
    auto big = TMesh::CreateSphere(100);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->CountSurfaces(), 2);
    for (int i = 1; i <= big->CountSurfaces(); ++i) EXPECT_LE(big->GetSurface(i)->no_verts, 65536);
    // Every triangle's (b - a) x (c - a) points away from the centre, for every shape.
    for (auto mesh : {TMesh::CreateCube(), TMesh::CreateSphere(6), TMesh::CreateCylinder(7, 1), TMesh::CreateCone(5, 1)}) {
        for (int si = 1; si <= mesh->CountSurfaces(); ++si) {
            auto s = mesh->GetSurface(si);
            for (int t = 0; t < s->no_tris; ++t) {
                const float nx = s->TriangleNX(t), ny = s->TriangleNY(t), nz = s->TriangleNZ(t);
                if (nx * nx + ny * ny + nz * nz < 1e-8f) continue;   // the cone's closing sliver
                float cx = 0, cy = 0, cz = 0;
                for (int k = 0; k < 3; ++k) {
                    const int v = s->TriangleVertex(t, k);
                    cx += s->VertexX(v) / 3;
                    cy += s->VertexY(v) / 3;
                    cz += s->VertexZ(v) / 3;
                }
                // Each shape is centred on the origin and convex, so the dot of the normal with
                // the triangle's centroid is positive when the face points outward.
                EXPECT_GT(nx * cx + ny * cy + nz * cz, 0.0f) << mesh->CountVertices() << " tri " << t;
            }
        }
    }
}

TEST_F(MeshTest, BoundsCopiesAndMerges) {
    auto empty = TMesh::CreateMesh();
    EXPECT_EQ(empty->MeshWidth(), 0.0f);
    auto cube = TMesh::CreateCube();
    // The cube spans -1 to 1, giving width 2, and its cull radius is the corner distance, sqrt(3).
    EXPECT_FLOAT_EQ(cube->MeshWidth(), 2.0f);
    EXPECT_FLOAT_EQ(cube->cull_radius, std::sqrt(3.0f));
    cube->MeshCullRadius(10);
    cube->ScaleMesh(2, 1, 1);
    EXPECT_FLOAT_EQ(cube->MeshWidth(), 4.0f);
    // A radius set by MeshCullRadius is kept negated, and ScaleMesh leaves it as it is while the
    // width doubles to 4.
    EXPECT_EQ(cube->cull_radius, -10.0f);

    auto copy = std::dynamic_pointer_cast<TMesh>(cube->CopyEntity(nullptr));
    EXPECT_EQ(copy->surf_list, cube->surf_list);
    EXPECT_EQ(copy->col_tree, cube->col_tree);
    cube->FreeEntity();
    EXPECT_EQ(copy->CountVertices(), 24);

    auto a = TMesh::CreateCube();
    auto dest = TMesh::CreateCube();
    a->AddMesh(*dest);
    EXPECT_EQ(dest->CountSurfaces(), 1);
    // Surfaces with the same brush merge into one: 24 + 24 = 48 vertices. The appended corners are
    // offset by 24, so triangle 12 starts at vertex 24.
    EXPECT_EQ(dest->GetSurface(1)->no_verts, 48);
    EXPECT_EQ(dest->GetSurface(1)->TriangleVertex(12, 0), 24);
    auto two = TMesh::CreateMesh();
    two->CreateSurface();
    two->CreateSurface();
    EXPECT_EQ(two->CopyMesh()->CountSurfaces(), 2);

    // Merges never let 16-bit corners wrap.
    auto big = TMesh::CreateSphere(90);
    auto target = TMesh::CreateSphere(90);
    big->AddMesh(*target);
    // Two 64440-vertex spheres would need 128880 vertices, which is past 65536, so the merge opens
    // a second surface.
    EXPECT_EQ(target->CountSurfaces(), 2);

    auto flip = TMesh::CreateCube();
    const auto before = flip->GetSurface(1)->tris;
    flip->FlipMesh();
    flip->FlipMesh();
    EXPECT_EQ(flip->GetSurface(1)->tris, before);
}

TEST_F(MeshTest, MeshTransformsAndFit) {
    auto m = TMesh::CreateMesh();
    auto s = m->CreateSurface();
    s->AddVertex(1, 0, 0);
    s->AddVertex(0, 0, 1);
    s->AddVertex(0, 1, 0);
    m->RotateMesh(0, 90, 0);
    // Yaw 90 carries (1,0,0) to (0,0,1) and (0,0,1) to (-1,0,0). PositionMesh then adds 5 to z,
    // giving 6.
    EXPECT_NEAR(s->VertexX(0), 0, 1e-5);
    EXPECT_NEAR(s->VertexZ(0), 1, 1e-5);
    EXPECT_NEAR(s->VertexX(1), -1, 1e-5);
    m->PositionMesh(0, 0, 5);
    EXPECT_NEAR(s->VertexZ(0), 6, 1e-5);

    auto f = TMesh::CreateMesh();
    auto fs = f->CreateSurface();
    fs->AddVertex(0, 0, 0);
    fs->AddVertex(2, 4, 0);   // flat in z
    fs->VertexNormal(0, 0, 0, 1);
    f->FitMesh(0, 0, 0, 1, 1, 1, 0);
    // The box is 2 by 4, so x scales by 1/2 and y by 1/4, each axis on its own, which takes (2,4)
    // to (1,1).
    EXPECT_FLOAT_EQ(fs->VertexX(1), 1.0f);
    EXPECT_FLOAT_EQ(fs->VertexY(1), 1.0f);
    EXPECT_FLOAT_EQ(fs->VertexNZ(0), 1.0f);   // zero-size axis keeps its normal
}

TEST_F(MeshTest, MissingModelGivesCubeUnderParent) {
    auto parent = TPivot::CreatePivot();
    auto anim = TMesh::LoadAnimMesh("no/such/model.3ds", parent);
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->CountVertices(), 24);
    EXPECT_EQ(anim->GetParent(), parent);
    auto baked = TMesh::LoadMesh("no/such/model.qmd", parent);
    EXPECT_EQ(baked->GetParent(), parent);
    EXPECT_EQ(baked->EntityClass(), "Mesh");
    // Only a lowercase .3ds at the end becomes .qmd. The directory's .3ds and an uppercase .3DS
    // are left as they are.
    EXPECT_EQ(TMesh::ModelFileName("a.3ds/b.3ds"), "a.3ds/b.qmd");
    EXPECT_EQ(TMesh::ModelFileName("b.3DS"), "b.3DS");
}

TEST_F(MeshTest, Translucency) {
    auto m = TMesh::CreateMesh();
    m->CreateSurface();
    auto second = m->CreateSurface();
    m->CreateSurface();
    EXPECT_EQ(m->Alpha(), 0);
    second->brush->alpha = 0.5f;
    // One surface brush below full alpha makes the mesh translucent and sets alpha_enable on that
    // surface alone.
    EXPECT_EQ(m->Alpha(), 1);
    EXPECT_EQ(m->GetSurface(1)->alpha_enable, 0);
    EXPECT_EQ(second->alpha_enable, 1);
    second->brush->alpha = 1;
    // fx values 1 through 16 on their own leave the mesh opaque, while 33 makes it translucent.
    for (int fx : {1, 2, 4, 8, 16}) {
        m->brush->fx = fx;
        EXPECT_EQ(m->Alpha(), 0) << fx;
    }
    m->brush->fx = 33;
    EXPECT_EQ(m->Alpha(), 1);
    m->brush->fx = 0;
    m->fade_alpha = -0.1f;
    EXPECT_EQ(m->Alpha(), 1);
}
