/*
 * Checks a new banner's start values and its per-component spring: each Update scales Speed by
 * 0.75, adds one thirty-second of the gap from Pos to Goal, then adds Speed to Pos, so components
 * resting on their goal with no speed stay still.
 */
#include <gtest/gtest.h>

#include "minigames/casino/TButton.h"

TEST(TButton, NewBannerStartsAsDocumented) {
    const auto b = TButton::Create("Win", nullptr);
    EXPECT_EQ(b->name, "Win");
    EXPECT_EQ(b->Pos, (TButton::Transform{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(b->Goal, (TButton::Transform{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(b->GlowGoal, (TButton::Transform{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(b->Speed, TButton::Transform{});
}

TEST(TButton, SpringStepIsThreeQuartersSpeedPlusAThirtySecondOfTheGap) {
    const auto b = TButton::Create("Tie", nullptr);
    b->Pos = {400, 300, 0, 1, 1, 0};
    b->Goal = b->Pos;
    b->Goal[5] = 1;
    b->Update();
    EXPECT_FLOAT_EQ(b->Speed[5], 1.0f / 32);
    EXPECT_FLOAT_EQ(b->Pos[5], 1.0f / 32);
    b->Update();
    // Second step, worked: 0.75 × 0.03125 + (1 − 0.03125) / 32 = 0.0234375 + 0.0302734 ≈
    // 0.0537109, and Pos becomes 0.03125 + 0.0537109 ≈ 0.0849609.
    const float speed = 0.75f / 32 + (1 - 1.0f / 32) / 32;
    EXPECT_NEAR(b->Speed[5], speed, 1e-6);
    EXPECT_NEAR(b->Pos[5], 1.0f / 32 + speed, 1e-6);
    // A banner at rest stays put.
    EXPECT_FLOAT_EQ(b->Pos[0], 400);
    EXPECT_FLOAT_EQ(b->Pos[1], 300);
    // Left alone it settles on its goal.
    for (int i = 0; i < 400; ++i) b->Update();
    EXPECT_NEAR(b->Pos[5], 1.0f, 1e-3);
}
