// Model files as entities: the tree, placement, surfaces, brushes, skins and sequences, on small models made
// with the generator's library and on the game's own generated files.
#include "EngineTestWorld.h"
#include "ModelBytes.h"
#include "ModelDesc.h"
#include "Models.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/ModelReader.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TBone.h"
#include "engine3d/TBrush.h"
#include "engine3d/TMesh.h"
#include "engine3d/TModel.h"
#include "engine3d/TSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace modelgen;

std::shared_ptr<TMesh> BuildFrom(const ModelDesc& desc, const std::shared_ptr<TEntity>& parent = nullptr) {
    e3d::QmdModel m;
    EXPECT_TRUE(e3d::ModelReader::Parse(WriteModel(desc), "test", "", m));
    EXPECT_EQ(m.problems, 0);
    return TModel::Build(m, parent);
}

const std::string kModels = std::string(CV_DATA_ROOT_DIR) + "Media/Models/";

std::string WriteTemp(const std::string& name, const std::string& bytes) {
    const std::string file = ::testing::TempDir() + "/" + name;
    FILE* f = std::fopen(file.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return file;
}

// Lowest y of the posed skin, in the mesh's own space.
float LowestPosedY(const TMesh& mesh) {
    float low = 1e9f;
    for (const auto& a : mesh.anim_surf_list)
        for (int v = 0; v < a->no_verts; ++v) low = std::min(low, a->vert_coords[size_t(v) * 3 + 1]);
    return low;
}

bool Near(const TMatrix& a, const TMatrix& b, float eps) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::fabs(a.grid[i][j] - b.grid[i][j]) > eps) return false;
    return true;
}

}  // namespace

using ModelLoaderTest = EngineWorld;

TEST_F(ModelLoaderTest, TreePlacementSurfacesAndBrushes) {
    ModelDesc d;
    d.brushes.push_back({"red", 1, 0, 0, 1, 0, 1, 0, {}});
    d.brushes.push_back({"blue", 0, 0, 1, 0.5f, 0, 1, 0, {}});
    d.root.name = "body";
    d.root.px = 10, d.root.pz = 5;
    d.root.hasMesh = true;
    MeshDesc& m = d.root.mesh;
    m.brush = 0;
    for (int i = 0; i < 6; ++i) {
        VertexDesc v;
        v.x = float(i % 3 == 1), v.y = float(i / 3 + (i % 3 == 2)), v.z = 2;
        m.verts.push_back(v);
    }
    m.surfaces.push_back({-1, {0, 1, 2}});
    m.surfaces.push_back({1, {3, 4, 5, 3, 5, 4}});
    NodeDesc child;
    child.name = "arm";
    child.px = 1, child.py = 2, child.pz = 3;
    child.qw = 0.7071068f, child.qz = 0.7071068f;   // a quarter turn about z
    child.sx = 2, child.sy = 2, child.sz = 2;
    child.hasMesh = true;
    child.mesh.verts.resize(3);
    child.mesh.verts[1].x = 1, child.mesh.verts[2].y = 1;
    child.mesh.surfaces.push_back({-1, {0, 1, 2}});
    d.root.children.push_back(child);
    NodeDesc tilted = child;   // a rotation about all three axes
    tilted.name = "tilted";
    tilted.qw = 0.8f, tilted.qx = 0.2f, tilted.qy = 0.4f, tilted.qz = 0.4f;
    d.root.children.push_back(tilted);

    auto holder = TPivot::CreatePivot();
    holder->PositionEntity(100, 0, 0);
    auto mesh = BuildFrom(d, holder);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->class_name, "Mesh");
    EXPECT_EQ(mesh->name, "body");
    EXPECT_EQ(mesh->GetParent(), holder);
    EXPECT_NE(std::find(TEntity::entity_list.begin(), TEntity::entity_list.end(), mesh), TEntity::entity_list.end());
    EXPECT_NEAR(mesh->EntityX(1), 110, 1e-4);
    EXPECT_NEAR(mesh->EntityZ(1), 5, 1e-4);
    ASSERT_EQ(mesh->CountChildren(), 2);
    auto arm = mesh->GetChild(1);
    EXPECT_EQ(arm->name, "arm");
    EXPECT_EQ(arm->class_name, "Mesh");
    EXPECT_NEAR(arm->EntityX(1), 111, 1e-4);
    EXPECT_NEAR(arm->EntityY(1), 2, 1e-4);
    EXPECT_NEAR(arm->EntityZ(1), 8, 1e-4);
    // The quarter turn carries the arm's own x axis onto world -y.
    TEntity::TFormPoint(1, 0, 0, arm.get(), nullptr);
    EXPECT_NEAR(TEntity::TFormedX(), 111, 1e-4);
    EXPECT_NEAR(TEntity::TFormedY(), 0, 1e-4);
    // The loaded matrix is the one the entity's own angles give, so moving the tree later moves it smoothly.
    for (int i = 1; i <= 2; ++i) {
        auto node = mesh->GetChild(i);
        const TMatrix loaded = node->mat;
        mesh->PositionEntity(10, 0, 5);
        EXPECT_TRUE(Near(loaded, node->mat, 1e-4f)) << node->name;
    }

    ASSERT_EQ(mesh->CountSurfaces(), 2);
    auto s1 = mesh->GetSurface(1), s2 = mesh->GetSurface(2);
    EXPECT_EQ(s1->no_verts, 3);   // trimmed to the vertices its triangles use
    EXPECT_EQ(s2->no_verts, 3);
    EXPECT_EQ(s2->no_tris, 2);
    EXPECT_EQ(s2->VertexX(0), 0);
    EXPECT_EQ(s2->VertexY(0), 1);
    EXPECT_EQ(s2->VertexZ(0), 2);   // the command frame back
    EXPECT_EQ(s2->TriangleVertex(0, 0), 0);
    EXPECT_EQ(s2->TriangleVertex(0, 1), 1);
    EXPECT_EQ(s2->TriangleVertex(0, 2), 2);
    EXPECT_EQ(s2->TriangleVertex(1, 1), 2);
    // The mesh wears brush 0; surface 2 its own copy of brush 1.
    EXPECT_EQ(mesh->brush->red, 1);
    EXPECT_EQ(mesh->brush->blue, 0);
    ASSERT_NE(s2->brush, nullptr);
    EXPECT_EQ(s2->brush->blue, 1);
    EXPECT_EQ(s2->brush->alpha, 0.5f);
    EXPECT_TRUE(s1->brush == nullptr || s1->brush->name.empty());
    // Collisions and picks see the loaded triangles.
    EntityPickMode(mesh, 2);
    EXPECT_EQ(LinePick(110.2f, 1.2f, -20, 0, 0, 40), mesh);
    EXPECT_NEAR(PickedZ(), 7, 1e-3);
}

