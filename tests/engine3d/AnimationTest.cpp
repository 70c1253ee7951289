#include "EngineTestWorld.h"
#include "TestFigure.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TBone.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

#include <cmath>

namespace {

// A mesh with one bone under it and one skinned vertex per case.
struct OneBone {
    std::shared_ptr<TMesh> mesh;
    std::shared_ptr<TBone> bone;
};

OneBone MakeOneBone(int frames = 20) {
    OneBone o;
    o.mesh = TMesh::CreateMesh();
    o.bone = TBone::CreateBone(o.mesh);
    o.bone->keys = std::make_shared<TAnimationKeys>(frames);
    o.bone->n_qw = -1;
    o.bone->inv_mat.LoadIdentity();
    o.mesh->bones.push_back(o.bone);
    o.mesh->anim = 1;
    o.mesh->anim_seqs_last = {frames};
    return o;
}

}  // namespace

using AnimationTest = EngineWorld;

TEST_F(AnimationTest, StepsLoopPingPongOneShotAndTransitions) {
    auto e = TPivot::CreatePivot();
    e->anim = 1;
    e->anim_seqs_first = {0, 1};
    e->anim_seqs_last = {10, 10};
    e->no_seqs = 1;
    struct Case { int mode; int seq; float time; int dir; float expect_time; int expect_dir; int expect_mode; };
    const Case cases[] = {
        {1, 1, 9.5f, 1, 1.5f, 1, 1},    // loop wraps to first + excess
        {2, 0, 9.5f, 1, 8.5f, -1, 2},   // ping-pong turns at the top and already moves back
        {2, 0, 0.5f, -1, 0.5f, 1, 2},   // at the bottom the turning step stays put
        {3, 0, 9.5f, 1, 10.0f, 1, 0},   // one-shot stops at last and turns into a single pose
    };
    for (const Case& c : cases) {
        e->Animate(c.mode, 1.0f, c.seq, 0);
        e->anim_time = c.time;
        e->anim_dir = c.dir;
        TGlobal::StepAnimation(*e, 1.0f);
        EXPECT_FLOAT_EQ(e->anim_time, c.expect_time) << c.mode << " " << c.time;
        EXPECT_EQ(e->anim_dir, c.expect_dir);
        EXPECT_EQ(e->anim_mode, c.expect_mode);
    }
    EXPECT_EQ(e->Animating(), 0);
    e->Animate(1, 1.0f, 0, 3);   // a 3-step transition: weights 0.5 and 1, then play from first
    EXPECT_EQ(e->anim_time, 0.0f);
    TGlobal::StepAnimation(*e, 1.0f);
    EXPECT_FLOAT_EQ(e->anim_time, 0.5f);
    TGlobal::StepAnimation(*e, 1.0f);
    EXPECT_FLOAT_EQ(e->anim_time, 0.0f);
    EXPECT_EQ(e->anim_trans, 1);
    EXPECT_EQ(e->AnimTime(), 0.0f);
    // Out-of-range sequences change nothing.
    e->Animate(1, 1.0f, 7, 0);
    EXPECT_EQ(e->anim_seq, 0);
}

TEST_F(AnimationTest, SequencesAndSetAnimTime) {
    auto e = TPivot::CreatePivot();
    e->anim_seqs_last = {100};
    EXPECT_EQ(e->ExtractAnimSeq(0, 20, 0), 1);
    EXPECT_EQ(e->ExtractAnimSeq(20, 40, 0), 2);
    EXPECT_EQ(e->ExtractAnimSeq(34, 76, 2), 3);
    EXPECT_EQ(e->anim_seqs_first[3], 54);
    EXPECT_EQ(e->anim_seqs_last[3], 96);
    EXPECT_EQ(e->ExtractAnimSeq(0, 1, 9), 0);
    e->anim_seqs_first[2] = 10;
    e->anim_seqs_last[2] = 30;
    struct Case { float time; float expect; };
    // Whole lengths past the end land on the last frame, whole lengths before the start on the first.
    for (const Case c : {Case{25, 15}, Case{-5, 25}, Case{1e9f, -1}, Case{INFINITY, 10}, Case{NAN, 10},
                         Case{20, 30}, Case{40, 30}, Case{60, 30}, Case{-20, 10}, Case{-40, 10}}) {
        e->SetAnimTime(c.time, 2);
        EXPECT_GE(e->anim_time, 10.0f) << c.time;
        EXPECT_LE(e->anim_time, 30.0f) << c.time;
        if (c.expect >= 0) {
            EXPECT_FLOAT_EQ(e->anim_time, c.expect) << c.time;
        }
        EXPECT_EQ(e->Animating(), 0);
    }
    e->SetAnimTime(25, 2);
    EXPECT_FLOAT_EQ(e->AnimTime(), 5.0f);
}

