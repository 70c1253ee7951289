// Nanoseconds per LoadVariable of one key from a 200-line configuration file (the reader keeps no cache,
// so every call reads and scans the whole file).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/ConfigFile.h"
#include "shell/Globals.h"

int main() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cv_bench_shell_config";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Engine.ini").string();
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 200; ++i) out << "tuningkey" << i << "=" << (i * 1.25) << "\r\n";
    }
    gAppLoc = dir.string() + "/";
    const char* keys[] = {"tuningkey0", "tuningkey100", "TuningKey199", "missingkey"};
    for (const char* key : keys) {
        volatile float sink = 0;
        for (int i = 0; i < 200; ++i) sink = sink + LoadVariable(path, key, -1e9f, 1e9f);   // warm-up
        const int runs = 20000;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) sink = sink + LoadVariable(path, key, -1e9f, 1e9f);
        const auto t1 = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / runs;
        std::printf("LoadVariable %-14s %10.0f ns/call\n", key, ns);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
