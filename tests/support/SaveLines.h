#pragma once
// Save files as the tests look at them: the bytes on disk, the plain lines inside, and lines scrambled back
// into save bytes.
#include <string>
#include <vector>

namespace cvtest {

std::string ReadFile(const std::string& path);                      // empty when the file cannot be read
std::vector<std::string> PlainLines(const std::string& bytes);      // every line, unscrambled
std::string Scramble(const std::vector<std::string>& lines);        // the bytes a save of these lines holds

}  // namespace cvtest
