// The collision pass at the start of every world update: each typed entity is swept from where its last
// pass left it to where the game has put it since, stopped or slid by the first obstacle of its rules, and
// its contacts recorded as impacts.
#include "engine3d/CollisionEntry.h"
#include "engine3d/CollisionFrontEnd.h"
#include "engine3d/TColTree.h"
#include "engine3d/TEntity.h"
#include "engine3d/TMesh.h"

namespace collisionfront {

// Copies the entity's matrix rows into the kernel handles as three axes and a translation,
// flipping the z terms of the x, y and translation rows and the x and y terms of the z row to move
// them into the kernel's frame. The matrix handle is rebuilt from the axes and the transform from
// matrix and translation, so these updates must run in this order.
void TargetHandles::Set(const TEntity& d) {
    const auto& g = d.mat.grid;
    C_UpdateVecObject(ax, g[0][0], g[0][1], -g[0][2]);
    C_UpdateVecObject(ay, g[1][0], g[1][1], -g[1][2]);
    C_UpdateVecObject(az, -g[2][0], -g[2][1], g[2][2]);
    C_UpdateVecObject(tr, g[3][0], g[3][1], -g[3][2]);
    C_UpdateMatrixObject(m, ax, ay, az);
    C_UpdateTFormObject(tf, m, tr);
}

// Returns the mesh's kernel tree after TreeCheck, or null for entities that aren't meshes or have
// no tree; the polygon method then finds nothing for them.
const collision::MeshCollider* TreeOf(const TEntity& target) {
    const auto* mesh = dynamic_cast<const TMesh*>(&target);
    if (!mesh || !mesh->col_tree) return nullptr;
    mesh->col_tree->TreeCheck(*mesh);
    return mesh->col_tree->c_col_tree;
}

std::shared_ptr<TSurface> SurfaceOf(const TEntity& e, int n) {
    const auto* mesh = dynamic_cast<const TMesh*>(&e);
    return mesh ? mesh->GetSurface(n) : nullptr;
}

}  // namespace collisionfront

namespace {

// 0 when the source has not moved since its last pass (then it tests no target at all).
int QuickCheck(const TEntity& source) {
    return source.EntityX(1) == source.old_x && source.EntityY(1) == source.old_y && source.EntityZ(1) == source.old_z
               ? 0
               : 1;
}

// Kernel handles reused by every sweep; UpdateCollisions holds one static instance, so they are
// created once and never freed.
struct PassHandles {
    collision::Vector* dst = C_CreateVecObject(0, 0, 0);
    collision::Vector* src = C_CreateVecObject(0, 0, 0);
    collision::Vector* radii = C_CreateVecObject(0, 0, 0);
    collisionfront::TargetHandles target;
};

void Sweep(TEntity& e, int type, PassHandles& h) {
    C_UpdateVecObject(h.dst, e.EntityX(1), e.EntityY(1), e.EntityZ(1));
    C_UpdateVecObject(h.src, e.old_x, e.old_y, e.old_z);
    // The kernel reads only the x and y radii; the third slot repeats x.
    C_UpdateVecObject(h.radii, e.radius_x, e.radius_y, e.radius_x);
    collision::CollisionInfo* ci = C_CreateCollisionInfoObject(h.dst, h.src, h.radii);
    const bool moved = QuickCheck(e) != 0;
    // Each round finds the nearest contact over all rules and targets, records it and applies its
    // response; a nonzero response result means the move was changed and is swept again.
    for (;;) {
        collision::Collision* hit = C_CreateCollisionObject();
        std::shared_ptr<TEntity> hitEnt;
        int response = 0;
        // All matching targets are tested into the same hit, and detection returns 1 only when a
        // target beats the best contact so far, so hitEnt and response end up as the nearest
        // target's.
        for (const auto& rule : TCollisionPair::list) {
            if (!moved) break;
            if (rule->src_type != type || !TCollisionPair::ValidType(rule->des_type)) continue;
            const auto& targets = TCollisionPair::ent_lists[size_t(rule->des_type)];
            if (!targets) continue;
            for (const auto& d : *targets) {
                if (d.get() == &e || d->freed || d->Hidden()) continue;
                h.target.Set(*d);
                // The sphere and box methods read the target's radius and box from ci; the polygon
                // method uses the target's tree instead.
                if (rule->col_method != 2)
                    C_UpdateCollisionInfoObject(ci, d->radius_x, d->box_x, d->box_y, d->box_z, d->box_x + d->box_w,
                                                d->box_y + d->box_h, d->box_z + d->box_d);
                if (C_CollisionDetect(ci, hit, h.target.tf, collisionfront::TreeOf(*d), rule->col_method)) {
                    hitEnt = d;
                    response = rule->response;
                }
            }
        }
        if (!hitEnt) {
            C_DeleteCollisionObject(hit);
            break;
        }
        TCollisionImpact impact;
        impact.nx = C_CollisionNX(), impact.ny = C_CollisionNY(), impact.nz = C_CollisionNZ();
        impact.time = C_CollisionTime();
        impact.ent = hitEnt;
        impact.surf = collisionfront::SurfaceOf(*hitEnt, C_CollisionSurface());
        impact.tri = C_CollisionTriangle();
        const int more = C_CollisionResponse(ci, hit, response);
        impact.x = C_CollisionX(), impact.y = C_CollisionY(), impact.z = C_CollisionZ();
        e.collision.push_back(std::move(impact));
        ++e.no_collisions;
        C_DeleteCollisionObject(hit);
        if (!more) break;
    }
    // The final position is published only when some response ran; otherwise the entity stays
    // where the game put it.
    if (C_CollisionFinal(ci)) e.PositionEntity(C_CollisionPosX(), C_CollisionPosY(), C_CollisionPosZ(), 1);
    C_DeleteCollisionInfoObject(ci);
    // The resulting position becomes the start of the next update's sweep and the reference for
    // QuickCheck.
    e.old_x = e.EntityX(1), e.old_y = e.EntityY(1), e.old_z = e.EntityZ(1);
}

}  // namespace

int UpdateCollisions() {
    static PassHandles handles;
    for (int type = 0; type < TCollisionPair::kTypes; ++type) {
        const auto& list = TCollisionPair::ent_lists[size_t(type)];
        if (!list) continue;
        for (const auto& e : *list) {
            // Impacts are cleared for every listed entity, freed and hidden ones included, so none
            // keeps contacts from an earlier update.
            e->no_collisions = 0;
            e->collision.clear();
            if (e->freed || e->Hidden()) continue;
            Sweep(*e, type, handles);
        }
    }
    return 0;
}
