#include "minigames/darts/TDart.h"

std::list<TDartPtr> TDart::list;
