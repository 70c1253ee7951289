/*
 * Exercises the entity tree through the EngineWorld fixture: pivot creation, lookups by name and
 * index, ordered list insertion, inherited hiding, freeing, cycle refusal, copying, collision and
 * pick registration, world clears and appearance setters. Each test builds entities, calls member
 * methods or the free command functions, then checks both the entities and the shared static lists
 * such as TEntity::entity_list, TCollisionPair::ent_lists, TPick::ent_list, TCamera::cam_list and
 * TLight::light_list.
 */
#include "EngineTestWorld.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

#include <vector>

namespace {

// Collects each entity's order in list sequence, so a whole insertion result can be compared in
// one assertion.
std::vector<int> Orders(const TEntity::EntityList& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e->order);
    return out;
}

}  // namespace

using SceneGraphTest = EngineWorld;

TEST_F(SceneGraphTest, NewPivotAndChildQueries) {
    auto root = TPivot::CreatePivot();
    EXPECT_EQ(root->EntityClass(), "Pivot");
    EXPECT_EQ(root->EntityName(), "");
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(root->mat.grid[i][k], i == k ? 1.0f : 0.0f);

    auto a = TPivot::CreatePivot(root);
    auto x_under_a = TPivot::CreatePivot(a);
    auto x = TPivot::CreatePivot(root);
    a->NameEntity("A");
    x_under_a->NameEntity("X");
    x->NameEntity("X");
    root->NameEntity("X");
    // Both x_under_a and x are named "X"; a is searched before root's later child x is reached, so
    // a's child wins.
    EXPECT_EQ(root->FindChild("X"), x_under_a);   // depth first, never the entity itself
    // Names match case-sensitively, so "x" finds nothing.
    EXPECT_EQ(root->FindChild("x"), nullptr);
    // Child indexes start at 1; 0 and 3, past root's two direct children, both give null.
    EXPECT_EQ(root->GetChild(0), nullptr);
    EXPECT_EQ(root->GetChild(1), a);
    EXPECT_EQ(root->GetChild(3), nullptr);

    TPivot::CreatePivot(a);
    TPivot::CreatePivot(a);
    // The count covers every level: a, x_under_a, x and the two new pivots under a make 5.
    EXPECT_EQ(TEntity::CountAllChildren(*root, 0), 5);
    int counter = 0;
    // Index 2 in the same depth-first walk is x_under_a, since a is 1.
    EXPECT_EQ(root->GetChildFromAll(2, counter), x_under_a);
}

TEST_F(SceneGraphTest, OrderedInsertion) {
    TEntity::EntityList list;
    std::vector<std::shared_ptr<TPivot>> keep;
    for (int order : {2, 0, -1, 3, 0, -1, 2}) {
        auto p = std::make_shared<TPivot>();
        p->order = order;
        // Each name is the insertion index, so "6" is the last pivot added.
        p->name = std::to_string(keep.size());
        p->EntityListAdd(list);
        keep.push_back(p);
    }
    // Higher orders come first.
    EXPECT_EQ(Orders(list), (std::vector<int>{3, 2, 2, 0, 0, -1, -1}));
    auto it = list.begin();
    EXPECT_EQ((*++it)->name, "6");   // the later of the equal positive orders comes first
    // After the later order-2 pivot comes the first one added.
    EXPECT_EQ((*++it)->name, "0");
}

TEST_F(SceneGraphTest, HidingFollowsAncestors) {
    auto parent = TPivot::CreatePivot();
    auto child = TPivot::CreatePivot(parent);
    parent->HideEntity();
    // Hidden() reports hiding inherited from the parent, while the child's own hide flag stays 0.
    EXPECT_EQ(child->Hidden(), 1);
    EXPECT_EQ(child->hide, 0);
    child->ShowEntity();
    // Showing the child cannot override a hidden ancestor.
    EXPECT_EQ(child->Hidden(), 1);
}

