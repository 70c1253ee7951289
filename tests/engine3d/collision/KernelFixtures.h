#pragma once
// Small geometry builders shared by the kernel tests.
#include <vector>

#include <gtest/gtest.h>

#include "engine3d/collision/CollisionKernel.h"
#include "engine3d/collision/MeshCollider.h"

namespace kt {

using collision::Vector;

inline void ExpectVec(const Vector& v, float x, float y, float z, float tol = 1e-4f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Triangles (with their own three vertices each) gathered into one collider, all in surface 1.
struct Soup {
    std::vector<collision::MeshCollider::Vertex> verts;
    std::vector<collision::MeshCollider::Triangle> tris;
    int surface = 1;
    int next = 0;

    void tri(const Vector& a, const Vector& b, const Vector& c) {
        const int base = int(verts.size());
        verts.push_back({a.x, a.y, a.z});
        verts.push_back({b.x, b.y, b.z});
        verts.push_back({c.x, c.y, c.z});
        tris.push_back({surface, {base, base + 1, base + 2}, next++});
    }
    // A square of side 2*half centred on c whose front faces along n (unit), as two triangles.
    void square(const Vector& c, const Vector& n, float half) {
        const Vector any = std::fabs(n.y) < 0.9f ? Vector(0, 1, 0) : Vector(1, 0, 0);
        const Vector u = any.cross(n).normalized() * half, v = n.cross(u).normalized() * half;
        // (b - a) x (c - a) = 4 u x v, which points along n.
        tri(c - u - v, c + u - v, c + u + v);
        tri(c - u - v, c + u + v, c - u + v);
    }
    collision::MeshCollider build() const { return collision::MeshCollider(verts, tris); }
};

}  // namespace kt
