#pragma once
// Entry points into the collision pass, the picks and the model loader, for the entity code below them.
#include <memory>
#include <string>


class TEntity;
class TCamera;
class TMesh;

// The collision pass at the start of every world update.
int UpdateCollisions();
// First pickable entity along `from`'s forward axis over `range`.
std::shared_ptr<TEntity> PickFromEntity(TEntity& from, float range);
// First pickable entity on the segment (x, y, z) + (dx, dy, dz), swept with `radius`.
std::shared_ptr<TEntity> PickLine(float x, float y, float z, float dx, float dy, float dz, float radius);
// 1 when nothing pickable stands between a and b (or b is met first).
int PickEntityVisible(TEntity& a, TEntity& b);
// First pickable entity under the viewport pixel (x, y) of the camera.
std::shared_ptr<TEntity> PickFromCamera(TCamera& cam, float x, float y);
// The model reader: the root mesh of the file's hierarchy under `parent`, or null.
std::shared_ptr<TMesh> ReadModelFile(const std::string& file, const std::shared_ptr<TEntity>& parent);

