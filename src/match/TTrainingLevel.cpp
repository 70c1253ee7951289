/*
 * Builds one drill level from the level clamped to 1..20. It sets the target score, the ball
 * count, the ball machine delay and the ring size, then adds the difficulty's bonus and cuts the
 * balls for the serve drill.
 */
#include "match/TTrainingLevel.h"

#include <algorithm>
#include <array>

TTrainingLevel TTrainingLevel::Get(int level, int difficulty, int drill) {
    static constexpr std::array<int, 20> rings = {200, 190, 180, 170, 160, 150, 150, 140, 140, 130,
                                                  130, 120, 120, 110, 110, 100, 100, 90,  90,  80};
    const int l = std::clamp(level, 1, 20);
    TTrainingLevel t;
    // Level 5 gives 60 + 80 = 140 points, 14 balls, a 4000 ms delay and rings of 160. Level 1
    // gives 60 points, but 10 balls, because of the floor.
    t.targetscore = l <= 18 ? 60 + 20 * (l - 1) : l == 19 ? 450 : 500;
    t.balls = std::max(10, t.targetscore / 10);
    t.delay = l == 1 ? 5000 : l <= 4 ? 4500 : l <= 10 ? 4000 : l <= 15 ? 3500 : 3000;
    t.ringsize = static_cast<float>(rings[static_cast<size_t>(l - 1)]);
    if (difficulty == 1) t.balls += 12, t.ringsize += 50.0f;
    else if (difficulty == 2) t.balls += 6, t.ringsize += 25.0f;
    if (drill == 1) t.balls = static_cast<int>(static_cast<double>(t.balls) * static_cast<double>(0.7f));
    return t;
}
