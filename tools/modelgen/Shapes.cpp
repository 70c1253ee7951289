/*
 * ShapeBuilder appends geometry to the one surface of a MeshDesc chosen at construction. vertex
 * pushes a vertex, and when a weight list is set it also records the new index there with weight
 * 1; tri appends three indices. quad, box, tube and sphere are built only from these two calls.
 * Each shape makes its own vertices, shared with no other shape, and spreads its texture over the
 * caller's [u0,u1]x[v0,v1] rectangle. Tube sides and caps test each triangle against the intended
 * outward normal before choosing its winding.
 */
#include "Shapes.h"

namespace modelgen {

namespace {
constexpr float kPi = 3.14159265f;
}

// Indices count across the whole mesh, not per surface, so triangles on different surfaces can
// reference a shared vertex array.
int ShapeBuilder::vertex(V3 p, V3 n, float u, float v) {
    VertexDesc d;
    d.x = p.x, d.y = p.y, d.z = p.z;
    d.nx = n.x, d.ny = n.y, d.nz = n.z;
    d.u = u, d.v = v;
    mesh_.verts.push_back(d);
    const int index = int(mesh_.verts.size()) - 1;
    if (weights_) weights_->push_back({index, 1.0f});
    return index;
}

void ShapeBuilder::tri(int a, int b, int c) {
    // surface_ is not range-checked here; it must index an existing entry of mesh_.surfaces.
    auto& t = mesh_.surfaces[size_t(surface_)].tris;
    t.insert(t.end(), {a, b, c});
}

// The command frame is left-handed: a triangle's front is where (b - a) x (c - a) points, which is the
// side from which a, b, c run clockwise.
void ShapeBuilder::quad(V3 p0, V3 p1, V3 p2, V3 p3, float u0, float u1, float v0, float v1) {
    // The normal comes from p0, p1 and p2 only, so p3 must lie in their plane. A degenerate quad
    // gets (0,1,0) from Norm.
    const V3 n = Norm(Cross(p1 - p0, p2 - p0));
    // Four fresh vertices keep the flat normal from being averaged with neighbours. u runs u0 to
    // u1 along p0 to p1, and v runs v0 to v1 along p1 to p2.
    const int a = vertex(p0, n, u0, v0), b = vertex(p1, n, u1, v0), c = vertex(p2, n, u1, v1), d = vertex(p3, n, u0, v1);
    // Both halves share the a-c diagonal and keep the winding order of p0..p3.
    tri(a, b, c), tri(a, c, d);
}

void ShapeBuilder::tube(V3 a, V3 b, float ra, float rb, int sides, int rings, float u0, float u1, float v0,
                        float v1) {
    const V3 axis = Norm(b - a);
    // The helper axis must not be nearly parallel to the tube, or the cross product would shrink
    // towards zero. A vertical tube (|y| >= 0.9) therefore uses x.
    const V3 any = std::fabs(axis.y) < 0.9f ? V3{0, 1, 0} : V3{1, 0, 0};
    const V3 s = Norm(Cross(any, axis)), t = Cross(axis, s);
    // Taken before the grid is emitted, so the grid indices below are offsets from base.
    const int base = int(mesh_.verts.size());
    // The grid has (rings+1) x (sides+1) vertices. The last column repeats the first position, but
    // with u = u1, so the texture does not wrap back across the seam. For example, sides 8 and
    // rings 2 give 27 vertices.
    for (int j = 0; j <= rings; ++j) {
        const float f = float(j) / float(rings);
        const V3 c = a + (b - a) * f;
        const float r = ra + (rb - ra) * f;
        for (int i = 0; i <= sides; ++i) {
            const float ang = 2 * kPi * float(i) / float(sides);
            // The normal is the pure radial direction, so it ignores any taper between ra and rb.
            const V3 dir = s * std::cos(ang) + t * std::sin(ang);
            vertex(c + dir * r, dir, u0 + (u1 - u0) * float(i) / float(sides), v0 + (v1 - v0) * f);
        }
    }
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < sides; ++i) {
            // p is row j, column i, and q sits directly above it in row j+1. With sides 8, q = p +
            // 9.
            const int p = base + j * (sides + 1) + i, q = p + sides + 1;
            // Outward: the winding is checked against the normal so that either handedness of s, t works.
            const V3 pa{mesh_.verts[size_t(p)].x, mesh_.verts[size_t(p)].y, mesh_.verts[size_t(p)].z};
            const V3 pb{mesh_.verts[size_t(p + 1)].x, mesh_.verts[size_t(p + 1)].y, mesh_.verts[size_t(p + 1)].z};
            const V3 pc{mesh_.verts[size_t(q)].x, mesh_.verts[size_t(q)].y, mesh_.verts[size_t(q)].z};
            const V3 out{mesh_.verts[size_t(p)].nx, mesh_.verts[size_t(p)].ny, mesh_.verts[size_t(p)].nz};
            // One test, using p's normal, sets the winding of both triangles of the cell.
            if (Dot(Cross(pb - pa, pc - pa), out) >= 0)
                tri(p, p + 1, q + 1), tri(p, q + 1, q);
            else
                tri(p, q + 1, p + 1), tri(p, q, q + 1);
        }
    // Caps.
    for (int end = 0; end < 2; ++end) {
        const V3 c = end ? b : a;
        const float r = end ? rb : ra;
        const V3 n = end ? axis : axis * -1;
        // The cap centre takes the middle u and the end's v. The ring vertices take u0, so the cap
        // samples only a thin strip of the texture.
        const int centre = vertex(c, n, (u0 + u1) / 2, end ? v1 : v0);
        // The cap ring gets new vertices rather than reusing the side grid, so the cap can carry
        // the flat axial normal.
        const int ring = int(mesh_.verts.size());
        for (int i = 0; i < sides; ++i) {
            const float ang = 2 * kPi * float(i) / float(sides);
            vertex(c + (s * std::cos(ang) + t * std::sin(ang)) * r, n, u0, end ? v1 : v0);
        }
        for (int i = 0; i < sides; ++i) {
            // The cap ring has no seam duplicate, so the last segment wraps back to ring + 0
            // through the modulo.
            const int p = ring + i, q = ring + (i + 1) % sides;
            const V3 pa{mesh_.verts[size_t(centre)].x, mesh_.verts[size_t(centre)].y, mesh_.verts[size_t(centre)].z};
            const V3 pb{mesh_.verts[size_t(p)].x, mesh_.verts[size_t(p)].y, mesh_.verts[size_t(p)].z};
            const V3 pc{mesh_.verts[size_t(q)].x, mesh_.verts[size_t(q)].y, mesh_.verts[size_t(q)].z};
            if (Dot(Cross(pb - pa, pc - pa), n) >= 0)
                tri(centre, p, q);
            else
                tri(centre, q, p);
        }
    }
}

