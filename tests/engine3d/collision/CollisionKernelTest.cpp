#include <gtest/gtest.h>

#include <cmath>

#include "KernelFixtures.h"
#include "engine3d/collision/CollisionInfo.h"

using namespace collision;
using kt::ExpectVec;
using kt::Soup;

namespace {

// Runs one entity's pass the way the engine's collision pass does: sweep, respond, repeat.
struct PassResult {
    int impacts = 0;
    bool placed = false;
    Vector pos;
    Vector firstNormal, lastNormal, firstCoords;
};

PassResult RunPass(const Vector& from, const Vector& to, const Vector& radii, const MeshCollider* tree,
                   int response, const Transform& placement = Transform()) {
    Vector* d = C_CreateVecObject(to.x, to.y, to.z);
    Vector* s = C_CreateVecObject(from.x, from.y, from.z);
    Vector* r = C_CreateVecObject(radii.x, radii.y, radii.z);
    CollisionInfo* ci = C_CreateCollisionInfoObject(d, s, r);
    PassResult out;
    for (;;) {
        Collision* hit = C_CreateCollisionObject();
        const bool found = C_CollisionDetect(ci, hit, &placement, tree, 2) != 0;
        if (!found) {
            C_DeleteCollisionObject(hit);
            break;
        }
        const Vector n(C_CollisionNX(), C_CollisionNY(), C_CollisionNZ());
        if (out.impacts == 0) out.firstNormal = n;
        out.lastNormal = n;
        ++out.impacts;
        const int more = C_CollisionResponse(ci, hit, response);
        if (out.impacts == 1) out.firstCoords = Vector(C_CollisionX(), C_CollisionY(), C_CollisionZ());
        C_DeleteCollisionObject(hit);
        if (!more) break;
    }
    out.placed = C_CollisionFinal(ci) != 0;
    out.pos = Vector(C_CollisionPosX(), C_CollisionPosY(), C_CollisionPosZ());
    C_DeleteCollisionInfoObject(ci);
    C_DeleteVecObject(d), C_DeleteVecObject(s), C_DeleteVecObject(r);
    return out;
}

MeshCollider Floor() {
    Soup s;
    s.square({0, 0, 0}, {0, 1, 0}, 100);
    return s.build();
}

}  // namespace

TEST(CollisionResponseTest, StopAndSlideOnAFloor) {
    const MeshCollider floor = Floor();
    // Stop: the centre rests 0.001 above the contact height, the contact point is on the floor.
    PassResult stop = RunPass({0, 5, 0}, {0, -5, 0}, {1, 1, 1}, &floor, 1);
    EXPECT_EQ(stop.impacts, 1);
    ASSERT_TRUE(stop.placed);
    ExpectVec(stop.pos, 0, 1.001f, 0);
    ExpectVec(stop.firstCoords, 0, 0, 0);
    // Slide: the rest of the move runs along y = 1.001, no longer than the travel left.
    for (int response : {2, 3}) {
        PassResult slide = RunPass({0, 5, 0}, {10, -5, 0}, {1, 1, 1}, &floor, response);
        EXPECT_EQ(slide.impacts, 1);
        ASSERT_TRUE(slide.placed);
        ExpectVec(slide.pos, 10, 1.001f, 0, 2e-3f);
    }
    // Straight into the floor: the slide is empty, the ball stops in front of it.
    PassResult wall = RunPass({0, 5, 0}, {0, -5, 0}, {1, 1, 1}, &floor, 2);
    ExpectVec(wall.pos, 0, 1.001f, 0);
    // No contact: nothing is published, the last pass's position stays.
    PassResult none = RunPass({0, 5, 0}, {3, 4, 0}, {1, 1, 1}, &floor, 2);
    EXPECT_FALSE(none.placed);
    ExpectVec(none.pos, 0, 1.001f, 0);
}

