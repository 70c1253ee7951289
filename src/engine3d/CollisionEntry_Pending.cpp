// Stand-ins until the collision pass, the picks and the model reader land: they do nothing.
#include "engine3d/CollisionEntry.h"


int UpdateCollisions() { return 0; }
std::shared_ptr<TEntity> PickFromEntity(TEntity&, float) { return nullptr; }
std::shared_ptr<TEntity> PickLine(float, float, float, float, float, float, float) { return nullptr; }
int PickEntityVisible(TEntity&, TEntity&) { return 0; }
std::shared_ptr<TEntity> PickFromCamera(TCamera&, float, float) { return nullptr; }
std::shared_ptr<TMesh> ReadModelFile(const std::string&, const std::shared_ptr<TEntity>&) { return nullptr; }

