#pragma once
// The pickable entities and the results of the last pick: the first pickable, visible entity along a
// segment (a camera ray, an entity's forward axis, a line, or the line of sight between two entities).
#include <list>
#include <memory>


class TCamera;
class TEntity;
class TSurface;

struct TPick {
    static std::list<std::shared_ptr<TEntity>> ent_list;
    static std::shared_ptr<TEntity> picked_ent;
    static std::shared_ptr<TSurface> picked_surface;
    static float picked_x, picked_y, picked_z, picked_nx, picked_ny, picked_nz, picked_time;
    static int picked_triangle;

    // Of two entities hit at the same time, the later in ent_list wins. Coordinates are the command frame.
    static std::shared_ptr<TEntity> Pick(float x1, float y1, float z1, float x2, float y2, float z2, float radius);
    // y counts from the top of the display.
    static std::shared_ptr<TEntity> CameraPick(const TCamera& cam, float x, float y);
    static std::shared_ptr<TEntity> EntityPick(const TEntity& ent, float range);
    static std::shared_ptr<TEntity> LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);
    // 1 when nothing pickable but dest lies first between the two; the last pick's results stay as they were.
    static int EntityVisible(const TEntity& src, const TEntity& dest);
    static float PickedX() { return picked_x; }
    static float PickedY() { return picked_y; }
    static float PickedZ() { return picked_z; }
    static float PickedNX() { return picked_nx; }
    static float PickedNY() { return picked_ny; }
    static float PickedNZ() { return picked_nz; }
    static float PickedTime() { return picked_time; }
    static std::shared_ptr<TEntity> PickedEntity() { return picked_ent; }
    static std::shared_ptr<TSurface> PickedSurface() { return picked_surface; }
    static int PickedTriangle() { return picked_triangle; }
};
