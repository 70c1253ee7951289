#pragma once
// Collision rules and the per-type entity lists the collision pass walks, and one recorded impact.
#include <array>
#include <list>
#include <memory>


class TEntity;
class TSurface;

struct TCollisionImpact {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;
    float time = 0.0f;
    std::shared_ptr<TEntity> ent;
    std::shared_ptr<TSurface> surf;
    int tri = 0;
};

struct TCollisionPair {
    static constexpr int kTypes = 100;

    int src_type = 0;
    int des_type = 0;
    int col_method = 0;
    int response = 0;

    static std::list<std::shared_ptr<TCollisionPair>> list;
    // One slot per collision type 0..99; a slot's list is made when the first entity takes the type.
    static std::array<std::unique_ptr<std::list<std::shared_ptr<TEntity>>>, kTypes> ent_lists;

    static bool ValidType(int type) { return type >= 0 && type < kTypes; }
};

