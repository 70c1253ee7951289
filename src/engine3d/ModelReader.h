#pragma once
// Reads a model file (chunked, little-endian, magic "QMDF") into a QmdModel without touching GL, the
// entity list or the current folder. Every value read is checked before it indexes or sizes anything; an
// item that fails is dropped with one log line naming the file, the byte offset and the reason, and the
// rest of the file loads. Memory stays proportional to the file.
#include <cstdint>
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
    static constexpr int MAX_TEXTURES = 256;       // texture records per file; the game's models use one or two
    static constexpr int MAX_BRUSHES = 256;        // brush records per file; likewise
    static constexpr int MAX_VERTICES = 1 << 18;   // all surfaces of a file together; the game's hold a few thousand
    static constexpr int MAX_FRAMES = 100000;
    static constexpr int MAX_LAYERS = 8;
    static constexpr int MAX_SET_SIZE = 3;
    static constexpr size_t MAX_STRING = 4096;
    static constexpr int VERTEX_RANGE = 65536;     // a surface's corners are 16-bit after trimming

    // How much one file may make. Past a bound the reader drops what follows, with a log line. The game
    // reads with the defaults; a caller that reads many hostile files may pass smaller ones.
    struct Budgets {
        int textures = MAX_TEXTURES;
        int brushes = MAX_BRUSHES;
        int entities = MAX_ENTITIES;
        // Vertices all surfaces of a file hold together (each copies its range out of a vertex list, so
        // many runs over one long list would copy it again and again); also the length of one list.
        int vertices = MAX_VERTICES;
        // Key entries: keysPerByte per byte of the file, at least the floor.
        int64_t keysPerByte = 64;
        int64_t keyFloor = 4 << 20;
    };

    // False (logged) for a bad magic or version; then out is left empty. label names the file in log lines.
    static bool Parse(const std::string& bytes, const std::string& label, const std::string& modelDir,
                      QmdModel& out, const TextureResolver& resolver = {});
    static bool Parse(const std::string& bytes, const std::string& label, const std::string& modelDir,
                      QmdModel& out, const TextureResolver& resolver, const Budgets& budgets);
    // Reads the whole file; false (logged) when it cannot be read or is no model file.
    static bool ReadFile(const std::string& path, QmdModel& out, const TextureResolver& resolver = {});

    static std::string DefaultResolve(const std::string& path, const std::string& modelDir);
    // "" and a log line for an absolute name or one that climbs out with "..".
    static std::string JoinTexturePath(const std::string& modelDir, const std::string& name);
    static bool NewTag(const std::string& tag);
};

}  // namespace e3d
