#pragma once
#include <string>
#include <vector>

namespace art {
// Lays every picture the named groups wrote (all groups when none are named) out on one labelled sheet.
bool contactSheet(const std::string& genDir, const std::string& outPng, const std::vector<std::string>& groups);
}  // namespace art
