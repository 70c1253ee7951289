#pragma once
// What the collision pass and the picks share: the kernel's view of a target (its world matrix in the
// command frame), a mesh's current tree, and a mesh's surface by number.
#include <memory>

#include "engine3d/collision/CollisionKernel.h"

class TEntity;
class TSurface;

namespace collisionfront {

// Kernel handles made once and overwritten for every target.
struct TargetHandles {
    collision::Vector* ax = C_CreateVecObject(0, 0, 0);
    collision::Vector* ay = C_CreateVecObject(0, 0, 0);
    collision::Vector* az = C_CreateVecObject(0, 0, 0);
    collision::Vector* tr = C_CreateVecObject(0, 0, 0);
    collision::Matrix* m = C_CreateMatrixObject(ax, ay, az);
    collision::Transform* tf = C_CreateTFormObject(m, tr);
    // The target's world matrix as the command frame sees it (z negated in and out).
    void Set(const TEntity& target);
};

// The mesh's tree made current (meshes only, whatever the method); null for any other kind.
const collision::MeshCollider* TreeOf(const TEntity& target);
// Surface number n (from 1) of a mesh; null for other kinds or numbers outside the mesh.
std::shared_ptr<TSurface> SurfaceOf(const TEntity& e, int n);

}  // namespace collisionfront
