#include "screens/GuiDispatch.h"

#include "career/TShopItem.h"
#include "gui/TextFieldColours.h"
#include "gui/qor_TButton.h"
#include "gui/qor_EventQueue.h"
#include "minigames/stable/TScreen_Stable.h"
#include "screens/TScreen_Finances.h"
#include "shell/SoundBank.h"

namespace {
// Finds the handler of a selection by its source gadget; 1 asks the main loop to end.
int RouteSelection(const qor_TGadget* source) {
    if (!source) return 0;
    // Routes are added here, in their fixed order, as the screens owning the gadgets land.
    if (TScreen_Stable::RouteSelection(source)) return 0;
    for (int i = 0; i < 10; ++i) {
        if (source == TScreen_Finances::btn_CarsBuy[static_cast<size_t>(i)]) {
            TShopItem::Buy(1, i);   // using an owned car does nothing
            return 0;
        }
    }
    for (int i = 0; i < 10; ++i) {
        if (source == TScreen_Finances::btn_PropertyBuy[static_cast<size_t>(i)]) {
            TShopItem::Buy(2, i);   // using an owned property does nothing
            return 0;
        }
    }
    return 0;
}
}  // namespace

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
            default:
                break;
        }
    }
    return 0;
}
