/*
 * Shared drawing and pop-up handling for the drop-down fields. Drawing goes frame first, then the
 * text at the corner the frame call returns. A pop-up's top edge comes from qor_PopupTop before
 * qor_ShowPopup places it, makes it active and posts GadgetOpen. qor_ReleasePopup and
 * qor_PopupPressed give up the pointer and post GadgetClose from their respective sources.
 */
#include "gui/PopupField.h"

#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TGadget.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"

std::pair<int, int> qor_DrawFieldFrame(const qor_TGadget& g, const qor_SkinSlices& frame, float ox, float oy) {
    plat::SetColor(g.gColour[0], g.gColour[1], g.gColour[2]);
    plat::SetAlpha(g.gAlpha);
    plat::SetImageFont(g.gFont);
    const int x = static_cast<int>(g.gX + ox);
    const int y = static_cast<int>(g.gY + oy);
    frame.Draw(x, y, g.gW, g.gH);
    return {x, y};
}

void qor_DrawFieldText(const qor_TGadget& g, int x, int y, const std::string& text, int iconWidth,
                       const plat::ImagePtr& icon, int iconY) {
    int tx = x + 5;
    if (iconWidth > 0) {
        plat::SetColor(255, 255, 255);
        plat::SetAlpha(1.0f);
        if (icon) plat::DrawImage(icon, static_cast<float>(x + 3), static_cast<float>(y + iconY), 0);
        // With an icon column 16 wide, the text starts at x + 24: 5 in, then the column, then 3
        // more.
        tx = x + 5 + iconWidth + 3;
    }
    plat::SetColor(g.gTextColour[0], g.gTextColour[1], g.gTextColour[2]);
    plat::DrawText(text, static_cast<float>(tx), static_cast<float>(y + 3));
}

int qor_PopupTop(int y, float h, float popupH) {
    const int below = static_cast<int>(y + h + 2);
    // For a field at y = 500, 20 high, with a pop-up 120 high on a 600-high screen, below is 522.
    // Since 522 + 120 = 642 > 600, the pop-up opens at 500 - 2 - 120 = 378.
    return below + popupH > qor_GUI::ScreenHeight() ? static_cast<int>(y - 2 - popupH) : below;
}

void qor_ShowPopup(qor_TGadget& popup, int x, int y) {
    popup.gX = static_cast<float>(x);
    popup.gY = static_cast<float>(y);
    popup.Show();
    qor_GUI::SetActiveGadget(&popup);
    qor_CreateEvent(EVENT_GADGETOPEN, &popup, 1, 0, 0);
}

void qor_ReleasePopup(qor_TGadget& popup, qor_TGadget* source) {
    qor_GUI::ClearActiveGadget();
    popup.gState = qor_TGadget::IDLE_STATE;
    qor_CreateEvent(EVENT_GADGETCLOSE, source, 0, 0, 0);
}

void qor_CheckPopupPress(qor_TGadget& popup, int ox, int oy) {
    if (qor_GUI::ActiveGadget(&popup) && plat::MouseDown(1) && !popup.gHidden) popup.UpdateMouseDown(ox, oy);
}

void qor_PopupPressed(qor_TGadget& popup, int ox, int oy) {
    // The base-class handler is called directly, bypassing any override of UpdateMouseDown. Then a
    // shown pop-up closes, while a hidden one only takes the press.
    popup.qor_TGadget::UpdateMouseDown(ox, oy);
    if (popup.gHidden) return;
    qor_CreateEvent(EVENT_GADGETCLOSE, &popup, 0, 0, 0, &popup);
    popup.Hide();
}