TEST_F(SceneGraphTest, FreeingLeavesDeadObjectsAndCleanLists) {
    auto grand = TPivot::CreatePivot();
    auto parent = TPivot::CreatePivot(grand);
    auto child = TMesh::CreateCube(parent);
    child->EntityType(3);
    child->EntityPickMode(2, 1);
    EXPECT_EQ(TEntity::entity_list.size(), 3u);
    // Freeing parent also frees its child, removing both from the entity list, grand's children,
    // collision slot 3 and the pick list; the objects stay alive through the shared pointers.
    FreeEntity(parent);
    EXPECT_TRUE(parent->freed);
    EXPECT_TRUE(child->freed);
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_EQ(grand->CountChildren(), 0);
    EXPECT_TRUE(TCollisionPair::ent_lists[3]->empty());
    EXPECT_TRUE(TPick::ent_list.empty());
    // Commands refuse the dead entity instead of touching it.
    EXPECT_EQ(PositionEntity(child, 1, 2, 3), 0);
    EXPECT_EQ(EntityX(child), 0.0f);
    EXPECT_EQ(CopyEntity(child), nullptr);
    EXPECT_EQ(CountChildren(nullptr), 0);
}

TEST_F(SceneGraphTest, HierarchyCyclesRefused) {
    auto a = TPivot::CreatePivot();
    auto b = TPivot::CreatePivot(a);
    auto c = TPivot::CreatePivot(b);
    // Attaching a under its own grandchild, or under itself, returns -1 and leaves the tree
    // unchanged.
    EXPECT_EQ(a->EntityParent(c, 1), -1);
    EXPECT_EQ(a->EntityParent(a, 0), -1);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(c->GetParent(), b);
}

TEST_F(SceneGraphTest, CopyOfHiddenPivotAndChildMatrices) {
    auto src = TPivot::CreatePivot();
    src->NameEntity("src");
    src->PositionEntity(5, 0, 0);
    src->RotateEntity(0, 90, 0);
    auto kid = TPivot::CreatePivot(src);
    kid->PositionEntity(0, 0, 2);
    TPivot::CreatePivot(src);
    src->HideEntity();
    auto copy = src->CopyEntity(nullptr);
    // The copy comes out shown even though its source is hidden.
    EXPECT_EQ(copy->hide, 0);
    EXPECT_EQ(copy->EntityName(), "src");
    EXPECT_EQ(copy->CountChildren(), 2);
    // The copied child is placed from the copy's finished matrix, not from zeros.
    auto kid_copy = copy->GetChild(1);
    // kid sits at global (3, 0, 0): its local z of 2, turned by yaw 90, becomes x -2, added to the
    // parent's x of 5.
    EXPECT_NEAR(kid_copy->EntityX(1), kid->EntityX(1), 1e-5);
    EXPECT_NEAR(kid_copy->EntityZ(1), kid->EntityZ(1), 1e-5);
}

TEST_F(SceneGraphTest, CollisionSettingsAndResults) {
    auto e = TPivot::CreatePivot();
    e->EntityRadius(3, 0);
    // With 0 as the second value, radius_y also takes the first value, 3.
    EXPECT_EQ(e->radius_y, 3.0f);
    e->EntityType(2);
    e->EntityType(5);
    // Changing type moves the entity from slot 2 to slot 5, and repeating the same type keeps a
    // single entry.
    e->EntityType(5);
    EXPECT_TRUE(TCollisionPair::ent_lists[2]->empty());
    EXPECT_EQ(TCollisionPair::ent_lists[5]->size(), 1u);
    e->EntityType(0);
    EXPECT_TRUE(TCollisionPair::ent_lists[5]->empty());
    // Type 0 above removed it from every slot, so the reading stays 0.
    e->EntityType(150);   // out of range: refused, no slot touched
    EXPECT_EQ(e->GetEntityType(), 0);

    auto hit = TPivot::CreatePivot();
    hit->EntityType(7);
    e->collision.resize(3);
    e->no_collisions = 3;
    e->collision[0].x = 1;
    e->collision[0].ent = hit;
    e->collision[2].x = 3;
    // Collision indexes are 1-based: 0 and indexes past no_collisions read 0.
    EXPECT_EQ(e->CollisionX(0), 0.0f);
    EXPECT_EQ(e->CollisionX(4), 0.0f);
    EXPECT_EQ(e->CollisionX(1), 1.0f);
    EXPECT_EQ(e->CollisionX(3), 3.0f);
    EXPECT_EQ(e->CollisionEntity(4), nullptr);
    // The search is by the hit entity's type: hit has type 7, and no entry has 42.
    EXPECT_EQ(e->EntityCollided(7), hit);
    EXPECT_EQ(hit->EntityCollided(42), nullptr);
    e->ResetEntity();
    EXPECT_EQ(e->CountCollisions(), 0);

    e->EntityPickMode(2, 1);
    e->EntityPickMode(3, 0);
    // A second pick mode replaces the first rather than adding an entry; clearing twice is
    // harmless.
    EXPECT_EQ(TPick::ent_list.size(), 1u);
    e->EntityPickMode(0, 0);
    e->EntityPickMode(0, 0);
    EXPECT_TRUE(TPick::ent_list.empty());
}

