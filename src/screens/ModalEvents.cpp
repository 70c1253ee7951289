/*
 * Takes one GUI event off the queue for a modal loop, plays its interface sound and returns only
 * the source of a selection. A loop calls it until `more` turns false.
 */
#include "screens/ModalEvents.h"

#include "gui/qor_EventQueue.h"
#include "gui/qor_TEvent.h"
#include "shell/SoundBank.h"

qor_TGadget* NextModalSelection(bool& more) {
    // `more` is set before anything else, so a caller can keep looping even while null is returned
    // for other events.
    more = qor_PollEvent() != 0;
    if (!more) return nullptr;
    switch (qor_EventID()) {
        case EVENT_GADGETOPEN:
        case EVENT_GADGETCLOSE:
            PlayInterfaceSound(snd_Open);
            return nullptr;
        case EVENT_GADGETSELECT:
            PlayInterfaceSound(snd_Click);
            return qor_EventSource();
        default:
            return nullptr;
    }
}
