// The music level moves 0.01 per pass toward the options' volume, and down to silence during a match.
#include <gtest/gtest.h>

#include "shell/MusicRotation.h"

namespace {

// Each pass moves 0.01 toward the target; mode 5 heads for silence whatever the target and stays
// there at 0. A level within a step of its target, such as 0.005 against 0, is left as it is
// rather than overshot.
TEST(MusicRotationTest, FadeStepsTowardTheTargetAndOutDuringAMatch) {
    const struct {
        float level, target;
        int mode;
        float next;
    } cases[] = {
        {1.0f, 1.0f, 0, 1.0f},   {0.5f, 1.0f, 0, 0.51f},  {1.0f, 0.5f, 0, 0.99f}, {1.0f, 1.0f, 5, 0.99f},
        {0.0f, 1.0f, 5, 0.0f},   {0.0f, 1.0f, 1, 0.01f},  {0.3f, 0.3f, 4, 0.3f},  {0.005f, 0.0f, 0, 0.005f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(StepMusicFade(c.level, c.target, c.mode), c.next, 1e-5f)
            << c.level << " toward " << c.target << " in mode " << c.mode;
    }
}

// From 1.0 at 0.01 a pass, silence takes about 100 passes, and the bound of 101 allows for float
// error. Then 200 passes toward 0.8 settle within one step of it.
TEST(MusicRotationTest, AMatchFadesToSilenceAndTheLevelClimbsBackAfterIt) {
    float level = 1.0f;
    int passes = 0;
    while (level > 0.0f && passes < 1000) {
        level = StepMusicFade(level, 1.0f, 5);
        ++passes;
    }
    EXPECT_LE(passes, 101);
    for (int i = 0; i < 200; ++i) level = StepMusicFade(level, 0.8f, 0);
    EXPECT_NEAR(level, 0.8f, 0.011f);
}

}  // namespace
