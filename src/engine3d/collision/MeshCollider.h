#pragma once
// One mesh's triangles in a tree of axis-aligned boxes (at most 16 triangles per leaf), so that a swept
// sphere meets only the triangles near it. Built once per mesh shape and immutable afterwards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine3d/collision/SweptSphere.h"

namespace collision {

class MeshCollider {
public:
    struct Vertex {
        float x, y, z;
    };
    struct Triangle {
        int32_t surface;    // the caller's surface number, unchanged
        int32_t verts[3];   // indices into the vertex list, in the order given
        int32_t index;      // position within its surface, from 0
    };
    struct Node {
        Box box;
        std::unique_ptr<Node> left, right;   // both present in an inner node, absent in a leaf
        std::vector<int32_t> triangles;      // triangle numbers; empty in an inner node
    };

    static constexpr size_t LEAF_SIZE = 16;

    // Triangles naming a vertex outside the list are dropped.
    MeshCollider(const std::vector<Vertex>& vertices, const std::vector<Triangle>& triangles);

    // True when a triangle accepted a contact; the record then names that triangle's surface and index.
    // line is in the query frame; transform takes the collider's local space into it.
    bool collide(const Line& line, float radius, const Transform& transform, Collision& hit) const;
    bool collide(const Box& box, const Line& line, float radius, const Transform& transform, Collision& hit,
                 const Node* node) const;
    // True when a triangle of this collider, taken by transform into other's local space, meets one of other.
    bool intersects(const MeshCollider& other, const Transform& transform) const;

    Box nodeBox(const std::vector<int32_t>& list) const;
    const Node* root() const { return root_.get(); }
    const std::vector<const Node*>& leaves() const { return leaves_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Triangle>& triangles() const { return triangles_; }
    Vector vertex(int32_t i) const { return {vertices_[i].x, vertices_[i].y, vertices_[i].z}; }

private:
    struct LocalSweep;
    bool collide(const Box& box, const Line& line, float radius, const Transform& transform, Collision& hit,
                 const Node* node, const LocalSweep* sweep) const;
    std::unique_ptr<Node> createNode(std::vector<int32_t> list, const std::vector<Vector>& centres);
    std::unique_ptr<Node> createLeaf(std::vector<int32_t> list);

    std::vector<Vertex> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<Box> triBoxes_;   // each triangle's own box, local space
    std::unique_ptr<Node> root_;
    std::vector<const Node*> leaves_;
};

// True when an edge of the second triangle crosses the first. A degenerate first triangle and edges lying in
// its plane count as no crossing.
bool triTest(const Vector first[3], const Vector second[3]);

// Gathers a mesh's surfaces for C_CreateColTree.
struct MeshInfo {
    std::vector<MeshCollider::Triangle> triangles;
    std::vector<MeshCollider::Vertex> vertices;
};

}  // namespace collision
