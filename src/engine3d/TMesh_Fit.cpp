/*
 * Fits a mesh's vertices into a given box, optionally keeping its proportions. Each vertex is
 * placed by its relative position between the current extremes of all surfaces. Normals are scaled
 * by the ratio of old extent to new size, then buffers, bounds and the collision tree are flagged.
 */
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

int TMesh::FitMesh(float x, float y, float z, float width, float height, float depth, int uniform) {
    const float W = MeshWidth(), H = MeshHeight(), D = MeshDepth();
    if (uniform == 1) {
        // With uniform 1, the axis with the largest mesh-to-box ratio fills the box, while the
        // other axes shrink and centre: W=4 and H=D=2 in a 2×2×2 box give rw=2, so height and
        // depth become 1 and y and z move by 0.5.
        const float rw = W / width, rh = H / height, rd = D / depth;
        if (rw >= rh && rw >= rd && rw > 0.0f) {
            y += (height - H / rw) / 2.0f;
            z += (depth - D / rw) / 2.0f;
            height = H / rw;
            depth = D / rw;
        } else if (rh > rd && rh > 0.0f) {
            x += (width - W / rh) / 2.0f;
            z += (depth - D / rh) / 2.0f;
            width = W / rh;
            depth = D / rh;
        } else if (rd > 0.0f) {
            x += (width - W / rd) / 2.0f;
            y += (height - H / rd) / 2.0f;
            width = W / rd;
            height = H / rd;
        }
    }
    // An axis of zero size (in the mesh or the box) keeps its normals as they are.
    auto factor = [](float extent, float size) { return (extent != 0.0f && size != 0.0f) ? extent / size : 1.0f; };
    const float fx = factor(W, width), fy = factor(H, height), fz = factor(D, depth);
    float lo[3] = {1410065408.0f, 1410065408.0f, 1410065408.0f};
    float hi[3] = {-1410065408.0f, -1410065408.0f, -1410065408.0f};
    for (const auto& s : *surf_list)
        for (int v = 0; v < s->no_verts; ++v) {
            const float p[3] = {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
            for (int k = 0; k < 3; ++k) {
                if (p[k] < lo[k]) lo[k] = p[k];
                if (p[k] > hi[k]) hi[k] = p[k];
            }
        }
    auto rel = [&](float value, int k) {
        const float e = hi[k] - lo[k];
        // An axis flat to within 0.0001 maps every vertex onto the box's low side.
        return (e > -0.0001f && e < 0.0001f) ? 0.0f : (value - lo[k]) / e;
    };
    for (const auto& s : *surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            const float px = s->VertexX(v), py = s->VertexY(v), pz = s->VertexZ(v);
            s->VertexCoords(v, x + rel(px, 0) * width, y + rel(py, 1) * height, z + rel(pz, 2) * depth);
            s->VertexNormal(v, s->VertexNX(v) * fx, s->VertexNY(v) * fy, s->VertexNZ(v) * fz);
        }
        s->reset_vbo |= TSurface::kPositions | TSurface::kNormals;
    }
    MarkShapeChanged();
    return 0;
}
