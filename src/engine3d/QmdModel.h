#pragma once
// What the model reader makes of one model file, before any entity or GL object exists: the texture and
// brush tables, and the node tree in creation order (meshes and bones), with positions, rotations and keys
// already converted into the engine's internal frame and every surface trimmed. ModelLoader turns it into
// entities.
#include <cstdint>
#include <string>
#include <vector>

namespace e3d {

struct QmdTexture {
    std::string file;        // as named in the file
    std::string path;        // what the resolver made of it; empty when refused or not found
    int flags = 0;           // without the second-set bit
    int blend = 0;
    int coords = 0;          // texture coordinate set, 0 or 1
    float u_pos = 0, v_pos = 0, u_scale = 1, v_scale = 1, angle = 0;   // angle in degrees
};

struct QmdBrush {
    std::string name;
    float red = 1, green = 1, blue = 1, alpha = 1, shine = 0;
    int blend = 0, fx = 0;
    int no_texs = 0;
    int tex[8] = {-1, -1, -1, -1, -1, -1, -1, -1};   // texture table index per layer, -1 empty
};

struct QmdSurface {
    int no_verts = 0;
    std::vector<float> coords;   // x, y, z per vertex, as the file gives them (the command frame)
    std::vector<float> col;      // r, g, b 0..255, alpha 0..1
    std::vector<float> norm;
    std::vector<float> tex0, tex1;
    std::vector<uint16_t> tris;  // corners as the file lists them, renumbered from vmin
    int vmin = 1000000, vmax = 0;
    int brush = -1;              // brush table index of the TRIS chunk, -1 none
    bool needs_normals = false;  // a run of its mesh over a list without normals ended after it: compute them
    int no_tris() const { return int(tris.size() / 3); }
};

// Per animated surface: the bind-pose positions and up to four (bone, weight) pairs per vertex, heaviest
// first. Bone numbers count from 1 across the file.
struct QmdAnimSurface {
    int no_verts = 0;
    std::vector<float> coords;
    int vmin = 0, vmax = 0;
    std::vector<int> bone[4];
    std::vector<float> weight[4];
};

struct QmdKeys {
    int frames = 0;
    std::vector<int> flags;      // per frame: 1 position, 2 scale, 4 rotation (OR-ed)
    std::vector<float> px, py, pz, sx, sy, sz, qw, qx, qy, qz;   // engine frame
    void Resize(int frameCount);
};

struct QmdNode {
    enum Kind { MESH, BONE } kind = MESH;
    std::string name;
    int parent = -1;             // index into nodes, -1 none (the root takes the loader's parent)
    float px = 0, py = 0, pz = 0, sx = 1, sy = 1, sz = 1;   // engine frame (z negated)
    float qw = 1, qx = 0, qy = 0, qz = 0;                   // as read (the loader converts)
    int level = 0;               // nesting depth of its NODE chunk
    // Meshes.
    int mesh_brush = -1;
    std::vector<QmdSurface> surfaces;
    int anim_frames = -1;        // sequence 0's last frame when the mesh is animated, else -1
    std::vector<QmdAnimSurface> anim_surfaces;
    std::vector<int> bones;      // node index per bone number - 1; -1 for an empty entry
    // Bones.
    int bone_number = 0;
    QmdKeys keys;
};

struct QmdModel {
    std::vector<QmdTexture> textures;
    std::vector<QmdBrush> brushes;
    std::vector<QmdNode> nodes;  // creation order; bones in the order they were completed
    int problems = 0;            // items dropped for being out of bounds (each logged)
    // The root entity when it is a mesh, else -1 (a file whose first entity is a bone yields nothing).
    int Root() const { return !nodes.empty() && nodes[0].kind == QmdNode::MESH ? 0 : -1; }
};

}  // namespace e3d
