/*
 * Tests of the global event queue. Events made against gadgets are polled back in the order they
 * were made, and the polled event's fields and text are read through accessor functions. An empty
 * poll returns 0 but leaves the last event readable. Only a direct parent that has child-event
 * collection switched on gathers a child's events. A screen switch queues an event that carries
 * the screen instead of a gadget source.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"

using namespace guitest;

class EventQueueTest : public GuiTest {};

TEST_F(EventQueueTest, BlankEventBeforeAnyPoll) {
    EXPECT_EQ(qor_EventID(), 0);
    EXPECT_EQ(qor_EventSource(), nullptr);
    EXPECT_EQ(qor_EventSourceName(), "");
    // With nothing polled, the current event is blank: id 0 and no source. Its text falls back to
    // the unknown-event form, which names "External Source".
    EXPECT_EQ(qor_EventText(), "Event: Unknown Event: 0 Data: 0 X: 0 Y: 0 Source: External Source");
}

TEST_F(EventQueueTest, FifoOrderAndEmptyPollKeepsLastEvent) {
    qor_TPanel* p = qor_CreatePanel("ok", 0, 0, 10, 10, nullptr);
    qor_CreateEvent(EVENT_GADGETACTION, p, 0, 0, 0);
    // Id 7 has no name, so its text spells out "Unknown Event: 7" with the raw data and
    // coordinates, as the check after the second poll shows.
    qor_CreateEvent(7, p, -3, 1, 2);
    qor_CreateEvent(EVENT_GADGETSELECT, p, 5, 0, 0);
    EXPECT_EQ(qor_EventQueueSize(), 3);
    EXPECT_EQ(qor_PollEvent(), EVENT_GADGETACTION);
    EXPECT_EQ(qor_EventText(), "Event: GadgetAction Data: 0 X: 0 Y: 0 Source: ok");
    EXPECT_EQ(qor_EventQueueSize(), 2);
    EXPECT_EQ(qor_PollEvent(), 7);
    EXPECT_EQ(qor_EventText(), "Event: Unknown Event: 7 Data: -3 X: 1 Y: 2 Source: ok");
    EXPECT_EQ(qor_PollEvent(), EVENT_GADGETSELECT);
    // The queue is empty here, so the poll returns 0, yet the id and data still read those of the
    // third event.
    EXPECT_EQ(qor_PollEvent(), 0);
    EXPECT_EQ(qor_EventID(), EVENT_GADGETSELECT);
    EXPECT_EQ(qor_EventData(), 5);
}

TEST_F(EventQueueTest, OnlyACollectingDirectParentSeesChildEvents) {
    qor_TPanel* grand = qor_CreatePanel("grand", 0, 0, 10, 10, nullptr);
    qor_TPanel* parent = qor_CreatePanel("parent", 0, 0, 10, 10, grand);
    qor_TPanel* child = qor_CreatePanel("child", 0, 0, 10, 10, parent);
    grand->SetChildEvents(1);
    // Grand collects but is not the child's direct parent, so its list stays empty; the hide is
    // still queued.
    child->Hide();
    EXPECT_TRUE(parent->gChildEvents.empty());
    parent->SetChildEvents(1);
    child->Hide();
    ASSERT_EQ(parent->gChildEvents.size(), 1u);
    EXPECT_EQ(parent->gChildEvents[0]->gID, EVENT_HIDE);
    EXPECT_TRUE(grand->gChildEvents.empty());
    EXPECT_EQ(qor_EventQueueSize(), 2);   // hiding twice queues twice
}

TEST_F(EventQueueTest, SetScreenEventCarriesTheScreenAndNoSource) {
    qor_TScreen* s = qor_CreateScreen("screen_a", "fam");
    // The lookup ignores case, so "SCREEN_A" selects the screen made as "screen_a".
    qor_SetScreen("SCREEN_A", 1);
    EXPECT_EQ(qor_ScreenName(), "screen_a");
    EXPECT_EQ(qor_PollEvent(), EVENT_SETSCREEN);
    EXPECT_EQ(qor_EventSource(), nullptr);
    EXPECT_EQ(qor_EventExtraScreen(), s);
    // An unknown name leaves the current screen in place but still queues a SETSCREEN event, with
    // a null extra screen.
    qor_SetScreen("missing", 1);
    EXPECT_EQ(qor_ScreenName(), "screen_a");
    EXPECT_EQ(qor_PollEvent(), EVENT_SETSCREEN);
    EXPECT_EQ(qor_EventExtraScreen(), nullptr);
}
