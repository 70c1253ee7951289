#pragma once
// The collision kernel's flat interface. The engine holds the kernel's values only as the handles these
// functions return; each C_Create... allocates one value, C_Update... overwrites it in place and C_Delete...
// frees it (null is ignored). Detection, response and picking publish their results in process-wide values
// read by the argument-less getters; they run on the engine's one thread and never allocate.
//
// Methods: 1 sphere, 2 polygons (the target's tree), 3 box; responses: 1 stop, 2 slide limited by the travel
// left, 3 slide limited by the horizontal travel left.
#include <cstdint>

namespace collision {
struct Vector;
struct Line;
struct Matrix;
struct Transform;
struct Collision;
struct CollisionInfo;
struct MeshInfo;
class MeshCollider;
}  // namespace collision

extern "C" {

collision::Vector* C_CreateVecObject(float x, float y, float z);
void C_UpdateVecObject(collision::Vector* v, float x, float y, float z);
void C_DeleteVecObject(collision::Vector* v);
float C_VecX(const collision::Vector* v);
float C_VecY(const collision::Vector* v);
float C_VecZ(const collision::Vector* v);

collision::Line* C_CreateLineObject(float ox, float oy, float oz, float dx, float dy, float dz);
void C_UpdateLineObject(collision::Line* l, float ox, float oy, float oz, float dx, float dy, float dz);
void C_DeleteLineObject(collision::Line* l);

collision::Matrix* C_CreateMatrixObject(const collision::Vector* x, const collision::Vector* y,
                                        const collision::Vector* z);
void C_UpdateMatrixObject(collision::Matrix* m, const collision::Vector* x, const collision::Vector* y,
                          const collision::Vector* z);
void C_DeleteMatrixObject(collision::Matrix* m);

collision::Transform* C_CreateTFormObject(const collision::Matrix* m, const collision::Vector* v);
void C_UpdateTFormObject(collision::Transform* t, const collision::Matrix* m, const collision::Vector* v);
void C_DeleteTFormObject(collision::Transform* t);

collision::Collision* C_CreateCollisionObject();
void C_DeleteCollisionObject(collision::Collision* c);

// A moving ellipsoid's pass from start to destination; radii are x, y (and an unused z).
collision::CollisionInfo* C_CreateCollisionInfoObject(const collision::Vector* dst, const collision::Vector* start,
                                                      const collision::Vector* radii);
// The current target's sphere radius and box (its own frame), for methods 1 and 3.
void C_UpdateCollisionInfoObject(collision::CollisionInfo* ci, float radius, float minX, float minY, float minZ,
                                 float maxX, float maxY, float maxZ);
void C_DeleteCollisionInfoObject(collision::CollisionInfo* ci);

// 1 when this target gave the record a new best contact (then its normal, time, surface and triangle are
// published), else 0.
int C_CollisionDetect(collision::CollisionInfo* ci, collision::Collision* hit, const collision::Transform* placement,
                      const collision::MeshCollider* tree, int method);
// As detection, along a segment with its own radius and without the pass's height scaling; also publishes
// the contact point.
int C_Pick(collision::CollisionInfo* ci, const collision::Line* segment, float radius, collision::Collision* hit,
           const collision::Transform* placement, const collision::MeshCollider* tree, int method);
// 1 when the move was changed and is to be swept again, 0 when the pass is over.
int C_CollisionResponse(collision::CollisionInfo* ci, collision::Collision* hit, int response);
// 1 when the pass had a response and the final position is published, else 0.
int C_CollisionFinal(collision::CollisionInfo* ci);

float C_CollisionPosX();
float C_CollisionPosY();
float C_CollisionPosZ();
float C_CollisionX();
float C_CollisionY();
float C_CollisionZ();
float C_CollisionNX();
float C_CollisionNY();
float C_CollisionNZ();
float C_CollisionTime();
int C_CollisionSurface();
int C_CollisionTriangle();

// Collision trees. Indices are 32-bit and address the whole vertex list gathered so far, so the caller adds
// the count of vertices of earlier surfaces; triangles naming a vertex outside the list are dropped.
collision::MeshInfo* C_NewMeshInfo();
void C_AddSurface(collision::MeshInfo* info, int triangleCount, int vertexCount, const int32_t* triangleIndices,
                  const float* vertexCoords, int surface);
void C_DeleteMeshInfo(collision::MeshInfo* info);
collision::MeshCollider* C_CreateColTree(const collision::MeshInfo* info);
void C_DeleteColTree(collision::MeshCollider* tree);

}  // extern "C"
