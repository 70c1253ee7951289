#pragma once
// Smooth per-vertex normals of one surface, and two small triangle helpers.
#include <cstdint>

extern "C" {
// Every triangle's unit face normal is summed per position (positions equal within 1e-6 share a sum); each
// vertex gets its position's sum normalised. Indices are read unsigned, so all 65,536 are usable. Degenerate
// triangles add nothing and a vertex with no usable triangle gets (0, 0, 0), so no normal is ever NaN.
void C_UpdateNormals(int no_tris, int no_verts, const std::uint16_t* tris, const float* coords, float* normals);

// 1 when the segment p->q crosses triangle abc from its front side; t, u, v, w then hold the segment
// parameter and the barycentric weights of a, b and c.
int C_IntersectSegmentTriangle(float px, float py, float pz, float qx, float qy, float qz, float ax, float ay,
                               float az, float bx, float by, float bz, float cx, float cy, float cz, float* u,
                               float* v, float* w, float* t);
}

// Vertex index of corner c (0..2) of triangle t; corners are stored in reverse order.
int TriangleVertex(int t, int c, const std::uint16_t* tris);
