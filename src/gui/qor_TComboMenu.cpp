/*
 * The pop-up list of a combo box is a hidden, parentless gadget registered with qor_GUI::AddExtra,
 * around a one-column qor_TTable inset by 5 px. Its height follows the item count, up to gMaxH.
 * Each Update runs the children, then turns a select event from the table into deactivation,
 * hiding and a new EVENT_GADGETSELECT, and then calls qor_CheckPopupPress. Item methods pass
 * through to the table using column 0, and the ones that change the item count refresh the height.
 */
#include "gui/qor_TComboMenu.h"

#include "gui/GuiSkin.h"
#include "gui/PopupField.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TTable.h"

qor_SkinSlices qor_TComboMenu::gImage;

qor_TComboMenu* qor_TComboMenu::Create(const std::string& name, int x, int y, int w, int h, int ih,
                                       qor_TComboBox* combo) {
    qor_TComboMenu* m = qor_GUI::New<qor_TComboMenu>();
    // The menu has no parent gadget; it is registered through AddExtra and placed on screen by
    // Activate.
    m->PopulateGadget(name, x, y, w, h, nullptr);
    m->Hide();
    m->gTable = qor_TTable::Create(name + ":Table", 5, 5, h - 10, "CGUI_SELECT", w - 10, nullptr, 0, ih, 0, m);
    m->gTable->SetAlpha(0.3f, 1, -1);
    m->gTable->SetItemHighlight(0);
    m->gMaxH = h;
    m->gCombo = combo;
    m->Refresh();
    m->SetChildEvents(1);
    qor_GUI::AddExtra(m);
    return m;
}

void qor_TComboMenu::Refresh() {
    if (!gTable) return;
    // For example, 5 items with gIH 20 give 5*22+8 = 118, under a gMaxH of 200, and the table gets
    // 108. With 20 items the sum is 448, which is cut to 200.
    int h = CountItems() * (gTable->gIH + 2) + 8;
    if (h > gMaxH) h = gMaxH;
    gH = static_cast<float>(h);
    gTable->gH = static_cast<float>(h - 10);
    gTable->Refresh();
}

void qor_TComboMenu::Render(float ox, float oy) {
    if (gHidden) return;
    if (gCombo) {
        // The table is tinted to 75% of the combo box's colour on every render, so a later colour
        // change on the box carries over.
        gTable->SetColour(static_cast<int>(gCombo->gColour[0] * 0.75), static_cast<int>(gCombo->gColour[1] * 0.75),
                          static_cast<int>(gCombo->gColour[2] * 0.75), 0, -1);
    }
    qor_DrawFieldFrame(*this, gImage, ox, oy);
    qor_TGadget::Render(ox, oy);
}

void qor_TComboMenu::Update(int ox, int oy) {
    qor_TGadget::Update(ox, oy);
    ProcessEvents();
    qor_CheckPopupPress(*this, ox, oy);
}

void qor_TComboMenu::ProcessEvents() {
    // The loop works on a copy, so changes to gChildEvents during the loop do not affect the
    // iteration.
    const std::vector<qor_EventPtr> events = gChildEvents;
    for (const qor_EventPtr& e : events) {
        if (e->gSource != gTable || e->gID != EVENT_GADGETSELECT) continue;
        // Deactivate runs first, so the combo box's UpdateCombo has already run before the menu
        // posts its own event.
        Deactivate();
        Hide();
        qor_CreateEvent(EVENT_GADGETSELECT, this, e->gData, e->gX, e->gY, e->gExtra);
    }
}

void qor_TComboMenu::UpdateMouseDown(int ox, int oy) { qor_PopupPressed(*this, ox, oy); }

void qor_TComboMenu::SetIconWidth(int width) { gTable->SetImageWidth(0, width); }

void qor_TComboMenu::AddItem(const std::string& text, int data, qor_Extra extra, const plat::ImagePtr& icon) {
    gTable->AddItem({text}, data, std::move(extra), {icon});
    Refresh();
}

void qor_TComboMenu::AddItems(const std::vector<std::pair<std::string, int>>& items) {
    gTable->AddItems(items);
    Refresh();
}

void qor_TComboMenu::RemoveItem(int index) {
    gTable->RemoveItem(index);
    Refresh();
}

void qor_TComboMenu::ClearItems() {
    gTable->ClearItems();
    // SelectItem(-1) posts an EVENT_GADGETSELECT with index -1 before the height is refreshed.
    SelectItem(-1);
    Refresh();
}

int qor_TComboMenu::CountItems() const { return gTable->CountItems(); }

void qor_TComboMenu::SelectItem(int index) {
    gTable->SelectItem(index);
    // The data is read through -2, the selection just made, but the extra is read by the index
    // argument.
    qor_CreateEvent(EVENT_GADGETSELECT, this, gTable->GetData(-2), 0, index, gTable->GetExtra(index));
}

int qor_TComboMenu::SelectedItem() const { return gTable->SelectedItem(); }
std::string qor_TComboMenu::SelectedText() const { return gTable->GetText(-2, 0); }
int qor_TComboMenu::SelectedData() const { return gTable->GetData(-2); }
std::string qor_TComboMenu::GetText(int index) const { return gTable->GetText(index, 0); }
int qor_TComboMenu::GetData(int index) const { return gTable->GetData(index); }
qor_Extra qor_TComboMenu::GetExtra(int index) const { return gTable->GetExtra(index); }
void qor_TComboMenu::SetText(int index, const std::string& text) { gTable->SetText(index, 0, text); }
void qor_TComboMenu::SetExtra(int index, qor_Extra extra) { gTable->SetExtra(index, std::move(extra)); }
void qor_TComboMenu::SetData(int index, int data) { gTable->SetData(index, data); }
void qor_TComboMenu::SetIcon(int index, const plat::ImagePtr& icon) { gTable->SetImage(index, 0, icon); }

void qor_TComboMenu::Activate(int x, int y) { qor_ShowPopup(*this, x, y); }

void qor_TComboMenu::Deactivate() {
    qor_ReleasePopup(*this, this);
    // UpdateCombo runs on each deactivation, including a close with no pick, so the box re-syncs
    // and posts a select event every time.
    if (gCombo) gCombo->UpdateCombo();
}

void qor_TComboMenu::RefreshSkin() { gImage.Cut("menu.png", 10); }
