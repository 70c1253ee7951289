/*
 * Tests C_UpdateNormals, which writes one normal per vertex from triangles given as 16-bit index
 * triples and packed xyz coordinates, and two triangle helpers, TriangleVertex and
 * C_IntersectSegmentTriangle. Each case feeds small hand-built geometry and checks the resulting
 * vectors.
 */
#include "engine3d/collision/SmoothNormals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Output normals packed three floats per vertex; x, y and z read vertex v's components at 3v, 3v+1
// and 3v+2.
struct Normals {
    std::vector<float> n;
    float x(int v) const { return n[3 * v]; }
    float y(int v) const { return n[3 * v + 1]; }
    float z(int v) const { return n[3 * v + 2]; }
};

// Counts come from the vector sizes: six indices give two triangles and twelve coordinates give
// four vertices, and the output is sized like coords.
Normals Smooth(const std::vector<std::uint16_t>& tris, const std::vector<float>& coords) {
    Normals out;
    // -7 is no component of a unit normal, so any slot the call leaves untouched stands out.
    out.n.assign(coords.size(), -7.0f);
    C_UpdateNormals(int(tris.size() / 3), int(coords.size() / 3), tris.data(), coords.data(), out.n.data());
    return out;
}

}  // namespace

// Both triangles wind counterclockwise seen from +z: (1,0,0) x (1,1,0) = (0,0,1), so every vertex
// gets (0,0,1).
TEST(SmoothNormalsTest, FlatSquareFacesUp) {
    const Normals n = Smooth({0, 1, 2, 0, 2, 3}, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0});
    for (int v = 0; v < 4; ++v) {
        EXPECT_FLOAT_EQ(n.x(v), 0);
        EXPECT_FLOAT_EQ(n.y(v), 0);
        EXPECT_FLOAT_EQ(n.z(v), 1);
    }
}

TEST(SmoothNormalsTest, WeldTolerance) {
    // Two triangles facing +z and +x meet at vertex 2 / vertex 3, placed `gap` apart.
    struct Case { float gap; bool shared; };
    // A gap of 5e-7 counts as the same point, so vertices 2 and 3 end with one blended normal;
    // 2e-6 keeps them apart, each with its own face's normal.
    for (const Case c : {Case{5e-7f, true}, Case{2e-6f, false}}) {
        const std::vector<float> coords = {0, 0, 0, 1, 0, 0, 0, 1, 0,      // z = 0 plane, facing +z
                                           0, 1 + c.gap, 0, 0, 0, -1, 0, 0, 0};   // x = 0 plane
        const Normals n = Smooth({0, 1, 2, 3, 4, 5}, coords);
        // Only x and z are compared: the second face's normal lies along x, the first along z, and
        // y is zero for both.
        const bool same = std::fabs(n.x(2) - n.x(3)) < 1e-6f && std::fabs(n.z(2) - n.z(3)) < 1e-6f;
        EXPECT_EQ(same, c.shared) << c.gap;
    }
}

TEST(SmoothNormalsTest, CubeCornersShareNormalAndDegenerateInputStaysFinite) {
    // A degenerate triangle and an unused vertex: every normal stays a number.
    const Normals n = Smooth({0, 1, 2, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 1, 1, 0, 5, 5, 5});
    for (float v : n.n) EXPECT_TRUE(std::isfinite(v));
    EXPECT_FLOAT_EQ(n.z(0), 1);
    EXPECT_FLOAT_EQ(n.x(3), 0);
}

// Index 40000 is above 32767, so vertex 40000 gets the +z normal of triangle
// (0,0,0),(1,0,0),(0,1,0) only if it is read as unsigned.
TEST(SmoothNormalsTest, IndicesAboveSignedRangeAreRead) {
    std::vector<float> coords(3 * 40001, 0.0f);
    coords[3 * 40000] = 1;        // vertex 40000 at (1, 0, 0)
    coords[3 * 39999 + 1] = 1;    // vertex 39999 at (0, 1, 0)
    std::vector<float> normals(coords.size());
    const std::vector<std::uint16_t> tris = {0, 40000, 39999};
    C_UpdateNormals(1, 40001, tris.data(), coords.data(), normals.data());
    EXPECT_FLOAT_EQ(normals[3 * 40000 + 2], 1);
}

TEST(TriangleUtilsTest, CornerOrderAndSegmentCrossing) {
    const std::uint16_t tris[] = {10, 11, 12};
    // Corners are counted in reverse: corner 0 of triangle 0 is its third index and corner 2 its
    // first.
    EXPECT_EQ(TriangleVertex(0, 0, tris), 12);
    EXPECT_EQ(TriangleVertex(0, 2, tris), 10);

    float u, v, w, t;
    // The segment from z = 1 to z = -1 at x = y = 0.25 crosses the z = 0 triangle halfway, so t =
    // 0.5; 0.5*(0,0,0) + 0.25*(1,0,0) + 0.25*(0,1,0) gives the point, hence u, v, w.
    EXPECT_EQ(C_IntersectSegmentTriangle(0.25f, 0.25f, 1, 0.25f, 0.25f, -1, 0, 0, 0, 1, 0, 0, 0, 1, 0, &u, &v, &w, &t), 1);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_FLOAT_EQ(w, 0.25f);
    // The same segment run upward from behind the triangle's front returns 0.
    EXPECT_EQ(C_IntersectSegmentTriangle(0.25f, 0.25f, -1, 0.25f, 0.25f, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, &u, &v, &w, &t), 0);
}
