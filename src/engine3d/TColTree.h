#pragma once
// Handle of a mesh's collision tree; the tree is (re)built from the surfaces when reset_col_tree is set.
// Shared between a mesh and its instance copies; the tree goes with the handle.
namespace collision {
class MeshCollider;
}
class TMesh;

struct TColTree {
    int reset_col_tree = 1;
    collision::MeshCollider* c_col_tree = nullptr;   // the collision kernel's tree

    TColTree() = default;
    ~TColTree();
    TColTree(const TColTree&) = delete;
    TColTree& operator=(const TColTree&) = delete;
    // Makes the tree current for the mesh that holds this handle: built on first use and after a shape change.
    int TreeCheck(const TMesh& mesh);
};
