/*
 * Checks placement math through the EngineWorld fixture: local and global positioning, moving,
 * translating, turning, pointing, reparenting and the TForm helpers. A trailing 1 selects the
 * global frame and 0 the local one. Results are compared within kTol.
 */
#include "EngineTestWorld.h"
#include "engine3d/TMesh.h"

#include <cmath>

namespace {
// Absorbs float rounding from the trigonometry in rotated and scaled cases.
constexpr float kTol = 1e-4f;
}

using TransformTest = EngineWorld;

TEST_F(TransformTest, PositionAndGlobalGetters) {
    auto e = TPivot::CreatePivot();
    e->PositionEntity(1, 2, 3);
    EXPECT_EQ(e->EntityX(0), 1.0f);
    EXPECT_EQ(e->EntityZ(1), 3.0f);
    // The matrix's row 3 holds the translation with z negated, so command z 3 is stored as -3.
    EXPECT_EQ(e->GetMatElement(3, 2), -3.0f);

    auto parent = TPivot::CreatePivot();
    parent->PositionEntity(10, 0, 0);
    parent->RotateEntity(0, 90, 0);
    auto child = TPivot::CreatePivot(parent);
    // The parent sits at x 10 and is yawed 90, so global (10, 0, 5) lies 5 ahead of it and becomes
    // local (5, 0, 0).
    child->PositionEntity(10, 0, 5, 1);
    EXPECT_NEAR(child->px, 5, kTol);
    EXPECT_NEAR(child->py, 0, kTol);
    EXPECT_NEAR(child->EntityX(1), 10, kTol);
    EXPECT_NEAR(child->EntityZ(1), 5, kTol);
}

TEST_F(TransformTest, MoveTranslateTurnPoint) {
    auto e = TPivot::CreatePivot();
    e->RotateEntity(0, 90, 0);
    // Yaw 90 turns forward (+z) toward -x, so moving 1 forward lands at x -1.
    e->MoveEntity(0, 0, 1);
    EXPECT_NEAR(e->EntityX(1), -1, kTol);
    EXPECT_NEAR(e->EntityZ(1), 0, kTol);

    auto parent = TPivot::CreatePivot();
    parent->ScaleEntity(2, 2, 2);
    auto child = TPivot::CreatePivot(parent);
    child->TranslateEntity(1, 0, 0, 1);
    EXPECT_NEAR(child->EntityX(1), 2, kTol);

    auto t = TPivot::CreatePivot();
    t->TurnEntity(0, 45, 0);
    t->TurnEntity(0, 45, 0);
    // Turns accumulate: 45 + 45 = 90.
    EXPECT_NEAR(t->EntityYaw(0), 90, kTol);
    // RotateEntity replaces the rotation; at pitch 90 the yaw read from the global matrix is 0,
    // while the local value stays 45.
    t->RotateEntity(90, 45, 0);
    EXPECT_NEAR(t->EntityPitch(1), 90, kTol);
    EXPECT_NEAR(t->EntityYaw(0), 45, kTol);
    EXPECT_NEAR(t->EntityYaw(1), 0, kTol);

    auto from = TPivot::CreatePivot();
    from->RotateEntity(10, 20, 0);
    auto target = TPivot::CreatePivot();
    target->PositionEntity(10, 0, 0);
    // Pointing at a target on +x replaces the earlier rotation with yaw -90 and pitch 0.
    from->PointEntity(*target);
    EXPECT_NEAR(from->EntityYaw(1), -90, kTol);
    EXPECT_NEAR(from->EntityPitch(1), 0, kTol);
    target->PositionEntity(0, 10, 10);
    // The target is 10 up and 10 ahead, a 45 degree climb, which reads as pitch -45.
    EXPECT_NEAR(from->DeltaPitch(*target), -45, kTol);
    from->PointEntity(*target);
    EXPECT_NEAR(from->EntityPitch(1), -45, kTol);
}

