#pragma once
// A jointed test figure made with the engine's own types: 24 bones, a tube of skin around each bone with up
// to three weights per vertex, and keyed sequences on one 60-frame timeline (1 walk 0..30, 2 wave 30..60).
// A fixture for tests and benchmarks, not the game's model.
#include "engine3d/EngineHandles.h"
#include "engine3d/TBone.h"
#include "engine3d/TMesh.h"
#include "engine3d/TQuaternion.h"
#include "engine3d/TSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace testfigure {

struct BoneSpec {
    const char* name;
    int parent;          // index into the table, -1 for the mesh
    float x, y, z;       // rest offset from the parent, command frame
};

// Pelvis at hip height; limbs hang down, arms out sideways.
inline const std::vector<BoneSpec>& Skeleton() {
    static const std::vector<BoneSpec> bones = {
        {"pelvis", -1, 0, 1.0f, 0},        {"spine1", 0, 0, 0.15f, 0},      {"spine2", 1, 0, 0.15f, 0},
        {"chest", 2, 0, 0.15f, 0},         {"neck", 3, 0, 0.15f, 0},        {"head", 4, 0, 0.1f, 0},
        {"l_clavicle", 3, 0.08f, 0.1f, 0}, {"l_upperarm", 6, 0.12f, 0, 0},  {"l_forearm", 7, 0.28f, 0, 0},
        {"l_hand", 8, 0.25f, 0, 0},        {"l_finger", 9, 0.08f, 0, 0},    {"r_clavicle", 3, -0.08f, 0.1f, 0},
        {"r_upperarm", 11, -0.12f, 0, 0},  {"r_forearm", 12, -0.28f, 0, 0}, {"r_hand", 13, -0.25f, 0, 0},
        {"r_finger", 14, -0.08f, 0, 0},    {"l_thigh", 0, 0.1f, -0.05f, 0}, {"l_shin", 16, 0, -0.45f, 0},
        {"l_foot", 17, 0, -0.45f, 0},      {"l_toe", 18, 0, -0.05f, 0.12f}, {"r_thigh", 0, -0.1f, -0.05f, 0},
        {"r_shin", 20, 0, -0.45f, 0},      {"r_foot", 21, 0, -0.45f, 0},    {"r_toe", 22, 0, -0.05f, 0.12f},
    };
    return bones;
}

struct Vec {
    float x, y, z;
};

