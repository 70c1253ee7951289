/*
 * The combo box keeps only display state (the box text, its icon and the default text) and
 * forwards every item operation to its qor_TComboMenu, which stores the items in a one-column
 * table. A release opens the menu through Open and posts EVENT_GADGETOPEN. When the menu
 * deactivates it calls UpdateCombo, which copies the selected text and icon into the box and posts
 * EVENT_GADGETSELECT. Most index arguments go through Resolve, so -2 means the current selection,
 * and indices outside the items are ignored or give empty values.
 */
#include "gui/qor_TComboBox.h"

#include "gui/GuiSkin.h"
#include "gui/PopupField.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TComboMenu.h"
#include "gui/qor_TTable.h"
#include "platform/Draw2D.h"

qor_SkinSlices qor_TComboBox::gImage;
plat::ImagePtr qor_TComboBox::gArrowImage;

qor_TComboBox* qor_TComboBox::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                     int mw, int mh, int ih, qor_TGadget* parent) {
    qor_TComboBox* c = qor_GUI::New<qor_TComboBox>();
    c->PopulateGadget(name, x, y, w, h, parent);
    c->SetBoxText(text);
    c->gDefText = text;
    // A zero argument takes a default: item height 20, menu height 200, and menu width equal to
    // the box width. The menu starts 2 px below the box.
    if (ih == 0) ih = 20;
    if (mh == 0) mh = 200;
    if (mw == 0) mw = w;
    c->gMenu = qor_TComboMenu::Create(name + ":Menu", x, y + h + 2, mw, mh, ih, c);
    c->Refresh();
    return c;
}

qor_TComboBox* qor_CreateComboBox(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                  int mw, int mh, int ih, qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TComboBox::Create(name, text, x, y, w, h, mw, mh, ih, parent);
}

int qor_TComboBox::Resolve(int index) const {
    // For example, with 5 items and item 3 selected, -2 gives 3 and 5 gives -1; with no selection,
    // -2 gives -1.
    if (index == -2) index = SelectedItem();
    return (index >= 0 && index < CountItems()) ? index : -1;
}

void qor_TComboBox::Render(float ox, float oy) {
    if (gHidden) return;
    const auto [x, y] = qor_DrawFieldFrame(*this, gImage, ox, oy);
    qor_DrawFieldText(*this, x, y, gText, gIconWidth, gIcon, gIconY);
    // The arrow is drawn 12 px in from the right edge and 10 px up from the bottom edge of the
    // frame.
    if (gArrowImage) plat::DrawImage(gArrowImage, x + gW - 12, y + gH - 10, 0);
    qor_TGadget::Render(ox, oy);
}

void qor_TComboBox::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TComboBox::UpdateMouseDown(int ox, int oy) {
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
}

void qor_TComboBox::UpdateMouseRelease(int ox, int oy) {
    // x is the box's left edge on screen, and qor_PopupTop picks y from the box top, the box
    // height and the menu height.
    Open(static_cast<int>(gX + ox), qor_PopupTop(static_cast<int>(gY + oy), gH, gMenu->gH));
    qor_TGadget::UpdateMouseRelease(ox, oy);
}

void qor_TComboBox::SetIconWidth(int width) {
    if (width < 0) return;
    gIconWidth = width;
    gMenu->SetIconWidth(width);
}

void qor_TComboBox::UpdateCombo() {
    const int sel = gMenu->SelectedItem();
    // With no selection, the box goes back to the default text and the icon is cleared, but gIconY
    // keeps its old value.
    if (sel >= 0) {
        SetBoxText(gMenu->SelectedText());
        gIcon = gMenu->gTable->GetImage(-2, 0);
        gIconY = gMenu->gTable->GetImageY(-2, 0);
    } else {
        SetBoxText(gDefText);
        gIcon = nullptr;
    }
    // The event carries the selected item's data, the selected index in its y field (-1 when
    // none), and that row's extra.
    qor_CreateEvent(EVENT_GADGETSELECT, this, gMenu->SelectedData(), 0, sel, gMenu->gTable->GetExtra(-2));
}

