#include "shell/ConfigFileHold.h"

#include "platform/Stream.h"
#include "shell/ConfigFile.h"

ConfigFileHold* ConfigFileHold::innermost = nullptr;

ConfigFileHold::ConfigFileHold(const std::string& path) : full(ConfigFilePath(path)), outer(innermost) {
    opened = Read(full, bytes);
    innermost = this;
}

bool ConfigFileHold::Read(const std::string& fullPath, std::string& bytes) {
    for (const ConfigFileHold* h = innermost; h; h = h->outer) {
        if (h->full != fullPath) continue;
        bytes = h->opened ? h->bytes : std::string();
        return h->opened;
    }
    return plat::LoadBytes(fullPath, bytes);
}

ConfigFileHold::~ConfigFileHold() { innermost = outer; }