TEST_F(ModelLoaderTest, FilesThatAreMissingOrBrokenGiveTheCube) {
    const std::string dir = ::testing::TempDir();
    const std::string bad = dir + "/not-a-model.qmd";
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("QMDF\x10\0\0\0garbage", f);
    std::fclose(f);
    for (const std::string& file : {dir + "/missing.qmd", bad}) {
        auto mesh = TMesh::LoadAnimMesh(file);
        ASSERT_NE(mesh, nullptr) << file;
        EXPECT_EQ(mesh->CountTriangles(), 12) << file;   // the default cube
    }
    auto cube = TMesh::LoadMesh(dir + "/missing.3ds");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->CountTriangles(), 12);
}

TEST_F(ModelLoaderTest, TheGamesModelsLoad) {
    struct Case {
        const char* file;
        int minTriangles;
        float minHeight, maxHeight;
    };
    for (const Case& c : {Case{"alert.qmd", 2000, 170, 200}, Case{"ball.qmd", 20, 19, 21},
                          Case{"Ball/Emitter.qmd", 50, 140, 160}, Case{"Stadium/stadium.qmd", 100, 250, 3000},
                          Case{"Stadium/crowd.qmd", 4, 10, 3000}}) {
        SCOPED_TRACE(c.file);
        auto mesh = TMesh::LoadMesh(kModels + c.file);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GE(mesh->CountTriangles(), c.minTriangles);
        EXPECT_GE(mesh->MeshHeight(), c.minHeight);
        EXPECT_LE(mesh->MeshHeight(), c.maxHeight);
        mesh->FreeEntity();
    }
}

