/*
 * Gives tests fixture paths, temporary folders and an offscreen display. Every folder MakeTempDir
 * returns is recorded in one static list, and a single exit handler deletes each of them when the
 * process ends.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/Graphics.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"

namespace cvtest {

namespace {
std::vector<std::string>& TempDirs() {
    static std::vector<std::string> dirs;
    return dirs;
}
void RemoveTempDirs() {
    std::error_code ec;
    // The error_code overload makes a failed removal report into ec instead of throwing while the
    // process exits.
    for (const auto& d : TempDirs()) std::filesystem::remove_all(d, ec);
}
}  // namespace

std::string FixturePath(const std::string& relative) {
    return std::string(CV_TEST_FIXTURES_DIR) + "/" + relative;
}

std::string MakeTempDir(const std::string& tag) {
    static std::once_flag once;
    // The list must exist before the exit handler is registered, or it is destroyed before the handler runs.
    std::call_once(once, [] {
        TempDirs();
        std::atexit(RemoveTempDirs);
    });
    std::string pattern = (std::filesystem::temp_directory_path() / ("cv-" + tag + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // mkdtemp rewrites the trailing XXXXXX in place and creates the folder, so it needs a
    // writable, NUL-terminated copy of the pattern.
    const char* made = mkdtemp(buf.data());
    // If mkdtemp fails, the unexpanded pattern is returned and listed for removal, with no folder
    // made.
    std::string dir = made ? made : pattern;
    TempDirs().push_back(dir);
    return dir;
}

bool OpenGameDisplay(int width, int height) {
    RegisterEmbeddedFiles();
    plat::GraphicsSettings s;
    s.width = width;
    s.height = height;
    if (!plat::OpenGraphics(s)) return false;
    // The size globals change only after the display opened, and SetDesignOffsets runs after they
    // hold the new size.
    gScreenW = width;
    gScreenH = height;
    SetDesignOffsets();
    return true;
}

}  // namespace cvtest
