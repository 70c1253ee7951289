/*
 * Shows the chosen item's text, data and icon in a framed field and opens a pop-up panel on click.
 * The panel reports a pick back through SetAll, which updates the field and queues
 * EVENT_GADGETSELECT. The results are filled by the function given to SetSearch, which is called
 * through Search.
 */
#include "gui/qor_TSearchBox.h"

#include "gui/GuiSkin.h"
#include "gui/PopupField.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TSearchPanel.h"
#include "gui/qor_TTable.h"
#include "platform/Draw2D.h"

qor_SkinSlices qor_TSearchBox::gImage;
plat::ImagePtr qor_TSearchBox::gSearchImage;

qor_TSearchBox* qor_TSearchBox::Create(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                       int null, qor_TGadget* parent) {
    qor_TSearchBox* b = qor_GUI::New<qor_TSearchBox>();
    b->PopulateGadget(name, x, y, w, h, parent);
    b->gSearchPanel = qor_CreateSearchPanel(name + ":Panel", pw, ph, ih, b);
    // gNull is set before SetAll so the initial None state already carries it; creation therefore
    // queues a select event.
    b->gNull = null;
    b->SetAll("", 0, nullptr);
    return b;
}

qor_TSearchBox* qor_CreateSearchBox(const std::string& name, int x, int y, int w, int h, int pw, int ph, int ih,
                                    int null, qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TSearchBox::Create(name, x, y, w, h, pw, ph, ih, null, parent);
}

void qor_TSearchBox::SetIconWidth(int width) {
    if (width < 0) return;
    // The results table's first image column gets the same width as the field's icon slot.
    gSearchPanel->gResults->SetImageWidth(0, width);
    gIconWidth = width;
}

void qor_TSearchBox::SetIcon(const plat::ImagePtr& icon) {
    gIcon = icon;
    if (!icon) return;
    // The icon is centred vertically. It is dropped if it is wider than the icon slot or taller
    // than the field's height less 2, so while the slot width is still 0, any icon with a width is
    // dropped.
    gIconY = static_cast<int>((gH - plat::ImageHeight(icon)) / 2);
    if (plat::ImageWidth(icon) > gIconWidth || plat::ImageHeight(icon) > gH - 2) gIcon = nullptr;
}

void qor_TSearchBox::ClearItems() { gSearchPanel->gResults->ClearItems(); }

void qor_TSearchBox::AddItem(const std::string& text, int data, const plat::ImagePtr& icon) {
    gSearchPanel->gResults->AddItem({text}, data, {}, {icon});
}

void qor_TSearchBox::SetAll(const std::string& text, int data, const plat::ImagePtr& icon) {
    // Empty text means no choice: the field shows "[None]" and takes gNull as its data.
    if (text.empty()) {
        SetText("[None]");
        SetData(gNull);
        SetIcon(nullptr);
    } else {
        SetText(text);
        SetData(data);
        SetIcon(icon);
    }
    qor_CreateEvent(EVENT_GADGETSELECT, this, gData, 0, 0, gText);
}

void qor_TSearchBox::Search(const std::string& text) {
    // The search function's return value is not used.
    if (fSearch) fSearch(this, text);
}

void qor_TSearchBox::Open(int x, int y) {
    gSearchPanel->Activate(x, y);
    // The open event carries the panel as its extra.
    qor_CreateEvent(EVENT_GADGETOPEN, this, 1, 0, 0, static_cast<qor_TGadget*>(gSearchPanel));
}

void qor_TSearchBox::Close() {
    gSearchPanel->Hide();
    gSearchPanel->Deactivate();
}

void qor_TSearchBox::Render(float ox, float oy) {
    if (gHidden) return;
    const auto [x, y] = qor_DrawFieldFrame(*this, gImage, ox, oy);
    qor_DrawFieldText(*this, x, y, gText, gIconWidth, gIcon, gIconY);
    if (gSearchImage) plat::DrawImage(gSearchImage, x + gW - 16, y + (gH - 2) / 2 - 4, 0);
    qor_TGadget::Render(ox, oy);
}

void qor_TSearchBox::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TSearchBox::UpdateMouseDown(int ox, int oy) {
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
}

void qor_TSearchBox::UpdateMouseRelease(int ox, int oy) {
    // The panel opens at the field's left edge, at the top that qor_PopupTop gives from the
    // field's top, its height and the panel's height.
    Open(static_cast<int>(gX + ox), qor_PopupTop(static_cast<int>(gY + oy), gH, gSearchPanel->gH));
    qor_TGadget::UpdateMouseRelease(ox, oy);
}

void qor_TSearchBox::RefreshSkin() {
    gImage.Cut("combobox.png", 5);
    gSearchImage = qor_LoadSkinImage("search.png");
}