// The master player and its sequences, numbered as the match's master mesh loading makes them.
TEST_F(ModelLoaderTest, MasterPlayerAndItsSequences) {
    auto player = TMesh::LoadAnimMesh(kModels + "alert.qmd");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->anim, 1);
    ASSERT_EQ(player->bones.size(), BoneNames().size());
    std::vector<std::string> names;
    for (const auto& b : player->bones) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->class_name, "Bone");
        names.push_back(b->name);
    }
    std::vector<std::string> want = BoneNames();
    std::sort(names.begin(), names.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(names, want);
    EXPECT_NE(player->FindChild("Base HumanPelvis"), nullptr);
    EXPECT_NEAR(player->MeshHeight(), 180, 15);

    int serveFirst = 0;
    std::vector<int> ids;
    ids.push_back(player->ExtractAnimSeq(0, 20, 0));
    for (const char* seq : {"walking", "recieveserve", "serve_bounce", "serve", "backhand", "backhand_short",
                            "backhand_dive", "backhand_short", "forehand", "forehand_short", "forehand_dive",
                            "forehand_short"}) {
        ids.push_back(player->LoadAnimSeq(kModels + seq + ".qmd"));
        if (std::string(seq) == "serve") {
            serveFirst = player->anim_seqs_first[size_t(ids.back())];
            EXPECT_GE(player->anim_seqs_last[size_t(ids.back())] - serveFirst, 77);
        }
    }
    ids.push_back(player->ExtractAnimSeq(serveFirst + 34, serveFirst + 76, 0));
    ids.push_back(player->LoadAnimSeq(kModels + "running.qmd"));
    ASSERT_EQ(ids.size(), 15u);
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], int(i) + 1);
    EXPECT_EQ(player->no_seqs, 15);

    // Posed at every sequence's middle frame, the skin stays a person standing on (or diving to) the ground.
    for (int seq = 1; seq <= 15; ++seq) {
        const int first = player->anim_seqs_first[size_t(seq)], last = player->anim_seqs_last[size_t(seq)];
        ASSERT_LT(first, last) << seq;
        TAnimation::AnimateMesh(*player, float(first + last) / 2, first, last);
        const float low = LowestPosedY(*player);
        EXPECT_GT(low, -15) << seq;
        EXPECT_LT(low, 40) << seq;
    }
}

// The ball's bounce sequence touches the ground (the copy's origin, at the server's feet) exactly at 16..18
// and 33..35, measured on the posed skin.
TEST_F(ModelLoaderTest, BallTouchesTheGroundOnItsContactFrames) {
    auto ball = TMesh::LoadAnimMesh(kModels + "ball.qmd");
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->anim, 1);
    ASSERT_GE(ball->anim_seqs_last[0], 137);
    const float ground = 0.0f;
    for (int frame = 1; frame <= 80; ++frame) {
        TAnimation::AnimateMesh(*ball, float(frame), 1, 80);
        const float low = LowestPosedY(*ball);
        const bool contact = (frame >= 16 && frame <= 18) || (frame >= 33 && frame <= 35);
        if (contact)
            EXPECT_NEAR(low, ground, 1.0f) << frame;
        else
            EXPECT_GT(low, ground + 1.0f) << frame;
    }
}

// A file with a second top-level node: loading and freeing it, as a mesh or as a sequence, leaves nothing
// behind in the scene.
TEST_F(ModelLoaderTest, SecondTopLevelNodeGoesWithTheModel) {
    e3d::test::Bytes b;
    b.head().node("R").chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close();
    b.chunk("ANIM").i(0).i(10).f(30).close();
    b.node("B").chunk("BONE").i(0).f(1).close().close();
    b.close();
    b.node("S").chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close().close();
    const std::string file = ::testing::TempDir() + "/two-tops.qmd";
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.b.data(), 1, b.b.size(), f);
    std::fclose(f);

    const size_t before = TEntity::entity_list.size();
    for (int k = 0; k < 5; ++k) {
        auto mesh = TMesh::LoadMesh(file);
        ASSERT_NE(mesh, nullptr);
        mesh->FreeEntity();
    }
    EXPECT_EQ(TEntity::entity_list.size(), before);
    auto receiver = TMesh::LoadAnimMesh(file);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->FindChild("S"), nullptr);   // beside the tree, not in it
    const size_t withReceiver = TEntity::entity_list.size();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(receiver->LoadAnimSeq(file), k + 1);
    EXPECT_EQ(TEntity::entity_list.size(), withReceiver);
    receiver->FreeEntity();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

// A loaded bone's own matrix is its bind pose in the skeleton's space (the mesh's placement never enters),
// its inverse undoes it, and the mesh keeps no bone count besides its table.
TEST_F(ModelLoaderTest, BonesHoldTheirBindPose) {
    e3d::test::Bytes b;
    b.head().node("M", 100, 0, 0).chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close();
    b.chunk("ANIM").i(0).i(4).f(30).close();
    b.node("Upper", 1, 2, 3).chunk("BONE").i(0).f(1).close();
    b.node("Lower", 0, 5, 0).chunk("BONE").i(1).f(1).close().close();
    b.close().close();
    const std::string file = ::testing::TempDir() + "/bind.qmd";
    FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.b.data(), 1, b.b.size(), f);
    std::fclose(f);

    auto mesh = TMesh::LoadAnimMesh(file);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->bones.size(), 2u);
    EXPECT_EQ(mesh->no_bones, 0);
    const TBone& upper = *mesh->bones[0];
    const TBone& lower = *mesh->bones[1];
    struct Case {
        const TBone* bone;
        float x, y, z;
    };
    for (const Case& c : {Case{&upper, 1, 2, -3}, Case{&lower, 1, 7, -3}}) {
        SCOPED_TRACE(c.bone->name);
        EXPECT_FLOAT_EQ(c.bone->mat.grid[3][0], c.x);
        EXPECT_FLOAT_EQ(c.bone->mat.grid[3][1], c.y);
        EXPECT_FLOAT_EQ(c.bone->mat.grid[3][2], c.z);
        TMatrix product = c.bone->mat;
        product.Multiply(c.bone->inv_mat);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(product.grid[r][k], r == k ? 1.0f : 0.0f, 1e-5f) << r << k;
    }
    mesh->FreeEntity();
}

