// The central dispatcher drains the whole queue, also events of gadgets that no screen owns.
#include <gtest/gtest.h>

#include "gui/qor_EventQueue.h"
#include "screens/GuiDispatch.h"

namespace {

TEST(GuiDispatchTest, DrainsEveryEventAndAsksNobodyToQuit) {
    qor_EventQueueInit();
    qor_CreateEvent(EVENT_GADGETACTION, nullptr, 0, 0, 0);
    qor_CreateEvent(EVENT_GADGETOPEN, nullptr, 0, 0, 0);
    qor_CreateEvent(EVENT_GADGETSELECT, nullptr, 0, 0, 0);
    qor_CreateEvent(EVENT_MOUSEOVER, nullptr, 0, 0, 0);
    ASSERT_EQ(qor_EventQueueSize(), 4);
    EXPECT_EQ(DispatchGuiEvents(), 0);
    EXPECT_EQ(qor_EventQueueSize(), 0);
    EXPECT_EQ(DispatchGuiEvents(), 0);
}

}  // namespace
