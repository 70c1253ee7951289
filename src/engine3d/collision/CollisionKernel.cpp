/*
 * Implements the kernel's flat C interface over the geometry types. It covers handle constructors,
 * detection and picking that run one target test chosen by method, getters over the shared
 * results, and the gathering of meshes into collision trees. A pass state is built once per moving
 * entity and scaled so its ellipsoid becomes a sphere. C_UpdateCollisionInfoObject then sets each
 * target's sphere and box before C_CollisionDetect. Each successful test copies its contact into
 * results, which the getters read until the next one overwrites it.
 */
#include "engine3d/collision/CollisionKernel.h"

#include "engine3d/collision/CollisionInfo.h"
#include "engine3d/collision/MeshCollider.h"

namespace collision {

KernelResults results;

// Example: radii (2, 4) give y_scale 0.5, so a move from y=8 to y=0 becomes 4 to 0 in scaled space
// and travel is measured there; start keeps the unscaled source.
CollisionInfo::CollisionInfo(const Vector& destination, const Vector& from, const Vector& radii_)
    : dst(destination), src(from), radii(radii_), start(from), radius(radii_.x) {
    // Equal radii leave scale at identity and y_scale at 1, which C_CollisionDetect checks to skip
    // applying the scale.
    if (radii.y != radii.x) {
        y_scale = radii.x / radii.y;
        // Only the y axis changes, so scale maps (x, y, z) to (x, y·y_scale, z).
        scale.basis.y_axis = Vector(0, y_scale, 0);
        y_unscale = 1 / y_scale;
        src.y *= y_scale;
        dst.y *= y_scale;
    }
    dir = dst - src;
    line = Line(src, dir);
    travel = dir.length();
    travel_xz = std::sqrt(dir.x * dir.x + dir.z * dir.z);
}

namespace {

// One target by method; false finds nothing.
bool hitTest(const Line& line, float radius, const Transform& placement, const MeshCollider* tree, int method,
             Collision& hit, const CollisionInfo& ci) {
    switch (method) {
        case 1:
            // Tests against the target's position only, ignoring its rotation and scale;
            // dst_radius, set per target, is the target sphere's radius.
            return hit.sphereCollide(line, radius, placement.translation, ci.dst_radius);
        case 2:
            // A null tree, as for targets that aren't meshes, finds nothing.
            return tree && tree->collide(line, radius, placement, hit);
        case 3: {
            // The box keeps its own size: only the placement's rotation and position reach it.
            Transform rigid = placement;
            rigid.basis.x_axis.normalize();
            rigid.basis.y_axis.normalize();
            rigid.basis.z_axis.normalize();
            // The line is moved into the box's own frame through the transposed basis, and the
            // normal found there is rotated back out.
            if (!hit.boxCollide(~rigid * line, radius, ci.dst_box)) return false;
            hit.normal = rigid.basis * hit.normal;
            return true;
        }
        default:
            return false;
    }
}

// Copies everything except the contact point and final position; C_Pick sets the contact point
// itself.
void publish(const Collision& hit) {
    results.normal = hit.normal;
    results.time = hit.time;
    results.surface = hit.surface;
    results.index = hit.index;
}

}  // namespace
}  // namespace collision

using namespace collision;

