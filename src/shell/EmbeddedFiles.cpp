#include "shell/EmbeddedFiles.h"

#include <cstddef>

#include "platform/Incbin.h"

// The generated table of the game's carried files (cmake/EmbedResources.cmake).
namespace cv_gamefiles {
struct Entry {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};
const Entry* entries();
std::size_t count();
}  // namespace cv_gamefiles

void RegisterEmbeddedFiles() {
    const cv_gamefiles::Entry* table = cv_gamefiles::entries();
    for (std::size_t i = 0; i < cv_gamefiles::count(); ++i) {
        const cv_gamefiles::Entry& e = table[i];
        plat::IncbinAdd(e.name, e.begin, static_cast<size_t>(e.end - e.begin));
    }
}
