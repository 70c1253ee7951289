/*
 * Formats events as readable text and builds new ones. Create fills a fresh record from its
 * arguments and posts it to the event queue before handing back the shared pointer.
 */
#include "gui/qor_TEvent.h"

#include "gui/qor_EventQueue.h"
#include "gui/qor_TGadget.h"

std::string qor_TEvent::ToString() const {
    std::string name;
    switch (gID) {
        case EVENT_SETSCREEN: name = "SetScreen"; break;
        case EVENT_GADGETACTION: name = "GadgetAction"; break;
        case EVENT_GADGETSELECT: name = "GadgetSelect"; break;
        case EVENT_GADGETOPEN: name = "GadgetOpen"; break;
        case EVENT_GADGETCLOSE: name = "GadgetClose"; break;
        case EVENT_HIDE: name = "Hide"; break;
        case EVENT_SHOW: name = "Show"; break;
        case EVENT_MOUSEOVER: name = "MouseOver"; break;
        // An id that is not in the list is shown with its number.
        default: name = "Unknown Event: " + std::to_string(gID); break;
    }
    // An event posted with no source gadget reads "External Source".
    const std::string source = gSource ? gSource->gName : std::string("External Source");
    return "Event: " + name + " Data: " + std::to_string(gData) + " X: " + std::to_string(gX) +
           " Y: " + std::to_string(gY) + " Source: " + source;
}

qor_EventPtr qor_TEvent::Create(int id, qor_TGadget* source, int data, int x, int y, qor_Extra extra) {
    auto e = std::make_shared<qor_TEvent>();
    e->gID = id;
    e->gSource = source;
    e->gData = data;
    e->gX = x;
    e->gY = y;
    e->gExtra = std::move(extra);
    qor_PostEvent(e);
    return e;
}
