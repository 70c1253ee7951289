#pragma once
// Shared test helpers: fixture paths, temporary folders and an offscreen game display.
#include <string>

namespace cvtest {

std::string FixturePath(const std::string& relative);   // below tests/
std::string MakeTempDir(const std::string& tag);        // a fresh empty folder, removed at exit
// An offscreen display of this size with the embedded files registered and the game's display globals
// (size, centred design area) set to it.
bool OpenGameDisplay(int width, int height);

}  // namespace cvtest