TEST(CollisionResponseTest, HorizontalLimitOnASlope) {
    // A 45-degree slope rising toward -x; a ball thrown down onto it with response 3.
    Soup s;
    s.square({0, 0, 0}, Vector(1, 1, 0).normalized(), 100);
    const MeshCollider slope = s.build();
    Vector* d = C_CreateVecObject(-4, -10, 0);
    Vector* st = C_CreateVecObject(0, 10, 0);
    Vector* r = C_CreateVecObject(1, 1, 1);
    CollisionInfo* ci = C_CreateCollisionInfoObject(d, st, r);
    Collision* hit = C_CreateCollisionObject();
    const Transform id;
    ASSERT_EQ(C_CollisionDetect(ci, hit, &id, &slope, 2), 1);
    const float travelXz = ci->travel_xz;
    ASSERT_EQ(C_CollisionResponse(ci, hit, 3), 1);
    const Vector v = ci->dst - ci->src;
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), travelXz * (1 - hit->time), 1e-3);
    EXPECT_NEAR(v.y, -v.x, 1e-3);   // along the slope: the vertical part scaled with it
    C_DeleteCollisionObject(hit);
    C_DeleteCollisionInfoObject(ci);
    C_DeleteVecObject(d), C_DeleteVecObject(st), C_DeleteVecObject(r);
}

TEST(CollisionResponseTest, CreaseBetweenTwoWalls) {
    // A wedge opening toward +z: wall A is x = 0 facing +x, wall B rises from the apex at 30 degrees to it.
    Soup s;
    s.square({0, 0, 50}, {1, 0, 0}, 60);
    const Vector nb = Vector(-0.5f, 0, std::sqrt(0.75f));
    s.square(Vector(std::sqrt(0.75f), 0, 0.5f) * 50, nb, 60);
    const MeshCollider wedge = s.build();
    // Pushed along A toward the apex and into it: the ball ends in the corner, clear of both walls.
    PassResult r = RunPass({3, 0, 40}, {-1, 0, -5}, {1, 1, 1}, &wedge, 2);
    EXPECT_GE(r.impacts, 2);
    ASSERT_TRUE(r.placed);
    EXPECT_GE(r.pos.x, 1.0f);
    EXPECT_GE(nb.dot(r.pos), 1.0f - 1e-4f);
    EXPECT_LT(r.pos.z, 10.0f);   // it did travel into the corner
}

TEST(CollisionResponseTest, GivingUpReturnsToTheStart) {
    // Parallel planes: the second contact plane is tilted 0.05 degrees from the first and the projection
    // lands behind the first, so there is no crease to follow.
    Vector* d = C_CreateVecObject(10, -5, 0);
    Vector* st = C_CreateVecObject(0, 5, 0);
    Vector* r = C_CreateVecObject(1, 1, 1);
    CollisionInfo* ci = C_CreateCollisionInfoObject(d, st, r);
    Collision* hit = C_CreateCollisionObject();
    hit->time = 0.4f;
    hit->normal = Vector(0, 1, 0);
    ASSERT_EQ(C_CollisionResponse(ci, hit, 2), 1);
    const float a = 0.05f * 3.14159265f / 180;
    hit->time = 0.5f;
    hit->normal = Vector(std::sin(a), std::cos(a), 0);
    EXPECT_EQ(C_CollisionResponse(ci, hit, 2), 0);
    EXPECT_EQ(ci->hits, 10);
    ASSERT_EQ(C_CollisionFinal(ci), 1);
    ExpectVec(Vector(C_CollisionPosX(), C_CollisionPosY(), C_CollisionPosZ()), 0, 5, 0, 0);
    C_DeleteCollisionInfoObject(ci);
    // The tenth response ends the pass at once, also back at the start.
    ci = C_CreateCollisionInfoObject(d, st, r);
    ci->hits = 9;
    hit->time = 0.4f;
    hit->normal = Vector(0, 1, 0);
    const Vector before = ci->dst;
    EXPECT_EQ(C_CollisionResponse(ci, hit, 2), 0);
    ExpectVec(ci->dst, before.x, before.y, before.z, 0);
    ASSERT_EQ(C_CollisionFinal(ci), 1);
    ExpectVec(Vector(C_CollisionPosX(), C_CollisionPosY(), C_CollisionPosZ()), 0, 5, 0, 0);
    C_DeleteCollisionObject(hit);
    C_DeleteCollisionInfoObject(ci);
    C_DeleteVecObject(d), C_DeleteVecObject(st), C_DeleteVecObject(r);
}

