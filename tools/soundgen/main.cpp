// soundgen: synthesises the game's sounds as Ogg Vorbis. Usage:
//   soundgen effects <gen dir>        the shared sound bank (data root)
//   soundgen darts <gen dir>          the six embedded dart sounds
//   soundgen match <gen dir>          the match, bar and karting sounds (data root)
//   soundgen music <track> <gen dir>  one embedded music track
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>

#include "Effects.h"
#include "Music.h"
#include "OggWriter.h"
#include "Synth.h"

namespace {

// A fixed serial per file keeps the bytes stable from build to build.
int serialFor(const std::string& path) {
    uint32_t h = 2166136261u;
    for (char c : path) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h & 0x7fffffff);
}

bool write(const std::string& gen, const std::string& rel, const std::vector<float>& s, float q) {
    if (s.empty() || !snd::writeOgg(gen + "/" + rel, s, snd::kRate, q, serialFor(rel))) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", rel.c_str());
        return false;
    }
    return true;
}

void stamp(const std::string& gen, const std::string& name, const std::vector<std::string>& files) {
    std::ofstream out(gen + "/manifest/sound_" + name + ".txt", std::ios::binary | std::ios::trunc);
    for (const auto& f : files) out << f << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && !snd::effects(argv[1]).empty()) {
        std::string gen = argv[2];
        std::vector<std::string> files;
        for (const auto& e : snd::effects(argv[1])) {
            if (!write(gen, e.path, e.make(), 0.5f)) return 1;
            files.push_back(e.path);
        }
        std::filesystem::create_directories(gen + "/manifest");
        stamp(gen, argv[1], files);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "music") == 0) {
        std::string gen = argv[3], rel = std::string("incbin/Inc/Music/") + argv[2] + ".ogg";
        if (!write(gen, rel, snd::renderTrack(argv[2]), 0.3f)) return 1;
        std::filesystem::create_directories(gen + "/manifest");
        stamp(gen, std::string("music_") + argv[2], {rel});
        return 0;
    }
    std::fprintf(stderr, "usage: soundgen effects|darts|match <gen dir> | soundgen music <track> <gen dir>\n");
    return 2;
}