TEST_F(AnimationTest, KeyInterpolation) {
    auto o = MakeOneBone(20);
    auto& k = *o.bone->keys;
    k.flags[10] = 1;
    k.flags[20] = 1;
    k.px[20] = 10;
    struct Case { float frame; int first, last; float x; };
    const Case cases[] = {{12.5f, 0, 20, 2.5f}, {10, 0, 20, 0}, {20, 0, 20, 10}, {25, 0, 20, 10}, {NAN, 10, 20, 0}};
    for (const Case& c : cases) {
        TAnimation::AnimateMesh(*o.mesh, c.frame, c.first, c.last);
        EXPECT_NEAR(o.bone->kx, c.x, 1e-4) << c.frame;
    }
    // Keys at 5 and 10 in 0..20: frame 2 continues the line backwards.
    k.flags.assign(k.flags.size(), 0);
    k.flags[5] = k.flags[10] = 1;
    k.px[5] = 0;
    k.px[10] = 10;
    TAnimation::AnimateMesh(*o.mesh, 2, 0, 20);
    EXPECT_NEAR(o.bone->kx, -6, 1e-4);
    // No rotation key: the rest rotation, so the skinning matrix only moves by the keyed position.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const float want = (i == j) ? 1.0f : (i == 3 && j == 0 ? -6.0f : 0.0f);
            EXPECT_NEAR(o.bone->tform_mat.grid[i][j], want, 1e-4) << i << j;
        }
}

TEST_F(AnimationTest, TransitionFromNeverPosedStartsAtRest) {
    auto o = MakeOneBone(10);
    o.bone->n_px = 2;
    o.bone->keys->flags[0] = 1 | 4;
    o.bone->keys->px[0] = 4;
    o.bone->keys->qw[0] = 1;
    TAnimation::AnimateMesh2(*o.mesh, 0.5f, 0, 10);
    EXPECT_NEAR(o.bone->px, 3, 1e-4);
    EXPECT_TRUE(std::isfinite(o.bone->rx));
    EXPECT_NEAR(o.bone->mat.grid[0][0], 1, 1e-4);   // not the all-zero quaternion
}

