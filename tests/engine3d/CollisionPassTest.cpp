#include "EngineTestWorld.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TColTree.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

#include <cmath>
#include <vector>

namespace {

// A floor of cells x cells squares (seams between them) of the given size at y = 0, centred, facing up;
// and a wall at x = wallX facing -x. Corners are given in the command frame as AddVertex takes them.
std::shared_ptr<TMesh> Stadium(int cells, float size, float wallX) {
    auto mesh = TMesh::CreateMesh();
    auto floor = mesh->CreateSurface();
    const float h = float(cells) * size / 2;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const float x0 = -h + float(i) * size, z0 = -h + float(j) * size;
            const int a = floor->AddVertex(x0, 0, z0), b = floor->AddVertex(x0, 0, z0 + size),
                      c = floor->AddVertex(x0 + size, 0, z0 + size), d = floor->AddVertex(x0 + size, 0, z0);
            floor->AddTriangle(a, b, c);
            floor->AddTriangle(a, c, d);
        }
    mesh->CreateSurface();   // an empty surface: still counted
    auto wall = mesh->CreateSurface();
    const int a = wall->AddVertex(wallX, 0, -h), b = wall->AddVertex(wallX, 400, -h), c = wall->AddVertex(wallX, 400, h),
              d = wall->AddVertex(wallX, 0, h);
    wall->AddTriangle(a, c, b);
    wall->AddTriangle(a, d, c);
    return mesh;
}

}  // namespace

using CollisionPassTest = EngineWorld;

TEST_F(CollisionPassTest, BallOnAStadium) {
    auto stadium = Stadium(8, 100, 300);
    EntityType(stadium, 1);
    auto ball = TPivot::CreatePivot();
    ball->PositionEntity(0, 50, 0, 1);
    EntityRadius(ball, 4);
    EntityType(ball, 2);
    Collisions(2, 1, 2, 2);
    Collisions(2, 1, 2, 2);
    ASSERT_EQ(TCollisionPair::list.size(), 1u);
    // Dropped through the floor: it rests 0.001 above the contact height.
    ball->PositionEntity(0, -10, 0, 1);
    ClearCollisions();   // the rules stay in force
    TGlobal::UpdateWorld();
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_NEAR(ball->EntityY(1), 4.001f, 1e-4);
    EXPECT_EQ(CollisionEntity(ball, 1), stadium);
    EXPECT_EQ(GetEntityType(CollisionEntity(ball, 1)), 1);
    EXPECT_NEAR(CollisionNY(ball, 1), 1, 1e-6);
    EXPECT_NEAR(CollisionY(ball, 1), 0, 1e-3);
    EXPECT_EQ(CollisionSurface(ball, 1), stadium->GetSurface(1));
    EXPECT_EQ(CollisionNX(ball, 0), 0);
    EXPECT_EQ(CollisionEntity(ball, 2), nullptr);
    // Unmoved: no impacts, even resting on the floor.
    TGlobal::UpdateWorld();
    EXPECT_EQ(CountCollisions(ball), 0);
    // Rolled across many seams under a little gravity: it keeps moving and stays on the floor.
    float x = ball->EntityX(1);
    for (int step = 0; step < 60; ++step) {
        ball->TranslateEntity(3.7f, -0.5f, 0.9f, 1);
        TGlobal::UpdateWorld();
        EXPECT_NEAR(ball->EntityY(1), 4.001f, 2e-3) << step;
        EXPECT_GT(ball->EntityX(1), x + 3) << step;
        x = ball->EntityX(1);
    }
    // Thrown at the wall: the impact carries the wall's normal and its surface (number 3).
    ball->PositionEntity(250, 50, 0, 1);
    TGlobal::UpdateWorld();
    ball->PositionEntity(320, 50, 0, 1);
    TGlobal::UpdateWorld();
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_NEAR(CollisionNX(ball, 1), -1, 1e-6);
    EXPECT_NEAR(ball->EntityX(1), 300 - 4.001f, 1e-3);
    EXPECT_EQ(CollisionSurface(ball, 1), stadium->GetSurface(3));
    EXPECT_EQ(CollisionTriangle(ball, 1) >= 0, true);
    EXPECT_EQ(EntityCollided(stadium, 2), ball);
    // Hidden: no impacts, not moved; hidden targets are never hit.
    HideEntity(ball);
    ball->PositionEntity(0, -50, 0, 1);
    TGlobal::UpdateWorld();
    EXPECT_EQ(CountCollisions(ball), 0);
    EXPECT_EQ(ball->EntityY(1), -50);
    ShowEntity(ball);
    HideEntity(stadium);
    ball->PositionEntity(0, -60, 0, 1);
    TGlobal::UpdateWorld();
    EXPECT_EQ(CountCollisions(ball), 0);
    // Types outside 0..99 are refused.
    EntityType(ball, 150);
    EXPECT_EQ(GetEntityType(ball), 2);
    EXPECT_EQ(EntityCollided(ball, 150), nullptr);
}

