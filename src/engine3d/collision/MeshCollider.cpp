/*
 * Builds a bounding-box tree over a mesh's triangles and answers two queries with it: a swept
 * sphere against the mesh, and this mesh against another. The constructor drops triangles that
 * name out-of-range vertices, caches each remaining triangle's box and centre, and splits the
 * index list recursively along the longest axis until leaves hold at most LEAF_SIZE triangles.
 * collide walks from the root, pruning by the query box and, for long sweeps, by a segment test in
 * local space, and passes surviving triangles to the hit record, which keeps the earliest contact.
 * intersects pairs overlapping leaves of both trees and tests triangle edges against triangles.
 */
#include "engine3d/collision/MeshCollider.h"

#include <algorithm>

namespace collision {

MeshCollider::MeshCollider(const std::vector<Vertex>& vertices, const std::vector<Triangle>& triangles)
    : vertices_(vertices) {
    // The count is widened to 64 bits so comparing it with signed 32-bit indices neither truncates
    // nor mixes signedness; a negative index fails v >= 0.
    const auto count = int64_t(vertices_.size());
    triangles_.reserve(triangles.size());
    for (const Triangle& t : triangles) {
        bool inside = true;
        for (int32_t v : t.verts) inside = inside && v >= 0 && v < count;
        // Triangle numbers used everywhere below are positions in this filtered list, not in the
        // caller's list, and every kept triangle names only valid vertices, so vertex() needs no
        // check.
        if (inside) triangles_.push_back(t);
    }
    // Centres matter only while the tree is built, so they stay local; the triangle boxes are kept
    // because every query tests against them.
    std::vector<Vector> centres;
    centres.reserve(triangles_.size());
    triBoxes_.reserve(triangles_.size());
    std::vector<int32_t> list(triangles_.size());
    for (size_t i = 0; i < triangles_.size(); ++i) {
        const Vector a = vertex(triangles_[i].verts[0]), b = vertex(triangles_[i].verts[1]),
                     c = vertex(triangles_[i].verts[2]);
        centres.push_back((a + b + c) / 3.0f);
        Box box;
        box.update(a), box.update(b), box.update(c);
        triBoxes_.push_back(box);
        list[i] = int32_t(i);
    }
    root_ = createNode(std::move(list), centres);
}

Box MeshCollider::nodeBox(const std::vector<int32_t>& list) const {
    Box box;
    for (int32_t i : list) box.update(triBoxes_[i]);
    return box;
}

std::unique_ptr<MeshCollider::Node> MeshCollider::createNode(std::vector<int32_t> list,
                                                             const std::vector<Vector>& centres) {
    // A list of at most LEAF_SIZE triangles ends the recursion. Larger lists are cut at the
    // middle, so both sides shrink: 40 triangles give halves of 20 and 20, then leaves of 10,
    // while 17 splits into 8 and 9.
    if (list.size() <= LEAF_SIZE) return createLeaf(std::move(list));
    auto node = std::make_unique<Node>();
    node->box = nodeBox(list);
    const float dx = node->box.max.x - node->box.min.x, dy = node->box.max.y - node->box.min.y,
                dz = node->box.max.z - node->box.min.z;
    const float m = std::max(dx, std::max(dy, dz));
    // Ties go to y, then z, then x.
    float Vector::*axis = m == dy ? &Vector::y : m == dz ? &Vector::z : &Vector::x;
    // Cutting at the count's midpoint keeps the halves balanced even when many centres coincide;
    // the stable sort keeps equal centres in their incoming order, so the same input always builds
    // the same tree.
    std::stable_sort(list.begin(), list.end(),
                     [&](int32_t a, int32_t b) { return centres[a].*axis < centres[b].*axis; });
    const size_t half = list.size() / 2;
    node->left = createNode(std::vector<int32_t>(list.begin(), list.begin() + long(half)), centres);
    node->right = createNode(std::vector<int32_t>(list.begin() + long(half), list.end()), centres);
    return node;
}

std::unique_ptr<MeshCollider::Node> MeshCollider::createLeaf(std::vector<int32_t> list) {
    auto node = std::make_unique<Node>();
    node->box = nodeBox(list);
    node->triangles = std::move(list);
    // The raw pointer stays valid after the unique_ptr is moved into its parent, because the Node
    // itself never moves; intersects iterates these pointers.
    leaves_.push_back(node.get());
    return node;
}

// The segment in the tree's own space with the sphere's reach along each local axis, so that a node the
// swept sphere cannot come near is skipped even when the segment's bounding box covers it (a long pick
// through a small mesh).
struct MeshCollider::LocalSweep {
    Vector origin, direction, reach;
    bool usable = false;

