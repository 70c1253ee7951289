/*
 * Keeps a process-wide list of named byte blocks and opens them as read-only memory streams.
 * IncbinAdd registers a block, IncbinFind matches names exactly, and OpenIncbinStream wraps a
 * found block in a TMemoryStream.
 */
#include "platform/Incbin.h"

#include <vector>

#include "platform/MemoryStream.h"

namespace plat {

namespace {
struct IncbinEntry {
    std::string name;
    const unsigned char* data;
    size_t size;
};

// A few dozen entries, filled before any module starts: a linear look-up is enough.
std::vector<IncbinEntry>& Registry() {
    // Because it is a function-local static, it is built on first call, even when that call comes
    // during another file's static initialisation.
    static std::vector<IncbinEntry> entries;
    return entries;
}
}  // namespace

int IncbinAdd(const std::string& name, const unsigned char* data, size_t size) {
    // The first registration of a name wins; a later one returns 0 and its pointer is dropped.
    for (const IncbinEntry& e : Registry())
        if (e.name == name) return 0;
    Registry().push_back({name, data, size});
    return 1;
}

bool IncbinFind(const std::string& name, const unsigned char** data, size_t* size) {
    for (const IncbinEntry& e : Registry()) {
        if (e.name != name) continue;
        if (data) *data = e.data;
        if (size) *size = e.size;
        return true;
    }
    return false;
}

StreamPtr OpenIncbinStream(const std::string& name, bool readable, bool writeable) {
    // A request that writes, or that does not read, gets null before any look-up.
    if (writeable || !readable) return nullptr;
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!IncbinFind(name, &data, &size)) return nullptr;
    return std::make_shared<TMemoryStream>(data, size);
}

}  // namespace plat
