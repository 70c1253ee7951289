#include <gtest/gtest.h>

#include <cmath>

#include "KernelFixtures.h"
#include "engine3d/collision/SweptSphere.h"

using namespace collision;
using kt::ExpectVec;

namespace {

// A large floor in y = 0 whose front faces up.
const Vector F0(-100, 0, -100), F1(-100, 0, 100), F2(100, 0, 0);
// A triangle in y = 0 with a corner at the origin and an edge along x = 0 (front up).
const Vector T0(0, 0, 0), T1(0, 0, 10), T2(10, 0, 0);

}  // namespace

TEST(SweptSphereTest, SweepsOntoTriangles) {
    const float r75 = std::sqrt(0.75f), r5 = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vector from, to;
        float radius;
        bool hit;
        float time;
        Vector normal;
    };
    const Case cases[] = {
        {"face", {0, 5, 0}, {0, -5, 0}, 1, true, 0.4f, {0, 1, 0}},
        {"back face", {0, -5, 0}, {0, 5, 0}, 1, false, 1, {}},
        {"edge graze", {-0.5f, 5, 5}, {-0.5f, -5, 5}, 1, true, (5 - r75) / 10, {-0.5f, r75, 0}},
        {"corner", {-0.5f, 5, -0.5f}, {-0.5f, -5, -0.5f}, 1, true, (5 - r5) / 10, {-0.5f, r5, -0.5f}},
        {"ray on face", {1, 5, 1}, {1, -5, 1}, 0, true, 0.5f, {0, 1, 0}},
        {"ray beside face", {-0.01f, 5, 1}, {-0.01f, -5, 1}, 0, false, 1, {}},
        {"parallel beside edge", {-0.5f, 0.5f, -5}, {-0.5f, 0.5f, 20}, 1, false, 1, {}},
        {"zero move", {1, 0.5f, 1}, {1, 0.5f, 1}, 1, false, 1, {}},
        {"far above", {1, 5, 1}, {1, 2, 1}, 1, false, 1, {}},
    };
    for (const Case& c : cases) {
        const bool big = std::string(c.name) == "face";
        Collision hit;
        const Line line(c.from, c.to - c.from);
        const bool got = big ? hit.triangleCollide(line, c.radius, F0, F1, F2)
                             : hit.triangleCollide(line, c.radius, T0, T1, T2);
        EXPECT_EQ(got, c.hit) << c.name;
        EXPECT_NEAR(hit.time, c.time, 1e-5) << c.name;
        if (c.hit) {
            SCOPED_TRACE(c.name);
            ExpectVec(hit.normal, c.normal.x, c.normal.y, c.normal.z);
        }
    }
}

TEST(SweptSphereTest, StartsJustInsideAreHitDeeperOnesPass) {
    // Moving further into a sphere obstacle of radius 1 at the origin; a unit sphere touches at distance 2.
    Collision shallow;
    EXPECT_TRUE(shallow.sphereCollide(Line({0, 1.9995f, 0}, {0, -1, 0}), 1, {0, 0, 0}, 1));
    EXPECT_LT(shallow.time, 0);
    EXPECT_GT(shallow.time, -0.001f);
    Collision deep;
    EXPECT_FALSE(deep.sphereCollide(Line({0, 1.99f, 0}, {0, -1, 0}), 1, {0, 0, 0}, 1));
    EXPECT_EQ(deep.time, 1);
    // The same for a floor: a start 0.0005 below the contact height is hit, 0.01 below passes through.
    Collision floor1, floor2;
    EXPECT_TRUE(floor1.triangleCollide(Line({0, 0.9995f, 0}, {0, -1, 0}), 1, F0, F1, F2));
    EXPECT_FALSE(floor2.triangleCollide(Line({0, 0.99f, 0}, {0, -1, 0}), 1, F0, F1, F2));
}

