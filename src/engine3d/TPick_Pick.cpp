// Picking: the first pickable, visible entity along a segment, swept with a radius, through the kernel.
#include <GL/glu.h>

#include "engine3d/CollisionEntry.h"
#include "engine3d/CollisionFrontEnd.h"
#include "engine3d/TCamera.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TPick.h"

// These results stay zero until a pick first hits.
float TPick::picked_x = 0, TPick::picked_y = 0, TPick::picked_z = 0;
float TPick::picked_nx = 0, TPick::picked_ny = 0, TPick::picked_nz = 0;
float TPick::picked_time = 0;
int TPick::picked_triangle = 0;

namespace {

// The picks' own kernel handles, separate from the collision pass's.
struct PickHandles {
    // The handles are created once, on the first pick, and kept for the rest of the run; the same
    // zero vector fills all three slots of the state.
    collision::Vector* zero = C_CreateVecObject(0, 0, 0);
    collision::CollisionInfo* state = C_CreateCollisionInfoObject(zero, zero, zero);
    collision::Line* line = C_CreateLineObject(0, 0, 0, 0, 0, 0);
    collisionfront::TargetHandles target;
};

PickHandles& Handles() {
    static PickHandles h;
    return h;
}

}  // namespace

std::shared_ptr<TEntity> TPick::Pick(float x1, float y1, float z1, float x2, float y2, float z2, float radius) {
    PickHandles& h = Handles();
    // Each pick starts as a miss at time 1. Position, normal, surface and triangle are rewritten
    // only on a hit, so after a miss they keep the previous hit's values.
    picked_ent.reset();
    picked_time = 1;
    // The kernel line takes an origin and a delta: the segment (0,0,0) to (0,0,10) becomes origin
    // (0,0,0) with delta (0,0,10).
    C_UpdateLineObject(h.line, x1, y1, z1, x2 - x1, y2 - y1, z2 - z1);
    collision::Collision* hit = C_CreateCollisionObject();
    for (const auto& p : ent_list) {
        // Pick mode 0 means not pickable, and freed or hidden entities are skipped as well.
        if (p->pick_mode == 0 || p->freed || p->Hidden()) continue;
        h.target.Set(*p);
        // For modes other than 2, the state is loaded with the entity's radius and its box, given
        // as the min corner and the min plus the size.
        if (p->pick_mode != 2)
            C_UpdateCollisionInfoObject(h.state, p->radius_x, p->box_x, p->box_y, p->box_z, p->box_x + p->box_w,
                                        p->box_y + p->box_h, p->box_z + p->box_d);
        if (C_Pick(h.state, h.line, radius, hit, h.target.tf, collisionfront::TreeOf(*p), p->pick_mode))
            picked_ent = p;
    }
    C_DeleteCollisionObject(hit);
    // Results are read once, after the loop, from the kernel's collision values.
    if (picked_ent) {
        picked_x = C_CollisionX(), picked_y = C_CollisionY(), picked_z = C_CollisionZ();
        picked_nx = C_CollisionNX(), picked_ny = C_CollisionNY(), picked_nz = C_CollisionNZ();
        picked_time = C_CollisionTime();
        picked_surface = collisionfront::SurfaceOf(*picked_ent, C_CollisionSurface());
        picked_triangle = C_CollisionTriangle();
    }
    return picked_ent;
}

std::shared_ptr<TEntity> TPick::CameraPick(const TCamera& cam, float x, float y) {
    // A camera that has not rendered has no matrices to unproject through: nothing lies under the pixel.
    if (cam.viewport[2] <= 0 || cam.viewport[3] <= 0) {
        picked_ent.reset();
        picked_time = 1;
        return nullptr;
    }
    // Window y counts from the bottom, so y is flipped: with a height of 600, y = 100 becomes 500.
    const double wy = double(TGlobal::height) - double(y);
    double sx = 0, sy = 0, sz = 0, ex = 0, ey = 0, ez = 0;
    // Depth 0 unprojects onto the near plane and depth 1 onto the far plane, so the ray spans the
    // whole view depth.
    gluUnProject(x, wy, 0, cam.mod_mat.data(), cam.proj_mat.data(), cam.viewport.data(), &sx, &sy, &sz);
    gluUnProject(x, wy, 1, cam.mod_mat.data(), cam.proj_mat.data(), cam.viewport.data(), &ex, &ey, &ez);
    // z is negated back into the command frame, matching how surfaces store z negated.
    return Pick(float(sx), float(sy), float(-sz), float(ex), float(ey), float(-ez), 0);
}

std::shared_ptr<TEntity> TPick::EntityPick(const TEntity& ent, float range) {
    // A null destination gives world space; the segment runs from the entity's origin to range
    // units along its local z.
    TEntity::TFormPoint(0, 0, 0, &ent, nullptr);
    const float x1 = TEntity::TFormedX(), y1 = TEntity::TFormedY(), z1 = TEntity::TFormedZ();
    TEntity::TFormPoint(0, 0, range, &ent, nullptr);
    return Pick(x1, y1, z1, TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), 0);
}

std::shared_ptr<TEntity> TPick::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return Pick(x, y, z, x + dx, y + dy, z + dz, radius);
}

int TPick::EntityVisible(const TEntity& src, const TEntity& dest) {
    // The previous results are saved here so that the sight test can use Pick and still leave
    // every result as it was.
    const float sx = picked_x, sy = picked_y, sz = picked_z, snx = picked_nx, sny = picked_ny, snz = picked_nz,
                st = picked_time;
    const auto se = picked_ent;
    const auto ss = picked_surface;
    const int stri = picked_triangle;
    const auto hit = Pick(src.EntityX(1), src.EntityY(1), src.EntityZ(1), dest.EntityX(1), dest.EntityY(1),
                          dest.EntityZ(1), 0);
    // No hit at all, or a hit on dest itself, counts as visible.
    const bool blocked = hit && hit.get() != &dest;
    picked_x = sx, picked_y = sy, picked_z = sz, picked_nx = snx, picked_ny = sny, picked_nz = snz;
    picked_time = st, picked_ent = se, picked_surface = ss, picked_triangle = stri;
    return blocked ? 0 : 1;
}

std::shared_ptr<TEntity> PickFromEntity(TEntity& from, float range) { return TPick::EntityPick(from, range); }
std::shared_ptr<TEntity> PickLine(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}
int PickEntityVisible(TEntity& a, TEntity& b) { return TPick::EntityVisible(a, b); }
std::shared_ptr<TEntity> PickFromCamera(TCamera& cam, float x, float y) { return TPick::CameraPick(cam, x, y); }
