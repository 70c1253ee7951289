/*
 * Checks that the letter, escape and left-control key constants keep their fixed numbers.
 */
#include <gtest/gtest.h>

#include "platform/KeyCodes.h"

TEST(PlatformKeyCodes, LettersAndEscapeKeepTheirNumbers) {
    EXPECT_EQ(plat::KEY_A, 65);
    EXPECT_EQ(plat::KEY_Z, 90);
    EXPECT_EQ(plat::KEY_ESCAPE, 27);
    EXPECT_EQ(plat::KEY_LCONTROL, 162);
}
