#pragma once
// A GUI event record: what a gadget did, read by the game through the queue's accessors.
#include <memory>
#include <string>
#include <variant>

class qor_TGadget;
class qor_TScreen;

// The object attached to an event: nothing, a text, a screen or a gadget.
using qor_Extra = std::variant<std::monostate, std::string, qor_TScreen*, qor_TGadget*>;

class qor_TEvent;
using qor_EventPtr = std::shared_ptr<qor_TEvent>;

// Event ids (qor_TEvent::gID).
constexpr int EVENT_SETSCREEN = 1;
constexpr int EVENT_GADGETACTION = 11;
constexpr int EVENT_GADGETSELECT = 12;
constexpr int EVENT_GADGETOPEN = 13;
constexpr int EVENT_GADGETCLOSE = 14;
constexpr int EVENT_HIDE = 15;
constexpr int EVENT_SHOW = 16;
constexpr int EVENT_MOUSEOVER = 21;

class qor_TEvent {
public:
    int gID = 0;
    qor_TGadget* gSource = nullptr;
    int gData = 0;
    int gX = 0;
    int gY = 0;
    qor_Extra gExtra;

    virtual ~qor_TEvent() = default;
    virtual std::string ToString() const;
    // Builds the event and appends it to the queue.
    static qor_EventPtr Create(int id, qor_TGadget* source, int data, int x, int y, qor_Extra extra = {});
};
