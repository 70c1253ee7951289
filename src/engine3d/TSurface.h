#pragma once
// One surface of a mesh: growable vertex arrays in OpenGL's right-handed form (z negated, triangle corners
// reversed), 16-bit triangle indices, its own brush, its GPU buffers and the mask of stale buffer groups.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>


class TBrush;

class TSurface {
public:
    // reset_vbo bits
    static constexpr int kPositions = 1, kTexCoords = 2, kNormals = 4, kColours = 8, kTriangles = 16;

    int no_verts = 0;
    int no_tris = 0;
    std::vector<std::uint16_t> tris;
    std::vector<float> vert_coords;
    std::vector<float> vert_tex_coords0;
    std::vector<float> vert_tex_coords1;
    std::vector<float> vert_norm;
    std::vector<float> vert_col;
    std::array<std::vector<int>, 4> vert_bone_no;    // vert_bone1_no .. vert_bone4_no
    std::array<std::vector<float>, 4> vert_weight;   // vert_weight1 .. vert_weight4
    std::shared_ptr<TBrush> brush;
    std::array<unsigned, 7> vbo_id{};
    int vert_array_size = 1;
    int tri_array_size = 1;
    int vmin = 1000000;
    int vmax = 0;
    int reset_vbo = -1;
    int alpha_enable = 0;
    // An animation surface holds positions and bone weights only: it uploads nothing else.
    bool positions_only = false;

    // Vertex and triangle counts of the last upload: a change forces the whole group up again.
    int vbo_verts = -1;
    int vbo_tris = -1;
    unsigned vbo_generation = 0;

    TSurface();
    // True when the buffers must be (re)made before drawing from them: asked for, never made, sized for
    // other counts, or made in a GL context that has since been closed.
    bool VBOStale() const;
    ~TSurface();
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    int Compare(const TSurface& other) const;
    std::shared_ptr<TSurface> Copy() const;
    int PaintSurface(const TBrush& brush);
    int ClearSurface(int clear_verts = 1, int clear_tris = 1);
    int AddVertex(float x, float y, float z, float u = 0.0f, float v = 0.0f, float w = 0.0f);
    int AddTriangle(int v0, int v1, int v2);
    int CountVertices() const { return no_verts; }
    int CountTriangles() const { return no_tris; }
    int VertexCoords(int vid, float x, float y, float z);
    int VertexColor(int vid, float r, float g, float b, float a = 1.0f);
    int VertexNormal(int vid, float nx, float ny, float nz);
    int VertexTexCoords(int vid, float u, float v, float w = 0.0f, int coord_set = 0);
    float VertexX(int vid) const;
    float VertexY(int vid) const;
    float VertexZ(int vid) const;
    float VertexRed(int vid) const;
    float VertexGreen(int vid) const;
    float VertexBlue(int vid) const;
    float VertexAlpha(int vid) const;
    float VertexNX(int vid) const;
    float VertexNY(int vid) const;
    float VertexNZ(int vid) const;
    float VertexU(int vid, int coord_set = 0) const;
    float VertexV(int vid, int coord_set = 0) const;
    float VertexW(int, int = 0) const { return 0.0f; }
    int TriangleVertex(int tri, int corner) const;
    int UpdateNormals() { return 0; }

    // GPU buffers, triangle normals and topology edits.
    float TriangleNX(int tri) const;
    float TriangleNY(int tri) const;
    float TriangleNZ(int tri) const;
    int UpdateVBO();
    int FreeVBO();
    static int RemoveTri(TSurface& surf, int tri);
    static int RemoveVerts(TSurface& surf);

    bool ValidVertex(int vid) const { return vid >= 0 && vid < no_verts; }
    bool ValidTriangle(int tri) const { return tri >= 0 && tri < no_tris; }

private:
    void GrowVertices();
};

