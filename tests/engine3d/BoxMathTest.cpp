/*
 * Checks the BoxMath helpers: boxes built from two points or a triangle, box-box and box-sphere
 * overlap tests, and the linear step of TUtility::UpdateValue.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine3d/BoxMath.h"

using namespace e3d;

namespace {
using Box6 = std::array<float, 6>;
}

TEST(BoxMathTest, BoxesFromPointsAndTriangles) {
    Box6 b{};
    // Results come out as min x, y, z, then max x, y, z. Points (1,5,3) and (4,2,6) give mins
    // 1,2,3 and maxes 4,5,6.
    BoxFromPoints(1, 5, 3, 4, 2, 6, b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(b, (Box6{1, 2, 3, 4, 5, 6}));
    BoxFromPoints(4, 2, 6, 1, 5, 3, b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(b, (Box6{1, 2, 3, 4, 5, 6}));
    BoxFromTri(1, 5, 3, 4, 2, 6, -1, 9, 0, b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(b, (Box6{-1, 2, 0, 4, 9, 6}));
    // Bounded at a million either way.
    BoxFromTri(2e6f, 0, 0, 3e6f, 0, 0, 4e6f, 0, 0, b[0], b[1], b[2], b[3], b[4], b[5]);
    // Every x here is 2e6 or more, yet the expected minimum is 1e6.
    EXPECT_EQ(b[0], 1e6f);
    EXPECT_EQ(b[3], 4e6f);
    BoxFromTri(-2e6f, 0, 0, -3e6f, 0, 0, -4e6f, 0, 0, b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(b[0], -4e6f);
    EXPECT_EQ(b[3], -1e6f);
}

TEST(BoxMathTest, IntersectionsAndEasing) {
    // Boxes that share only the face x = 1 intersect, but a 0.001 gap keeps them apart.
    EXPECT_EQ(BoxBoxIntersection(0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 1, 1), 1);
    EXPECT_EQ(BoxBoxIntersection(0, 0, 0, 1, 1, 1, 1.001f, 0, 0, 2, 1, 1), 0);
    EXPECT_EQ(BoxBoxIntersection(0, 0, 0, 1, 1, 1, -1, -1, -1, 0, 0, 0), 1);
    struct Case {
        float x, y, z;
        int expected;
    };
    const Case cases[] = {{0.5f, 0.5f, 0.5f, 1}, {-1, 0.5f, 0.5f, 1}, {0.5f, 4, 0.5f, 0},
                          {0.5f, 0.5f, -1, 1},   {0.5f, 0.5f, 1.5f, 1}, {0.5f, 0.5f, 4.5f, 0}};
    // Box (0,0,0)-(1,2,3) against radius 1: a centre exactly 1 from a face hits, and 1.5 or 2
    // misses.
    for (const Case& c : cases)
        EXPECT_EQ(BoxSphereIntersection(0, 0, 0, 1, 2, 3, c.x, c.y, c.z, 1), c.expected) << c.x << c.y << c.z;
    // 10 + (20 - 10) × 0.25 = 12.5. A fraction of 1.5 overshoots to 25.
    EXPECT_EQ(TUtility::UpdateValue(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(TUtility::UpdateValue(10, 20, 1.5f), 25.0f);
}
