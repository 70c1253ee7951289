#include "EngineTestWorld.h"
#include "TestFigure.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TBone.h"
#include "engine3d/TMesh.h"

#include <algorithm>

namespace {

void ExpectSameMatrix(const TMatrix& a, const TMatrix& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a.grid[c][r], b.grid[c][r], 1e-5f) << c << "," << r;
}

std::shared_ptr<TBone> KeyedBone(const TEntityPtr& parent) {
    auto bone = TBone::CreateBone(parent);
    bone->NameEntity("elbow");
    bone->keys = std::make_shared<TAnimationKeys>(10);
    testfigure::KeyPosition(*bone->keys, 4, 1, 2, 3);
    bone->inv_mat.LoadIdentity();
    bone->inv_mat.grid[3][1] = -0.5f;
    bone->mat2.LoadIdentity();
    bone->mat2.grid[3][1] = 0.5f;
    bone->n_qw = -1;
    bone->n_px = 0.25f;
    bone->kx = 7;
    bone->PositionEntity(1, 0, 0);
    return bone;
}

}  // namespace

using BoneTest = EngineWorld;

TEST_F(BoneTest, CopyOwnsItsKeysAndMatricesAndCopiesTheSubtree) {
    auto holder = TPivot::CreatePivot();
    holder->PositionEntity(0, 0, 10);
    auto bone = KeyedBone(holder);
    auto child_bone = TBone::CreateBone(bone);
    child_bone->NameEntity("wrist");
    auto racket = TPivot::CreatePivot(bone);
    racket->NameEntity("racket");
    bone->HideEntity();

    auto loose = std::dynamic_pointer_cast<TBone>(bone->CopyEntity(nullptr));
    ASSERT_TRUE(loose);
    ExpectSameMatrix(loose->mat, bone->mat);   // no parent: the source's matrix as it stands
    EXPECT_EQ(loose->hide, 0);
    EXPECT_EQ(loose->EntityName(), "elbow");
    EXPECT_EQ(loose->EntityClass(), "Bone");
    EXPECT_EQ(loose->n_px, 0.25f);
    EXPECT_EQ(loose->kx, 7.0f);
    // The subtree comes along, non-bone entities included, in child-list order.
    ASSERT_EQ(loose->CountChildren(), 2);
    EXPECT_EQ(loose->GetChild(1)->EntityName(), "wrist");
    EXPECT_TRUE(std::dynamic_pointer_cast<TBone>(loose->GetChild(1)));
    EXPECT_EQ(loose->GetChild(2)->EntityName(), "racket");
    EXPECT_NE(loose->GetChild(1), child_bone);

    // Keys and matrices are the copy's own, both ways.
    ASSERT_TRUE(loose->keys);
    ASSERT_NE(loose->keys, bone->keys);
    EXPECT_EQ(loose->keys->frames, 10);
    EXPECT_EQ(loose->keys->flags[4], 1);
    EXPECT_EQ(loose->keys->pz[4], -3.0f);
    loose->keys->px[4] = 99;
    loose->keys->Resize(40);
    loose->mat2.grid[3][1] = 42;
    EXPECT_EQ(bone->keys->px[4], 1.0f);
    EXPECT_EQ(bone->keys->flags.size(), 11u);
    EXPECT_EQ(bone->mat2.grid[3][1], 0.5f);
    bone->inv_mat.grid[3][0] = 3;
    EXPECT_EQ(loose->inv_mat.grid[3][0], 0.0f);
    EXPECT_EQ(loose->inv_mat.grid[3][1], -0.5f);

    // With a parent: the source's matrix followed by the parent's.
    auto carrier = TPivot::CreatePivot();
    carrier->PositionEntity(0, 5, 0);
    auto placed = bone->CopyEntity(carrier);
    TMatrix expect = carrier->mat;
    expect.Multiply(bone->mat);
    ExpectSameMatrix(placed->mat, expect);
    EXPECT_NEAR(placed->EntityY(1), 5.0f, 1e-5f);
    EXPECT_NEAR(placed->EntityZ(1), 10.0f, 1e-5f);
}

