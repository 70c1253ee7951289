// TEXS and BRUS: the texture and brush tables.
#include <algorithm>

#include "engine3d/ModelReader_State.h"
#include "platform/FileSystem.h"
#include "services/AppLog.h"

namespace e3d {

std::string ModelReader::JoinTexturePath(const std::string& modelDir, const std::string& name) {
    const std::string n = plat::FixPath(name);
    // Empty names, names starting with '/', and names with ':' second (a drive letter) are refused
    // with "".
    if (n.empty() || n[0] == '/' || (n.size() > 1 && n[1] == ':')) return "";
    size_t start = 0;
    // The loop uses <= so a trailing slash yields one empty last part. Any ".." part refuses the
    // name: "a/../b.png" returns "", while "tex/wood.png" with dir "models" becomes
    // "models/tex/wood.png".
    while (start <= n.size()) {
        const size_t slash = n.find('/', start);
        const std::string part = n.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return "";
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return modelDir.empty() ? n : modelDir + "/" + n;
}

std::string ModelReader::DefaultResolve(const std::string& path, const std::string& modelDir) {
    // A joined path for which plat::FileType reports 1 is kept as is.
    if (plat::FileType(path) == 1) return path;
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    // Otherwise only the last component is tried beside the model. "models/tex/wood.png" is
    // retried as "models/wood.png", and a path without '/' gets "".
    const std::string bare = modelDir.empty() ? path.substr(slash + 1) : modelDir + "/" + path.substr(slash + 1);
    return plat::FileType(bare) == 1 ? bare : "";
}

void ModelReaderState::Textures() {
    int dropped = 0;
    size_t firstDropped = 0;
    while (RecordsFollow()) {
        const size_t at = pos;
        QmdTexture t;
        t.file = ReadString();
        t.flags = ReadInt();
        t.blend = ReadInt();
        t.u_pos = ReadFloat(), t.v_pos = ReadFloat();
        t.u_scale = ReadFloat(), t.v_scale = ReadFloat();
        const float rotation = ReadFloat();
        // Records past the bound are read (the next one starts after them) but neither looked up nor kept.
        if (model.textures.size() >= size_t(std::max(budgets.textures, 0))) {
            if (dropped++ == 0) firstDropped = at;
            continue;
        }
        // Bit 65536 selects the second coordinate set: it is removed from flags and recorded as
        // coords = 1.
        if (t.flags & 65536) t.flags -= 65536, t.coords = 1;
        // This converts radians to degrees using 180/pi, so a rotation of 1.5708 becomes about 90.
        t.angle = float(double(rotation) * 57.29577951308232);
        const std::string joined = ModelReader::JoinTexturePath(modelDir, t.file);
        // An empty name gets neither a problem nor a path. A refused name keeps its file name with
        // an empty path, and a table entry still takes its index.
        if (joined.empty() && !t.file.empty())
            Problem(at, "texture name \"" + t.file + "\" refused (absolute or outside the model's folder)");
        else if (!joined.empty())
            t.path = resolver ? resolver(joined, modelDir) : ModelReader::DefaultResolve(joined, modelDir);
        model.textures.push_back(std::move(t));
    }
    if (dropped > 0)
        Problem(firstDropped, std::to_string(dropped) + " texture records beyond the " +
                                  std::to_string(budgets.textures) + " a model may hold dropped");
}

void ModelReaderState::Brushes() {
    const size_t at = pos;
    const int32_t layers = ReadInt();
    // No count (0 or less) gives brushes without layers; more layers than a brush holds is no brush file.
    if (layers > ModelReader::MAX_LAYERS) {
        Problem(at, "brush chunk with " + std::to_string(layers) + " layers skipped");
        SkipRecords();
        return;
    }
    int dropped = 0;
    size_t firstDropped = 0;
    while (RecordsFollow()) {
        const size_t recAt = pos;
        QmdBrush b;
        b.name = ReadString();
        b.red = ReadFloat(), b.green = ReadFloat(), b.blue = ReadFloat();
        b.alpha = ReadFloat(), b.shine = ReadFloat();
        b.blend = ReadInt(), b.fx = ReadInt();
        b.no_texs = layers;
        // A negative brush budget counts as 0, as for textures.
        if (model.brushes.size() >= size_t(std::max(budgets.brushes, 0))) {
            // Read past, so that the next record starts where it should, and dropped.
            for (int i = 0; i < layers; ++i) ReadInt();
            if (dropped++ == 0) firstDropped = recAt;
            continue;
        }
        for (int i = 0; i < layers; ++i) {
            const size_t idAt = pos;
            const int32_t id = ReadInt();
            // Ids are checked against the textures read so far, so a TEXS chunk after BRUS makes
            // every non-negative id fail. A logged id and any negative id both leave that layer at
            // -1.
            if (id >= int32_t(model.textures.size())) {
                Problem(idAt, "brush names texture " + std::to_string(id) + " that does not exist");
                continue;
            }
            if (id >= 0) b.tex[i] = id;
        }
        model.brushes.push_back(std::move(b));
    }
    if (dropped > 0)
        Problem(firstDropped, std::to_string(dropped) + " brush records beyond the " +
                                  std::to_string(budgets.brushes) + " a model may hold dropped");
}

}  // namespace e3d
