/*
 * Drains the GUI event queue after refreshing the text-field colours. It plays interface sounds
 * and hands selections and actions to their routes. It returns 1 as soon as a selection's route
 * returns 1, which leaves later events queued for the next call; otherwise it returns 0 once the
 * queue is empty.
 */
#include "screens/GuiDispatch.h"

#include "gui/TextFieldColours.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_TGadget.h"
#include "screens/GuiRoutes.h"
#include "services/AppLog.h"
#include "shell/SoundBank.h"

int DispatchGuiEvents() {
    UpdateTextFieldColours();
    while (qor_PollEvent() != 0) {
        switch (qor_EventID()) {
            case EVENT_GADGETOPEN:
            case EVENT_GADGETCLOSE:
                PlayInterfaceSound(snd_Open);
                break;
            case EVENT_GADGETSELECT: {
                PlayInterfaceSound(snd_Click);
                // The route may rebuild the screen and free its source: keep the name for the log.
                qor_TGadget* source = qor_EventSource();
                // A selection with no source still gets routed and logged, with an empty name.
                const std::string name = source ? source->gName : std::string();
                const int exit = RouteSelection(source);
                AppLog("Routed " + name);
                if (exit == 1) return 1;
                break;
            }
            case EVENT_GADGETACTION:
                RouteAction(qor_EventSource());
                break;
            default:
                break;
        }
    }
    return 0;
}
