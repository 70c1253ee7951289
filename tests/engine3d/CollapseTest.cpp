/*
 * Tests CollapseAnimMesh, which flattens a hierarchy of meshes, bones and pivots into one mesh
 * with no children or bones, with each vertex moved into world space. Here a child's surface
 * merges into an earlier node's surface of equal brush by appending vertices and shifting triangle
 * indices past them. A different brush keeps a separate surface. A target mesh may be passed in,
 * and a later hierarchy of matching material merges into the target's own surface.
 */
#include "EngineTestWorld.h"
#include "engine3d/TBone.h"
#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

namespace {

// One triangle (0,0,0) (1,0,0) (0,1,0) in a new surface of the given brush.
std::shared_ptr<TSurface> AddTriangleSurface(TMesh& m, const std::shared_ptr<TBrush>& brush) {
    auto s = m.CreateSurface(brush);
    s->AddVertex(0, 0, 0);
    s->AddVertex(1, 0, 0);
    s->AddVertex(0, 1, 0);
    s->AddTriangle(0, 1, 2);
    return s;
}

}  // namespace

using CollapseTest = EngineWorld;

TEST_F(CollapseTest, EqualMaterialsMergeAndChildrenMoveIntoWorldSpace) {
    auto x = TBrush::CreateBrush(200, 100, 50);
    struct Case {
        const char* what;
        float child_red;
        int surfaces;
    };
    // With red 200 the child's brush equals x, so both triangles share one surface. Red 10 keeps
    // them apart.
    const Case cases[] = {{"equal brush", 200, 1}, {"other colour", 10, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto root = TMesh::CreateMesh();
        AddTriangleSurface(*root, x);
        auto child = TMesh::CreateMesh(root);
        child->PositionEntity(10, 0, 0);
        AddTriangleSurface(*child, TBrush::CreateBrush(c.child_red, 100, 50));
        auto flat = root->CollapseAnimMesh();
        ASSERT_EQ(flat->CountSurfaces(), c.surfaces);
        EXPECT_EQ(flat->CountVertices(), 6);
        EXPECT_EQ(flat->CountTriangles(), 2);
        EXPECT_TRUE(flat->bones.empty());
        EXPECT_EQ(flat->CountChildren(), 0);
        auto first = flat->GetSurface(1);
        // CreateBrush stores its 0..255 colour divided by 255.
        EXPECT_FLOAT_EQ(first->brush->red, 200.0f / 255.0f);
        EXPECT_EQ(first->VertexX(1), 1.0f);
        if (c.surfaces == 1) {
            // The child's vertices follow the root's three and are moved by its x offset of 10:
            // (0,0,0) becomes index 3 at x 10, and (1,0,0) becomes index 4 at x 11.
            ASSERT_EQ(first->no_verts, 6);
            EXPECT_EQ(first->VertexX(3), 10.0f);
            EXPECT_EQ(first->VertexX(4), 11.0f);
            // The child's triangle (0,1,2) is shifted by the three earlier vertices to (3,4,5).
            EXPECT_EQ(first->TriangleVertex(1, 0), 3);
            EXPECT_EQ(first->TriangleVertex(1, 2), 5);
        } else {
            auto second = flat->GetSurface(2);
            EXPECT_FLOAT_EQ(second->brush->red, 10.0f / 255.0f);
            EXPECT_EQ(second->VertexX(0), 10.0f);
            // A separate surface numbers its vertices from 0 again.
            EXPECT_EQ(second->TriangleVertex(0, 2), 2);
        }
        // The source's own vertices were rewritten in world space; the rest of it stands.
        EXPECT_EQ(child->GetSurface(1)->VertexX(0), 10.0f);
        EXPECT_EQ(root->CountChildren(), 1);
        root->FreeEntity();
    }
}

TEST_F(CollapseTest, MeshesBelowBonesAndIntoAnExistingTarget) {
    auto x = TBrush::CreateBrush(200, 100, 50);
    auto root = TMesh::CreateMesh();   // no surfaces of its own
    auto bone = TBone::CreateBone(root);
    bone->PositionEntity(0, 5, 0);
    auto hand = TMesh::CreateMesh(bone);
    hand->PositionEntity(1, 0, 0);
    AddTriangleSurface(*hand, x);
    AddTriangleSurface(*hand, x);   // two equal surfaces of one node stay two when the target had none

    auto target = TMesh::CreateMesh();
    auto existing = AddTriangleSurface(*target, TBrush::CreateBrush(1, 2, 3));
    auto result = root->CollapseAnimMesh(target);
    EXPECT_EQ(result, target);
    // The target's own surface stays first, followed by the hand's two.
    ASSERT_EQ(target->CountSurfaces(), 3);
    EXPECT_EQ(existing->no_verts, 3);
    // Vertex (0,0,0) of the hand at (1,0,0) under the bone at (0,5,0) lands at (1,5,0). Vertex
    // (0,1,0) lands at y 6.
    EXPECT_EQ(target->GetSurface(2)->VertexX(0), 1.0f);   // the bone's transform is part of the world matrix
    EXPECT_EQ(target->GetSurface(2)->VertexY(0), 5.0f);
    EXPECT_EQ(target->GetSurface(3)->VertexY(2), 6.0f);

    // A second hierarchy of the same material merges into the target's existing surface.
    auto again = TMesh::CreateMesh();
    AddTriangleSurface(*again, TBrush::CreateBrush(1, 2, 3));
    again->CollapseAnimMesh(target);
    EXPECT_EQ(target->CountSurfaces(), 3);
    // Three vertices are appended to the existing surface, so its second triangle becomes (3,4,5)
    // with middle index 4.
    EXPECT_EQ(existing->no_verts, 6);
    EXPECT_EQ(existing->TriangleVertex(1, 1), 4);

    auto empty = TMesh::CreateMesh();
    TPivot::CreatePivot(empty);
    TMesh::CreateMesh(empty);
    // A pivot and a mesh without surfaces add nothing.
    EXPECT_EQ(empty->CollapseAnimMesh()->CountSurfaces(), 0);
}