// Entities outside the file's tree (a second top-level node, a bone of one) hang under nothing: the root's
// placement, and the loader's parent, never enter their matrices. Freeing the model frees them too.
TEST_F(ModelLoaderTest, EntitiesOutsideTheTreeHangUnderNothing) {
    e3d::test::Bytes b;
    b.head().node("R", 100, 0, 0).chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close();
    b.chunk("ANIM").i(0).i(4).f(30).close().close();
    b.node("T", 1, 2, 3).chunk("BONE").i(0).f(1).close().close();   // a bone of R's skeleton
    b.node("S", 5, 6, 7).chunk("MESH").i(-1).close().verts(3).chunk("TRIS").i(-1).i(0).i(1).i(2).close().close();
    const std::string file = WriteTemp("outside-tree.qmd", b.b);

    auto holder = TPivot::CreatePivot();
    holder->PositionEntity(1000, 0, 0);
    const size_t before = TEntity::entity_list.size();
    for (int k = 0; k < 5; ++k) {
        auto root = TMesh::LoadAnimMesh(file, holder);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetParent(), holder);
        EXPECT_FLOAT_EQ(root->mat.grid[3][0], 1100);
        ASSERT_EQ(root->CountChildren(), 0);
        struct Outside {
            const char* name;
            const char* kind;
            float x, y, z;
        };
        for (const Outside& o : {Outside{"S", "Mesh", 5, 6, -7}, Outside{"T", "Bone", 1, 2, -3}}) {
            SCOPED_TRACE(o.name);
            const auto it = std::find_if(TEntity::entity_list.begin(), TEntity::entity_list.end(),
                                         [&](const auto& e) { return e->name == o.name; });
            ASSERT_NE(it, TEntity::entity_list.end());
            const TEntity& e = **it;
            EXPECT_EQ(e.class_name, o.kind);
            EXPECT_EQ(e.GetParent(), nullptr);
            EXPECT_FLOAT_EQ(e.mat.grid[3][0], o.x);
            EXPECT_FLOAT_EQ(e.mat.grid[3][1], o.y);
            EXPECT_FLOAT_EQ(e.mat.grid[3][2], o.z);
        }
        ASSERT_EQ(root->bones.size(), 1u);
        EXPECT_EQ(root->bones[0]->name, "T");
        root->FreeEntity();
        EXPECT_EQ(TEntity::entity_list.size(), before) << k;
    }
    EXPECT_EQ(holder->CountChildren(), 0);
}

// The end of a run whose vertex list had no normals computes the normals of every surface of its mesh made
// so far, also those of earlier runs that read theirs; a later run keeps the normals it read.
TEST_F(ModelLoaderTest, NormalsOfARunWithoutThemCoverTheMeshSoFar) {
    e3d::test::Bytes b;
    // Three vertices in the plane z = 0, read with the normal (0.6, 0.8, 0) or with none.
    auto list = [&](bool normals) {
        b.chunk("VRTS").i(normals ? 1 : 0).i(0).i(0);
        for (const std::array<float, 3>& p : {std::array<float, 3>{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) {
            b.f(p[0]).f(p[1]).f(p[2]);
            if (normals) b.f(0.6f).f(0.8f).f(0);
        }
        b.close().chunk("TRIS").i(-1).i(0).i(1).i(2).close();
    };
    b.head().node("M").chunk("MESH").i(-1).close();
    list(true);
    list(false);
    list(true);
    b.close();
    const std::string file = WriteTemp("normals.qmd", b.b);
    auto mesh = TMesh::LoadAnimMesh(file);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->CountSurfaces(), 3);
    struct Case {
        int surface;
        bool computed;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        const TSurface& s = *mesh->GetSurface(c.surface + 1);
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE("surface " + std::to_string(c.surface) + " vertex " + std::to_string(v));
            if (c.computed) {
                EXPECT_NEAR(s.VertexNX(v), 0, 1e-6f);
                EXPECT_NEAR(s.VertexNY(v), 0, 1e-6f);
                EXPECT_NEAR(std::fabs(s.VertexNZ(v)), 1, 1e-6f);
            } else {
                EXPECT_FLOAT_EQ(s.VertexNX(v), 0.6f);
                EXPECT_FLOAT_EQ(s.VertexNY(v), 0.8f);
                EXPECT_FLOAT_EQ(s.VertexNZ(v), 0);
            }
        }
    }
    mesh->FreeEntity();
}
