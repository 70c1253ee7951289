/*
 * Checks GetLineIntercept, which meets segments AB and CD and returns the meeting point, each
 * segment's fraction to it (0 at its first end, 1 at its second) and whether both fractions lie in
 * 0..1. One table feeds two tests: the first compares every field, the second swaps C and D and
 * expects the same point and AB fraction, with the CD fraction mirrored.
 */
#include <gtest/gtest.h>

#include "services/LineIntersection.h"

namespace {

struct Case {
    float ax, ay, bx, by, cx, cy, dx, dy;
    float x, y, ab, cd;
    int intercept;
    const char* what;
};

const Case kCases[] = {
    {0, 0, 2, 0, 1, -1, 1, 1, 1, 0, 0.5f, 0.5f, 1, "crossing"},
    {0, 0, 2, 0, 1, 1, 1, -1, 1, 0, 0.5f, 0.5f, 1, "crossing, CD reversed"},
    {0, 0, 4, 2, 0, 3, 3, 0, 2, 1, 0.5f, 2.0f / 3.0f, 1, "oblique"},
    {0, 0, 1, 0, 1, -1, 1, 1, 1, 0, 1, 0.5f, 1, "end of AB counts"},
    {0, 0, 2, 0, 1, 0, 1, 1, 1, 0, 0.5f, 0, 1, "end of CD counts"},
    {0, 0, 1, 0, 2, -1, 2, 1, 2, 0, 2, 0.5f, 0, "beyond B"},
    {0, 0, 2, 0, 1, 0.5f, 1, 2, 1, 0, 0.5f, -1.0f / 3.0f, 0, "before C"},
    {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, "parallel"},
    {0, 0, 2, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, "collinear and overlapping"},
    {1, 1, 1, 1, 0, 0, 2, 2, 0, 0, 0, 0, 0, "AB of zero length"},
};

}  // namespace

TEST(LineInterceptTest, TableOfCases) {
    for (const Case& c : kCases) {
        const TInterceptPoint p = GetLineIntercept(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.what;
        EXPECT_FLOAT_EQ(p.intercept_AB, c.ab) << c.what;
        EXPECT_FLOAT_EQ(p.intercept_CD, c.cd) << c.what;
        EXPECT_EQ(p.intercept, c.intercept) << c.what;
    }
}

TEST(LineInterceptTest, SwappingCAndDMirrorsThePositionAlongCD) {
    for (const Case& c : kCases) {
        if (c.intercept == 0 && c.ab == 0 && c.cd == 0) continue;   // parallel: all zero either way
        const TInterceptPoint p = GetLineIntercept(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, c.dx, c.dy);
        const TInterceptPoint q = GetLineIntercept(c.ax, c.ay, c.bx, c.by, c.dx, c.dy, c.cx, c.cy);
        EXPECT_FLOAT_EQ(q.x, p.x) << c.what;
        EXPECT_FLOAT_EQ(q.intercept_AB, p.intercept_AB) << c.what;
        // Reversing CD turns a fraction t along it into 1 - t; "before C" goes from -1/3 to 4/3.
        EXPECT_NEAR(q.intercept_CD, 1.0f - p.intercept_CD, 1e-6f) << c.what;
    }
}
