#pragma once
// Writes finished pictures as PNG into the generated data root or the embedded set, and lists them.
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

class Output {
public:
    Output(std::string genDir, std::string group);
    ~Output();
    // A file of the data root, path relative to it ("Media/Images/...").
    void data(const Canvas& c, const std::string& rel);
    // An embedded file under its registered name ("Inc/bg_main.png").
    void incbin(const Canvas& c, const std::string& name);
    int count() const { return static_cast<int>(written_.size()); }

private:
    void write(const Canvas& c, const std::string& path);
    std::string gen_;
    std::string group_;
    std::vector<std::string> written_;
};

// Writes an 8-bit, non-interlaced PNG with no time or text chunks: RGB for opaque canvases, RGBA otherwise.
// No visible pixel holds a colour a loader masks: (0, 128, 128), (255, 0, 255) or black.
bool writePng(const Canvas& c, const std::string& path);
void makeDirs(const std::string& path);

}  // namespace art
