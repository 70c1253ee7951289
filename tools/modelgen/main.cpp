// Writes every model of the game into the generated data root: modelgen <gen dir>.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Models.h"

// Exit codes are 2 for bad usage and 1 for any failure.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: modelgen <gen dir>\n");
        return 2;
    }
    const std::filesystem::path gen = argv[1];
    std::ofstream manifest;
    std::filesystem::create_directories(gen / "manifest");
    manifest.open(gen / "manifest" / "models.txt", std::ios::binary);
    try {
        for (const modelgen::NamedModel& m : modelgen::AllModels()) {
            const std::filesystem::path out = gen / "data" / m.path;
            std::filesystem::create_directories(out.parent_path());
            // The model is serialised to memory first, and any exception thrown while building or
            // writing it ends the run with exit code 1.
            const std::string bytes = modelgen::WriteModel(m.model);
            std::ofstream f(out, std::ios::binary);
            f.write(bytes.data(), std::streamsize(bytes.size()));
            // On a write failure the run stops at once, and files already written stay in place.
            if (!f) {
                std::fprintf(stderr, "modelgen: cannot write %s\n", out.c_str());
                return 1;
            }
            // A path is listed in the manifest only after its file has been written successfully.
            manifest << m.path << "\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "modelgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
