#include "shell/ConfigFileHold.h"

#include "platform/Stream.h"
#include "shell/ConfigFile.h"

ConfigFileHold* ConfigFileHold::innermost = nullptr;

ConfigFileHold::ConfigFileHold(const std::string& path) : full(ConfigFilePath(path)), outer(innermost) {
    opened = Read(full, bytes);
    innermost = this;
}

bool ConfigFileHold::Read(const std::string& fullPath, std::string& bytes) {
    bool opened = false;
    if (!Find(fullPath, opened, bytes)) opened = plat::LoadBytes(fullPath, bytes);
    return opened;
}

ConfigFileHold::~ConfigFileHold() { innermost = outer; }

bool ConfigFileHold::Find(const std::string& fullPath, bool& isOpen, std::string& held) {
    for (const ConfigFileHold* h = innermost; h; h = h->outer) {
        if (h->full != fullPath) continue;
        isOpen = h->opened;
        held = h->opened ? h->bytes : std::string();
        return true;
    }
    return false;
}