void qor_TComboBox::AddItem(const std::string& text, int data, qor_Extra extra, const plat::ImagePtr& icon) {
    gMenu->AddItem(text, data, std::move(extra), icon);
}

void qor_TComboBox::AddItems(const std::vector<std::pair<std::string, int>>& items) {
    gMenu->AddItems(items);
}

void qor_TComboBox::RemoveItem(int index) {
    const int i = Resolve(index);
    if (i >= 0) gMenu->RemoveItem(i);
}

void qor_TComboBox::ClearItems() {
    gMenu->ClearItems();
    SetBoxText(gDefText);
    gIcon = nullptr;
    // This posts its own event with index -1, after the menu's ClearItems has already posted one
    // through SelectItem(-1).
    qor_CreateEvent(EVENT_GADGETSELECT, this, 0, 0, -1);
}

int qor_TComboBox::CountItems() const { return gMenu->CountItems(); }

void qor_TComboBox::SelectItem(int index) {
    // Unlike the methods that use Resolve, this does not accept -2; an index out of range does
    // nothing and posts no event.
    if (index < 0 || index > CountItems() - 1) return;
    gMenu->SelectItem(index);
    UpdateCombo();
}

void qor_TComboBox::SelectData(int data) {
    // The first item whose data matches is selected; if none match, the selection stays as it was.
    for (int i = 0; i < CountItems(); ++i) {
        if (gMenu->GetData(i) == data) {
            SelectItem(i);
            return;
        }
    }
}

int qor_TComboBox::SelectedItem() const { return gMenu->SelectedItem(); }
std::string qor_TComboBox::SelectedText() const { return gMenu->SelectedText(); }
int qor_TComboBox::SelectedData() const { return gMenu->SelectedData(); }

std::string qor_TComboBox::GetText(int index) const {
    const int i = Resolve(index);
    return i >= 0 ? gMenu->GetText(i) : std::string();
}

int qor_TComboBox::GetData(int index) const {
    const int i = Resolve(index);
    return i >= 0 ? gMenu->GetData(i) : 0;
}

qor_Extra qor_TComboBox::GetExtra(int index) const {
    const int i = Resolve(index);
    return i >= 0 ? gMenu->GetExtra(i) : qor_Extra{};
}

plat::ImagePtr qor_TComboBox::GetIcon(int index) const {
    const int i = Resolve(index);
    return i >= 0 ? gMenu->gTable->GetImage(i, 0) : nullptr;
}

int qor_TComboBox::GetIconY(int index) const {
    const int i = Resolve(index);
    return i >= 0 ? gMenu->gTable->GetImageY(i, 0) : 0;
}

void qor_TComboBox::SetText(int index, const std::string& text) {
    const int i = Resolve(index);
    if (i < 0) return;
    gMenu->SetText(i, text);
    // The box text follows only when the renamed item is the selected one; a new icon set through
    // SetIcon reaches the box only at the next UpdateCombo.
    if (i == SelectedItem()) SetBoxText(text);
}

void qor_TComboBox::SetExtra(int index, qor_Extra extra) {
    const int i = Resolve(index);
    if (i >= 0) gMenu->SetExtra(i, std::move(extra));
}

void qor_TComboBox::SetData(int index, int data) {
    const int i = Resolve(index);
    if (i >= 0) gMenu->SetData(i, data);
}

void qor_TComboBox::SetIcon(int index, const plat::ImagePtr& icon) {
    const int i = Resolve(index);
    if (i >= 0) gMenu->SetIcon(i, icon);
}

void qor_TComboBox::Open(int x, int y) {
    gMenu->Activate(x, y);
    qor_CreateEvent(EVENT_GADGETOPEN, this, 1, 0, 0, static_cast<qor_TGadget*>(gMenu));
}

void qor_TComboBox::Close() {
    // Hide runs first, then Deactivate releases the pop-up and calls back into UpdateCombo.
    gMenu->Hide();
    gMenu->Deactivate();
}

void qor_TComboBox::RefreshSkin() {
    gImage.Cut("combobox.png", 10);
    gArrowImage = qor_LoadSkinImage("combobox arrow.png");
}
