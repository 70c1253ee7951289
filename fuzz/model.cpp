// Model files: the reader over hostile bytes, then the entities built from whatever it accepted, posed once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine3d/ModelReader.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "engine3d/TModel.h"
#include "support/FuzzSupport.h"

namespace {

// Budgets far below the game's, so that an input costs milliseconds however much it asks for; the checks
// under them are the same code the game's budgets go through.
e3d::ModelReader::Budgets FuzzBudgets() {
    e3d::ModelReader::Budgets b;
    b.textures = 64;
    b.brushes = 64;
    b.entities = 256;
    b.vertices = 4096;
    b.keysPerByte = 1;
    b.keyFloor = 1 << 15;
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    e3d::QmdModel model;
    // No texture is looked up: the reader's own checks are what is fuzzed, not the image decoders.
    const auto noTextures = [](const std::string&, const std::string&) { return std::string(); };
    static const e3d::ModelReader::Budgets budgets = FuzzBudgets();
    if (!e3d::ModelReader::Parse(bytes, "fuzz", "", model, noTextures, budgets)) return 0;
    // Everything the reader keeps stays within the budgets it was given.
    size_t keys = 0, verts = 0;
    for (const e3d::QmdNode& n : model.nodes) {
        keys += n.keys.flags.size();
        for (const e3d::QmdSurface& s : n.surfaces) verts += size_t(s.no_verts);
    }
    if (keys > size_t(std::max<int64_t>(int64_t(size) * budgets.keysPerByte, budgets.keyFloor)) / 11 +
                   model.nodes.size() ||
        verts > size_t(budgets.vertices) || model.nodes.size() > size_t(budgets.entities) ||
        model.textures.size() > size_t(budgets.textures) || model.brushes.size() > size_t(budgets.brushes))
        __builtin_trap();
    // Every parent comes before its child (the entities outside the tree have none).
    for (size_t i = 1; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent >= 0 && size_t(model.nodes[i].parent) >= i) __builtin_trap();
    if (auto mesh = TModel::Build(model, nullptr)) {
        if (mesh->anim) TAnimation::AnimateMesh(*mesh, 1.5f, 0, mesh->anim_seqs_last[0]);
        mesh->GetBounds();
        mesh->FreeEntity();
    }
    TGlobal::ClearWorld(1, 1, 1);
    return 0;
}
