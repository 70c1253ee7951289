// The polled interval timer fires only once the clock has passed Start + Wait.
#include <gtest/gtest.h>

#include "minigames/casino/TTimer.h"
#include "platform/System.h"

namespace {

TEST(TTimerTest, CreateStartsAtTheClock) {
    const int64_t before = plat::MilliSecs();
    const TTimerPtr timer = TTimer::Create(300);
    EXPECT_GE(timer->Start, before);
    EXPECT_LE(timer->Start, plat::MilliSecs());
    EXPECT_EQ(timer->Ticks, 0);
    EXPECT_EQ(timer->Wait, 300);
}

TEST(TTimerTest, FiresOnlyPastTheInterval) {
    TTimer timer;
    timer.Start = 1000;
    timer.Wait = 300;
    EXPECT_EQ(timer.TickAt(1299), 0);
    EXPECT_EQ(timer.TickAt(1300), 0);   // exactly Start + Wait does not fire
    EXPECT_EQ(timer.Ticks, 0);
    EXPECT_EQ(timer.Start, 1000);
    EXPECT_EQ(timer.TickAt(1301), 1);
    EXPECT_EQ(timer.Ticks, 1);
    EXPECT_EQ(timer.Start, 1301);   // the interval restarts from the firing
}

TEST(TTimerTest, NewWaitAppliesToTheNextPoll) {
    TTimer timer;
    timer.Start = 0;
    timer.Wait = 300;
    timer.Wait = 400;
    EXPECT_EQ(timer.TickAt(350), 0);
    EXPECT_EQ(timer.TickAt(401), 1);
}

TEST(TTimerTest, LongWaitFiresOnceAtTheFirstPoll) {
    TTimer timer;
    timer.Start = 0;
    timer.Wait = 300;
    EXPECT_EQ(timer.TickAt(10000), 1);
    EXPECT_EQ(timer.TickAt(10000), 0);
    EXPECT_EQ(timer.Ticks, 1);
}

}  // namespace
