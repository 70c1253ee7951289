// Keyframe posing of a skeleton, transitions between sequences, and vertex skinning.
#include "engine3d/TAnimation.h"

#include "engine3d/TBone.h"
#include "engine3d/TMesh.h"
#include "engine3d/TQuaternion.h"
#include "engine3d/TSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// A bone's local translation and rotation quaternion; scale is not part of a pose.
struct Pose {
    float x, y, z;
    float qw, qx, qy, qz;
};

// Frames outside a bone's key arrays count as frames without a key.
bool HasKey(const TAnimationKeys& k, int frame, int bit) {
    return frame >= 0 && size_t(frame) < k.flags.size() && (k.flags[size_t(frame)] & bit);
}

// Previous and next key of one channel around `frame` within first..last; false when the range has none.
bool FindKeys(const TAnimationKeys& k, int bit, float frame, int first, int last, int& p, int& q) {
    const int i = int(frame);
    p = -1;
    for (int f = i; f >= first; --f)
        if (HasKey(k, f, bit)) { p = f; break; }
    if (p < 0)
        for (int f = last; f >= first; --f)
            if (HasKey(k, f, bit)) { p = f; break; }
    if (p < 0) return false;
    q = -1;
    for (int f = i + 1; f <= last; ++f)
        if (HasKey(k, f, bit)) { q = f; break; }
    if (q < 0)
        for (int f = first; f <= last; ++f)
            if (HasKey(k, f, bit)) { q = f; break; }
    // Once p exists, the second search over first..last finds at least p, so this is true whenever
    // the range holds a key. With a single key, p equals q.
    return q >= 0;
}

int LowestKey(const TAnimationKeys& k, int bit, int first, int last) {
    for (int f = first; f <= last; ++f)
        if (HasKey(k, f, bit)) return f;
    return -1;
}

// The bone's rest quaternion with w and z negated, the same sign pattern Keys applies to rotation
// keys.
void RestRotation(const TBone& b, Pose& pose) {
    pose.qw = -b.n_qw;
    pose.qx = b.n_qx;
    pose.qy = b.n_qy;
    pose.qz = -b.n_qz;
}

// A bone freed on its own, or without keys, takes no part.
bool Usable(const std::shared_ptr<TBone>& b) {
    return b && !b->freed && b->keys;
}

// mat chains through every parent, so it ends in world terms. mat2 chains only through bone
// parents, and tform_mat = mat2 * inv_mat is what VertexDeform applies. A parent posed later in
// the loop leaves its child built on the parent's previous matrix.
void ApplyPose(TBone& b, const Pose& pose) {
    TQuaternion::QuatToMat(pose.qw, pose.qx, pose.qy, pose.qz, b.mat);
    b.mat.grid[3][0] = pose.x;
    b.mat.grid[3][1] = pose.y;
    b.mat.grid[3][2] = pose.z;
    float pitch, yaw, roll;
    TQuaternion::QuatToEuler(pose.qw, pose.qx, pose.qy, pose.qz, pitch, yaw, roll);
    b.rx = -pitch;
    b.ry = yaw;
    b.rz = roll;
    b.px = pose.x;
    b.py = pose.y;
    b.pz = pose.z;
    b.mat2 = b.mat;
    if (b.parent) {
        TMatrix world = b.parent->mat;
        world.Multiply(b.mat);
        b.mat = world;
        if (auto* pb = dynamic_cast<TBone*>(b.parent)) {
            TMatrix m2 = pb->mat2;
            m2.Multiply(b.mat2);
            b.mat2 = m2;
        }
    }
    b.tform_mat = b.mat2;
    b.tform_mat.Multiply(b.inv_mat);
    if (!b.child_list.empty()) TEntity::UpdateChildren(b);
}

TMesh* AnimatedMesh(TEntity& ent) {
    auto* mesh = dynamic_cast<TMesh*>(&ent);
    return (mesh && ent.anim != 0) ? mesh : nullptr;
}

}  // namespace