TEST_F(CollisionPassTest, SameTypeNeverMeetsItselfAndTreesFollowTheShape) {
    auto a = TPivot::CreatePivot(), b = TPivot::CreatePivot();
    EntityRadius(a, 1), EntityRadius(b, 1);
    b->PositionEntity(0, 0, 10, 1);
    EntityType(a, 3), EntityType(b, 3);
    Collisions(3, 3, 1, 1);
    a->PositionEntity(0, 0, 20, 1);
    TGlobal::UpdateWorld();
    ASSERT_EQ(CountCollisions(a), 1);
    EXPECT_EQ(CollisionEntity(a, 1), b);
    EXPECT_NEAR(a->EntityZ(1), 8 - 0.001f, 1e-3);

    auto mesh = TMesh::CreateCube();
    TColTree& tree = *mesh->col_tree;
    tree.TreeCheck(*mesh);
    const auto* first = tree.c_col_tree;
    ASSERT_NE(first, nullptr);
    mesh->ScaleEntity(3, 3, 3);
    tree.TreeCheck(*mesh);
    EXPECT_EQ(tree.c_col_tree, first);
    mesh->ScaleMesh(2, 2, 2);
    EXPECT_EQ(tree.reset_col_tree, 1);
    tree.TreeCheck(*mesh);
    EXPECT_EQ(tree.reset_col_tree, 0);
    ASSERT_NE(tree.c_col_tree, nullptr);
}

TEST_F(CollisionPassTest, Picks) {
    auto near = TPivot::CreatePivot(), far = TPivot::CreatePivot(), twin = TPivot::CreatePivot();
    near->PositionEntity(0, 0, 10, 1), far->PositionEntity(0, 0, 20, 1), twin->PositionEntity(0, 0, 10, 1);
    EntityPickMode(far, 1), EntityPickMode(near, 1);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 30), near);
    EXPECT_NEAR(PickedZ(), 9, 1e-4);
    EXPECT_NEAR(PickedNZ(), -1, 1e-6);
    EXPECT_EQ(PickedSurface(), nullptr);
    EntityPickMode(twin, 1);   // same distance, later in the list: it wins
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 30), twin);
    HideEntity(twin);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 30), near);
    // A miss: null entity, time 1, the other results kept.
    EXPECT_EQ(LinePick(5, 5, 0, 0, 0, 30), nullptr);
    EXPECT_EQ(PickedTime(), 1);
    EXPECT_NEAR(PickedZ(), 9, 1e-4);
    // Line of sight, leaving the results alone.
    LinePick(0, 0, 0, 0, 0, 30);
    const float t = PickedTime();
    EXPECT_EQ(EntityVisible(near, far), 1);   // a start inside the source's own sphere does not block
    EXPECT_EQ(PickedTime(), t);
    auto eye = TPivot::CreatePivot();
    eye->PositionEntity(0, 0, -10, 1);
    EXPECT_EQ(EntityVisible(eye, near), 1);
    EXPECT_EQ(EntityVisible(eye, far), 0);
    EXPECT_EQ(PickedEntity(), near);
    // Polygon picks report the surface, counted from 1.
    auto stadium = Stadium(2, 10, 50);
    EntityPickMode(stadium, 2);
    EXPECT_EQ(LinePick(2, 10, 2, 0, -20, 0), stadium);
    EXPECT_EQ(PickedSurface(), stadium->GetSurface(1));
    EXPECT_NEAR(PickedY(), 0, 1e-4);
    // A camera that never rendered picks nothing.
    auto cam = TCamera::CreateCamera();
    EXPECT_EQ(CameraPick(cam, 10, 10), nullptr);
}

