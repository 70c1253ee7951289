#pragma once
// The toolkit's rule for names of screens, panels, gadgets and fonts (equal without regard to case), and its
// rule for breaking a text into lines.
#include <string>
#include <vector>

#include "services/ColourHelpers.h"
#include "services/StringHelpers.h"

bool qor_SameName(const std::string& a, const std::string& b);

// The words of a text in lines no wider than width in the current font; a word wider than that stands alone.
std::vector<std::string> qor_WrapText(const std::string& text, int width);

// The text on one line no wider than width in the current font: whole when it fits, else cut at a character
// and ended with "..." so the player sees that more was there.
std::string qor_FitLine(const std::string& text, int width);
