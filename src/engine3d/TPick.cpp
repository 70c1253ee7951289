/*
 * Defines the pick list and the entity and surface of the last pick.
 */
#include "engine3d/TPick.h"

#include "engine3d/TEntity.h"
#include "engine3d/TSurface.h"

std::list<std::shared_ptr<TEntity>> TPick::ent_list;
std::shared_ptr<TEntity> TPick::picked_ent;
std::shared_ptr<TSurface> TPick::picked_surface;
