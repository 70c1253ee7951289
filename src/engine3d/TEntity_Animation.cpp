#include "engine3d/CollisionEntry.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TEntity.h"
#include "platform/FileSystem.h"

#include <cmath>


namespace {

bool ValidSeq(const TEntity& e, int seq) {
    return seq >= 0 && seq <= e.no_seqs && size_t(seq) < e.anim_seqs_first.size() &&
           size_t(seq) < e.anim_seqs_last.size();
}

}  // namespace

int TEntity::Animate(int mode, float speed, int seq, int trans) {
    if (!ValidSeq(*this, seq)) return 0;   // no such sequence: nothing changes
    anim_mode = mode;
    anim_speed = speed;
    anim_seq = seq;
    anim_trans = trans;
    anim_time = float(anim_seqs_first[size_t(seq)]);
    anim_update = 1;
    if (trans > 0) anim_time = 0.0f;
    return 0;
}

int TEntity::SetAnimTime(float time, int seq) {
    if (!ValidSeq(*this, seq)) return 0;
    anim_mode = -1;
    anim_speed = 0.0f;
    anim_seq = seq;
    anim_trans = 0;
    anim_update = 0;
    const int first = anim_seqs_first[size_t(seq)], last = anim_seqs_last[size_t(seq)];
    const float length = float(last - first);
    float t = time + float(first);
    if (!std::isfinite(t)) {
        t = float(first);   // no frame to wrap to
    } else if (length > 0.0f && (t > float(last) || t < float(first))) {
        // One modulo instead of stepping by the length, so a huge time cannot loop for ever. Stepping down
        // from above ends in (first, last], stepping up from below in [first, last): a time past the end by
        // whole lengths lands on last.
        float r = std::fmod(t - float(first), length);
        if (t > float(last) ? r <= 0.0f : r < 0.0f) r += length;
        t = float(first) + r;
    }
    TAnimation::AnimateMesh(*this, t, first, last);
    anim_time = t;
    return 0;
}

int TEntity::ExtractAnimSeq(int first_frame, int last_frame, int seq) {
    if (!ValidSeq(*this, seq)) return 0;
    const int n = no_seqs + 1;
    no_seqs = n;
    anim_seqs_first.resize(size_t(n) + 1, 0);
    anim_seqs_last.resize(size_t(n) + 1, 0);
    const int offset = seq == 0 ? 0 : anim_seqs_first[size_t(seq)];
    anim_seqs_first[size_t(n)] = first_frame + offset;
    anim_seqs_last[size_t(n)] = last_frame + offset;
    return n;
}

int TEntity::AnimLength() const {
    if (!ValidSeq(*this, anim_seq)) return 0;
    return anim_seqs_last[size_t(anim_seq)] - anim_seqs_first[size_t(anim_seq)];
}

float TEntity::AnimTime() const {
    if (anim_trans > 0) return 0.0f;
    if ((anim_mode > 0 || anim_mode == -1) && ValidSeq(*this, anim_seq))
        return anim_time - float(anim_seqs_first[size_t(anim_seq)]);
    return 0.0f;
}

int TEntity::Animating() const {
    return (anim_trans > 0 || anim_mode > 0) ? 1 : 0;
}

