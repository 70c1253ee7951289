#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "KernelFixtures.h"

using namespace collision;
using kt::Soup;

namespace {

// Every triangle in exactly one leaf, leaves at most 16, inner nodes with both children.
void CheckShape(const MeshCollider& mc) {
    std::vector<int> seen(mc.triangles().size(), 0);
    for (const auto* leaf : mc.leaves()) {
        EXPECT_LE(leaf->triangles.size(), 16u);
        for (int t : leaf->triangles) ++seen[size_t(t)];
    }
    for (int s : seen) EXPECT_EQ(s, 1);
    std::function<void(const MeshCollider::Node*)> walk = [&](const MeshCollider::Node* n) {
        EXPECT_EQ(bool(n->left), bool(n->right));
        if (n->left) {
            EXPECT_TRUE(n->triangles.empty());
            walk(n->left.get()), walk(n->right.get());
        }
    };
    walk(mc.root());
}

}  // namespace

TEST(MeshColliderTest, TreeShapes) {
    struct Case {
        int triangles;
        bool sameCentre;
        std::vector<size_t> leafSizes;
    };
    const Case cases[] = {
        {0, false, {0}},
        {16, false, {16}},
        {17, false, {8, 9}},
        {33, false, {16, 8, 9}},
        {40, true, {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        Soup s;
        for (int i = 0; i < c.triangles; ++i) {
            const float x = c.sameCentre ? 0.0f : float(i);
            s.tri({x, 0, 0}, {x, 0, 1}, {x + 1, 0, 0});
        }
        const MeshCollider mc = s.build();
        std::vector<size_t> sizes;
        for (const auto* leaf : mc.leaves()) sizes.push_back(leaf->triangles.size());
        EXPECT_EQ(sizes, c.leafSizes) << c.triangles;
        CheckShape(mc);
    }
    // Equal centres are split in list order.
    Soup same;
    for (int i = 0; i < 17; ++i) same.tri({0, 0, 0}, {0, 0, 3}, {3, 0, 0});
    const MeshCollider mc = same.build();
    ASSERT_EQ(mc.leaves().size(), 2u);
    EXPECT_EQ(mc.leaves()[0]->triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(MeshColliderTest, SplitAxisPrefersYThenZ) {
    // 17 point-like triangles whose centres come in a different order on each axis; the box spans exactly
    // the given extents. The left leaf must hold the 8 lowest centres on the expected axis.
    struct Case {
        Vector extent;
        int axis;   // 0 x, 1 y, 2 z
    };
    const Case cases[] = {{{10, 10, 10}, 1}, {{10, 4, 10}, 2}, {{10, 4, 6}, 0}, {{4, 4, 10}, 2}, {{4, 10, 10}, 1}};
    auto rank = [](int axis, int i) { return axis == 0 ? i : axis == 1 ? (i * 7) % 17 : (i * 11) % 17; };
    for (const Case& c : cases) {
        Soup s;
        for (int i = 0; i < 17; ++i) {
            const Vector p(c.extent.x * float(rank(0, i)) / 16, c.extent.y * float(rank(1, i)) / 16,
                           c.extent.z * float(rank(2, i)) / 16);
            s.tri(p, p, p);
        }
        const MeshCollider mc = s.build();
        ASSERT_EQ(mc.leaves().size(), 2u);
        std::vector<int32_t> left = mc.leaves()[0]->triangles, expected;
        std::sort(left.begin(), left.end());
        for (int i = 0; i < 17; ++i)
            if (rank(c.axis, i) < 8) expected.push_back(i);
        EXPECT_EQ(left, expected) << c.extent.x << " " << c.extent.y << " " << c.extent.z;
    }
}

TEST(MeshColliderTest, ReportsSurfaceAndIndexOfEachTriangle) {
    MeshInfo* info = C_NewMeshInfo();
    // Surface 1: a square below; surface 3: a square above it (indices offset by the 4 earlier vertices).
    const float low[] = {-5, 0, -5, -5, 0, 5, 5, 0, 5, 5, 0, -5};
    const float high[] = {-5, 2, -5, -5, 2, 5, 5, 2, 5, 5, 2, -5};
    const int32_t lowTris[] = {0, 1, 2, 0, 2, 3};
    const int32_t highTris[] = {4, 5, 6, 4, 6, 7, 4, 99, 5};   // the last names a vertex that is not there
    C_AddSurface(info, 2, 4, lowTris, low, 1);
    C_AddSurface(info, 3, 4, highTris, high, 3);
    C_AddSurface(info, 0, 0, nullptr, nullptr, 4);
    MeshCollider* tree = C_CreateColTree(info);
    C_DeleteMeshInfo(info);
    EXPECT_EQ(tree->triangles().size(), 4u);
    const Transform id;
    Collision hit;
    ASSERT_TRUE(tree->collide(Line({2, 10, -1}, {0, -20, 0}), 0.5f, id, hit));
    EXPECT_EQ(hit.surface, 3);
    EXPECT_EQ(hit.index, 1);   // (4, 6, 7) covers x > z
    EXPECT_NEAR(hit.time, (10 - 2.5f) / 20, 1e-6);
    Collision low1;
    // From between the squares downward: the lower surface's first triangle (x < z side).
    ASSERT_TRUE(tree->collide(Line({-2, 1.5f, 1}, {0, -10, 0}), 0.5f, id, low1));
    EXPECT_EQ(low1.surface, 1);
    EXPECT_EQ(low1.index, 0);
    // Placed by a transform: lifted by 10 and scaled by 2.
    Transform moved;
    moved.basis = Matrix({2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    moved.translation = Vector(0, 10, 0);
    Collision far;
    ASSERT_TRUE(tree->collide(Line({4, 30, -2}, {0, -20, 0}), 0, moved, far));
    EXPECT_NEAR(far.time, (30 - 14) / 20.0f, 1e-6);
    // An empty collider misses everything.
    MeshInfo* none = C_NewMeshInfo();
    MeshCollider* empty = C_CreateColTree(none);
    Collision miss;
    EXPECT_FALSE(empty->collide(Line({0, 10, 0}, {0, -20, 0}), 1, id, miss));
    C_DeleteMeshInfo(none);
    C_DeleteColTree(empty);
    C_DeleteColTree(tree);
    C_DeleteColTree(nullptr);
    C_DeleteMeshInfo(nullptr);
}

// The tree must give exactly what testing every triangle gives, in the order the descent visits them.
TEST(MeshColliderTest, TreeAgreesWithBruteForce) {
    std::mt19937 rng(20261214);
    std::uniform_real_distribution<float> u(-1, 1);
    Soup s;
    // A bumpy terrain of 40 x 40 cells, plus free-floating triangles of every orientation.
    auto height = [](float x, float z) { return 3 * std::sin(x * 0.3f) * std::cos(z * 0.25f); };
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            const float x0 = float(i) - 20, z0 = float(j) - 20, x1 = x0 + 1, z1 = z0 + 1;
            const Vector a(x0, height(x0, z0), z0), b(x0, height(x0, z1), z1), c(x1, height(x1, z1), z1),
                d(x1, height(x1, z0), z0);
            s.tri(a, b, c), s.tri(a, c, d);
        }
    for (int i = 0; i < 400; ++i) {
        const Vector c(u(rng) * 20, 5 + u(rng) * 5, u(rng) * 20);
        s.tri(c, c + Vector(u(rng), u(rng), u(rng)) * 2, c + Vector(u(rng), u(rng), u(rng)) * 2);
    }
    const MeshCollider mc = s.build();
    std::vector<int32_t> order;
    for (const auto* leaf : mc.leaves()) order.insert(order.end(), leaf->triangles.begin(), leaf->triangles.end());

    Transform placements[2];
    placements[1].basis = Matrix(Vector(0.8f, 0, -0.6f) * 1.5f, Vector(0, 1, 0), Vector(0.6f, 0, 0.8f) * 1.5f);
    placements[1].translation = Vector(3, -1, 2);
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        const Transform& tf = placements[i % 2];
        const Vector from(u(rng) * 25, u(rng) * 6 + 4, u(rng) * 25);
        const float reach = (i % 3 == 0) ? 30.0f : 3.0f;
        const Vector dir = Vector(u(rng), u(rng) - 0.3f, u(rng)) * reach;
        const float radius = (i % 5 == 0) ? 0.0f : std::fabs(u(rng)) * 2;
        const Line line(from, dir);
        Collision tree, brute;
        const bool treeHit = mc.collide(line, radius, tf, tree);
        bool bruteHit = false;
        // The flat scan keeps the per-triangle prefilter the tree uses (a triangle whose box the swept
        // sphere's box misses is not tested): an edge met far behind the start of a grazing sweep is a
        // contact the prefilter rightly never offers.
        Box query(line);
        query.min -= Vector(radius, radius, radius);
        query.max += Vector(radius, radius, radius);
        const Box local = -tf * query;
        for (int32_t t : order) {
            const auto& tri = mc.triangles()[size_t(t)];
            Box own;
            for (int k = 0; k < 3; ++k) own.update(mc.vertex(tri.verts[k]));
            if (!own.overlaps(local)) continue;
            if (brute.triangleCollide(line, radius, tf * mc.vertex(tri.verts[0]), tf * mc.vertex(tri.verts[1]),
                                      tf * mc.vertex(tri.verts[2]))) {
                brute.surface = tri.surface, brute.index = tri.index, bruteHit = true;
            }
        }
        ASSERT_EQ(treeHit, bruteHit) << i;
        ASSERT_EQ(tree.time, brute.time) << i;
        ASSERT_EQ(tree.normal.x, brute.normal.x) << i;
        ASSERT_EQ(tree.normal.y, brute.normal.y) << i;
        ASSERT_EQ(tree.normal.z, brute.normal.z) << i;
        ASSERT_EQ(tree.surface, brute.surface) << i;
        ASSERT_EQ(tree.index, brute.index) << i;
        hits += treeHit;
    }
    EXPECT_GT(hits, 1000);   // the sweeps do meet the mesh
}

TEST(MeshColliderTest, MeshesIntersectAndTriTest) {
    Soup a, b;
    a.tri({-1, 0, -1}, {-1, 0, 1}, {1, 0, 0});
    b.tri({0, -1, 0}, {0, 1, 0}, {0.2f, 1, 0.1f});   // an edge straight through a's inside
    const MeshCollider ma = a.build(), mb = b.build();
    const Transform id;
    EXPECT_TRUE(ma.intersects(mb, id));
    EXPECT_TRUE(mb.intersects(ma, id));
    Transform away;
    away.translation = Vector(0, 10, 0);
    EXPECT_FALSE(ma.intersects(mb, away));
    EXPECT_FALSE(mb.intersects(ma, away));
    // triTest: an edge that ends exactly on the plane counts, as does a point on an edge plane.
    const Vector first[3] = {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}};
    const Vector touching[3] = {{0.5f, 0, 0.5f}, {0.5f, 1, 0.5f}, {0.6f, 1, 0.5f}};
    const Vector onEdge[3] = {{0, -1, 1}, {0, 1, 1}, {0.1f, 1, 1}};
    const Vector apart[3] = {{5, -1, 5}, {5, 1, 5}, {5.1f, 1, 5}};
    const Vector flat[3] = {{0.1f, 0, 0.1f}, {0.5f, 0, 0.1f}, {0.1f, 0, 0.5f}};   // lying in the plane
    const Vector degenerate[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_TRUE(triTest(first, touching));
    EXPECT_TRUE(triTest(first, onEdge));
    EXPECT_FALSE(triTest(first, apart));
    EXPECT_FALSE(triTest(first, flat));
    EXPECT_FALSE(triTest(degenerate, touching));
}
