/*
 * Holds one row per difficulty, from easy to hard; Of returns a pointer into this table, so
 * callers share and can change the same rows.
 */
#include "match/TDifficulty.h"

#include <array>
#include <cstddef>

namespace {

std::array<TDifficulty, 3> table{{
    {0.0f, true, 2.0f, 0.75f},
    {0.55f, true, 1.5f, 0.85f},
    {1.0f, false, 1.0f, 1.0f},
}};

}  // namespace

TDifficulty* TDifficulty::Of(int difficulty) {
    if (difficulty < 1 || difficulty > 3) return nullptr;
    return &table[static_cast<std::size_t>(difficulty - 1)];
}
