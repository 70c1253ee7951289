/*
 * Computes smooth vertex normals by summing unit face normals per position, and offers a
 * segment-triangle crossing test and a corner lookup for triangles stored in reverse.
 * C_UpdateNormals keys its sums through a tolerant position order, so vertices duplicated at one
 * point share a normal.
 */
#include "engine3d/collision/SmoothNormals.h"

#include <cmath>
#include <map>

namespace {

struct V3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

V3 Sub(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 CrossV(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float DotV(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Tolerant position order: the first component differing by more than 1e-6 decides.
struct PositionLess {
    // Positions within 1e-6 on every axis compare equivalent, so the map treats them as one key:
    // (0, 0, 0) and (0, 0, 5e-7) share an entry.
    bool operator()(const V3& a, const V3& b) const {
        constexpr float kEps = 1e-6f;
        if (std::fabs(a.x - b.x) > kEps) return a.x < b.x;
        if (std::fabs(a.y - b.y) > kEps) return a.y < b.y;
        if (std::fabs(a.z - b.z) > kEps) return a.z < b.z;
        return false;
    }
};

// Unit vector, or false when the length is zero or not finite.
bool Unit(V3& v) {
    // The length is formed in double so squares of large components do not overflow float before
    // the root is taken.
    const double len = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    if (!(len > 0.0) || !std::isfinite(len)) return false;
    v = {float(v.x / len), float(v.y / len), float(v.z / len)};
    return true;
}

V3 At(const float* coords, unsigned i) { return {coords[3 * i], coords[3 * i + 1], coords[3 * i + 2]}; }

}  // namespace

extern "C" void C_UpdateNormals(int no_tris, int no_verts, const std::uint16_t* tris, const float* coords,
                                float* normals) {
    std::map<V3, V3, PositionLess> sums;
    for (int t = 0; t < no_tris; ++t) {
        const unsigned i0 = tris[3 * t], i1 = tris[3 * t + 1], i2 = tris[3 * t + 2];
        const V3 p0 = At(coords, i0), p1 = At(coords, i1), p2 = At(coords, i2);
        // (p1 - p0) x (p2 - p1) equals (p1 - p0) x (p2 - p0), the face normal of p0, p1, p2 in
        // that order.
        V3 n = CrossV(Sub(p1, p0), Sub(p2, p1));
        const bool usable = Unit(n);
        for (unsigned i : {i2, i1, i0}) {
            V3& s = sums[At(coords, i)];
            if (usable) s = {s.x + n.x, s.y + n.y, s.z + n.z};
        }
    }
    for (int v = 0; v < no_verts; ++v) {
        // operator[] inserts a zero sum for a vertex no triangle uses; Unit then rejects it and
        // the vertex gets (0, 0, 0).
        V3 n = sums[At(coords, unsigned(v))];
        if (!Unit(n)) n = {};
        normals[3 * v] = n.x;
        normals[3 * v + 1] = n.y;
        normals[3 * v + 2] = n.z;
    }
}

int TriangleVertex(int t, int c, const std::uint16_t* tris) {
    // Corner 0 is read from the third slot: t 1, c 0 reads tris[5].
    return int(tris[3 * t + 2 - c]);
}

extern "C" int C_IntersectSegmentTriangle(float px, float py, float pz, float qx, float qy, float qz, float ax,
                                          float ay, float az, float bx, float by, float bz, float cx, float cy,
                                          float cz, float* u, float* v, float* w, float* t) {
    const V3 p{px, py, pz}, q{qx, qy, qz}, a{ax, ay, az}, b{bx, by, bz}, c{cx, cy, cz};
    const V3 ab = Sub(b, a), ac = Sub(c, a), qp = Sub(p, q);
    const V3 n = CrossV(ab, ac);
    const float d = DotV(qp, n);
    // d is positive only when p lies in front of abc's plane and q behind it; a parallel segment
    // or one crossing from behind gives no hit.
    if (d <= 0.0f) return 0;
    const V3 ap = Sub(p, a);
    *t = DotV(ap, n);
    // t, v and w stay scaled by d until all three pass, so a rejection needs no division.
    if (*t < 0.0f || *t > d) return 0;
    const V3 e = CrossV(qp, ap);
    *v = DotV(ac, e);
    if (*v < 0.0f || *v > d) return 0;
    *w = -DotV(ab, e);
    if (*w < 0.0f || *v + *w > d) return 0;
    // For a (0,0,0), b (1,0,0), c (0,1,0), p (0.25,0.25,1) and q (0.25,0.25,-1): d 2, t 1, v 0.5,
    // w 0.5, so after division t 0.5, v 0.25, w 0.25 and u 0.5, the point (0.25, 0.25, 0).
    const float ood = 1.0f / d;
    *t *= ood;
    *v *= ood;
    *w *= ood;
    *u = 1.0f - *v - *w;
    return 1;
}
