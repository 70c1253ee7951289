#pragma once
// The toolkit's rule for names of screens, panels, gadgets and fonts: equal without regard to case.
#include <string>

#include "services/ColourHelpers.h"
#include "services/StringHelpers.h"

bool qor_SameName(const std::string& a, const std::string& b);
