#pragma once
// Posing an animated mesh from its bones' keys, blending toward a sequence, and skinning its vertices.


class TEntity;
class TMesh;

struct TAnimation {
    // Poses the entity at frame `time`, clamped into first..last; nothing for an entity without animation.
    static void AnimateMesh(TEntity& ent, float time, int first, int last);
    // Poses a blend from the current pose toward frame `first` at weight `time` (0..1).
    static void AnimateMesh2(TEntity& ent, float time, int first, int last);
    // Skinned positions of every animation surface from the static surfaces and the bones' tform_mat.
    static void VertexDeform(TMesh& mesh);
    // Rescales each vertex's four weights to sum to 1 when they are off by more than 0.01.
    static void NormaliseWeights(TMesh& mesh);
};