TEST(CollisionKernelTest, EllipsoidsScaleHeights) {
    Vector* d = C_CreateVecObject(0, 0, 0);
    Vector* st = C_CreateVecObject(0, 10, 0);
    Vector* sphere = C_CreateVecObject(1, 1, 1);
    Vector* tall = C_CreateVecObject(1, 2, 1);
    CollisionInfo* a = C_CreateCollisionInfoObject(d, st, sphere);
    EXPECT_EQ(a->y_scale, 1);
    EXPECT_EQ(a->y_unscale, 1);
    EXPECT_EQ(a->src.y, 10);
    CollisionInfo* b = C_CreateCollisionInfoObject(d, st, tall);
    EXPECT_EQ(b->y_scale, 0.5f);
    EXPECT_EQ(b->src.y, 5);
    EXPECT_EQ(b->start.y, 10);
    // A target sphere of radius 1 centred at height 4 is met as if centred at height 2.
    Vector* c = C_CreateVecObject(0, 4, 0);
    const Vector ax(1, 0, 0), ay(0, 1, 0), az(0, 0, 1);
    Matrix* m = C_CreateMatrixObject(&ax, &ay, &az);
    Transform* tf = C_CreateTFormObject(m, c);
    C_UpdateCollisionInfoObject(b, 1, 0, 0, 0, 0, 0, 0);
    Collision* hit = C_CreateCollisionObject();
    ASSERT_EQ(C_CollisionDetect(b, hit, tf, nullptr, 1), 1);
    EXPECT_NEAR(C_CollisionTime(), (5 - 4) / 5.0f, 1e-6);   // scaled centre 5 meets 2 + 2 = 4
    // The published contact and final position come back in unscaled heights.
    ASSERT_EQ(C_CollisionResponse(b, hit, 1), 0);
    EXPECT_NEAR(C_CollisionY(), 6, 1e-4);    // scaled contact 3, unscaled 6
    ASSERT_EQ(C_CollisionFinal(b), 1);
    EXPECT_NEAR(C_CollisionPosY(), 2 * (4 + 0.001f), 1e-4);
    C_DeleteCollisionObject(hit);
    C_DeleteCollisionInfoObject(a), C_DeleteCollisionInfoObject(b);
    C_DeleteTFormObject(tf), C_DeleteMatrixObject(m);
    C_DeleteVecObject(d), C_DeleteVecObject(st), C_DeleteVecObject(sphere), C_DeleteVecObject(tall);
    C_DeleteVecObject(c);
    C_DeleteVecObject(nullptr), C_DeleteCollisionObject(nullptr), C_DeleteCollisionInfoObject(nullptr);
}

