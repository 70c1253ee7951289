#pragma once
// Keeps one configuration file's text while it lives: every read of that file through ConfigFile in the
// meantime uses it, so a set-up that reads many keys reads and splits the file once. Holds nest (the
// innermost of a path answers, and a hold of a path already held shares that text); they belong to the
// main thread.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class ConfigFileHold {
public:
    // A file as the readers scan it: carriage returns dropped wherever they stand, lines ended by LF or a
    // zero byte (begin and end offsets into bytes).
    struct Text {
        bool opened = false;
        std::string bytes;
        std::vector<std::pair<size_t, size_t>> lines;
    };

    // The path as the ConfigFile readers take it.
    explicit ConfigFileHold(const std::string& path);
    ~ConfigFileHold();
    ConfigFileHold(const ConfigFileHold&) = delete;
    ConfigFileHold& operator=(const ConfigFileHold&) = delete;

    // The text of the full path: the one its innermost hold keeps, else the file read now into scratch.
    static const Text& Get(const std::string& fullPath, Text& scratch);
    // Bytes the readers have taken from disk so far: what a hold saves can be measured.
    static size_t DiskBytesRead();

private:
    static void Load(const std::string& fullPath, Text& text);

    std::string full;
    Text text;
    ConfigFileHold* outer = nullptr;
    static ConfigFileHold* innermost;
    static size_t diskBytes;
};
