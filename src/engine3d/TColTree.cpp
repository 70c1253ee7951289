#include "engine3d/TColTree.h"

#include <vector>

#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"
#include "engine3d/collision/CollisionKernel.h"

TColTree::~TColTree() { C_DeleteColTree(c_col_tree); }

// The kernel gets the command frame (z negated back) and each triangle's corners in the order AddTriangle
// received them (surfaces store them reversed). Indices are 32-bit, so no offset wraps however many
// vertices the surfaces hold together.
int TColTree::TreeCheck(const TMesh& mesh) {
    if (reset_col_tree == 1) {
        C_DeleteColTree(c_col_tree);
        c_col_tree = nullptr;
        reset_col_tree = 0;
    }
    if (c_col_tree) return 0;
    collision::MeshInfo* info = C_NewMeshInfo();
    int32_t offset = 0;
    std::vector<int32_t> tris;
    std::vector<float> coords;
    for (int i = 1; i <= mesh.CountSurfaces(); ++i) {
        const auto s = mesh.GetSurface(i);
        if (!s || s->no_tris <= 0 || s->no_verts <= 0) continue;
        tris.resize(size_t(s->no_tris) * 3);
        for (size_t t = 0; t < size_t(s->no_tris); ++t) {
            tris[t * 3] = int32_t(s->tris[t * 3 + 2]) + offset;
            tris[t * 3 + 1] = int32_t(s->tris[t * 3 + 1]) + offset;
            tris[t * 3 + 2] = int32_t(s->tris[t * 3]) + offset;
        }
        coords.assign(s->vert_coords.begin(), s->vert_coords.begin() + std::ptrdiff_t(s->no_verts) * 3);
        for (size_t v = 0; v < size_t(s->no_verts); ++v) coords[v * 3 + 2] = -coords[v * 3 + 2];
        C_AddSurface(info, s->no_tris, s->no_verts, tris.data(), coords.data(), i);
        offset += s->no_verts;
    }
    c_col_tree = C_CreateColTree(info);
    C_DeleteMeshInfo(info);
    return 0;
}
