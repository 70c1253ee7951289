#pragma once
// Keeps one configuration file's bytes while it lives: every read of that file through ConfigFile in the
// meantime uses them, so a set-up that reads many keys opens the file once. Holds nest (the innermost of
// a path answers, and a hold of a path already held shares those bytes); they belong to the main thread.
#include <string>

class ConfigFileHold {
public:
    // The path as the ConfigFile readers take it.
    explicit ConfigFileHold(const std::string& path);
    ~ConfigFileHold();
    ConfigFileHold(const ConfigFileHold&) = delete;
    ConfigFileHold& operator=(const ConfigFileHold&) = delete;

    // True when a hold covers the full path; then `opened` tells whether its file could be read and
    // `bytes` is what it held.
    static bool Find(const std::string& fullPath, bool& opened, std::string& bytes);
    // The held bytes of the full path, or the file read now; false when it cannot be read.
    static bool Read(const std::string& fullPath, std::string& bytes);

private:
    std::string full;
    std::string bytes;
    bool opened = false;
    ConfigFileHold* outer = nullptr;
    static ConfigFileHold* innermost;
};
