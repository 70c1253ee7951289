/*
 * Defines storage for the collision rule list and the 100 per-type entity list slots, all empty at
 * start.
 */
#include "engine3d/TCollisionPair.h"

#include "engine3d/TEntity.h"

std::list<std::shared_ptr<TCollisionPair>> TCollisionPair::list;
std::array<std::unique_ptr<std::list<std::shared_ptr<TEntity>>>, TCollisionPair::kTypes> TCollisionPair::ent_lists;
