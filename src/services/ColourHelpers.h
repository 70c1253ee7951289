#pragma once
// Colours written as six hexadecimal digits, two each for red, green and blue.
#include <string>
#include <vector>

// Sets the channels only when the text is exactly six characters; returns 0 always.
int qor_HexColour(const std::string& text, int& red, int& green, int& blue);
// Six upper-case digits from the low 8 bits of elements 0, 1 and 2.
std::string qor_ColourToHex(const std::vector<int>& rgb);
void qor_SetHexColour(const std::string& text);      // 2D drawing colour; black for a malformed text
void qor_SetHexClsColour(const std::string& text);   // screen clear colour; black for a malformed text
