#pragma once
// The order of a game day on the tour, as the play button passes it: the Monday draws, the day's rounds,
// the date moves on; on the new Monday the skills drift and the ranking is redone, and from week 48 the
// season ends (retirements, the season's fixtures cleared, the first game day of the next year); last the
// daily energy. The management screens' passing of time calls it once per day.
#include <functional>

// Points where a caller may look at the tour between the steps (the tour tests and the season benchmark
// check invariants there); any may be empty.
struct TGameDayWatch {
    std::function<void()> drawn;          // after the Monday draws
    std::function<void()> ranked;         // after the new week's skill drift and ranking
    std::function<void()> seasonEnding;   // before the retirements
    std::function<void()> retired;        // after the retirements, before the season's fixtures are cleared
};

void PlayGameDay(const TGameDayWatch& watch = {});
// The end of a season (PlayGameDay calls it on the first Monday of week 48 or later).
void EndGameSeason(const TGameDayWatch& watch = {});
