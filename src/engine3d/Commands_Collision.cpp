/*
 * Forwards animation, collision and pick commands to TEntity, TGlobal and TPick. Each entity
 * argument goes through a local Live that yields the raw pointer only when the handle is non-null
 * and its freed flag is clear. When it doesn't, the command returns 0, 0.0f or null without
 * calling anything. Collision rules and the picked-result readers are global: they take no entity
 * and forward unchecked. Several commands have no body beyond returning 0.
 */
#include "engine3d/Commands_Collision.h"

#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TPick.h"

namespace {

// Returns a raw pointer without taking a share of ownership. Callers use it only within the same
// call, while the caller's handle keeps the entity alive.
TEntity* Live(const TEntityPtr& e) { return (e && !e->freed) ? e.get() : nullptr; }

}  // namespace

// Unlike most setters in the layer, the animation commands pass the entity's own return value back
// to the caller.
int Animate(const TEntityPtr& ent, int mode, float speed, int seq, int trans) {
    auto* e = Live(ent);
    return e ? e->Animate(mode, speed, seq, trans) : 0;
}
int Animating(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->Animating() : 0; }
int AnimLength(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->AnimLength() : 0; }
int AnimSeq(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->AnimSeq() : 0; }
float AnimTime(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->AnimTime() : 0.0f; }
int ExtractAnimSeq(const TEntityPtr& ent, int first, int last, int seq) {
    auto* e = Live(ent);
    return e ? e->ExtractAnimSeq(first, last, seq) : 0;
}
int SetAnimTime(const TEntityPtr& ent, float time, int seq) {
    auto* e = Live(ent);
    return e ? e->SetAnimTime(time, seq) : 0;
}
// With no arguments these cannot reach any entity; each returns 0.
int LoadAnimSeq() { return 0; }
int SetAnimKey() { return 0; }
int AddAnimSeq() { return 0; }

// Collision pairings live in TGlobal and apply to entity types, not to one entity, so no handle is
// checked and TGlobal's result is returned.
int Collisions(int src_type, int des_type, int method, int response) {
    return TGlobal::Collisions(src_type, des_type, method, response);
}
int ClearCollisions() { return TGlobal::ClearCollisions(); }
int EntityType(const TEntityPtr& ent, int type, int recursive) {
    auto* e = Live(ent);
    return e ? e->EntityType(type, recursive) : 0;
}
int GetEntityType(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->GetEntityType() : 0; }
int EntityRadius(const TEntityPtr& ent, float x_radius, float y_radius) {
    auto* e = Live(ent);
    return e ? e->EntityRadius(x_radius, y_radius) : 0;
}
int EntityBox(const TEntityPtr& ent, float x, float y, float z, float w, float h, float d) {
    auto* e = Live(ent);
    return e ? e->EntityBox(x, y, z, w, h, d) : 0;
}
int ResetEntity(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->ResetEntity() : 0; }
int CountCollisions(const TEntityPtr& ent) { auto* e = Live(ent); return e ? e->CountCollisions() : 0; }
// The index goes to the entity unchanged, keeping the count-from-1 numbering; only a dead or null
// entity is answered here, with 0.0f.
float CollisionX(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionX(i) : 0.0f; }
float CollisionY(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionY(i) : 0.0f; }
float CollisionZ(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionZ(i) : 0.0f; }
float CollisionNX(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionNX(i) : 0.0f; }
float CollisionNY(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionNY(i) : 0.0f; }
float CollisionNZ(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionNZ(i) : 0.0f; }
float CollisionTime(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionTime(i) : 0.0f; }
// The entity and surface readers give null for a dead entity, so callers must check the result
// before using it.
TEntityPtr CollisionEntity(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionEntity(i) : nullptr; }
TSurfacePtr CollisionSurface(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionSurface(i) : nullptr; }
int CollisionTriangle(const TEntityPtr& ent, int i) { auto* e = Live(ent); return e ? e->CollisionTriangle(i) : 0; }
TEntityPtr EntityCollided(const TEntityPtr& ent, int type) { auto* e = Live(ent); return e ? e->EntityCollided(type) : nullptr; }
// MeshesIntersect takes no meshes and returns 0, so it never reports an intersection.
int MeshesIntersect() { return 0; }

TEntityPtr CameraPick(const TCameraPtr& cam, float x, float y) {
    // The argument is a TCameraPtr rather than a TEntityPtr, so null and freed are checked inline
    // instead of through Live.
    return cam && !cam->freed ? TPick::CameraPick(*cam, x, y) : nullptr;
}
TEntityPtr EntityPick(const TEntityPtr& ent, float range) {
    auto* e = Live(ent);
    return e ? TPick::EntityPick(*e, range) : nullptr;
}
TEntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    // There is no entity argument to check, so every call reaches TPick.
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}
int EntityVisible(const TEntityPtr& src, const TEntityPtr& dest) {
    // Both ends must be live; if either is null or freed, the answer is 0, the same value as not
    // visible.
    auto *s = Live(src), *d = Live(dest);
    return s && d ? TPick::EntityVisible(*s, *d) : 0;
}
int EntityPickMode(const TEntityPtr& ent, int mode, int obscurer) {
    auto* e = Live(ent);
    return e ? e->EntityPickMode(mode, obscurer) : 0;
}
// The Picked readers take no handle and return whatever TPick currently holds, whichever pick
// command ran last.
float PickedX() { return TPick::PickedX(); }
float PickedY() { return TPick::PickedY(); }
float PickedZ() { return TPick::PickedZ(); }
float PickedNX() { return TPick::PickedNX(); }
float PickedNY() { return TPick::PickedNY(); }
float PickedNZ() { return TPick::PickedNZ(); }
float PickedTime() { return TPick::PickedTime(); }
TEntityPtr PickedEntity() { return TPick::PickedEntity(); }
TSurfacePtr PickedSurface() { return TPick::PickedSurface(); }
int PickedTriangle() { return TPick::PickedTriangle(); }
