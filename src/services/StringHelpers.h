#pragma once
// Small text helpers of the interface toolkit family.
#include <string>
#include <vector>

// Pieces of the text between separators, in order; always one more piece than separators.
std::vector<std::string> qor_SplitString(const std::string& text, char separator);
// Index of the last element equal to the text without regard to case; -1000 when none.
int qor_SelectString(const std::vector<std::string>& items, const std::string& text);
// A real as C's "%#.9g" writes it (nine significant digits, trailing zeros and the point kept): the
// program's text form of reals, also in save files.
std::string RealToString(double value);
// The text up to `decimals` characters behind its point, cut (not rounded); -1 drops the point too, lower
// values cut into the whole part. A text without a point stays as it is.
std::string CutAfterPoint(const std::string& text, long long decimals);
// The real's "%#.9g" text cut (not rounded) after `decimals` characters behind the point; no exponent.
std::string qor_Format_Float(float value, int decimals);
// Every occurrence of `what` replaced, left to right, the replacements not searched again.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);
