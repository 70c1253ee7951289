/*
 * Holds one surface's vertices and triangles in flat arrays, kept in the engine's mirrored frame:
 * z of positions and normals is negated on the way in and back on the way out, and triangle
 * corners are stored reversed. The arrays grow by doubling, while no_verts and no_tris count the
 * entries in use. Changes set the matching bits in reset_vbo. Accessors given an invalid vertex or
 * triangle return 0.
 */
#include "engine3d/TSurface.h"

#include "engine3d/TBrush.h"


TSurface::TSurface() : brush(std::make_shared<TBrush>()) {}

TSurface::~TSurface() {
    FreeVBO();
}

// Surfaces are ordered by alpha_enable alone: the greater value compares as greater, and equal
// values compare as 0.
int TSurface::Compare(const TSurface& other) const {
    if (alpha_enable > other.alpha_enable) return 1;
    if (alpha_enable < other.alpha_enable) return -1;
    return 0;
}

std::shared_ptr<TSurface> TSurface::Copy() const {
    auto s = std::make_shared<TSurface>();
    s->no_verts = no_verts;
    s->no_tris = no_tris;
    s->tris = tris;
    s->vert_coords = vert_coords;
    s->vert_tex_coords0 = vert_tex_coords0;
    s->vert_tex_coords1 = vert_tex_coords1;
    s->vert_norm = vert_norm;
    s->vert_col = vert_col;
    s->vert_bone_no = vert_bone_no;
    s->vert_weight = vert_weight;
    if (brush) s->brush = brush->Copy();
    s->vert_array_size = vert_array_size;
    s->tri_array_size = tri_array_size;
    s->vmin = vmin;
    s->vmax = vmax;
    return s;
}

int TSurface::PaintSurface(const TBrush& b) {
    // A surface with no brush gets a fresh one before painting.
    if (!brush) brush = std::make_shared<TBrush>();
    brush->PaintFrom(b);
    return 0;
}

int TSurface::ClearSurface(int clear_verts, int clear_tris) {
    if (clear_verts) {
        no_verts = 0;
        vert_coords.clear();
        vert_tex_coords0.clear();
        vert_tex_coords1.clear();
        vert_norm.clear();
        vert_col.clear();
        // The vectors are emptied and capacity drops back to 1, so the next AddVertex grows from
        // there.
        vert_array_size = 1;
    }
    if (clear_tris) {
        no_tris = 0;
        tris.clear();
        tri_array_size = 1;
    }
    // -1 sets every bit, so every buffer counts as changed.
    reset_vbo = -1;
    return 0;
}

// There is no growth while no_verts is below capacity and the position array really is that long.
void TSurface::GrowVertices() {
    // Keep the capacity honest even after wholesale array replacement.
    if (no_verts < vert_array_size && vert_coords.size() >= size_t(vert_array_size) * 3) return;
    while (vert_array_size <= no_verts) vert_array_size *= 2;
    // Capacity has just doubled past no_verts: with capacity 4 and a fifth vertex it becomes 8,
    // and every array is resized to 8 vertices' worth, with new cells zeroed.
    const size_t n = size_t(vert_array_size);
    vert_coords.resize(n * 3, 0.0f);
    vert_tex_coords0.resize(n * 2, 0.0f);
    vert_tex_coords1.resize(n * 2, 0.0f);
    vert_norm.resize(n * 3, 0.0f);
    vert_col.resize(n * 4, 0.0f);
}

int TSurface::AddVertex(float x, float y, float z, float u, float v, float) {
    // The count is raised first so that GrowVertices sees room for the new vertex; the vertex's
    // index is the old count.
    ++no_verts;
    GrowVertices();
    const size_t i = size_t(no_verts - 1);
    vert_coords[i * 3] = x;
    vert_coords[i * 3 + 1] = y;
    vert_coords[i * 3 + 2] = -z;
    vert_tex_coords0[i * 2] = u;
    vert_tex_coords0[i * 2 + 1] = v;
    // New vertices start white with alpha 1.
    for (int c = 0; c < 4; ++c) vert_col[i * 4 + c] = 1.0f;
    return int(i);
}

int TSurface::AddTriangle(int v0, int v1, int v2) {
    ++no_tris;
    // Triangle capacity doubles the same way; the check also catches a tris array that is shorter
    // than its capacity.
    if (no_tris >= tri_array_size || tris.size() < size_t(tri_array_size) * 3) {
        while (tri_array_size <= no_tris) tri_array_size *= 2;
        tris.resize(size_t(tri_array_size) * 3, 0);
    }
    const size_t t = size_t(no_tris - 1);
    // Corners are stored reversed, so the triangle 0,1,2 is kept as 2,1,0; TriangleVertex reads
    // them back with 2 - corner.
    tris[t * 3] = std::uint16_t(v2);
    tris[t * 3 + 1] = std::uint16_t(v1);
    tris[t * 3 + 2] = std::uint16_t(v0);
    reset_vbo |= kPositions | kTexCoords | kTriangles;
    return no_tris;
}

