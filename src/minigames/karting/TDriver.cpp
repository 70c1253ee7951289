/*
 * Owns the shared driver list; ClearAll empties it.
 */
#include "minigames/karting/TDriver.h"

std::list<TDriverPtr> TDriver::list;

int TDriver::ClearAll() {
    list.clear();
    return 0;
}
