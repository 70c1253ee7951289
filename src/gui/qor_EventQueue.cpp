/*
 * Keeps a process-wide FIFO of events and one current event. qor_PollEvent moves the front of the
 * queue into the current slot, and every accessor reads that slot. Events made by qor_CreateEvent
 * are not queued here but handed to the source's parent through AddChildEvent; only qor_PostEvent
 * adds to the queue.
 */
#include "gui/qor_EventQueue.h"

#include <deque>

#include "gui/qor_TGadget.h"
#include "services/AppLog.h"

namespace {
// Both are built on first use, so a call from another file's static initialiser still finds them
// ready.
std::deque<qor_EventPtr>& Queue() {
    static std::deque<qor_EventPtr> queue;
    return queue;
}
qor_EventPtr& Current() {
    // The current slot starts as a default-made event rather than null, so accessors used before
    // the first poll read its fields.
    static qor_EventPtr current = std::make_shared<qor_TEvent>();
    return current;
}
}  // namespace

void qor_EventQueueInit() {
    Queue().clear();
    Current() = std::make_shared<qor_TEvent>();
}

void qor_CreateEvent(int id, qor_TGadget* source, int data, int x, int y, qor_Extra extra) {
    // A selection's handler can run long (a modal box, a week passed): this line, written as the press is
    // taken, tells a watcher of the log that the press arrived.
    if (id == EVENT_GADGETSELECT && gLogMode) AppLog("Select " + (source ? source->gName : std::string()));
    qor_EventPtr e = qor_TEvent::Create(id, source, data, x, y, std::move(extra));
    // An event with no source, or whose source has no parent, is dropped.
    if (source && source->gParent) source->gParent->AddChildEvent(e);
}

void qor_PostEvent(const qor_EventPtr& event) {
    if (event) Queue().push_back(event);
}

int qor_EventQueueSize() { return static_cast<int>(Queue().size()); }

int qor_PollEvent() {
    // An empty queue leaves the current event as it was and answers 0.
    if (Queue().empty()) return 0;
    Current() = Queue().front();
    Queue().pop_front();
    return qor_EventID();
}

void qor_FlushEvents() {
    // Drains the queue until it is empty, but an event whose id is 0 also stops the loop, leaving
    // the rest queued.
    while (qor_PollEvent() != 0) {
    }
}

int qor_EventID() { return Current() ? Current()->gID : 0; }
int qor_EventData() { return Current() ? Current()->gData : 0; }
int qor_EventX() { return Current() ? Current()->gX : 0; }
int qor_EventY() { return Current() ? Current()->gY : 0; }
// The selected index travels in the event's y.
int qor_EventSelected() { return qor_EventY(); }
qor_TGadget* qor_EventSource() { return Current() ? Current()->gSource : nullptr; }

std::string qor_EventSourceName() {
    qor_TGadget* s = qor_EventSource();
    return s ? s->gName : std::string();
}

const qor_Extra& qor_EventExtra() {
    static const qor_Extra none;
    return Current() ? Current()->gExtra : none;
}

std::string qor_EventText() { return Current() ? Current()->ToString() : std::string(); }

std::string qor_EventExtraText() {
    const auto* s = std::get_if<std::string>(&qor_EventExtra());
    return s ? *s : std::string();
}

qor_TScreen* qor_EventExtraScreen() {
    const auto* s = std::get_if<qor_TScreen*>(&qor_EventExtra());
    return s ? *s : nullptr;
}

qor_TGadget* qor_EventExtraGadget() {
    const auto* g = std::get_if<qor_TGadget*>(&qor_EventExtra());
    return g ? *g : nullptr;
}