TEST_F(AnimationTest, SkinningSumsAndSlots) {
    auto o = MakeOneBone(1);
    auto moved = TBone::CreateBone(o.mesh);
    moved->keys = std::make_shared<TAnimationKeys>(1);
    moved->inv_mat.LoadIdentity();
    o.mesh->bones.push_back(moved);
    auto surf = o.mesh->CreateSurface();
    for (int i = 0; i < 4; ++i) surf->AddVertex(1, 1, 0);
    auto anim = std::make_shared<TSurface>();
    anim->no_verts = 4;
    anim->vert_coords.assign(12, 7.0f);
    for (auto& s : anim->vert_bone_no) s.assign(5, 0);
    for (auto& s : anim->vert_weight) s.assign(5, 0.0f);
    o.mesh->anim_surf_list.push_back(anim);
    o.bone->tform_mat.LoadIdentity();
    moved->tform_mat.LoadIdentity();
    moved->tform_mat.grid[3][0] = 2;
    // v0: slot 1 empty, slots 2..4 set -> unchanged. v1: 0.5 identity + 0.5 translated. v2: 0.5 identity only.
    // v3: slots 1 and 3 set, 2 empty -> slot 1 only.
    anim->vert_bone_no[1][0] = 1;
    anim->vert_bone_no[0][1] = 1; anim->vert_weight[0][1] = 0.5f;
    anim->vert_bone_no[1][1] = 2; anim->vert_weight[1][1] = 0.5f;
    anim->vert_bone_no[0][2] = 1; anim->vert_weight[0][2] = 0.5f;
    anim->vert_bone_no[0][3] = 1; anim->vert_weight[0][3] = 1.0f;
    anim->vert_bone_no[2][3] = 2; anim->vert_weight[2][3] = 1.0f;
    anim->vert_bone_no[0][2 + 0] = 1;
    anim->reset_vbo = 0;
    TAnimation::VertexDeform(*o.mesh);
    EXPECT_EQ(anim->vert_coords[0], 7.0f);
    EXPECT_FLOAT_EQ(anim->vert_coords[3], 2.0f);
    EXPECT_FLOAT_EQ(anim->vert_coords[6], 0.5f);
    EXPECT_FLOAT_EQ(anim->vert_coords[9], 1.0f);
    EXPECT_EQ(anim->reset_vbo & 1, 1);
    EXPECT_EQ(surf->VertexX(0), 1.0f);
    // A bone number beyond the bones contributes nothing.
    anim->vert_bone_no[0][0] = 9;
    anim->vert_bone_no[1][0] = 0;
    TAnimation::VertexDeform(*o.mesh);
    EXPECT_EQ(anim->vert_coords[0], 7.0f);

    anim->vert_weight[0][0] = 0.5f;
    anim->vert_weight[1][0] = 0.25f;
    anim->vert_weight[2][0] = anim->vert_weight[3][0] = 0;
    anim->vert_weight[0][1] = 0.995f;
    anim->vert_weight[1][1] = 0;
    TAnimation::NormaliseWeights(*o.mesh);
    EXPECT_FLOAT_EQ(anim->vert_weight[0][0], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(anim->vert_weight[0][1], 0.995f);
}

TEST_F(AnimationTest, FigureRestsAtBindPoseAndPosesByHand) {
    auto fig = testfigure::Build();
    ASSERT_EQ(fig.bones.size(), 24u);
    EXPECT_EQ(fig.mesh->CountVertices(), 24 * 7 * 12);
    // A frame range without keys rests at the bind pose: every skinning matrix is the identity.
    TAnimation::AnimateMesh(*fig.mesh, 5, 5, 5);
    for (const auto& b : fig.bones) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) ASSERT_NEAR(b->tform_mat.grid[i][j], i == j ? 1.0f : 0.0f, 1e-4) << b->name;
    }

    // Frame 15 of the walk: the left thigh pitched -30 degrees about its joint. A vertex skinned to it alone
    // (the second ring of the thigh tube) turns about the hip joint by that angle.
    TAnimation::AnimateMesh(*fig.mesh, 15, 0, 30);
    const int thigh = 16, rings = 7, sides = 12;
    const int v = thigh * rings * sides + sides;   // ring 1, side 0
    const auto& base = *fig.mesh->GetSurface(1);
    const auto& anim = *fig.mesh->anim_surf_list[0];
    const testfigure::Vec hip = fig.joint[thigh];
    // The pelvis bobs to 0.95 at frame 15, carrying the hip down by 0.05.
    const float py = base.VertexY(v) - hip.y, pz = base.VertexZ(v) - hip.z;
    const float a = -30.0f * 3.14159265f / 180.0f;
    // Pitch in the command frame turns +z toward -y: y' = y cos a - z sin a ... taken on stored z (negated).
    const float sz = -pz;
    const float ny = py * std::cos(-a) - sz * std::sin(-a);
    const float nsz = py * std::sin(-a) + sz * std::cos(-a);
    EXPECT_NEAR(anim.vert_coords[size_t(v) * 3 + 1], hip.y - 0.05f + ny, 2e-3);
    EXPECT_NEAR(-anim.vert_coords[size_t(v) * 3 + 2], hip.z - nsz, 2e-3);
}