TEST(SweptSphereTest, SpheresAndTies) {
    Collision hit;
    const Line down({0, 10, 0}, {0, -10, 0});
    ASSERT_TRUE(hit.sphereCollide(down, 1, {0, 0, 0}, 2));
    EXPECT_NEAR(hit.time, 0.7f, 1e-6);
    ExpectVec(hit.normal, 0, 1, 0);
    // A target met at exactly the same parameter replaces the first: the later-tested one wins.
    Collision tie;
    const Line across({0, 0, 0}, {0, 0, 10});
    ASSERT_TRUE(tie.sphereCollide(across, 1, {1, 0, 5}, 1));
    const float first = tie.time;
    ASSERT_TRUE(tie.sphereCollide(across, 1, {-1, 0, 5}, 1));
    EXPECT_EQ(tie.time, first);
    EXPECT_GT(tie.normal.x, 0);   // from the second target toward the moving centre
    // A farther target changes nothing.
    EXPECT_FALSE(tie.sphereCollide(across, 1, {0, 0, 9}, 1));
    EXPECT_EQ(tie.time, first);
    EXPECT_FALSE(Collision().sphereCollide(Line({0, 0, 0}, {0, 0, 0}), 1, {0, 0, 1}, 1));
}

TEST(SweptSphereTest, DegenerateTrianglesAreSkipped) {
    Collision hit;
    const Line down({0, 5, 0}, {0, -10, 0});
    EXPECT_FALSE(hit.triangleCollide(down, 1, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}));   // collinear
    EXPECT_FALSE(hit.triangleCollide(down, 1, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}));    // a point
    EXPECT_EQ(hit.time, 1);
    EXPECT_TRUE(std::isfinite(hit.normal.x));
    EXPECT_TRUE(hit.triangleCollide(down, 1, F0, F1, F2));
    EXPECT_NEAR(hit.time, 0.4f, 1e-6);
}

TEST(SweptSphereTest, BoxFacesEdgesAndOrder) {
    const Box box({-1, -1, -1}, {1, 1, 1});
    struct Case {
        Vector from, to;
        float radius;
        bool hit;
        float time;
        Vector normal;
    };
    const float r5 = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 5, 0}, {0, -5, 0}, 0.5f, true, 0.35f, {0, 1, 0}},
        {{-5, 0, 0}, {5, 0, 0}, 0.5f, true, 0.35f, {-1, 0, 0}},
        {{0, 0, 5}, {0, 0, -5}, 0.5f, true, 0.35f, {0, 0, 1}},
        {{0, -5, 0}, {0, 5, 0}, 0, true, 0.4f, {0, -1, 0}},
        {{1.5f, 5, 1.5f}, {1.5f, -5, 1.5f}, 0, false, 1, {}},
        // Past the edge x = 1, y = 1 along z: the edge cylinder is met.
        {{5, 1 + r5, 0}, {-5, 1 + r5, 0}, 1, true, (5 - 1 - r5) / 10, {r5, r5, 0}},
    };
    for (const Case& c : cases) {
        Collision hit;
        EXPECT_EQ(hit.boxCollide(Line(c.from, c.to - c.from), c.radius, box), c.hit);
        EXPECT_NEAR(hit.time, c.time, 1e-5);
        if (c.hit) ExpectVec(hit.normal, c.normal.x, c.normal.y, c.normal.z);
    }
    // The first facing face lies beyond the best contact: nothing changes.
    Collision early;
    early.time = 0.1f;
    early.normal = Vector(0, 0, 1);
    EXPECT_FALSE(early.boxCollide(Line({0, 0, 5}, {0, 0, -10}), 0.5f, box));
    EXPECT_EQ(early.time, 0.1f);
    ExpectVec(early.normal, 0, 0, 1, 0);
    // A flat box (no height) still stops a ball from above on its top face.
    Collision flat;
    EXPECT_TRUE(flat.boxCollide(Line({0, 5, 0}, {0, -10, 0}), 1, Box({-2, 0, -2}, {2, 0, 2})));
    EXPECT_NEAR(flat.time, 0.4f, 1e-6);
    EXPECT_TRUE(flat.normal.finite());
}