    LocalSweep(const Line& line, float radius, const Transform& inv) {
        const Line local = inv * line;
        origin = local.origin, direction = local.direction;
        // A world sphere becomes an ellipsoid here; its box's half-extent along local axis k is the radius
        // times the length of row k of the inverse basis. The margin covers contacts accepted just behind a face.
        const Matrix& b = inv.basis;
        const float rows[3] = {Vector(b.x_axis.x, b.y_axis.x, b.z_axis.x).length(),
                               Vector(b.x_axis.y, b.y_axis.y, b.z_axis.y).length(),
                               Vector(b.x_axis.z, b.y_axis.z, b.z_axis.z).length()};
        const float r = radius + 2 * COLLISION_EPSILON;
        reach = Vector(r * rows[0], r * rows[1], r * rows[2]) * 1.001f + Vector(1e-4f, 1e-4f, 1e-4f);
        // With any non-finite value the slab arithmetic could reject nodes wrongly, so mayMeet
        // then accepts every node and only the box test prunes.
        usable = origin.finite() && direction.finite() && reach.finite();
    }

    // False only when the segment (t in 0..1) passes outside the box grown by the reach.
    bool mayMeet(const Box& box) const {
        if (!usable) return true;
        float t0 = 0, t1 = 1;
        const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
        const float lo[3] = {box.min.x - reach.x, box.min.y - reach.y, box.min.z - reach.z};
        const float hi[3] = {box.max.x + reach.x, box.max.y + reach.y, box.max.z + reach.z};
        for (int k = 0; k < 3; ++k) {
            // A zero direction component means the segment keeps that coordinate, so it meets the
            // grown box only if the origin already lies within that slab.
            if (d[k] == 0) {
                if (o[k] < lo[k] || o[k] > hi[k]) return false;
                continue;
            }
            // Each axis gives the t range spent inside its slab, and the ranges are intersected
            // with 0..1: origin x 0, direction x 10 and slab 2..4 give 0.2..0.4, and a later axis
            // whose range misses that interval rejects the node.
            float a = (lo[k] - o[k]) / d[k], c = (hi[k] - o[k]) / d[k];
            if (a > c) std::swap(a, c);
            t0 = std::max(t0, a), t1 = std::min(t1, c);
            if (t0 > t1) return false;
        }
        return true;
    }
};

bool MeshCollider::collide(const Line& line, float radius, const Transform& transform, Collision& hit) const {
    if (!root_) return false;
    // The box covers the whole segment grown by the radius in the query frame; inv then carries it
    // into local space, where the node and triangle boxes live.
    Box query(line);
    query.min -= Vector(radius, radius, radius);
    query.max += Vector(radius, radius, radius);
    const Transform inv = -transform;
    // Short sweeps (a ball's step) have a tight box already; the segment test pays off for long ones.
    if (line.direction.length() <= 8 * (radius + 1))
        return collide(inv * query, line, radius, transform, hit, root_.get(), nullptr);
    // For radius 1 the segment test starts above a direction length of 16; at or below that the
    // sweep pointer is null and only boxes prune.
    const LocalSweep sweep(line, radius, inv);
    return collide(inv * query, line, radius, transform, hit, root_.get(), &sweep);
}

bool MeshCollider::collide(const Box& box, const Line& line, float radius, const Transform& transform,
                           Collision& hit, const Node* node) const {
    return collide(box, line, radius, transform, hit, node, nullptr);
}

bool MeshCollider::collide(const Box& box, const Line& line, float radius, const Transform& transform,
                           Collision& hit, const Node* node, const LocalSweep* sweep) const {
    // Pruning uses local-space boxes, while the narrow test below runs in the query frame with
    // vertices carried there by transform, so the hit's time and normal come back in the caller's
    // frame.
    if (!box.overlaps(node->box)) return false;
    if (sweep && !sweep->mayMeet(node->box)) return false;
    if (!node->triangles.empty()) {
        bool any = false;
        for (int32_t i : node->triangles) {
            // The triangle's own box is checked again, so a leaf that overlaps the query only in
            // part sends few triangles to the narrow test.
            if (!box.overlaps(triBoxes_[i])) continue;
            const Triangle& tri = triangles_[i];
            if (hit.triangleCollide(line, radius, transform * vertex(tri.verts[0]), transform * vertex(tri.verts[1]),
                                    transform * vertex(tri.verts[2]))) {
                // triangleCollide returns true only when it replaced the best contact, so surface
                // and index always name the triangle of the contact now held.
                hit.surface = tri.surface;
                hit.index = tri.index;
                any = true;
            }
        }
        return any;
    }
    bool any = false;
    // Both children are searched even after a hit, because the record keeps the earliest contact
    // and the other side may hold an earlier one; the smaller time then cuts later tests short. An
    // empty leaf, as built from a mesh with no triangles, also lands here and yields false.
    if (node->left) any |= collide(box, line, radius, transform, hit, node->left.get(), sweep);
    if (node->right) any |= collide(box, line, radius, transform, hit, node->right.get(), sweep);
    return any;
}

// The crossing point of each edge with the first triangle's plane counts when it lies on the
// non-negative side of all three edge planes, each holding one edge and the face normal; those
// planes are built only once some edge reaches the plane.
bool triTest(const Vector first[3], const Vector second[3]) {
    const Plane p(first[0], first[1], first[2]);
    if (!p.normal.finite()) return false;
    bool planesBuilt = false;
    Plane e0, e1, e2;
    for (int k = 0; k < 3; ++k) {
        const Line edge(second[k], second[(k + 1) % 3] - second[k]);
        const float t = p.t_intersect(edge);
        if (!(t >= 0 && t <= 1)) continue;   // also refuses an edge lying in the plane (t not a number)
        const Vector x = edge * t;
        if (!planesBuilt) {
            e0 = Plane(first[0] + p.normal, first[1], first[0]);
            e1 = Plane(first[1] + p.normal, first[2], first[1]);
            e2 = Plane(first[2] + p.normal, first[0], first[2]);
            planesBuilt = true;
        }
        if (e0.distance(x) >= 0 && e1.distance(x) >= 0 && e2.distance(x) >= 0) return true;
    }
    return false;
}

bool MeshCollider::intersects(const MeshCollider& other, const Transform& transform) const {
    // Missing or non-overlapping roots end the test before any leaf work.
    if (!root_ || !other.root_ || !(transform * root_->box).overlaps(other.root_->box)) return false;
    // Leaves hold at most LEAF_SIZE triangles, so this holds one leaf's triangles carried into
    // other's space.
    Vector mine[LEAF_SIZE][3];
    for (const Node* leaf : leaves_) {
        const Box b = transform * leaf->box;
        bool transformed = false;
        for (const Node* theirs : other.leaves_) {
            if (!theirs->box.overlaps(b)) continue;
            // A leaf's triangles are transformed at most once, and only when some leaf of other
            // overlaps it.
            if (!transformed) {
                for (size_t i = 0; i < leaf->triangles.size(); ++i)
                    for (int k = 0; k < 3; ++k)
                        mine[i][k] = transform * vertex(triangles_[leaf->triangles[i]].verts[k]);
                transformed = true;
            }
            for (int32_t j : theirs->triangles) {
                const Triangle& t = other.triangles_[j];
                const Vector tri[3] = {other.vertex(t.verts[0]), other.vertex(t.verts[1]), other.vertex(t.verts[2])};
                for (size_t i = 0; i < leaf->triangles.size(); ++i)
                    if (triTest(mine[i], tri) || triTest(tri, mine[i])) return true;
            }
        }
    }
    return false;
}

}  // namespace collision
