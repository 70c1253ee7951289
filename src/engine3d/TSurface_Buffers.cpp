/*
 * Works out unnormalised triangle normals, keeps a surface's six GPU buffers in step with its
 * arrays, and rebuilds its lists to drop one triangle or every unused vertex. UpdateVBO remakes
 * buffer names when plat::ContextGeneration has moved on, then uploads only the groups whose
 * reset_vbo bits are set or whose counts changed, and records the counts that VBOStale compares
 * against. RemoveTri and RemoveVerts copy what they need out of the surface before ClearSurface
 * empties it, then refill it through AddVertex and AddTriangle.
 */
#include "engine3d/TSurface.h"

#include "platform/Graphics.h"

#include <GL/glew.h>

#include <vector>


namespace {

struct Corners {
    float p[3][3];
};

// Positions of a triangle's three corners, in the corner order 0, 1, 2 that TriangleVertex
// reports.
Corners ReadCorners(const TSurface& s, int tri) {
    Corners c{};
    for (int k = 0; k < 3; ++k) {
        const int v = s.TriangleVertex(tri, k);
        c.p[k][0] = s.VertexX(v);
        c.p[k][1] = s.VertexY(v);
        c.p[k][2] = s.VertexZ(v);
    }
    return c;
}

// Edge a runs from corner 0 to 1 and edge b from corner 1 to 2; the TriangleN* methods take their
// cross product, whose length is twice the triangle's area.
void Edges(const TSurface& s, int tri, float a[3], float b[3]) {
    const Corners c = ReadCorners(s, tri);
    for (int i = 0; i < 3; ++i) {
        a[i] = c.p[1][i] - c.p[0][i];
        b[i] = c.p[2][i] - c.p[1][i];
    }
}

}  // namespace

// X of a × b, not normalised; an index outside 0..no_tris-1 gives 0. For corners (0,0,0), (1,0,0),
// (1,1,0), a = (1,0,0), b = (0,1,0) and the normal is (0,0,1).
float TSurface::TriangleNX(int tri) const {
    if (!ValidTriangle(tri)) return 0.0f;
    float a[3], b[3];
    Edges(*this, tri, a, b);
    return a[1] * b[2] - a[2] * b[1];
}

float TSurface::TriangleNY(int tri) const {
    if (!ValidTriangle(tri)) return 0.0f;
    float a[3], b[3];
    Edges(*this, tri, a, b);
    return a[2] * b[0] - a[0] * b[2];
}

float TSurface::TriangleNZ(int tri) const {
    if (!ValidTriangle(tri)) return 0.0f;
    float a[3], b[3];
    Edges(*this, tri, a, b);
    return a[0] * b[1] - a[1] * b[0];
}

// Triangle counts are not compared for a positions-only surface because UpdateVBO never uploads
// its triangle group.
bool TSurface::VBOStale() const {
    return reset_vbo != 0 || vbo_id[0] == 0 || vbo_verts != no_verts || (!positions_only && vbo_tris != no_tris) ||
           vbo_generation != plat::ContextGeneration();
}

int TSurface::UpdateVBO() {
    // Names from an earlier context are dropped without deleting them, since that context no
    // longer holds them, and every group is marked for upload.
    if (vbo_id[0] != 0 && vbo_generation != plat::ContextGeneration()) {
        vbo_id = {};   // names of a lost context
        reset_vbo = -1;
    }
    if (vbo_id[0] == 0) {
        // Six of the seven vbo_id slots are used: positions, two texture coordinate sets, normals,
        // colours and triangles.
        glGenBuffersARB(6, vbo_id.data());
        vbo_generation = plat::ContextGeneration();
        reset_vbo = -1;
    }
    // A reset_vbo of -1 has every bit set, so it selects all five groups.
    int mask = reset_vbo;
    if (positions_only) mask &= kPositions;
    // Vertex groups sized for another vertex count would let triangles index past their end.
    if (vbo_verts != no_verts) mask |= positions_only ? kPositions : (kPositions | kTexCoords | kNormals | kColours);
    if (vbo_tris != no_tris && !positions_only) mask |= kTriangles;
    // Sizes count 12 bytes (3 floats) per vertex for positions and normals, 8 per texture set, 16
    // for colour and 6 (3 uint16) per triangle: 10 vertices give a 120-byte position buffer.
    const GLsizeiptrARB nv = no_verts, nt = no_tris;
    auto upload = [](GLenum target, unsigned name, GLsizeiptrARB bytes, const void* data) {
        glBindBufferARB(target, name);
        // A zero-byte buffer gets no data pointer, so an empty surface still defines its buffers.
        glBufferDataARB(target, bytes, bytes > 0 ? data : nullptr, GL_STATIC_DRAW_ARB);
    };
    if (mask & kPositions) upload(GL_ARRAY_BUFFER_ARB, vbo_id[0], 12 * nv, vert_coords.data());
    if (mask & kTexCoords) {
        upload(GL_ARRAY_BUFFER_ARB, vbo_id[1], 8 * nv, vert_tex_coords0.data());
        upload(GL_ARRAY_BUFFER_ARB, vbo_id[2], 8 * nv, vert_tex_coords1.data());
    }
    if (mask & kNormals) upload(GL_ARRAY_BUFFER_ARB, vbo_id[3], 12 * nv, vert_norm.data());
    if (mask & kColours) upload(GL_ARRAY_BUFFER_ARB, vbo_id[4], 16 * nv, vert_col.data());
    if (mask & kTriangles) upload(GL_ELEMENT_ARRAY_BUFFER_ARB, vbo_id[5], 6 * nt, tris.data());
    // These counts are what VBOStale and the next call compare against to detect a resize.
    vbo_verts = no_verts;
    vbo_tris = no_tris;
    reset_vbo = 0;
    return 0;
}

