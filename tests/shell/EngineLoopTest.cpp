// The engine loop steps logic in fixed steps of the clock, renders once per pass with the leftover fraction,
// and the game clock resumes where it stood after a pause.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "shell/EngineLoop.h"
#include "shell/GameClock.h"
#include "shell/EngineMode.h"
#include "platform/Input.h"

namespace {

// A scripted clock: each pass reads the next time; the engine ends once the script runs out.
struct ScriptedRun {
    std::vector<int64_t> times;
    size_t next = 0;
    int64_t now = 0;
    std::vector<int> stepsPerPass;
    std::vector<float> tweens;
    int steps = 0;

    TEngineLoopHooks Hooks() {
        TEngineLoopHooks h;
        h.clock = [this] { return now; };
        h.music = [this] {
            now = times[next++];
            steps = 0;
        };
        h.update = [this](int) { ++steps; };
        h.render = [this](float tween) {
            stepsPerPass.push_back(steps);
            tweens.push_back(tween);
        };
        h.checkPause = [this] {
            if (next >= times.size()) gEngineMode = 0;
        };
        return h;
    }
};

class EngineLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEngineMode = 5;
        gUpdateAccumulator = 0;
        StartGameClock(0);
    }
    void TearDown() override { gEngineMode = 0; }
};

TEST(EngineRateTest, StepIsIntegerMillisecondsOfTheClampedRate) {
    const struct {
        int rate, ups, millis;
    } cases[] = {{60, 60, 16}, {120, 120, 8}, {10, 10, 100}, {45, 45, 22}, {7, 10, 100}, {500, 120, 8}, {33, 33, 30}};
    for (const auto& c : cases) {
        SetUpdateRate(c.rate);
        EXPECT_EQ(gUpdatesPerSecond, c.ups) << c.rate;
        EXPECT_EQ(gUpdateMillis, c.millis) << c.rate;
    }
}

TEST_F(EngineLoopTest, RunsWholeStepsAndRendersTheFraction) {
    SetUpdateRate(100);   // 10 ms
    ScriptedRun run;
    run.now = 1000;       // entry reading
    run.times = {1004, 1025, 2025, 2030};
    RunEngineLoop(run.Hooks());
    // 4 ms: no step (4 left); +21: 2 steps (5 left); +1000: 100 steps (5 left); +5: 1 step (0 left).
    EXPECT_EQ(run.stepsPerPass, (std::vector<int>{0, 2, 100, 1}));
    ASSERT_EQ(run.tweens.size(), 4u);
    EXPECT_FLOAT_EQ(run.tweens[0], 0.4f);
    EXPECT_FLOAT_EQ(run.tweens[1], 0.5f);
    EXPECT_FLOAT_EQ(run.tweens[2], 0.5f);
    EXPECT_FLOAT_EQ(run.tweens[3], 0.0f);
    EXPECT_EQ(gGameTime, 2030);
}

TEST_F(EngineLoopTest, RemainderCarriesIntoTheNextRunButNotTheTimeBetween) {
    SetUpdateRate(100);
    ScriptedRun first;
    first.now = 0;
    first.times = {17};
    RunEngineLoop(first.Hooks());
    EXPECT_EQ(gUpdateAccumulator, 7);

    gEngineMode = 5;
    ScriptedRun second;
    second.now = 5000;   // five seconds in the management screens are not counted
    second.times = {5004};
    RunEngineLoop(second.Hooks());
    EXPECT_EQ(second.stepsPerPass, (std::vector<int>{1}));
    EXPECT_EQ(gUpdateAccumulator, 1);
}

TEST_F(EngineLoopTest, AStepThatEndsTheEngineSkipsTheRestAndTheRender) {
    SetUpdateRate(100);
    int steps = 0;
    int renders = 0;
    int64_t now = 0;
    TEngineLoopHooks h;
    h.clock = [&] { return now; };
    h.music = [&] { now += 50; };
    h.update = [&](int mode) {
        if (mode == 5) ++steps;
        if (steps == 3) gEngineMode = 0;
    };
    h.render = [&](float) { ++renders; };
    RunEngineLoop(h);
    EXPECT_EQ(steps, 3);   // the other two steps of the pass run in mode 0 and do nothing
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(gUpdateAccumulator, 0);
}

TEST_F(EngineLoopTest, PausedTimeDoesNotAdvanceTheGameClock) {
    StartGameClock(10000);
    UpdateGameTime(13000);
    EXPECT_EQ(gGameTime, 3000);
    // Paused from 13000 to 20000: the overlay adds the paused time when play resumes.
    AddPausedTime(7000);
    UpdateGameTime(20000);
    EXPECT_EQ(gGameTime, 3000);
    UpdateGameTime(20250);
    EXPECT_EQ(gGameTime, 3250);
}

TEST_F(EngineLoopTest, PausedModeStepsThroughTheOverlayAndResumes) {
    SetUpdateRate(100);
    std::vector<int> modes;
    int64_t now = 0;
    int passes = 0;
    TEngineLoopHooks h;
    h.clock = [&] { return now; };
    h.music = [&] { now += 10; };
    h.update = [&](int mode) { modes.push_back(mode); };
    h.checkPause = [&] {
        ++passes;
        if (passes == 2) gEngineMode = 1;   // paused after the second frame
        if (passes == 4) gEngineMode = 5;   // continued
        if (passes == 5) gEngineMode = 0;
    };
    RunEngineLoop(h);
    EXPECT_EQ(modes, (std::vector<int>{5, 5, 1, 1, 5}));
}

// A closed window during a match or game is left standing: the run goes on to its own end, and the request
// is still there for the main loop, which ends the program at the end of its pass.
TEST_F(EngineLoopTest, AQuitRequestWaitsForTheEndOfTheRun) {
    SetUpdateRate(100);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a child: a loop that ended the program itself would exit with another status.
    EXPECT_EXIT(
        {
            while (plat::AppTerminate()) {
            }
            int64_t now = 0;
            int frames = 0;
            TEngineLoopHooks h = DefaultEngineLoopHooks();
            h.clock = [&] { return now; };
            h.music = [&] { now += 10; };
            h.update = [](int) {};
            h.render = [&](float) {
                if (++frames == 3) plat::InjectQuit();
            };
            h.checkPause = [&] {
                if (frames == 6) gEngineMode = 0;
            };
            RunEngineLoop(h);
            std::exit(frames == 6 && plat::AppTerminate() ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
