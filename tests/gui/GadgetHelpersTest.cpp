/*
 * Checks two gadget helpers. SetProgressColour picks a bar colour from the progress value.
 * SetUpSlider sets a slider's range and value without leaving queued events behind.
 */
#include <gtest/gtest.h>

#include "gui/qor_EventQueue.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TSlider.h"
#include "gui/GadgetHelpers.h"

TEST(GadgetHelpersTest, ProgressColourRunsFromRedTowardYellowThenGreen) {
    struct Case {
        int value, r, g, b;
    };
    // Up to 90, red stays at 255 while green rises: 20 gives 50, 50 gives 127 and 90 gives 229.
    // From 91 up the colour is pure green.
    const Case cases[] = {{0, 255, 0, 0},    {20, 255, 50, 0},   {40, 255, 101, 0}, {50, 255, 127, 0},
                          {80, 255, 203, 0}, {90, 255, 229, 0},  {91, 0, 255, 0},   {100, 0, 255, 0}};
    for (const Case& c : cases) {
        qor_TProgressBar bar;
        bar.gValue = c.value;
        SetProgressColour(&bar);
        EXPECT_EQ(bar.gBarColour[1], (std::array<int, 3>{c.r, c.g, c.b})) << c.value;
    }
    // A null bar must be accepted; the test only needs the call to return.
    SetProgressColour(nullptr);
}

TEST(GadgetHelpersTest, SliderSetUpLeavesNoEventBehind) {
    // The queue starts empty, so the final size check counts only events left by the set-up.
    qor_EventQueueInit();
    qor_TSlider slider;
    SetUpSlider(&slider, 0, 100, 73, 1);
    EXPECT_EQ(slider.GetValue(), 73);
    EXPECT_EQ(slider.gStartVal, 0);
    EXPECT_EQ(slider.gEndVal, 100);
    EXPECT_EQ(qor_EventQueueSize(), 0);
}