inline Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec Add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec Mul(Vec a, float f) { return {a.x * f, a.y * f, a.z * f}; }
inline float Len(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec Unit(Vec a) { const float l = Len(a); return l > 0 ? Mul(a, 1.0f / l) : Vec{0, 1, 0}; }

// A rotation key about one axis (command-frame degrees), stored in the engine's frame as the keys are.
inline void KeyRotation(TAnimationKeys& k, int frame, float pitch, float yaw, float roll) {
    TMatrix m;
    m.LoadIdentity();
    m.Rotate(-pitch, yaw, roll);
    const auto& R = m.grid;
    const float w = std::sqrt(std::max(0.0f, 1.0f + R[0][0] + R[1][1] + R[2][2])) / 2.0f;
    k.flags[size_t(frame)] |= 4;
    k.qw[size_t(frame)] = w;
    k.qx[size_t(frame)] = (R[2][1] - R[1][2]) / (4 * w);
    k.qy[size_t(frame)] = (R[0][2] - R[2][0]) / (4 * w);
    k.qz[size_t(frame)] = (R[1][0] - R[0][1]) / (4 * w);
}

inline void KeyPosition(TAnimationKeys& k, int frame, float x, float y, float z) {
    k.flags[size_t(frame)] |= 1;
    k.px[size_t(frame)] = x;
    k.py[size_t(frame)] = y;
    k.pz[size_t(frame)] = -z;
}

struct Figure {
    std::shared_ptr<TMesh> mesh;
    std::vector<std::shared_ptr<TBone>> bones;
    std::vector<Vec> joint;   // bind-pose joint positions, command frame, mesh space
};

constexpr int kFrames = 60;

// `rings` x `sides` vertices per bone: 24 x 7 x 12 = 2016 with the defaults.
inline Figure Build(const TEntityPtr& parent = nullptr, int rings = 7, int sides = 12) {
    Figure fig;
    fig.mesh = TMesh::CreateMesh(parent);
    TMesh& mesh = *fig.mesh;
    const auto& spec = Skeleton();
    // Bones, each after its parent, at their rest poses.
    for (const auto& s : spec) {
        TEntityPtr up = s.parent < 0 ? TEntityPtr(fig.mesh) : TEntityPtr(fig.bones[size_t(s.parent)]);
        auto bone = TBone::CreateBone(up);
        bone->NameEntity(s.name);
        bone->n_px = s.x;
        bone->n_py = s.y;
        bone->n_pz = -s.z;
        bone->n_sx = bone->n_sy = bone->n_sz = 1;
        bone->n_qw = -1;   // identity in the engine's frame, as the file stores it
        bone->keys = std::make_shared<TAnimationKeys>(kFrames);
        // Bind pose in skeleton space: own rest transform, then the parent bone's.
        TMatrix local;
        local.LoadIdentity();
        local.grid[3][0] = bone->n_px;
        local.grid[3][1] = bone->n_py;
        local.grid[3][2] = bone->n_pz;
        if (s.parent >= 0) {
            TMatrix m = fig.bones[size_t(s.parent)]->mat2;
            m.Multiply(local);
            local = m;
        }
        bone->mat2 = local;
        bone->inv_mat = local.Inverse();
        bone->tform_mat.LoadIdentity();
        bone->px = bone->n_px;
        bone->py = bone->n_py;
        bone->pz = bone->n_pz;
        bone->RefreshMatrices();
        fig.joint.push_back({local.grid[3][0], local.grid[3][1], -local.grid[3][2]});
        fig.bones.push_back(bone);
        mesh.bones.push_back(bone);
    }
    // Skin: a tube along each bone toward its first child (or on along its own offset for a leaf).
    auto surf = mesh.CreateSurface();
    auto anim = std::make_shared<TSurface>();
    anim->positions_only = true;
    auto weigh = [&](int v, int slot, int bone_index, float w) {
        anim->vert_bone_no[size_t(slot)][size_t(v)] = bone_index + 1;
        anim->vert_weight[size_t(slot)][size_t(v)] = w;
    };
    std::vector<std::array<int, 3>> weights_of_vertex;
    for (size_t b = 0; b < spec.size(); ++b) {
        Vec dir{spec[b].x, spec[b].y, spec[b].z};
        for (size_t c = 0; c < spec.size(); ++c)
            if (spec[c].parent == int(b)) {
                dir = {spec[c].x, spec[c].y, spec[c].z};
                break;
            }
        if (Len(dir) < 1e-4f) dir = {0, 0.1f, 0};
        const Vec axis = Unit(dir);
        const Vec side = Unit(std::fabs(axis.y) > 0.9f ? Cross(axis, Vec{1, 0, 0}) : Cross(axis, Vec{0, 1, 0}));
        const Vec up = Cross(axis, side);
        const float radius = b < 6 ? 0.09f : 0.045f;
        const int base = surf->no_verts;
        for (int r = 0; r < rings; ++r) {
            const Vec centre = Add(fig.joint[b], Mul(dir, float(r) / float(rings - 1)));
            for (int k = 0; k < sides; ++k) {
                const float a = 6.2831853f * float(k) / float(sides);
                const Vec n = Add(Mul(side, std::cos(a)), Mul(up, std::sin(a)));
                const Vec p = Add(centre, Mul(n, radius));
                const int v = surf->AddVertex(p.x, p.y, p.z, float(k) / float(sides), float(r) / float(rings - 1));
                surf->VertexNormal(v, n.x, n.y, n.z);
            }
        }
        for (int r = 0; r + 1 < rings; ++r)
            for (int k = 0; k < sides; ++k) {
                const int a = base + r * sides + k, b2 = base + r * sides + (k + 1) % sides;
                const int c = a + sides, d = b2 + sides;
                surf->AddTriangle(a, c, d);
                surf->AddTriangle(a, d, b2);
            }
    }
    // Animation surface: bone slots filled from the first; the first ring blends toward the ancestors.
    anim->no_verts = surf->no_verts;
    anim->vert_coords.assign(surf->vert_coords.begin(), surf->vert_coords.begin() + size_t(surf->no_verts) * 3);
    for (auto& slot : anim->vert_bone_no) slot.assign(size_t(surf->no_verts) + 1, 0);
    for (auto& slot : anim->vert_weight) slot.assign(size_t(surf->no_verts) + 1, 0.0f);
    int v = 0;
    for (size_t b = 0; b < spec.size(); ++b) {
        const int p = spec[b].parent, gp = p >= 0 ? spec[size_t(p)].parent : -1;
        for (int r = 0; r < rings; ++r)
            for (int k = 0; k < sides; ++k, ++v) {
                if (r == 0 && p >= 0 && gp >= 0) {
                    weigh(v, 0, int(b), 0.5f);
                    weigh(v, 1, p, 0.3f);
                    weigh(v, 2, gp, 0.2f);
                } else if (r == 0 && p >= 0) {
                    weigh(v, 0, int(b), 0.6f);
                    weigh(v, 1, p, 0.4f);
                } else {
                    weigh(v, 0, int(b), 1.0f);
                }
            }
    }
    mesh.anim_surf_list.push_back(anim);
    mesh.anim = 1;
    mesh.anim_seqs_first = {0};
    mesh.anim_seqs_last = {kFrames};
    // Walk (0..30): legs and arms swing; the pelvis bobs.
    auto key = [&](const char* name) -> TAnimationKeys& {
        for (auto& b : fig.bones)
            if (b->name == name) return *b->keys;
        return *fig.bones[0]->keys;
    };
    for (int f : {0, 15, 30}) {
        const float swing = (f == 15) ? -30.0f : 30.0f;
        KeyRotation(key("l_thigh"), f, swing, 0, 0);
        KeyRotation(key("r_thigh"), f, -swing, 0, 0);
        KeyRotation(key("l_shin"), f, f == 15 ? 40.0f : 5.0f, 0, 0);
        KeyRotation(key("r_shin"), f, f == 15 ? 5.0f : 40.0f, 0, 0);
        KeyRotation(key("l_upperarm"), f, 0, 0, -70);
        KeyRotation(key("r_upperarm"), f, 0, 0, 70);
        KeyRotation(key("l_forearm"), f, 0, -swing, 0);
        KeyRotation(key("r_forearm"), f, 0, swing, 0);
        KeyPosition(key("pelvis"), f, 0, f == 15 ? 0.95f : 1.0f, 0);
    }
    // Wave (30..60): the right arm goes up and the hand waves.
    KeyRotation(key("r_upperarm"), 40, 0, 0, -20);
    KeyRotation(key("r_upperarm"), 60, 0, 0, -20);
    KeyRotation(key("r_hand"), 40, 0, 0, 30);
    KeyRotation(key("r_hand"), 50, 0, 0, -30);
    KeyRotation(key("r_hand"), 60, 0, 0, 30);
    KeyRotation(key("head"), 45, 0, 25, 0);
    mesh.ExtractAnimSeq(0, 30, 0);
    mesh.ExtractAnimSeq(30, 60, 0);
    return fig;
}

}  // namespace testfigure
