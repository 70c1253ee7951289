#pragma once
// Turns a model file into live entities: a tree of meshes and bones with their surfaces, brushes, textures,
// skin weights and key frames. The file is read and checked first (ModelReader, without GL); only a model
// that read cleanly enough to have a mesh at its root becomes entities.
#include <memory>
#include <string>

#include "engine3d/QmdModel.h"

class TEntity;
class TMesh;

struct TModel {
    // The root mesh of the file's tree, hung under parent; null (logged) for a missing or unreadable file,
    // or one whose first entity is no mesh.
    static std::shared_ptr<TMesh> LoadAnimQMD(const std::string& file, const std::shared_ptr<TEntity>& parent);
    // The entities for a model already read; label names it in log lines.
    static std::shared_ptr<TMesh> Build(const e3d::QmdModel& model, const std::shared_ptr<TEntity>& parent);
};
