#pragma once
// Small text helpers of the interface toolkit family.
#include <string>
#include <vector>

// Pieces of the text between separators, in order; always one more piece than separators.
std::vector<std::string> qor_SplitString(const std::string& text, char separator);
// Index of the last element equal to the text without regard to case; -1000 when none.
int qor_SelectString(const std::vector<std::string>& items, const std::string& text);
// The real's "%#.9g" text cut (not rounded) after `decimals` characters behind the point; no exponent.
std::string qor_Format_Float(float value, int decimals);
