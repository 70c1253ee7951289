/*
 * Builds, copies and frees skeleton bones, and sizes the per-frame key tracks they own. A new bone
 * starts with identity matrices. CopyEntity fills the copy's matrices first, then the base entity
 * and its children, then the rest pose, a private copy of the keys and the last pose. Freeing runs
 * the base teardown once and drops the keys but keeps the matrices.
 */
#include "engine3d/TBone.h"


void TAnimationKeys::Resize(int frame_count) {
    frames = frame_count;
    // A negative count is treated as zero, so every track holds at least one slot. Frame indices
    // 0..frames are all valid: Resize(10) gives 11 entries, and Resize(-3) gives 1 while frames
    // stays -3.
    const size_t n = size_t(frame_count < 0 ? 0 : frame_count) + 1;
    flags.resize(n, 0);
    // resize keeps existing entries and zero-fills only new slots, so growing a timeline leaves
    // earlier keys in place.
    for (auto* a : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) a->resize(n, 0.0f);
}

TBone::TBone() {
    class_name = "Bone";
    // With all three matrices at identity, tform_mat is identity until the bone is posed.
    mat2.LoadIdentity();
    inv_mat.LoadIdentity();
    tform_mat.LoadIdentity();
}

std::shared_ptr<TBone> TBone::CreateBone(const EntityPtr& parent) {
    auto bone = std::make_shared<TBone>();
    bone->FinishCreation(parent);
    return bone;
}

TEntity::EntityPtr TBone::CopyEntity(const EntityPtr& parent) {
    auto copy = std::make_shared<TBone>();
    // The copy's own matrices exist before its children are copied beneath it.
    copy->mat2 = mat2;
    copy->inv_mat = inv_mat;
    copy->tform_mat = tform_mat;
    CopyBaseInto(*copy, parent);
    copy->n_px = n_px; copy->n_py = n_py; copy->n_pz = n_pz;
    copy->n_sx = n_sx; copy->n_sy = n_sy; copy->n_sz = n_sz;
    copy->n_rx = n_rx; copy->n_ry = n_ry; copy->n_rz = n_rz;
    copy->n_qw = n_qw; copy->n_qx = n_qx; copy->n_qy = n_qy; copy->n_qz = n_qz;
    // Each bone owns its keys: appending a sequence to a copy must leave the source's timeline alone.
    copy->keys = keys ? keys->Copy() : nullptr;
    copy->kx = kx; copy->ky = ky; copy->kz = kz;
    copy->kqw = kqw; copy->kqx = kqx; copy->kqy = kqy; copy->kqz = kqz;
    copy->ksx = ksx; copy->ksy = ksy; copy->ksz = ksz;
    copy->posed = posed;
    return copy;
}


void TBone::FreeEntity() {
    // The freed guard makes a repeated call a no-op, so the base teardown and the key release run
    // once.
    if (freed) return;
    TEntity::FreeEntity();
    keys.reset();
}

int TBone::UpdateBoneChildren(const EntityPtr&) { return 0; }
