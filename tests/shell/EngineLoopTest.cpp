// The engine loop steps logic in fixed steps of the clock, renders once per pass with the leftover fraction,
// and the game clock resumes where it stood after a pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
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

// A machine whose steps and frames cost wall time on a fake clock; each pass notes what it ran and whether
// the time before it was all stepped.
struct CostedRun {
    std::function<int64_t(int step)> stepCost;   // by the step's index from 0
    std::function<int64_t(int pass)> renderCost;
    int passes = 0;
    int64_t now = 0;
    int64_t entry = 0;
    int64_t passStart = 0;
    int steps = 0;
    std::vector<std::vector<int>> stepsOfPass;
    std::vector<int64_t> passWall;   // from the pass's clock reading to its render
    int renders = 0;
    int pauseChecks = 0;
    int64_t mostBacklog = 0;
    bool droppedTime = false;

    TEngineLoopHooks Hooks() {
        TEngineLoopHooks h;
        h.clock = [this] { return now; };
        h.music = [this] {
            passStart = now;
            stepsOfPass.emplace_back();
        };
        h.update = [this](int) {
            stepsOfPass.back().push_back(steps);
            now += stepCost(steps++);
            if (steps > 100000) gEngineMode = 0;   // a loop that never gets back to the render
        };
        h.render = [this](float) {
            passWall.push_back(now - passStart);
            mostBacklog = std::max(mostBacklog, gUpdateAccumulator);
            // Every millisecond up to this pass's reading is either stepped or still in the accumulator.
            if (passStart - entry != static_cast<int64_t>(steps) * gUpdateMillis + gUpdateAccumulator) {
                droppedTime = true;
            }
            now += renderCost(renders++);
        };
        h.checkPause = [this] {
            if (++pauseChecks == passes) gEngineMode = 0;
        };
        return h;
    }
};

// Steps that keep up run as the fixed step says, however slow the frame; steps that cost more than their
// length end the pass early so that it still draws and checks the pause, and the backlog they leave is dropped.
// After a step of ten seconds the passes go on one step at a time, with no catch-up.
TEST_F(EngineLoopTest, StepsThatCannotKeepUpEndThePassInsteadOfStarvingIt) {
    constexpr int kSlowStep = 40;
    const struct {
        const char* name;
        std::function<int64_t(int)> stepCost;
        std::function<int64_t(int)> renderCost;
        bool dropsTime;
        size_t mostStepsAPass;
        int64_t longestPass;   // wall time of a pass's steps
    } cases[] = {
        {"cheap steps", [](int) { return 2; }, [](int) { return 10; }, false, 1, 2},
        // 2 s frames every tenth pass: 125 steps of 3 ms each after them take 375 ms, yet stand for 2 s.
        {"slow render, cheap steps", [](int) { return 3; }, [](int r) { return r % 10 == 9 ? 2000 : 10; }, false,
         125, 375},
        {"145 ms steps", [](int) { return 145; }, [](int) { return 10; }, true, 2, 290},
        {"one 10 s step", [](int s) { return s == kSlowStep ? 10000 : 2; }, [](int) { return 10; }, true, 1, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gEngineMode = 5;
        gUpdateAccumulator = 0;
        SetUpdateRate(60);   // 16 ms
        CostedRun run;
        run.stepCost = c.stepCost;
        run.renderCost = c.renderCost;
        run.passes = 300;
        RunEngineLoop(run.Hooks());

        EXPECT_EQ(run.renders, run.passes);
        EXPECT_EQ(run.pauseChecks, run.passes);
        EXPECT_EQ(run.droppedTime, c.dropsTime);
        size_t most = 0;
        for (size_t p = 1; p < run.stepsOfPass.size(); ++p) most = std::max(most, run.stepsOfPass[p].size());
        EXPECT_EQ(most, c.mostStepsAPass);
        EXPECT_EQ(*std::max_element(run.passWall.begin(), run.passWall.end()), c.longestPass);
        EXPECT_LT(run.mostBacklog, gUpdateMillis);   // no whole step is left over at a render
        for (const auto& pass : run.stepsOfPass) {
            // The ten-second step is the last of its pass.
            const auto slow = std::find(pass.begin(), pass.end(), kSlowStep);
            if (slow != pass.end() && c.stepCost(kSlowStep) > kCatchUpBoundMillis) {
                EXPECT_EQ(slow + 1, pass.end());
            }
        }
    }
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