void ShapeBuilder::sphere(V3 c, float r, int sides, int rings, float u0, float u1, float v0, float v1) {
    const int base = int(mesh_.verts.size());
    for (int j = 0; j <= rings; ++j) {
        // th runs from 0 at +y down to pi, so row 0 is the top and takes v0.
        const float th = kPi * float(j) / float(rings);
        for (int i = 0; i <= sides; ++i) {
            const float ph = 2 * kPi * float(i) / float(sides);
            const V3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            // The first and last rows collapse onto the poles, but each still has sides+1 vertices
            // with distinct u.
            vertex(c + n * r, n, u0 + (u1 - u0) * float(i) / float(sides), v0 + (v1 - v0) * float(j) / float(rings));
        }
    }
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < sides; ++i) {
            const int p = base + j * (sides + 1) + i, q = p + sides + 1;
            // Seen from outside, p -> p+1 runs one way round; keep the front outward.
            if (j > 0) tri(p, p + 1, q + 1);
            if (j < rings - 1) tri(p, q + 1, q);
        }
}

void ShapeBuilder::box(V3 lo, V3 hi, float u0, float u1, float v0, float v1) {
    // Corner index bit 0 selects x, bit 1 selects y and bit 2 selects z, from lo or hi.
    const V3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
                     {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
    // Rows wound so that the front of each face looks out of the box.
    const int faces[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5}, {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};
    // Each face goes through quad, giving 24 vertices with flat normals, and every face shows the
    // whole texture rectangle.
    for (const auto& f : faces) quad(c[f[0]], c[f[1]], c[f[2]], c[f[3]], u0, u1, v0, v1);
}

}  // namespace modelgen