void TAnimation::AnimateMesh(TEntity& ent, float frame, int first, int last) {
    TMesh* mesh = AnimatedMesh(ent);
    if (!mesh) return;
    mesh->anim_render = 1;
    if (frame > float(last)) frame = float(last);
    // The negated test also sends a NaN frame to first.
    if (!(frame >= float(first))) frame = float(first);
    for (const auto& bone : mesh->bones) {
        if (!Usable(bone)) continue;
        TBone& b = *bone;
        const TAnimationKeys& k = *b.keys;
        // The position defaults to rest. The rotation is filled either from keys or from the rest
        // pose below.
        Pose pose{b.n_px, b.n_py, b.n_pz, 0, 0, 0, 0};
        int p, q;
        if (FindKeys(k, 1, frame, first, last, p, q)) {
            const float a = frame - float(p), bdist = float(q) - frame, span = a + bdist;
            const size_t ip = size_t(p), iq = size_t(q);
            // span reduces to q - p, so it is 0 only when one key serves as both. With keys at 0
            // and 10 and frame 2.5, x = px[0] + (px[10] - px[0]) * 0.25.
            if (span == 0.0f || std::isnan(span)) {
                pose.x = k.px[ip]; pose.y = k.py[ip]; pose.z = k.pz[ip];
            } else {
                pose.x = k.px[ip] + ((k.px[iq] - k.px[ip]) / span) * a;
                pose.y = k.py[ip] + ((k.py[iq] - k.py[ip]) / span) * a;
                pose.z = k.pz[ip] + ((k.pz[iq] - k.pz[ip]) / span) * a;
            }
        }
        if (FindKeys(k, 4, frame, first, last, p, q)) {
            const float a = frame - float(p), bdist = float(q) - frame, span = a + bdist;
            const size_t ip = size_t(p), iq = size_t(q);
            if (span == 0.0f) {
                pose.qw = k.qw[ip]; pose.qx = k.qx[ip]; pose.qy = k.qy[ip]; pose.qz = k.qz[ip];
            } else {
                // Slerp takes x, y, z, w order, with weight a / span.
                TQuaternion::Slerp(k.qx[ip], k.qy[ip], k.qz[ip], k.qw[ip], k.qx[iq], k.qy[iq], k.qz[iq], k.qw[iq],
                                   pose.qx, pose.qy, pose.qz, pose.qw, a * (1.0f / span));
            }
        } else {
            RestRotation(b, pose);
        }
        // The keyed pose is saved and posed is set so AnimateMesh2 can blend from it.
        b.kx = pose.x; b.ky = pose.y; b.kz = pose.z;
        b.kqw = pose.qw; b.kqx = pose.qx; b.kqy = pose.qy; b.kqz = pose.qz;
        b.posed = true;
        ApplyPose(b, pose);
    }
    // Deformation runs only after every bone has its new tform_mat.
    VertexDeform(*mesh);
}

void TAnimation::AnimateMesh2(TEntity& ent, float s, int first, int last) {
    TMesh* mesh = AnimatedMesh(ent);
    if (!mesh) return;
    mesh->anim_render = 1;
    for (const auto& bone : mesh->bones) {
        if (!Usable(bone)) continue;
        TBone& b = *bone;
        const TAnimationKeys& k = *b.keys;
        Pose start{b.kx, b.ky, b.kz, b.kqw, b.kqx, b.kqy, b.kqz};
        if (!b.posed) {
            // Never posed: blend from the rest pose, not from an all-zero quaternion.
            start.x = b.n_px; start.y = b.n_py; start.z = b.n_pz;
            RestRotation(b, start);
        }
        // d is s + (1 - s), which is 1 up to rounding, so the blend weight is s. At s = 0.25 the
        // position moves a quarter of the way to the key.
        const float u = 1.0f - s, d = s + u;
        Pose pose = start;
        // The target is the lowest keyed frame in first..last, not first itself: with keys at 3
        // and 9 and first = 0, it is frame 3.
        const int pk = LowestKey(k, 1, first, last);
        if (pk < 0) {
            pose.x = b.n_px; pose.y = b.n_py; pose.z = b.n_pz;
        } else if (d != 0.0f) {
            pose.x = start.x + ((k.px[size_t(pk)] - start.x) / d) * s;
            pose.y = start.y + ((k.py[size_t(pk)] - start.y) / d) * s;
            pose.z = start.z + ((k.pz[size_t(pk)] - start.z) / d) * s;
        }
        const int rk = LowestKey(k, 4, first, last);
        if (rk < 0) {
            RestRotation(b, pose);
        } else if (d != 0.0f) {
            const size_t r = size_t(rk);
            TQuaternion::Slerp(start.qx, start.qy, start.qz, start.qw, k.qx[r], k.qy[r], k.qz[r], k.qw[r], pose.qx,
                               pose.qy, pose.qz, pose.qw, (1.0f / d) * s);
        }
        // kx..kqz and posed are not updated here, so successive calls with rising s all blend from
        // the same start.
        ApplyPose(b, pose);
    }
    VertexDeform(*mesh);
}

