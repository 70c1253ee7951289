#include "screens/TScreen_Options.h"

// The bindings themselves are defined with TControlBindings (gui/).
