#pragma once
// The pickable entities and the results of the last pick. The picks themselves live with the collision code.
#include <list>
#include <memory>


class TEntity;
class TSurface;

struct TPick {
    static std::list<std::shared_ptr<TEntity>> ent_list;
    static std::shared_ptr<TEntity> picked_ent;
    static std::shared_ptr<TSurface> picked_surface;
};

