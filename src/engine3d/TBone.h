#pragma once
// A skeleton joint: rest pose, current pose, matrices and per-frame keys.
#include "engine3d/TEntity.h"

#include <memory>
#include <vector>


struct TAnimationKeys {
    int frames = 0;
    std::vector<int> flags;
    std::vector<float> px, py, pz, sx, sy, sz, qw, qx, qy, qz;

    explicit TAnimationKeys(int frame_count = 0) { Resize(frame_count); }
    void Resize(int frame_count);
    std::shared_ptr<TAnimationKeys> Copy() const { return std::make_shared<TAnimationKeys>(*this); }
};

class TBone : public TEntity {
public:
    // Rest pose as read from the model (local), and the current pose written by the animation.
    float n_px = 0.0f, n_py = 0.0f, n_pz = 0.0f;
    float n_sx = 1.0f, n_sy = 1.0f, n_sz = 1.0f;
    float n_rx = 0.0f, n_ry = 0.0f, n_rz = 0.0f;
    float n_qw = 1.0f, n_qx = 0.0f, n_qy = 0.0f, n_qz = 0.0f;
    std::shared_ptr<TAnimationKeys> keys = std::make_shared<TAnimationKeys>();
    TMatrix mat2;        // pose relative to the mesh root
    TMatrix inv_mat;     // inverse of the bind pose relative to the mesh root
    TMatrix tform_mat;   // mat2 x inv_mat: what skinning applies
    // Pose the last AnimateMesh left, the start of a transition.
    float kx = 0.0f, ky = 0.0f, kz = 0.0f;
    float kqw = 1.0f, kqx = 0.0f, kqy = 0.0f, kqz = 0.0f;
    float ksx = 1.0f, ksy = 1.0f, ksz = 1.0f;
    bool posed = false;

    TBone();
    static std::shared_ptr<TBone> CreateBone(const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent) override;
    void Update() override {}
    // Frees the subtree and drops the keys; the matrices stay, and the mesh keeps the bone in `bones`
    // (the animation skips it) until the mesh itself is freed.
    void FreeEntity() override;
    // A hook kept for callers that walk a skeleton's children; it has nothing to do.
    static int UpdateBoneChildren(const EntityPtr& ent);
};