TEST_F(TransformTest, GlobalRotationAndScaleUnderParent) {
    auto parent = TPivot::CreatePivot();
    parent->RotateEntity(0, 30, 0);
    auto child = TPivot::CreatePivot(parent);
    // A global yaw of 50 under a parent yawed 30 is stored locally as 20.
    child->RotateEntity(0, 50, 0, 1);
    EXPECT_NEAR(child->ry, 20, kTol);
    EXPECT_NEAR(child->EntityYaw(1), 50, kTol);

    auto sp = TPivot::CreatePivot();
    sp->ScaleEntity(2, 2, 2);
    auto sc = TPivot::CreatePivot(sp);
    // A global scale of 2 under a parent scaled by 2 leaves a local scale of 1.
    sc->ScaleEntity(2, 2, 2, 1);
    EXPECT_NEAR(sc->sx, 1, kTol);
    EXPECT_NEAR(sc->EntityScaleX(1), 2, kTol);
    EXPECT_NEAR(sc->EntityScaleX(2), 1, kTol);
}

TEST_F(TransformTest, TFormFunctions) {
    auto e = TPivot::CreatePivot();
    e->PositionEntity(5, 0, 0);
    e->RotateEntity(0, 90, 0);
    struct Case { int kind; float x, y, z; bool from_entity; float ex, ey, ez; };
    // kind 0 is a point, 1 a vector and 2 a normal; from_entity makes e the source, otherwise
    // points use e as the destination. Here a point is at e's local (0, 0, 1), which is global (4,
    // 0, 0) because e is at x 5 and yawed 90; vectors ignore position, and normals come out unit
    // length.
    const Case cases[] = {
        {0, 0, 0, 1, true, 4, 0, 0},
        {0, 4, 0, 0, false, 0, 0, 1},
        {1, 0, 0, 1, true, -1, 0, 0},
        {2, 0, 0, 2, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const TEntity* src = c.from_entity ? e.get() : nullptr;
        const TEntity* dst = (c.kind == 0 && !c.from_entity) ? e.get() : nullptr;
        if (c.kind == 0) TEntity::TFormPoint(c.x, c.y, c.z, src, dst);
        else if (c.kind == 1) TEntity::TFormVector(c.x, c.y, c.z, src, dst);
        else TEntity::TFormNormal(c.x, c.y, c.z, src, dst);
        // Results come back through static getters, so each TForm call overwrites the previous
        // one.
        EXPECT_NEAR(TEntity::TFormedX(), c.ex, kTol);
        EXPECT_NEAR(TEntity::TFormedY(), c.ey, kTol);
        EXPECT_NEAR(TEntity::TFormedZ(), c.ez, kTol);
    }
    // No NaN from a zero vector or a zero scale.
    TEntity::TFormNormal(0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(TEntity::TFormedX(), 0.0f);
    auto flat = TPivot::CreatePivot();
    flat->ScaleEntity(0, 1, 1);
    TEntity::TFormPoint(1, 1, 1, nullptr, flat.get());
    EXPECT_TRUE(std::isfinite(TEntity::TFormedX()));
    auto under_flat = TPivot::CreatePivot(flat);
    under_flat->PositionEntity(3, 0, 0, 1);
    EXPECT_TRUE(std::isfinite(under_flat->px));
}

TEST_F(TransformTest, EntityParentKeepsWorldPlace) {
    auto parent = TPivot::CreatePivot();
    parent->PositionEntity(3, 4, 5);
    parent->RotateEntity(0, 60, 0);
    auto e = TPivot::CreatePivot();
    e->PositionEntity(1, 2, 3);
    // Reparenting with the global flag keeps the world position unchanged.
    e->EntityParent(parent, 1);
    EXPECT_NEAR(e->EntityX(1), 1, kTol);
    EXPECT_NEAR(e->EntityY(1), 2, kTol);
    EXPECT_NEAR(e->EntityZ(1), 3, kTol);
    // Detaching with the global flag turns the former global values into the local ones.
    e->EntityParent(nullptr, 1);
    EXPECT_NEAR(e->EntityX(0), 1, kTol);
    EXPECT_NEAR(e->EntityZ(0), 3, kTol);
    auto f = TPivot::CreatePivot();
    f->PositionEntity(1, 0, 0);
    f->EntityParent(parent, 0);   // former world values become local ones
    EXPECT_NEAR(f->EntityX(0), 1, kTol);
}