TEST_F(CollisionPassTest, RuleOrderTiesAndEntitiesWithoutRules) {
    // Two spheres at one place, of types given rules in this order: the tie goes to the one tested later.
    auto first = TPivot::CreatePivot(), second = TPivot::CreatePivot();
    for (auto& t : {first, second}) {
        t->PositionEntity(0, 0, 20, 1);
        EntityRadius(t, 2);
    }
    EntityType(first, 5), EntityType(second, 6);
    auto ball = TPivot::CreatePivot();
    EntityRadius(ball, 1);
    EntityType(ball, 2);
    Collisions(2, 6, 1, 1);
    Collisions(2, 5, 1, 1);
    ball->PositionEntity(0, 0, 30, 1);
    TGlobal::UpdateWorld();
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_EQ(CollisionEntity(ball, 1), first);
    // A sphere hit has no surface and triangle 0.
    EXPECT_EQ(CollisionSurface(ball, 1), nullptr);
    EXPECT_EQ(CollisionTriangle(ball, 1), 0);
    EXPECT_NEAR(ball->EntityZ(1), 17 - 0.001f, 1e-3);

    // A typed entity without rules is never moved, but its sweep start follows it.
    auto loose = TPivot::CreatePivot();
    EntityRadius(loose, 1);
    EntityType(loose, 7);
    loose->PositionEntity(0, 0, 40, 1);
    TGlobal::UpdateWorld();
    EXPECT_EQ(CountCollisions(loose), 0);
    EXPECT_EQ(loose->EntityZ(1), 40);
    EXPECT_EQ(loose->old_z, 40);

    // A polygon rule against entities that are no meshes finds nothing.
    Collisions(7, 5, 2, 1);
    loose->PositionEntity(0, 0, 0, 1);
    TGlobal::UpdateWorld();
    EXPECT_EQ(CountCollisions(loose), 0);
    EXPECT_EQ(loose->EntityZ(1), 0);
}

TEST_F(CollisionPassTest, SurfacesAreNumberedFromOneWithEmptyOnesCounted) {
    // Surface 1 empty, surface 2 a floor quad (4 vertices), surface 3 a lone triangle (3 vertices) higher up,
    // whose indices reach the kernel raised by the 4 vertices before it.
    auto mesh = TMesh::CreateMesh();
    mesh->CreateSurface();
    auto quad = mesh->CreateSurface();
    const int a = quad->AddVertex(-10, 0, -10), b = quad->AddVertex(-10, 0, 10), c = quad->AddVertex(10, 0, 10),
              d = quad->AddVertex(10, 0, -10);
    quad->AddTriangle(a, b, c), quad->AddTriangle(a, c, d);
    auto tri = mesh->CreateSurface();
    tri->AddTriangle(tri->AddVertex(20, 5, -10), tri->AddVertex(20, 5, 10), tri->AddVertex(40, 5, 0));
    const std::vector<unsigned short> before(quad->tris.begin(), quad->tris.end());
    EntityType(mesh, 1);
    EntityPickMode(mesh, 2);
    auto ball = TPivot::CreatePivot();
    EntityRadius(ball, 1);
    EntityType(ball, 2);
    Collisions(2, 1, 2, 1);
    struct Case {
        float x, z;
        int surface;
    };
    for (const Case& c : {Case{25, 0, 3}, Case{5, 5, 2}}) {
        SCOPED_TRACE(c.surface);
        ball->PositionEntity(c.x, 20, c.z, 1);
        ResetEntity(ball);
        ball->PositionEntity(c.x, -20, c.z, 1);
        TGlobal::UpdateWorld();
        ASSERT_EQ(CountCollisions(ball), 1);
        EXPECT_EQ(CollisionSurface(ball, 1), mesh->GetSurface(c.surface));
        if (c.surface == 3) {
            EXPECT_EQ(CollisionTriangle(ball, 1), 0);
        }
        EXPECT_NEAR(CollisionNY(ball, 1), 1, 1e-5);
        EXPECT_EQ(LinePick(c.x, 20, c.z, 0, -40, 0), mesh);
        EXPECT_EQ(PickedSurface(), mesh->GetSurface(c.surface));
    }
    // Building the tree leaves the surface's own triangles as they were.
    EXPECT_EQ(std::vector<unsigned short>(quad->tris.begin(), quad->tris.end()), before);
    // A copy shares the tree.
    auto copy = std::dynamic_pointer_cast<TMesh>(mesh->CopyEntity(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->col_tree, mesh->col_tree);
}

TEST_F(CollisionPassTest, EntityPickReachesAlongTheScaledAxis) {
    auto target = TPivot::CreatePivot();
    EntityRadius(target, 1);
    EntityPickMode(target, 1);
    auto eye = TPivot::CreatePivot();
    eye->ScaleEntity(2, 2, 2);
    struct Case {
        float z;
        bool hit;
    };
    for (const Case& c : {Case{15, true}, Case{20.5f, true}, Case{21.5f, false}}) {
        target->PositionEntity(0, 0, c.z, 1);
        EXPECT_EQ(EntityPick(eye, 10) == target, c.hit) << c.z;
    }
    // Pick mode 0 takes it out of the list; a new mode puts it back.
    target->PositionEntity(0, 0, 15, 1);
    EntityPickMode(target, 0);
    EXPECT_EQ(EntityPick(eye, 10), nullptr);
    EntityPickMode(target, 1);
    EXPECT_EQ(EntityPick(eye, 10), target);
}
