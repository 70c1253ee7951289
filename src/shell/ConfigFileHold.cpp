/*
 * Keeps the live holds in a chain, newest first, through the static innermost pointer and each
 * hold's outer link. Get walks that chain before it touches the disk. Load reads a file and splits
 * it into lines, and it counts the bytes it takes from disk.
 */
#include "shell/ConfigFileHold.h"

#include <algorithm>

#include "platform/Stream.h"
#include "shell/ConfigFile.h"

ConfigFileHold* ConfigFileHold::innermost = nullptr;
size_t ConfigFileHold::diskBytes = 0;

ConfigFileHold::ConfigFileHold(const std::string& path) : full(ConfigFilePath(path)), outer(innermost) {
    Text scratch;
    const Text& held = Get(full, scratch);
    if (&held == &scratch) {
        text = std::move(scratch);
    } else {
        text = held;
    }
    // Registering only after Get keeps the lookup from finding this hold's still-empty text. Holds
    // must end in reverse order of creation, because the destructor restores the previous
    // innermost.
    innermost = this;
}

ConfigFileHold::~ConfigFileHold() { innermost = outer; }

const ConfigFileHold::Text& ConfigFileHold::Get(const std::string& fullPath, Text& scratch) {
    for (const ConfigFileHold* h = innermost; h; h = h->outer) {
        if (h->full == fullPath) return h->text;
    }
    Load(fullPath, scratch);
    return scratch;
}

size_t ConfigFileHold::DiskBytesRead() { return diskBytes; }

void ConfigFileHold::Load(const std::string& fullPath, Text& text) {
    text = Text();
    text.opened = plat::LoadBytes(fullPath, text.bytes);
    if (!text.opened) {
        text.bytes.clear();
        return;
    }
    diskBytes += text.bytes.size();
    std::string& bytes = text.bytes;
    // "k=1\r\nx=2" becomes "k=1\nx=2" with lines (0,3) and (4,7). A final LF adds no empty line.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\0') ++end;
        text.lines.emplace_back(start, end);
        start = end + 1;
    }
}
