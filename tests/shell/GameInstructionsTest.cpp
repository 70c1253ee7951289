// A leisure game's instructions open on the tenth drawn frame after the game starts, once, and never for a
// player who has seen them.
#include <gtest/gtest.h>

#include <string>

#include "shell/GameInstructions.h"

namespace {

TEST(GameInstructions, OpenOnceOnTheTenthFrameUnlessSeen) {
    for (bool seen : {false, true}) {
        std::string text = "unset";
        int state = -1;
        int shown = 0;
        int countdown = -1;
        GameInstructions::Start([&](const std::string& t, int s) { text = t; state = s; }, "CMESSAGE_NOKEY", seen,
                                countdown);
        EXPECT_NE(text, "unset");   // the text is set either way
        EXPECT_EQ(state, 0);
        int openedAt = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            if (GameInstructions::Step(countdown, "test", [&] { ++shown; })) openedAt = frame;
        }
        EXPECT_EQ(shown, seen ? 0 : 1);
        EXPECT_EQ(openedAt, seen ? 0 : GameInstructions::DELAY);
    }
    // No overlay installed: the countdown still ends.
    int countdown = 0;
    GameInstructions::Start(nullptr, "CMESSAGE_NOKEY", false, countdown);
    for (int frame = 1; frame < GameInstructions::DELAY; ++frame) EXPECT_FALSE(GameInstructions::Step(countdown, "test", nullptr));
    EXPECT_TRUE(GameInstructions::Step(countdown, "test", nullptr));
    EXPECT_EQ(countdown, 0);
}

}  // namespace
