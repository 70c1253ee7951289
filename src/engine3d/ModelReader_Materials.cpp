// TEXS and BRUS: the texture and brush tables.
#include "engine3d/ModelReader_State.h"
#include "platform/FileSystem.h"
#include "services/AppLog.h"

namespace e3d {

std::string ModelReader::JoinTexturePath(const std::string& modelDir, const std::string& name) {
    const std::string n = plat::FixPath(name);
    if (n.empty() || n[0] == '/' || (n.size() > 1 && n[1] == ':')) return "";
    size_t start = 0;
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
    if (plat::FileType(path) == 1) return path;
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    const std::string bare = modelDir.empty() ? path.substr(slash + 1) : modelDir + "/" + path.substr(slash + 1);
    return plat::FileType(bare) == 1 ? bare : "";
}

void ModelReaderState::Textures() {
    while (RecordsFollow()) {
        const size_t at = pos;
        QmdTexture t;
        t.file = ReadString();
        t.flags = ReadInt();
        t.blend = ReadInt();
        t.u_pos = ReadFloat(), t.v_pos = ReadFloat();
        t.u_scale = ReadFloat(), t.v_scale = ReadFloat();
        const float rotation = ReadFloat();
        if (t.flags & 65536) t.flags -= 65536, t.coords = 1;
        t.angle = float(double(rotation) * 57.29577951308232);
        const std::string joined = ModelReader::JoinTexturePath(modelDir, t.file);
        if (joined.empty() && !t.file.empty())
            Problem(at, "texture name \"" + t.file + "\" refused (absolute or outside the model's folder)");
        else if (!joined.empty())
            t.path = resolver ? resolver(joined, modelDir) : ModelReader::DefaultResolve(joined, modelDir);
        model.textures.push_back(std::move(t));
    }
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
    while (RecordsFollow()) {
        QmdBrush b;
        b.name = ReadString();
        b.red = ReadFloat(), b.green = ReadFloat(), b.blue = ReadFloat();
        b.alpha = ReadFloat(), b.shine = ReadFloat();
        b.blend = ReadInt(), b.fx = ReadInt();
        b.no_texs = layers;
        for (int i = 0; i < layers; ++i) {
            const size_t idAt = pos;
            const int32_t id = ReadInt();
            if (id >= int32_t(model.textures.size())) {
                Problem(idAt, "brush names texture " + std::to_string(id) + " that does not exist");
                continue;
            }
            if (id >= 0) b.tex[i] = id;
        }
        model.brushes.push_back(std::move(b));
    }
}

}  // namespace e3d
