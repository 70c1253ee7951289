#pragma once
// The one first-in, first-out queue of GUI events and the accessors of the current (last polled) event.
#include <string>

#include "gui/qor_TEvent.h"

void qor_EventQueueInit();   // empties the queue and makes a blank event current
void qor_CreateEvent(int id, qor_TGadget* source, int data, int x, int y, qor_Extra extra = {});
void qor_PostEvent(const qor_EventPtr& event);
int qor_EventQueueSize();
int qor_PollEvent();
void qor_FlushEvents();      // polls until the queue is empty

int qor_EventID();
int qor_EventData();
int qor_EventX();
int qor_EventY();
int qor_EventSelected();
qor_TGadget* qor_EventSource();
std::string qor_EventSourceName();
const qor_Extra& qor_EventExtra();
std::string qor_EventText();
// Typed reads of the extra: the empty text or none when it holds something else.
std::string qor_EventExtraText();
qor_TScreen* qor_EventExtraScreen();
qor_TGadget* qor_EventExtraGadget();
