// Stand-in until the model loader lands: it does nothing.
#include "engine3d/CollisionEntry.h"


std::shared_ptr<TMesh> ReadModelFile(const std::string&, const std::shared_ptr<TEntity>&) { return nullptr; }