int TSurface::VertexCoords(int vid, float x, float y, float z) {
    if (!ValidVertex(vid)) return 0;
    vert_coords[size_t(vid) * 3] = x;
    vert_coords[size_t(vid) * 3 + 1] = y;
    vert_coords[size_t(vid) * 3 + 2] = -z;
    reset_vbo |= kPositions;
    return 0;
}

int TSurface::VertexColor(int vid, float r, float g, float b, float a) {
    if (!ValidVertex(vid)) return 0;
    float* c = &vert_col[size_t(vid) * 4];
    // Red, green and blue arrive as 0 to 255 and are stored as 0 to 1, so 128 becomes about 0.502;
    // alpha is stored as given.
    c[0] = r / 255.0f;
    c[1] = g / 255.0f;
    c[2] = b / 255.0f;
    c[3] = a;
    reset_vbo |= kColours;
    return 0;
}

int TSurface::VertexNormal(int vid, float nx, float ny, float nz) {
    if (!ValidVertex(vid)) return 0;
    vert_norm[size_t(vid) * 3] = nx;
    vert_norm[size_t(vid) * 3 + 1] = ny;
    // Normals are mirrored in z, like positions.
    vert_norm[size_t(vid) * 3 + 2] = -nz;
    reset_vbo |= kNormals;
    return 0;
}

int TSurface::VertexTexCoords(int vid, float u, float v, float, int coord_set) {
    if (ValidVertex(vid)) {
        // Only coordinate sets 0 and 1 exist; any other value changes nothing.
        if (coord_set == 0) {
            vert_tex_coords0[size_t(vid) * 2] = u;
            vert_tex_coords0[size_t(vid) * 2 + 1] = v;
        } else if (coord_set == 1) {
            vert_tex_coords1[size_t(vid) * 2] = u;
            vert_tex_coords1[size_t(vid) * 2 + 1] = v;
        }
    }
    reset_vbo |= kTexCoords;
    return 0;
}

float TSurface::VertexX(int vid) const { return ValidVertex(vid) ? vert_coords[size_t(vid) * 3] : 0.0f; }
float TSurface::VertexY(int vid) const { return ValidVertex(vid) ? vert_coords[size_t(vid) * 3 + 1] : 0.0f; }
// The z getters undo the negation and return the value that was set.
float TSurface::VertexZ(int vid) const { return ValidVertex(vid) ? -vert_coords[size_t(vid) * 3 + 2] : 0.0f; }
// The colour getters scale back to 0 to 255, while alpha is returned as stored.
float TSurface::VertexRed(int vid) const { return ValidVertex(vid) ? vert_col[size_t(vid) * 4] * 255.0f : 0.0f; }
float TSurface::VertexGreen(int vid) const { return ValidVertex(vid) ? vert_col[size_t(vid) * 4 + 1] * 255.0f : 0.0f; }
float TSurface::VertexBlue(int vid) const { return ValidVertex(vid) ? vert_col[size_t(vid) * 4 + 2] * 255.0f : 0.0f; }
float TSurface::VertexAlpha(int vid) const { return ValidVertex(vid) ? vert_col[size_t(vid) * 4 + 3] : 0.0f; }
float TSurface::VertexNX(int vid) const { return ValidVertex(vid) ? vert_norm[size_t(vid) * 3] : 0.0f; }
float TSurface::VertexNY(int vid) const { return ValidVertex(vid) ? vert_norm[size_t(vid) * 3 + 1] : 0.0f; }
float TSurface::VertexNZ(int vid) const { return ValidVertex(vid) ? -vert_norm[size_t(vid) * 3 + 2] : 0.0f; }

float TSurface::VertexU(int vid, int coord_set) const {
    if (!ValidVertex(vid)) return 0.0f;
    if (coord_set == 0) return vert_tex_coords0[size_t(vid) * 2];
    if (coord_set == 1) return vert_tex_coords1[size_t(vid) * 2];
    return 0.0f;
}

float TSurface::VertexV(int vid, int coord_set) const {
    if (!ValidVertex(vid)) return 0.0f;
    if (coord_set == 0) return vert_tex_coords0[size_t(vid) * 2 + 1];
    if (coord_set == 1) return vert_tex_coords1[size_t(vid) * 2 + 1];
    return 0.0f;
}

int TSurface::TriangleVertex(int tri, int corner) const {
    if (!ValidTriangle(tri) || corner < 0 || corner > 2) return 0;
    // Corner 0 reads the last stored index, which undoes AddTriangle's reversal.
    return tris[size_t(tri) * 3 + size_t(2 - corner)];
}

