// ANIM, BONE and KEYS: animation surfaces, skin weights, bones and their key frames.
#include <cmath>

#include "engine3d/ModelReader_State.h"

namespace e3d {

// Every channel gets frameCount + 1 entries, one per frame 0..frameCount inclusive. Resize(10)
// gives 11 entries each and Resize(0) still gives one. All flags start at 0, so no frame has a key
// until Keys sets its bits.
void QmdKeys::Resize(int frameCount) {
    frames = frameCount;
    const size_t n = size_t(frameCount) + 1;
    flags.assign(n, 0);
    for (auto* a : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) a->assign(n, 0.0f);
}

void ModelReaderState::Anim() {
    ReadInt();   // flags, unused
    const size_t at = pos;
    const int32_t f = ReadInt();
    ReadFloat();   // frames per second, unused
    // A rejected count leaves frames at its earlier value, so later bones size their keys from the
    // previous accepted ANIM chunk, or 0 before any.
    if (f < 0 || f > ModelReader::MAX_FRAMES) {
        Problem(at, "animation of " + std::to_string(f) + " frames ignored");
        return;
    }
    // This is set before the mesh check, so bones read later size their keys by it even when no
    // mesh is open.
    frames = f;
    if (curMesh < 0) return;
    QmdNode& mesh = model.nodes[size_t(curMesh)];
    mesh.anim_frames = f;
    // A second ANIM chunk of one mesh replaces its animation surfaces rather than adding copies.
    mesh.anim_surfaces.clear();
    for (const QmdSurface& s : mesh.surfaces) {
        QmdAnimSurface a;
        a.no_verts = s.no_verts;
        a.coords = s.coords;
        a.vmin = s.vmin, a.vmax = s.vmax;
        // Bone and weight arrays get no_verts + 1 entries. Bone number 0 with weight 0 marks an
        // empty slot, since bone numbers start at 1.
        for (int k = 0; k < 4; ++k) a.bone[k].assign(size_t(s.no_verts) + 1, 0), a.weight[k].assign(size_t(s.no_verts) + 1, 0.0f);
        mesh.anim_surfaces.push_back(std::move(a));
    }
}

void ModelReaderState::Bone() {
    const size_t at = pos;
    if (curMesh < 0) {
        Problem(at, "bone without a mesh skipped");
        SkipRecords();
        return;
    }
    // A previous bone still waiting for KEYS is attached first, while boneCount still holds its
    // number.
    if (!boneCommitted) CommitBone();
    if (!EntityRoom(at)) {
        curBone = -1;
        SkipRecords();
        return;
    }
    // Each frame costs 11 key entries: flags plus ten float channels. For example, 30 frames need
    // 31 * 11 = 341.
    const int64_t need = int64_t(frames) + 1;
    const int number = ++boneCount;
    {
        QmdNode& mesh = model.nodes[size_t(curMesh)];
        while (RecordsFollow()) {
            const size_t recAt = pos;
            const int32_t v = ReadInt();
            const float w = ReadFloat();
            if (!std::isfinite(w)) {
                Problem(recAt, "bone weight is not a number");
                continue;
            }
            for (QmdAnimSurface& a : mesh.anim_surfaces) {
                // v is a file vertex number and maps to index v - vmin. There is no break after a
                // match, so one record can weight the same vertex in several surfaces whose ranges
                // cover it.
                if (v < a.vmin || v > a.vmax || size_t(v - a.vmin) >= a.weight[0].size()) continue;
                const size_t i = size_t(v - a.vmin);
                // Four slots, heaviest first; an equal weight ranks after the one already there.
                for (int slot = 0; slot < 4; ++slot) {
                    // The comparison is strictly greater and slots start at 0, so a weight of 0 or
                    // less never enters. Weights 0.5 then 0.7 leave 0.7 in slot 0 and 0.5 in slot
                    // 1.
                    if (!(w > a.weight[slot][i])) continue;
                    // Lower entries move down one slot, and whatever held slot 3 falls off.
                    for (int k = 3; k > slot; --k) a.bone[k][i] = a.bone[k - 1][i], a.weight[k][i] = a.weight[k - 1][i];
                    a.bone[slot][i] = number, a.weight[slot][i] = w;
                    break;
                }
            }
        }
    }
    curBone = MakeEntity(QmdNode::BONE);
    QmdNode& bone = model.nodes[size_t(curBone)];
    bone.bone_number = number;
    if (need * 11 <= keyBudget) {
        keyBudget -= need * 11;
        bone.keys.Resize(frames);
    } else {
        Problem(at, "bone keys beyond what the file's size allows dropped");
        // With the budget short, the bone keeps one slot, so Keys accepts only frame 0 for it.
        bone.keys.Resize(0);
    }
    boneCommitted = false;
    // With no KEYS next, the bone is attached now; otherwise Keys attaches it after the last KEYS
    // chunk of the run.
    if (PeekTag() != "KEYS") CommitBone();
}

void ModelReaderState::Keys() {
    const size_t at = pos;
    const int32_t f = ReadInt();
    if (curBone < 0) Problem(at, "key frames without a bone dropped");
    while (RecordsFollow()) {
        const size_t recAt = pos;
        const int32_t frame = ReadInt();
        float p[3] = {0, 0, 0}, s[3] = {0, 0, 0}, q[4] = {0, 0, 0, 0};
        // Position z is negated, as are rotation w and z; scale is stored as read.
        if (f & 1) p[0] = ReadFloat(), p[1] = ReadFloat(), p[2] = -ReadFloat();
        if (f & 2) s[0] = ReadFloat(), s[1] = ReadFloat(), s[2] = ReadFloat();
        if (f & 4) q[0] = -ReadFloat(), q[1] = ReadFloat(), q[2] = ReadFloat(), q[3] = -ReadFloat();
        // The floats are read before this check so the next record starts at the right offset even
        // when the values are dropped.
        if (curBone < 0) continue;
        QmdKeys& k = model.nodes[size_t(curBone)].keys;
        if (frame < 0 || frame > k.frames) {
            Problem(recAt, "key frame " + std::to_string(frame) + " beyond the animation's " +
                               std::to_string(k.frames) + " frames dropped");
            continue;
        }
        const size_t i = size_t(frame);
        // Flags are OR-ed: masks 1 and 4 at one frame leave 5, and each chunk writes only its own
        // channels.
        k.flags[i] |= f;
        if (f & 1) k.px[i] = p[0], k.py[i] = p[1], k.pz[i] = p[2];
        if (f & 2) k.sx[i] = s[0], k.sy[i] = s[1], k.sz[i] = s[2];
        if (f & 4) k.qw[i] = q[0], k.qx[i] = q[1], k.qy[i] = q[2], k.qz[i] = q[3];
    }
    if (PeekTag() != "KEYS" && !boneCommitted) CommitBone();
}

void ModelReaderState::CommitBone() {
    boneCommitted = true;
    if (curBone < 0 || curMesh < 0) return;
    std::vector<int>& bones = model.nodes[size_t(curMesh)].bones;
    // boneCount only rises in Bone, so this only grows the table. Numbers whose bone was never
    // committed stay -1.
    bones.resize(size_t(boneCount), -1);
    bones[size_t(boneCount) - 1] = curBone;
}

}  // namespace e3d
