/*
 * Appends the animation stored in a model file to this mesh's timeline as a new sequence. The
 * loaded model is used only as a source of keys: each of this mesh's bones looks up the bone of
 * the same name in it and takes its key frames after the current last frame. The loaded entity is
 * freed on every path after a successful read.
 */
#include "engine3d/CollisionEntry.h"
#include "engine3d/TBone.h"
#include "engine3d/TEntity.h"
#include "engine3d/TMesh.h"
#include "platform/FileSystem.h"

// Example: the timeline ends at L = 100 and the file holds N = 40 frames. The new sequence spans
// 100..140, sequence 0 now ends at 140, and each key array is cut to 100 entries, extended by the
// file's keys, then sized to 141. Returns the new sequence number, or 0 when the file is missing
// or unreadable, when either side is not animated, or when this entity is not a mesh.
int TEntity::LoadAnimSeq(const std::string& file) {
    if (plat::FileType(file) == plat::FILETYPE_NONE) return 0;
    auto loaded = ReadModelFile(file, nullptr);
    if (!loaded) return 0;
    auto* self_mesh = dynamic_cast<TMesh*>(this);
    if (anim == 0 || loaded->anim == 0 || !self_mesh) {
        loaded->FreeEntity();
        return 0;
    }
    const int n = no_seqs + 1;
    no_seqs = n;
    anim_seqs_first.resize(size_t(n) + 1, 0);
    anim_seqs_last.resize(size_t(n) + 1, 0);
    const int L = anim_seqs_last[0];
    const int N = loaded->anim_seqs_last.empty() ? 0 : loaded->anim_seqs_last[0];
    anim_seqs_first[size_t(n)] = L;
    anim_seqs_last[size_t(n)] = L + N;
    anim_seqs_last[0] = L + N;
    for (const auto& bone : self_mesh->bones) {
        if (!bone || !bone->keys) continue;
        auto& k = *bone->keys;
        auto found = std::dynamic_pointer_cast<TBone>(loaded->FindChild(bone->name));
        if (found && found->keys) {
            const auto& fk = *found->keys;
            auto append = [&](auto& dst, const auto& src) {
                dst.resize(size_t(L));   // drop the old last frame L and anything past it
                dst.insert(dst.end(), src.begin(), src.end());
                dst.resize(size_t(L + N) + 1);
            };
            append(k.flags, fk.flags);
            append(k.px, fk.px); append(k.py, fk.py); append(k.pz, fk.pz);
            append(k.sx, fk.sx); append(k.sy, fk.sy); append(k.sz, fk.sz);
            append(k.qw, fk.qw); append(k.qx, fk.qx); append(k.qy, fk.qy); append(k.qz, fk.qz);
            k.frames = L + N;
        } else {
            // A bone the file lacks gets empty frames, so every bone keeps the timeline's length.
            k.Resize(L + N);
        }
    }
    loaded->FreeEntity();
    return n;
}
