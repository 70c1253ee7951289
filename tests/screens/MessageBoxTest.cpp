#include <gtest/gtest.h>

#include "screens/MessageBox.h"

namespace {

TEST(MessageBox, TextReplacesPlaceholdersAndDropsAt) {
    // A text that is no key shows as it stands (the table gives "@" + key, and "@" is removed).
    EXPECT_EQ(MessageText("Pay $amount for $item? $item!", "a car", "$1,000"), "Pay $1,000 for a car? a car!");
    EXPECT_EQ(MessageText("no placeholders", "x", "y"), "no placeholders");
    EXPECT_EQ(MessageText("$item", "$item", ""), "$item");
}

TEST(MessageBox, AnswersTheDefault) {
    EXPECT_EQ(DoMessage("CMESSAGE_NOFUNDS", 0), 1);
    EXPECT_EQ(DoMessage("CMESSAGE_BUYITEM", 1, "", "", "", "$5"), 1);
}

}  // namespace
