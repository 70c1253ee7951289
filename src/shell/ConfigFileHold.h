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

    // The bytes of the full path: those its innermost hold keeps, else the file read now. False when the
    // file could not be read, now or when it was held.
    static bool Read(const std::string& fullPath, std::string& bytes);

private:
    std::string full;
    std::string bytes;
    bool opened = false;
    ConfigFileHold* outer = nullptr;
    static ConfigFileHold* innermost;
};
