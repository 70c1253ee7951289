/*
 * Stores collision shapes and pick settings and keeps TCollisionPair::ent_lists and
 * TPick::ent_list in step with collision_type and pick_mode. It also reads back the impacts
 * recorded in collision, 1-based. Pick queries are passed on to the pick functions.
 */
#include "engine3d/CollisionEntry.h"
#include "engine3d/TEntity.h"
#include "engine3d/TPick.h"
#include "services/AppLog.h"

#include <cmath>


// A zero ry gives a round radius: EntityRadius(2) sets both radii to 2.
int TEntity::EntityRadius(float rx_, float ry_) {
    radius_x = rx_;
    radius_y = (ry_ == 0.0f) ? rx_ : ry_;
    return 0;
}

int TEntity::EntityBox(float x, float y, float z, float w, float h, float d) {
    box_x = x; box_y = y; box_z = z;
    box_w = w; box_h = h; box_d = d;
    return 0;
}

// Type 0 means no collision list. On a type change the entity leaves its old list and joins the
// new one, which is created on demand. old_x, old_y and old_z are set to the current world
// position. With recursive == 1 the same type is applied through the whole subtree, walking a
// snapshot of child_list.
int TEntity::EntityType(int type, int recursive) {
    if (!TCollisionPair::ValidType(type)) {
        AppLog("EntityType: collision type out of range: " + std::to_string(type));
        return 0;
    }
    auto self = shared_from_this();
    const int old = collision_type;
    auto& lists = TCollisionPair::ent_lists;
    if (old != type) {
        if (old != 0 && lists[size_t(old)]) lists[size_t(old)]->remove(self);
        if (type != 0) {
            if (!lists[size_t(type)]) lists[size_t(type)] = std::make_unique<EntityList>();
            lists[size_t(type)]->push_back(self);
        }
    }
    collision_type = type;
    old_x = EntityX(1);
    old_y = EntityY(1);
    old_z = EntityZ(1);
    if (recursive == 1)
        for (const auto& child : std::vector<EntityPtr>(child_list)) child->EntityType(type, 1);
    return 0;
}

// List membership changes only when switching between zero and nonzero, so going from mode 1 to
// mode 2 does not add the entity twice.
int TEntity::EntityPickMode(int mode, int obscurer_flag) {
    auto self = shared_from_this();
    if (pick_mode == 0 && mode != 0) TPick::ent_list.push_back(self);
    if (pick_mode != 0 && mode == 0) TPick::ent_list.remove(self);
    pick_mode = mode;
    obscurer = obscurer_flag;
    return 0;
}

// Bounded by both no_collisions and the vector's size, so a count larger than the stored impacts
// returns null rather than reading past the end.
const TCollisionImpact* TEntity::Impact(int index) const {
    if (index < 1 || index > no_collisions || index > int(collision.size())) return nullptr;
    return &collision[size_t(index - 1)];
}

float TEntity::CollisionX(int i) const { auto* c = Impact(i); return c ? c->x : 0.0f; }
float TEntity::CollisionY(int i) const { auto* c = Impact(i); return c ? c->y : 0.0f; }
float TEntity::CollisionZ(int i) const { auto* c = Impact(i); return c ? c->z : 0.0f; }
float TEntity::CollisionNX(int i) const { auto* c = Impact(i); return c ? c->nx : 0.0f; }
float TEntity::CollisionNY(int i) const { auto* c = Impact(i); return c ? c->ny : 0.0f; }
float TEntity::CollisionNZ(int i) const { auto* c = Impact(i); return c ? c->nz : 0.0f; }
float TEntity::CollisionTime(int i) const { auto* c = Impact(i); return c ? c->time : 0.0f; }
TEntity::EntityPtr TEntity::CollisionEntity(int i) const { auto* c = Impact(i); return c ? c->ent : nullptr; }
std::shared_ptr<TSurface> TEntity::CollisionSurface(int i) const { auto* c = Impact(i); return c ? c->surf : nullptr; }
int TEntity::CollisionTriangle(int i) const { auto* c = Impact(i); return c ? c->tri : 0; }

// First checks this entity's own impacts for an entity of the given type. Then looks from the
// other side: an entity in that type's list whose impacts name this one. Returns the first match.
TEntity::EntityPtr TEntity::EntityCollided(int type) const {
    if (!TCollisionPair::ValidType(type)) return nullptr;
    for (int i = 1; i <= no_collisions; ++i) {
        auto hit = CollisionEntity(i);
        if (hit && hit->collision_type == type) return hit;
    }
    const auto& slot = TCollisionPair::ent_lists[size_t(type)];
    if (!slot) return nullptr;
    for (const auto& e : *slot)
        for (int i = 1; i <= e->CountCollisions(); ++i)
            if (e->CollisionEntity(i).get() == this) return e;
    return nullptr;
}

// Stored negated. BoundingSphereNew reads it through fabs, so the sign does not change the radius
// it reports.
int TEntity::MeshCullRadius(float radius) {
    cull_radius = -radius;
    return 0;
}

// The sphere is centred on the world position, not on any mesh geometry.
int TEntity::BoundingSphereNew(float& x, float& y, float& z, float& radius) {
    x = EntityX(1);
    y = EntityY(1);
    z = EntityZ(1);
    radius = std::fabs(cull_radius);
    return 0;
}

TEntity::EntityPtr TEntity::EntityPick(float range) {
    return PickFromEntity(*this, range);
}

TEntity::EntityPtr TEntity::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return PickLine(x, y, z, dx, dy, dz, radius);
}

int TEntity::EntityVisible(TEntity& a, TEntity& b) {
    return PickEntityVisible(a, b);
}

