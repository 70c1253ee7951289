#pragma once
// Handle of a mesh's collision tree; the tree is (re)built from the surfaces when reset_col_tree is set.
// Shared between a mesh and its instance copies.


struct TColTree {
    int reset_col_tree = 1;
    void* c_col_tree = nullptr;   // the collision kernel's tree, owned by the collision code
};

