#pragma once
// Posing an animated mesh from its bones' keys, blending toward a sequence, and skinning its vertices.


class TEntity;

struct TAnimation {
    // Poses the entity at frame `time`, clamped into first..last; nothing for an entity without animation.
    static void AnimateMesh(TEntity& ent, float time, int first, int last);
    // Poses a blend from the current pose toward frame `first` at weight `time` (0..1).
    static void AnimateMesh2(TEntity& ent, float time, int first, int last);
};

