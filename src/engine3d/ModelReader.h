#pragma once
// Reads a model file (chunked, little-endian, magic "QMDF") into a QmdModel without touching GL, the
// entity list or the current folder. Every value read is checked before it indexes or sizes anything; an
// item that fails is dropped with one log line naming the file, the byte offset and the reason, and the
// rest of the file loads. Memory stays proportional to the file.
#include <functional>
#include <string>

#include "engine3d/QmdModel.h"

namespace e3d {

class ModelReader {
public:
    // Turns a texture path (the model's folder joined with the file's name) into the path to load, or ""
    // when there is no such image. The default looks the path up, then the bare file name in the model's
    // folder.
    using TextureResolver = std::function<std::string(const std::string& path, const std::string& modelDir)>;

    static constexpr int MAX_DEPTH = 100;          // node levels 0..99
    static constexpr int MAX_ENTITIES = 4096;      // meshes and bones per file; the game's models use a few dozen
    static constexpr int MAX_FRAMES = 100000;
    static constexpr int MAX_LAYERS = 8;
    static constexpr int MAX_SET_SIZE = 3;
    static constexpr size_t MAX_STRING = 4096;
    static constexpr int VERTEX_RANGE = 65536;     // a surface's corners are 16-bit after trimming

    // False (logged) for a bad magic or version; then out is left empty. label names the file in log lines.
    static bool Parse(const std::string& bytes, const std::string& label, const std::string& modelDir,
                      QmdModel& out, const TextureResolver& resolver = {});
    // Reads the whole file; false (logged) when it cannot be read or is no model file.
    static bool ReadFile(const std::string& path, QmdModel& out, const TextureResolver& resolver = {});

    static std::string DefaultResolve(const std::string& path, const std::string& modelDir);
    // "" and a log line for an absolute name or one that climbs out with "..".
    static std::string JoinTexturePath(const std::string& modelDir, const std::string& name);
    static bool NewTag(const std::string& tag);
};

}  // namespace e3d