TEST_F(BoneTest, FreeingDropsKeysKeepsMatricesAndAnimationSkipsIt) {
    auto fig = testfigure::Build();
    auto& mesh = *fig.mesh;
    auto arm = fig.bones[7];   // l_upperarm, above l_forearm, l_hand and l_finger
    ASSERT_EQ(arm->EntityName(), "l_upperarm");
    auto clavicle = fig.bones[6];
    auto forearm = fig.bones[8], finger = fig.bones[10];
    const TMatrix inv_before = arm->inv_mat;
    const size_t listed = TEntity::entity_list.size();

    EXPECT_EQ(TBone::UpdateBoneChildren(arm), 0);   // a hook with nothing to do
    EXPECT_EQ(TBone::UpdateBoneChildren(nullptr), 0);
    EXPECT_EQ(arm->CountChildren(), 1);

    arm->FreeEntity();
    EXPECT_TRUE(arm->freed);
    EXPECT_FALSE(arm->keys);
    ExpectSameMatrix(arm->inv_mat, inv_before);
    EXPECT_EQ(clavicle->CountChildren(), 0);
    EXPECT_TRUE(forearm->freed);
    EXPECT_TRUE(finger->freed);
    EXPECT_FALSE(finger->keys);
    EXPECT_EQ(TEntity::entity_list.size(), listed - 4);
    // The mesh still lists the freed bones; posing passes over them and poses the rest.
    EXPECT_EQ(mesh.bones.size(), 24u);
    EXPECT_EQ(mesh.bones[7], arm);
    const TMatrix arm_tform = arm->tform_mat;
    TAnimation::AnimateMesh(mesh, 15, 0, 30);
    ExpectSameMatrix(arm->tform_mat, arm_tform);
    EXPECT_TRUE(fig.bones[16]->posed);   // l_thigh, keyed in the walk
    EXPECT_FALSE(arm->posed);
    TAnimation::AnimateMesh2(mesh, 0.5f, 30, 60);
    ExpectSameMatrix(arm->tform_mat, arm_tform);

    // Freeing the mesh empties its bone array.
    mesh.FreeEntity();
    EXPECT_TRUE(mesh.bones.empty());
    EXPECT_TRUE(fig.bones[0]->freed);
}

TEST_F(BoneTest, CopyBonesListWalksDepthFirstInChildOrder) {
    // root -> (A bone -> B bone), (C mesh -> D bone), (E bone)
    auto root = TMesh::CreateMesh();
    auto a = TBone::CreateBone(root);
    auto b = TBone::CreateBone(a);
    auto c = TMesh::CreateMesh(root);
    auto d = TBone::CreateBone(c);
    auto e = TBone::CreateBone(root);
    std::vector<std::shared_ptr<TBone>> out;
    TMesh::CopyBonesList(*root, out);
    EXPECT_EQ(out, (std::vector<std::shared_ptr<TBone>>{a, b, d, e}));

    out.clear();
    TMesh::CopyBonesList(*a, out);   // the start itself is not listed, even when it is a bone
    EXPECT_EQ(out, (std::vector<std::shared_ptr<TBone>>{b}));

    auto bare = TPivot::CreatePivot();
    TPivot::CreatePivot(bare);
    out = {e};
    TMesh::CopyBonesList(*bare, out);
    EXPECT_EQ(out, (std::vector<std::shared_ptr<TBone>>{e}));
}

TEST_F(BoneTest, MeshCopyListsItsOwnBonesAndPosesApart) {
    auto fig = testfigure::Build();
    auto copy = std::dynamic_pointer_cast<TMesh>(fig.mesh->CopyEntity(nullptr));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->bones.size(), fig.bones.size());
    for (size_t i = 0; i < copy->bones.size(); ++i) {
        const auto& mine = copy->bones[i];
        EXPECT_EQ(mine->EntityName(), fig.bones[i]->EntityName()) << i;
        EXPECT_TRUE(std::find(fig.bones.begin(), fig.bones.end(), mine) == fig.bones.end()) << i;
        // Its own hierarchy: the walk up ends at the copy.
        const TEntity* top = mine.get();
        while (top->parent) top = top->parent;
        EXPECT_EQ(top, copy.get()) << i;
        EXPECT_NE(mine->keys, fig.bones[i]->keys) << i;
    }
    // Posing the copy leaves the source's bones where they were.
    const TMatrix thigh = fig.bones[16]->tform_mat;
    TAnimation::AnimateMesh(*copy, 15, 0, 30);
    ExpectSameMatrix(fig.bones[16]->tform_mat, thigh);
    EXPECT_GT(std::fabs(copy->bones[16]->tform_mat.grid[2][1] - thigh.grid[2][1]), 0.1f);
}
