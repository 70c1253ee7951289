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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietStart();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    e3d::QmdModel model;
    // No texture is looked up: the reader's own checks are what is fuzzed, not the image decoders.
    const auto noTextures = [](const std::string&, const std::string&) { return std::string(); };
    if (!e3d::ModelReader::Parse(bytes, "fuzz", "", model, noTextures)) return 0;
    // Memory stays in proportion to the input (the reader's budgets: 64 key entries and one surface vertex
    // per byte, with floors for small files, and a fixed number of entities).
    size_t keys = 0, verts = 0;
    for (const e3d::QmdNode& n : model.nodes) {
        keys += n.keys.flags.size();
        for (const e3d::QmdSurface& s : n.surfaces) verts += size_t(s.no_verts);
    }
    if (keys > std::max<size_t>(size * 64, 4u << 20) / 11 + model.nodes.size() ||
        verts > std::max<size_t>(size, 1u << 18) || model.nodes.size() > size_t(e3d::ModelReader::MAX_ENTITIES))
        __builtin_trap();
    // Only the root may be without a parent, and every parent comes before its child.
    for (size_t i = 1; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent < 0 || size_t(model.nodes[i].parent) >= i) __builtin_trap();
    if (auto mesh = TModel::Build(model, nullptr)) {
        if (mesh->anim) TAnimation::AnimateMesh(*mesh, 1.5f, 0, mesh->anim_seqs_last[0]);
        mesh->GetBounds();
        mesh->FreeEntity();
    }
    TGlobal::ClearWorld(1, 1, 1);
    return 0;
}