void TAnimation::VertexDeform(TMesh& mesh) {
    const size_t n = std::min(mesh.anim_surf_list.size(), mesh.surf_list->size());
    const size_t nb = mesh.bones.size();
    for (size_t si = 0; si < n; ++si) {
        TSurface& anim = *mesh.anim_surf_list[si];
        const TSurface& base = *(*mesh.surf_list)[si];
        anim.reset_vbo |= TSurface::kPositions;
        // Only vertices present in both surfaces and in slot 0's arrays are skinned.
        const size_t count = size_t(std::max(0, std::min(anim.no_verts, base.no_verts)));
        // Per slot, how many vertices it covers; a vertex past a slot's arrays has no bone from that slot on.
        const int* bone_no[4];
        const float* weight[4];
        size_t slot_len[4], weight_len[4];
        for (size_t k = 0; k < 4; ++k) {
            bone_no[k] = anim.vert_bone_no[k].data();
            slot_len[k] = anim.vert_bone_no[k].size();
            weight[k] = anim.vert_weight[k].data();
            weight_len[k] = anim.vert_weight[k].size();
        }
        const float* coords = base.vert_coords.data();
        float* out_coords = anim.vert_coords.data();
        for (size_t v = 0; v < count && v < slot_len[0]; ++v) {
            float sx = 0, sy = 0, sz = 0;
            bool moved = false;
            const float x = coords[v * 3], y = coords[v * 3 + 1], z = coords[v * 3 + 2];
            for (size_t slot = 0; slot < 4; ++slot) {
                if (v >= slot_len[slot]) break;
                const int no = bone_no[slot][v];
                // Slots fill heaviest first, so a 0 bone number ends the vertex's list.
                if (no == 0) break;
                // A bone number naming no live bone contributes nothing.
                if (no < 1 || size_t(no) > nb) continue;
                const TBone* bone = mesh.bones[size_t(no - 1)].get();
                if (!bone) continue;
                const float w = v < weight_len[slot] ? weight[slot][v] : 0.0f;
                const auto& g = bone->tform_mat.grid;
                // Row-vector convention: the point is multiplied by the upper 3x3, and row 3 adds
                // the translation.
                sx += (x * g[0][0] + y * g[1][0] + z * g[2][0] + g[3][0]) * w;
                sy += (x * g[0][1] + y * g[1][1] + z * g[2][1] + g[3][1]) * w;
                sz += (x * g[0][2] + y * g[1][2] + z * g[2][2] + g[3][2]) * w;
                moved = true;
            }
            // A vertex with no contributing bone keeps its previous animated position. Weights are
            // used as stored here; rescaling is left to NormaliseWeights.
            if (!moved) continue;
            out_coords[v * 3] = sx;
            out_coords[v * 3 + 1] = sy;
            out_coords[v * 3 + 2] = sz;
        }
    }
}

void TAnimation::NormaliseWeights(TMesh& mesh) {
    for (const auto& s : mesh.anim_surf_list) {
        for (int v = 0; v < s->no_verts; ++v) {
            // Only slot 3's length is checked, and the loop stops at the first vertex past it.
            if (size_t(v) >= s->vert_weight[3].size()) break;
            float* w[4];
            for (int k = 0; k < 4; ++k) w[k] = &s->vert_weight[size_t(k)][size_t(v)];
            const float sum = ((*w[0] + *w[1]) + *w[2]) + *w[3];
            if (sum < 0.99f || sum > 1.01f || std::isnan(sum)) {
                // A zero or NaN sum is left unchanged (factor 1). Weights 0.6 and 0.2 sum to 0.8
                // and scale by 1.25 to 0.75 and 0.25.
                const float f = (sum == 0.0f || std::isnan(sum)) ? 1.0f : 1.0f / sum;
                for (float* x : w) *x *= f;
            }
        }
    }
}
