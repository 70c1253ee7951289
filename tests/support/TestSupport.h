#pragma once
// Shared test helpers: fixture paths and temporary folders.
#include <string>

namespace cvtest {

std::string FixturePath(const std::string& relative);   // below tests/
std::string MakeTempDir(const std::string& tag);        // a fresh empty folder, removed at exit

}  // namespace cvtest