// Deletes only names made under the current, still-open context, and only once GLEW has loaded the
// entry point.
int TSurface::FreeVBO() {
    if (vbo_id[0] != 0 && vbo_generation == plat::ContextGeneration() && plat::GraphicsOpen() && glDeleteBuffersARB)
        glDeleteBuffersARB(6, vbo_id.data());
    return 0;
}

// All corner indices are copied first because ClearSurface(0, 1) empties the triangles but keeps
// the vertices. Later triangles move down one index; a k outside 0..n-1 keeps every triangle.
int TSurface::RemoveTri(TSurface& s, int k) {
    const int n = s.CountTriangles();
    std::vector<int> corners(size_t(n) * 3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 3; ++j) corners[size_t(i) * 3 + j] = s.TriangleVertex(i, j);
    s.ClearSurface(0, 1);
    for (int i = 0; i < n; ++i)
        if (i != k) s.AddTriangle(corners[size_t(i) * 3], corners[size_t(i) * 3 + 1], corners[size_t(i) * 3 + 2]);
    return 0;
}

// Each used vertex's position, normal, colour and both texture sets are saved in a 15-float row
// before ClearSurface(1, 1) empties the surface.
int TSurface::RemoveVerts(TSurface& s) {
    const int nt = s.CountTriangles(), nv = s.CountVertices();
    std::vector<int> corners(size_t(nt) * 3);
    std::vector<int> used(size_t(nv), 0), remap(size_t(nv), 0);
    std::vector<float> attr(size_t(nv) * 15, 0.0f);
    for (int i = 0; i < nt; ++i)
        for (int j = 0; j < 3; ++j) {
            const int v = s.TriangleVertex(i, j);
            corners[size_t(i) * 3 + j] = v;
            if (v < 0 || v >= nv) continue;   // a corner naming no vertex keeps no data
            used[size_t(v)] = 1;
            float* a = &attr[size_t(v) * 15];
            const float row[15] = {s.VertexX(v),     s.VertexY(v),     s.VertexZ(v),    s.VertexNX(v),
                                   s.VertexNY(v),    s.VertexNZ(v),    s.VertexRed(v),  s.VertexGreen(v),
                                   s.VertexBlue(v),  s.VertexU(v, 0),  s.VertexV(v, 0), 0.0f,
                                   s.VertexU(v, 1),  s.VertexV(v, 1),  0.0f};
            for (int c = 0; c < 15; ++c) a[c] = row[c];
        }
    s.ClearSurface(1, 1);
    // Survivors are re-added in ascending old index: with 4 vertices and triangles using only 0, 2
    // and 3, old 2 becomes 1 and old 3 becomes 2.
    for (int v = 0; v < nv; ++v) {
        if (!used[size_t(v)]) continue;
        const float* a = &attr[size_t(v) * 15];
        const int k = s.AddVertex(a[0], a[1], a[2], 0, 0, 0);
        s.VertexNormal(k, a[3], a[4], a[5]);
        s.VertexColor(k, a[6], a[7], a[8], 1.0f);
        s.VertexTexCoords(k, a[9], a[10], a[11], 0);
        s.VertexTexCoords(k, a[12], a[13], a[14], 1);
        remap[size_t(v)] = k;
    }
    // A corner index outside the old vertex range maps to vertex 0.
    auto map = [&](int v) { return (v >= 0 && v < nv) ? remap[size_t(v)] : 0; };
    for (int i = 0; i < nt; ++i)
        s.AddTriangle(map(corners[size_t(i) * 3]), map(corners[size_t(i) * 3 + 1]), map(corners[size_t(i) * 3 + 2]));
    return 0;
}