TEST(CollisionKernelTest, DetectKeepsTheNearerTargetAndPicksPublishTheContact) {
    Vector zero(0, 0, 0), one(1, 1, 1), ahead(0, 0, 20);
    CollisionInfo* ci = C_CreateCollisionInfoObject(&ahead, &zero, &one);
    Transform near, far;
    near.translation = Vector(0, 0, 5);
    far.translation = Vector(0, 0, 10);
    Collision* hit = C_CreateCollisionObject();
    C_UpdateCollisionInfoObject(ci, 1, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(C_CollisionDetect(ci, hit, &near, nullptr, 1), 1);
    const float t = C_CollisionTime();
    EXPECT_NEAR(t, 3 / 20.0f, 1e-6);
    EXPECT_EQ(C_CollisionDetect(ci, hit, &far, nullptr, 1), 0);
    EXPECT_EQ(C_CollisionTime(), t);
    EXPECT_NEAR(C_CollisionNZ(), -1, 1e-6);
    // Methods outside 1..3 find nothing.
    Collision* other = C_CreateCollisionObject();
    EXPECT_EQ(C_CollisionDetect(ci, other, &near, nullptr, 4), 0);
    EXPECT_EQ(C_CollisionDetect(ci, other, &near, nullptr, 2), 0);   // polygons without a tree

    // A line pick against a box: the contact point on the face, the face's outward normal in the outer
    // frame; a box placement scaled by 2 does not scale the box itself.
    Transform box;
    box.basis = Matrix({0, 0, -2}, {0, 2, 0}, {2, 0, 0});   // turned 90 degrees about y and scaled
    box.translation = Vector(0, 0, 10);
    C_UpdateCollisionInfoObject(ci, 1, -1, -1, -1, 1, 1, 1);
    Line* seg = C_CreateLineObject(0, 0, 0, 0, 0, 20);
    Collision* pick = C_CreateCollisionObject();
    ASSERT_EQ(C_Pick(ci, seg, 0, pick, &box, nullptr, 3), 1);
    EXPECT_NEAR(C_CollisionTime(), 9 / 20.0f, 1e-6);
    ExpectVec(Vector(C_CollisionX(), C_CollisionY(), C_CollisionZ()), 0, 0, 9);
    ExpectVec(Vector(C_CollisionNX(), C_CollisionNY(), C_CollisionNZ()), 0, 0, -1);
    // A miss leaves every published value alone.
    Collision* miss = C_CreateCollisionObject();
    C_UpdateLineObject(seg, 5, 0, 0, 0, 0, 20);
    EXPECT_EQ(C_Pick(ci, seg, 0, miss, &box, nullptr, 3), 0);
    EXPECT_NEAR(C_CollisionTime(), 9 / 20.0f, 1e-6);
    ExpectVec(Vector(C_CollisionX(), C_CollisionY(), C_CollisionZ()), 0, 0, 9);
    // A swept pick reports where the sphere touches, a quarter of the way along.
    Collision* swept = C_CreateCollisionObject();
    C_UpdateLineObject(seg, 0, 0, 4, 0, 0, 16);
    Transform ball;
    ball.translation = Vector(0, 0, 10);
    C_UpdateCollisionInfoObject(ci, 1, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(C_Pick(ci, seg, 1, swept, &ball, nullptr, 1), 1);
    EXPECT_NEAR(C_CollisionTime(), 0.25f, 1e-6);
    ExpectVec(Vector(C_CollisionX(), C_CollisionY(), C_CollisionZ()), 0, 0, 9);
    for (Collision* c : {hit, other, pick, miss, swept}) C_DeleteCollisionObject(c);
    C_DeleteLineObject(seg);
    C_DeleteCollisionInfoObject(ci);
}

TEST(CollisionGeometryTest, Primitives) {
    const Plane p({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    ExpectVec(p.normal, 0, 0, 1, 0);
    EXPECT_EQ(p.offset, 0);
    const Box b(Line({3, 0, 5}, {-2, 1, -6}));
    ExpectVec(b.min, 1, 0, -1, 0);
    ExpectVec(b.max, 3, 1, 5, 0);
    const Line l({0, 0, 0}, {1, 0, 0});
    ExpectVec(l.nearest({5, 2, 0}), 5, 0, 0, 0);
    ExpectVec(l.nearest({-3, 2, 0}), -3, 0, 0, 0);
    // Exact inverse of a scaled, sheared transform; the rigid inverse only for a rotation.
    Transform t(Matrix({2, 0, 0}, {0.5f, 3, 0}, {0, 0, 0.5f}), Vector(1, 2, 3));
    const Vector q(4, -2, 7);
    const Vector back = -t * (t * q);
    ExpectVec(back, q.x, q.y, q.z);
    const Vector wrong = ~t * (t * q);
    EXPECT_GT(std::fabs(wrong.x - q.x) + std::fabs(wrong.y - q.y) + std::fabs(wrong.z - q.z), 0.1f);
    Transform rot(Matrix({0.6f, 0, -0.8f}, {0, 1, 0}, {0.8f, 0, 0.6f}), Vector(5, 0, 0));
    const Vector rb = ~rot * (rot * q);
    ExpectVec(rb, q.x, q.y, q.z);
    // The box of a turned box holds all eight turned corners.
    const Box tb = rot * Box({-1, -1, -1}, {1, 1, 1});
    EXPECT_NEAR(tb.max.x - tb.min.x, 2 * 1.4f, 1e-5);
    // Two planes meet along their common line.
    const Plane floor(Vector(0, 1, 0), -2.0f), wall(Vector(1, 0, 0), -3.0f);
    const Line crease = floor.intersect(wall);
    EXPECT_NEAR(floor.distance(crease.origin), 0, 1e-6);
    EXPECT_NEAR(wall.distance(crease.origin), 0, 1e-6);
    EXPECT_NEAR(std::fabs(crease.direction.z), 1, 1e-6);
    const Quat q0 = rotationQuat(0, 0, 0);
    EXPECT_EQ(q0.w, 1);
    EXPECT_EQ(q0.x, 0);
    const Quat yaw = rotationQuat(0, HALFPI, 0);
    EXPECT_NEAR(yaw.y, std::sin(QUARTERPI), 1e-6);
}
