// VRTS and TRIS: a mesh's vertices and its surfaces, each trimmed to the vertices its triangles use.
#include <algorithm>
#include <cstddef>

#include "engine3d/ModelReader_State.h"

namespace e3d {

void ModelReaderState::Vertices() {
    scratch = QmdSurface();
    vertFlags = ReadInt();
    // No count (0 or less) means none; values past the third of a set are not read.
    const int32_t sets = std::max(ReadInt(), 0), setSizeRead = ReadInt();
    const int32_t setSize = std::clamp(setSizeRead, 0, ModelReader::MAX_SET_SIZE);
    if (setSizeRead > setSize) Problem(pos - 4, "texture sets of " + std::to_string(setSizeRead) + " values read as 3");
    const int64_t droppedBytes = setSize > 0 && sets > 2 ? int64_t(sets - 2) * setSize * 4 : 0;
    int64_t dropped = 0;
    size_t firstDropped = 0;
    while (RecordsFollow()) {
        const size_t at = pos;
        float xyz[3];
        for (float& c : xyz) c = ReadFloat();
        if (vertFlags & 1)
            for (float& n : lastNormal) n = ReadFloat();
        if (vertFlags & 2) {
            for (int i = 0; i < 3; ++i) lastColour[i] = ReadFloat() * 255;
            lastColour[3] = ReadFloat();
        }
        // One carried u, v, w for every set: a set shorter than three keeps the rest from the set before.
        float uv[2][2] = {{0, 0}, {0, 0}};
        for (int s = 0; s < std::min(sets, 2); ++s) {
            for (int k = 0; k < setSize; ++k) lastTex[k] = ReadFloat();
            uv[s][0] = lastTex[0], uv[s][1] = lastTex[1];
        }
        if (droppedBytes > 0) {
            // Sets past the second are read and passed to nobody: only their last values carry on.
            const int64_t lastSet = int64_t(pos) + droppedBytes - int64_t(setSize) * 4;
            pos = size_t(std::min(lastSet, int64_t(bytes.size())));
            for (int k = 0; k < setSize; ++k) lastTex[k] = ReadFloat();
        }
        // A list longer than all the surfaces of a model may hold keeps its head; the carried values above
        // still follow every record.
        if (scratch.no_verts >= budgets.vertices) {
            if (dropped++ == 0) firstDropped = at;
            continue;
        }
        scratch.coords.insert(scratch.coords.end(), xyz, xyz + 3);
        scratch.norm.insert(scratch.norm.end(), lastNormal, lastNormal + 3);
        scratch.col.insert(scratch.col.end(), lastColour, lastColour + 4);
        scratch.tex0.insert(scratch.tex0.end(), uv[0], uv[0] + 2);
        scratch.tex1.insert(scratch.tex1.end(), uv[1], uv[1] + 2);
        ++scratch.no_verts;
    }
    if (dropped > 0)
        Problem(firstDropped, std::to_string(dropped) + " vertices beyond the " + std::to_string(budgets.vertices) +
                                  " a model may hold dropped");
}

void ModelReaderState::Triangles() {
    const size_t at = pos;
    int32_t brush = ReadInt();
    if (curMesh < 0) {
        Problem(at, "triangles without a mesh skipped");
        SkipRecords();
        return;
    }
    if (brush != -1 && (brush < 0 || brush >= int32_t(model.brushes.size()))) {
        Problem(at, "triangle brush " + std::to_string(brush) + " does not exist");
        brush = -1;
    }
    QmdNode& mesh = model.nodes[size_t(curMesh)];
    if (!(prevTag == "TRIS" && brush == triBrush && !mesh.surfaces.empty())) {
        if (prevTag == "TRIS" && !mesh.surfaces.empty()) TrimSurface();
        mesh.surfaces.emplace_back();
        mesh.surfaces.back().brush = brush;
        fileTris.clear();
    }
    triBrush = brush;
    QmdSurface& surf = mesh.surfaces.back();
    while (RecordsFollow()) {
        const size_t triAt = pos;
        const int32_t c[3] = {ReadInt(), ReadInt(), ReadInt()};
        bool inside = true;
        for (int32_t v : c) inside = inside && v >= 0 && v < scratch.no_verts;
        if (!inside) {
            Problem(triAt, "triangle names a vertex outside its vertex list");
            continue;
        }
        const int lo = std::min({surf.vmin, c[0], c[1], c[2]}), hi = std::max({surf.vmax, c[0], c[1], c[2]});
        if (hi - lo >= ModelReader::VERTEX_RANGE) {
            Problem(triAt, "triangle widens its surface past 65,536 vertices");
            continue;
        }
        surf.vmin = lo, surf.vmax = hi;
        fileTris.insert(fileTris.end(), c, c + 3);
    }
    // The end of a run over a vertex list without normals computes them for every surface of the mesh so
    // far, earlier runs' read normals included; later runs keep what they read.
    if (PeekTag() != "TRIS") {
        if (!(vertFlags & 1))
            for (QmdSurface& s : mesh.surfaces) s.needs_normals = true;
        TrimSurface();
    }
}

// Keeps vertices vmin..vmax of the vertex list and renumbers the corners from vmin. A surface without
// triangles keeps no vertices: they could draw nothing, and copying the whole list for every empty run
// would let a small file claim memory far beyond its size.
void ModelReaderState::TrimSurface() {
    if (curMesh < 0 || model.nodes[size_t(curMesh)].surfaces.empty()) return;
    QmdSurface& s = model.nodes[size_t(curMesh)].surfaces.back();
    if (!s.tris.empty() || s.no_verts > 0) return;   // already trimmed
    if (fileTris.empty()) return;
    const int m = s.vmin, count = s.vmax - s.vmin + 1;
    if (count > vertexBudget) {
        Problem(pos, "surface of " + std::to_string(count) + " vertices beyond what the file may hold dropped");
        fileTris.clear();
        // Its range goes with its vertices: weights address a surface's vertices through it.
        const QmdSurface empty;
        s.vmin = empty.vmin, s.vmax = empty.vmax;
        return;
    }
    vertexBudget -= count;
    auto cut = [&](const std::vector<float>& from, int per, std::vector<float>& to) {
        to.assign(from.begin() + std::ptrdiff_t(m) * per, from.begin() + std::ptrdiff_t(m + count) * per);
    };
    cut(scratch.coords, 3, s.coords);
    cut(scratch.col, 4, s.col);
    cut(scratch.norm, 3, s.norm);
    cut(scratch.tex0, 2, s.tex0);
    cut(scratch.tex1, 2, s.tex1);
    s.no_verts = count;
    s.tris.reserve(fileTris.size());
    for (int32_t v : fileTris) s.tris.push_back(uint16_t(v - m));
    fileTris.clear();
}

}  // namespace e3d
