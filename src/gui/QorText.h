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
