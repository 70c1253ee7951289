#pragma once
// A model as the generator describes it, and its bytes in the chunked model format. Coordinates are in the
// command frame (x right, y up, z forward; the player faces -z at yaw 0). Court units are centimetres.
#include <string>
#include <vector>

namespace modelgen {

struct TexDesc {
    std::string file;
    int flags = 1;
    int blend = 2;
    float u_pos = 0, v_pos = 0, u_scale = 1, v_scale = 1, rotation = 0;   // rotation in radians
};

struct BrushDesc {
    std::string name;
    float red = 1, green = 1, blue = 1, alpha = 1, shine = 0;
    int blend = 1, fx = 0;
    std::vector<int> textures;   // texture numbers per layer, -1 empty; at most 8
};

struct VertexDesc {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 1, nz = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float u = 0, v = 0;
};

struct SurfDesc {
    int brush = -1;
    std::vector<int> tris;   // three vertex numbers per triangle, front side clockwise as seen
};

struct MeshDesc {
    int brush = -1;
    bool colours = false;
    std::vector<VertexDesc> verts;
    std::vector<SurfDesc> surfaces;
    int triangles() const;
};

struct KeyDesc {
    int frame = 0;
    float px = 0, py = 0, pz = 0;
    float sx = 1, sy = 1, sz = 1;
    float qw = 1, qx = 0, qy = 0, qz = 0;
};

struct NodeDesc {
    std::string name;
    float px = 0, py = 0, pz = 0, sx = 1, sy = 1, sz = 1;
    float qw = 1, qx = 0, qy = 0, qz = 0;
    bool hasMesh = false;
    MeshDesc mesh;
    int animFrames = -1;                               // an ANIM chunk after the mesh when >= 0
    bool bone = false;
    std::vector<std::pair<int, float>> weights;        // (vertex of the skinned mesh, weight)
    int keyFlags = 0;                                  // 1 position, 2 scale, 4 rotation
    std::vector<KeyDesc> keys;
    std::vector<NodeDesc> children;
};

struct ModelDesc {
    std::vector<TexDesc> textures;
    std::vector<BrushDesc> brushes;
    NodeDesc root;
};

// The file's bytes: exact chunk sizes, and no record whose first four bytes spell a chunk tag (a float that
// would is nudged by one unit in the last place).
std::string WriteModel(const ModelDesc& model);
// What the writer does to every float.
float SafeFloat(float f);
bool SpellsTag(const char bytes[4]);

}  // namespace modelgen
