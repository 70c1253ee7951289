#pragma once
// What the drop-down fields (combo box, date field, search box) and the pop-ups they open have in common:
// the skinned frame, the field's text, where a pop-up opens, and how a pop-up takes and gives up the pointer.
#include <string>
#include <utility>

#include "gui/qor_SkinSlices.h"
#include "platform/Image.h"

class qor_TGadget;

// The gadget's colour, alpha and font, then the frame stretched over its rectangle under the parent origin
// (ox, oy). Gives that rectangle's top-left corner, truncated to whole pixels.
std::pair<int, int> qor_DrawFieldFrame(const qor_TGadget& g, const qor_SkinSlices& frame, float ox, float oy);
// The shown text of a field at (x, y), in its text colour, 5 pixels in and 3 down. With an icon column
// (iconWidth > 0) the icon, when there is one, comes first at (x + 3, y + iconY) in white at full alpha,
// and the text starts after the column.
void qor_DrawFieldText(const qor_TGadget& g, int x, int y, const std::string& text, int iconWidth,
                       const plat::ImagePtr& icon, int iconY);
// Top edge of a pop-up popupH high for a field h high whose top is at y: 2 pixels below the field, or
// 2 pixels above it when it would run past the bottom of the GUI screen.
int qor_PopupTop(int y, float h, float popupH);

// Places a pop-up at (x, y) on the GUI screen, shows it, makes it the active gadget and posts its GadgetOpen.
void qor_ShowPopup(qor_TGadget& popup, int x, int y);
// The pop-up lets the pointer go and turns idle; GadgetClose is posted from source (the pop-up or its field).
void qor_ReleasePopup(qor_TGadget& popup, qor_TGadget* source);
// End of a pop-up's frame pass: a held press that no child took counts as a press on the pop-up.
void qor_CheckPopupPress(qor_TGadget& popup, int ox, int oy);
// A press on a pop-up outside its children: it holds the pointer and, when shown, closes without a choice
// (GadgetClose with itself as the extra, then hidden).
void qor_PopupPressed(qor_TGadget& popup, int ox, int oy);