extern "C" {

// Each create allocates with new and needs its matching delete; updates overwrite in place, so
// handles held by callers stay valid.
Vector* C_CreateVecObject(float x, float y, float z) { return new Vector(x, y, z); }
void C_UpdateVecObject(Vector* v, float x, float y, float z) { *v = Vector(x, y, z); }
void C_DeleteVecObject(Vector* v) { delete v; }
float C_VecX(const Vector* v) { return v->x; }
float C_VecY(const Vector* v) { return v->y; }
float C_VecZ(const Vector* v) { return v->z; }

Line* C_CreateLineObject(float ox, float oy, float oz, float dx, float dy, float dz) {
    return new Line(Vector(ox, oy, oz), Vector(dx, dy, dz));
}
void C_UpdateLineObject(Line* l, float ox, float oy, float oz, float dx, float dy, float dz) {
    *l = Line(Vector(ox, oy, oz), Vector(dx, dy, dz));
}
void C_DeleteLineObject(Line* l) { delete l; }

Matrix* C_CreateMatrixObject(const Vector* x, const Vector* y, const Vector* z) { return new Matrix(*x, *y, *z); }
void C_UpdateMatrixObject(Matrix* m, const Vector* x, const Vector* y, const Vector* z) { *m = Matrix(*x, *y, *z); }
void C_DeleteMatrixObject(Matrix* m) { delete m; }

Transform* C_CreateTFormObject(const Matrix* m, const Vector* v) { return new Transform(*m, *v); }
void C_UpdateTFormObject(Transform* t, const Matrix* m, const Vector* v) { *t = Transform(*m, *v); }
void C_DeleteTFormObject(Transform* t) { delete t; }

Collision* C_CreateCollisionObject() { return new Collision(); }
void C_DeleteCollisionObject(Collision* c) { delete c; }

CollisionInfo* C_CreateCollisionInfoObject(const Vector* dst, const Vector* start, const Vector* radii) {
    return new CollisionInfo(*dst, *start, *radii);
}
// Sets the current target's data before a detection: the radius is used only by the sphere method
// and the box, in the target's own frame, only by the box method.
void C_UpdateCollisionInfoObject(CollisionInfo* ci, float radius, float minX, float minY, float minZ, float maxX,
                                 float maxY, float maxZ) {
    ci->dst_radius = radius;
    ci->dst_box = Box(Vector(minX, minY, minZ), Vector(maxX, maxY, maxZ));
}
void C_DeleteCollisionInfoObject(CollisionInfo* ci) { delete ci; }

int C_CollisionDetect(CollisionInfo* ci, Collision* hit, const Transform* placement, const MeshCollider* tree,
                      int method) {
    // The scale is applied after the placement, so targets are squashed like the pass: with
    // y_scale 0.5 a target at y=10 is tested at y=5.
    const Transform used = ci->y_scale != 1 ? ci->scale * *placement : *placement;
    if (!hitTest(ci->line, ci->radius, used, tree, method, *hit, *ci)) return 0;
    publish(*hit);
    return 1;
}

int C_Pick(CollisionInfo* ci, const Line* segment, float radius, Collision* hit, const Transform* placement,
           const MeshCollider* tree, int method) {
    // Picking uses the given segment and radius with the placement unscaled; only dst_radius and
    // dst_box are read from ci.
    if (!hitTest(*segment, radius, *placement, tree, method, *hit, *ci)) return 0;
    publish(*hit);
    // The contact point is the sphere's centre at hit time, stepped back one radius along the
    // normal. Example: segment (0,0,0) to (10,0,0), time 0.5, normal (-1,0,0) and radius 1 give
    // (6,0,0).
    results.coords = *segment * hit->time - hit->normal * radius;
    return 1;
}

float C_CollisionPosX() { return results.pos.x; }
float C_CollisionPosY() { return results.pos.y; }
float C_CollisionPosZ() { return results.pos.z; }
float C_CollisionX() { return results.coords.x; }
float C_CollisionY() { return results.coords.y; }
float C_CollisionZ() { return results.coords.z; }
float C_CollisionNX() { return results.normal.x; }
float C_CollisionNY() { return results.normal.y; }
float C_CollisionNZ() { return results.normal.z; }
float C_CollisionTime() { return results.time; }
int C_CollisionSurface() { return results.surface; }
int C_CollisionTriangle() { return results.index; }

MeshInfo* C_NewMeshInfo() { return new MeshInfo(); }
void C_AddSurface(MeshInfo* info, int triangleCount, int vertexCount, const int32_t* triangleIndices,
                  const float* vertexCoords, int surface) {
    // Triangle numbers restart at 0 for each surface, so surface and index together identify a
    // triangle; vertex indices are stored as given.
    for (int i = 0; i < triangleCount; ++i)
        info->triangles.push_back({surface, {triangleIndices[3 * i], triangleIndices[3 * i + 1],
                                             triangleIndices[3 * i + 2]}, i});
    for (int i = 0; i < vertexCount; ++i)
        info->vertices.push_back({vertexCoords[3 * i], vertexCoords[3 * i + 1], vertexCoords[3 * i + 2]});
}
void C_DeleteMeshInfo(MeshInfo* info) { delete info; }
// Builds the tree from the gathered lists; info is not deleted here and still needs
// C_DeleteMeshInfo.
MeshCollider* C_CreateColTree(const MeshInfo* info) { return new MeshCollider(info->vertices, info->triangles); }
void C_DeleteColTree(MeshCollider* tree) { delete tree; }

}  // extern "C"
