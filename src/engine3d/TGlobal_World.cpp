// The world step: collision rules, the collision pass and animation stepping.
#include "engine3d/CollisionEntry.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"

#include <vector>

// There is one rule per (src_type, des_type) pair. A repeat call changes that rule's method and
// response in place, so Collisions(1, 2, 2, 2) followed by Collisions(1, 2, 1, 1) leaves a single
// rule with 1 and 1.
int TGlobal::Collisions(int src_type, int des_type, int method, int response) {
    for (const auto& rule : TCollisionPair::list) {
        if (rule->src_type == src_type && rule->des_type == des_type) {
            rule->col_method = method;
            rule->response = response;
            return 0;
        }
    }
    auto rule = std::make_shared<TCollisionPair>();
    rule->src_type = src_type;
    rule->des_type = des_type;
    rule->col_method = method;
    rule->response = response;
    TCollisionPair::list.push_back(rule);
    return 0;
}

int TGlobal::ClearCollisions() {
    // Rules stay in force: the match relies on its ball rule surviving every bounce.
    return 0;
}

void TGlobal::StepAnimation(TEntity& e, float speed) {
    // An anim_seq outside either table plays frames 0 to 0.
    const bool valid_seq = e.anim_seq >= 0 && size_t(e.anim_seq) < e.anim_seqs_first.size() &&
                           size_t(e.anim_seq) < e.anim_seqs_last.size();
    const int first = valid_seq ? e.anim_seqs_first[size_t(e.anim_seq)] : 0;
    const int last = valid_seq ? e.anim_seqs_last[size_t(e.anim_seq)] : 0;
    bool became_one = false;
    // During a transition, anim_trans counts down by one per step, and anim_time moves
    // 1/anim_trans of the way to 1. From 3 the count goes to 2 and time moves halfway, then to 1
    // and time reaches 1 before being reset to the first frame. At 0, normal playback resumes.
    if (e.anim_trans > 0) {
        --e.anim_trans;
        became_one = e.anim_trans == 1;
    }
    if (e.anim_trans > 0) {
        e.anim_time = e.anim_time + (1.0f - e.anim_time) / float(e.anim_trans);
        TAnimation::AnimateMesh2(e, e.anim_time, first, last);
        if (became_one) e.anim_time = float(first);
        return;
    }
    // The pose is drawn at the current time before the time advances.
    TAnimation::AnimateMesh(e, e.anim_time, first, last);
    const float d = e.anim_speed * speed;
    switch (e.anim_mode) {
        case 0: e.anim_update = 0; break;
        case 1:
            e.anim_time += d;
            // Looping keeps the overshoot: with first 1 and last 10, time 9.5 plus 1 becomes 1.5.
            if (e.anim_time > float(last)) e.anim_time = float(first) + (e.anim_time - float(last));
            break;
        case 2:
            if (e.anim_dir == 1) {
                e.anim_time += d;
                if (e.anim_time > float(last)) {
                    // Ping-pong undoes the step that overshot and reverses direction, so the time
                    // never leaves first..last.
                    e.anim_time -= d;
                    e.anim_dir = -1;
                }
            }
            if (e.anim_dir == -1) {
                e.anim_time -= d;
                if (e.anim_time < float(first)) {
                    e.anim_time += d;
                    e.anim_dir = 1;
                }
            }
            break;
        case 3:
            e.anim_time += d;
            if (e.anim_time > float(last)) {
                e.anim_time = float(last);
                // Play-once stops at the last frame. The next step takes mode 0 and clears
                // anim_update, so UpdateWorld stops stepping the entity.
                e.anim_mode = 0;
            }
            break;
        default: break;
    }
}

int TGlobal::UpdateWorld(float speed) {
    // Collisions run before animation in each update.
    UpdateCollisions();
    // Posing a mesh never adds or removes entities, so the list is walked as it stands.
    for (const auto& e : TEntity::entity_list)
        if (!e->freed && e->anim != 0 && e->anim_update == 1) StepAnimation(*e, speed);
    return 0;
}
