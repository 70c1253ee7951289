#pragma once
// One row of the drills' level table, after the difficulty's extra balls and ring size.

struct TTrainingLevel {
    int targetscore = 0;
    int balls = 0;
    int delay = 0;        // ball machine delay, game-time ms
    float ringsize = 0.0f;

    // Levels outside 1..20 are taken as the nearest one. The serve drill keeps 70 % of the balls, as the
    // single-precision 0.699999988 in double, truncated (10 balls give 6).
    static TTrainingLevel Get(int level, int difficulty, int drill);
};
