// The settings dialog's joystick check comes strictly more than 1500 ms after the previous one.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shell/SettingsDialog.h"

namespace {

TEST(SettingsDialogTest, JoystickCheckIsDueOnlyAfterMoreThan1500Ms) {
    const struct {
        int32_t elapsed, last;
        bool due;
    } cases[] = {
        {0, 0, false}, {1500, 0, false}, {1501, 0, true}, {5000, 0, true},
        {3001, 1501, false}, {3002, 1501, true}, {-5, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoyCheckDue(c.elapsed, c.last), c.due) << c.elapsed << " after " << c.last;
    }
}

}  // namespace