TEST_F(SceneGraphTest, WorldRulesAndClear) {
    TGlobal::Collisions(2, 1, 2, 2);
    TGlobal::Collisions(3, 1, 1, 1);
    TGlobal::Collisions(2, 1, 1, 3);
    // Rules are keyed by source and destination type, so repeating (2, 1) overwrites its method
    // and response with the later 1 and 3.
    ASSERT_EQ(TCollisionPair::list.size(), 2u);
    EXPECT_EQ(TCollisionPair::list.front()->col_method, 1);
    EXPECT_EQ(TCollisionPair::list.front()->response, 3);
    TGlobal::ClearCollisions();
    // ClearCollisions leaves the rule list's length unchanged.
    EXPECT_EQ(TCollisionPair::list.size(), 2u);

    auto cam = TCamera::CreateCamera();
    auto light = TLight::CreateLight(1);
    auto mesh = TMesh::CreateCube();
    auto child = TPivot::CreatePivot(mesh);
    // Clearing the world frees every entity, children included, and empties the camera and light
    // lists.
    TGlobal::ClearWorld(1, 0, 0);
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_TRUE(TCamera::cam_list.empty());
    EXPECT_TRUE(TLight::light_list.empty());
    EXPECT_TRUE(child->freed);
}

TEST_F(SceneGraphTest, AppearanceSetters) {
    auto mesh = TMesh::CreateMesh();
    mesh->CreateSurface();
    mesh->CreateSurface();
    mesh->EntityColor(255, 128, 0);
    // Colour components are scaled from 0..255 to 0..1.
    EXPECT_FLOAT_EQ(mesh->brush->green, 128.0f / 255.0f);
    mesh->EntityBlend(3);
    // The blend reaches every surface's brush; surfaces are numbered from 1.
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(mesh->GetSurface(i)->brush->blend, 3);
    auto copy = std::dynamic_pointer_cast<TMesh>(mesh->CopyEntity(nullptr));
    copy->EntityBlend(2);   // shared surfaces: the source sees it too
    EXPECT_EQ(mesh->GetSurface(1)->brush->blend, 2);
    // The entity's own brush keeps 3 even though the copy's surfaces changed.
    EXPECT_EQ(mesh->brush->blend, 3);

    auto b = TBrush::CreateBrush();
    b->tex_frame = 2;
    mesh->PaintEntity(*b);
    // Painting does not carry the brush's tex_frame over.
    EXPECT_EQ(mesh->brush->tex_frame, 0);
    b->BrushColor(0, 0, 0);
    // Recolouring b after painting leaves the mesh's red at 1.
    EXPECT_EQ(mesh->brush->red, 1.0f);
    EntityTexture(mesh, nullptr, 0, 0);   // null texture: nothing
    EXPECT_EQ(mesh->brush->no_texs, 0);
}
