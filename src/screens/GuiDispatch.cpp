#include "screens/GuiDispatch.h"

#include "gui/TextFieldColours.h"
#include "gui/qor_EventQueue.h"
#include "screens/GuiRoutes.h"
#include "shell/SoundBank.h"

int DispatchGuiEvents() {
    UpdateTextFieldColours();
    while (qor_PollEvent() != 0) {
        switch (qor_EventID()) {
            case EVENT_GADGETOPEN:
            case EVENT_GADGETCLOSE:
                PlayInterfaceSound(snd_Open);
                break;
            case EVENT_GADGETSELECT:
                PlayInterfaceSound(snd_Click);
                if (RouteSelection(qor_EventSource()) == 1) return 1;
                break;
            case EVENT_GADGETACTION:
                RouteAction(qor_EventSource());
                break;
            default:
                break;
        }
    }
    return 0;
}
