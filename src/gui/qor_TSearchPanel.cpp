/*
 * Builds and drives the pop-up of a search box: a parentless, initially hidden gadget registered
 * as an extra, holding a None button, a search field and a results table. Child events are
 * collected and read on each Update. A select from the button or the table closes the pop-up and
 * hands the pick to the box through SetAll.
 */
#include "gui/qor_TSearchPanel.h"

#include "gui/GuiSkin.h"
#include "gui/PopupField.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TSearchBox.h"
#include "gui/qor_TTable.h"
#include "gui/qor_TTextField.h"
#include "services/Locale.h"

qor_SkinSlices qor_TSearchPanel::gImage;

qor_TSearchPanel* qor_TSearchPanel::Create(const std::string& name, int pw, int ph, int ih, qor_TSearchBox* box) {
    // A width of 0 takes the box's width, and a height of 0 becomes 200. With width 200, the field
    // starts at 50 and is 145 wide, ending 5 pixels from the right like the table.
    if (pw == 0) pw = static_cast<int>(box->gW);
    if (ph == 0) ph = 200;
    qor_TSearchPanel* p = qor_GUI::New<qor_TSearchPanel>();
    p->PopulateGadget(name, 0, 0, pw, ph, nullptr);
    qor_GUI::AddExtra(p);
    p->gNull = qor_CreateButton(name + ":Null", GetLocaleText("CGUI_NONE"), 5, 5, 40, 20, p);
    p->gSearch = qor_CreateTextField(name + ":Search", "", 50, 5, pw - 55, 20, 1, p);
    p->gResults = qor_CreateTable(name + ":Results", 5, 30, ph - 35, "", pw - 10, nullptr, 0, ih, 0, p);
    p->gSearchBox = box;
    p->SetChildEvents(1);
    p->Hide();
    return p;
}

qor_TSearchPanel* qor_CreateSearchPanel(const std::string& name, int pw, int ph, int ih, qor_TSearchBox* box) {
    if (name.empty() || !box) return nullptr;
    return qor_TSearchPanel::Create(name, pw, ph, ih, box);
}

void qor_TSearchPanel::Activate(int x, int y) { qor_ShowPopup(*this, x, y); }

void qor_TSearchPanel::Deactivate() { qor_ReleasePopup(*this, gSearchBox); }

void qor_TSearchPanel::Hide() {
    // A field still editing when its pop-up goes would keep the pointer: it ends its input silently.
    if (gSearch && gSearch->gMode == qor_TTextField::INPUT_MODE) {
        gSearch->gMode = qor_TTextField::IDLE_MODE;
        gSearch->gState = IDLE_STATE;
        if (qor_GUI::gActiveGadget == gSearch) qor_GUI::ClearActiveGadget();
    }
    qor_TGadget::Hide();
}

void qor_TSearchPanel::SelectItem(const std::string& text, int data, const plat::ImagePtr& icon) {
    gSearchBox->SetAll(text, data, icon);
}

void qor_TSearchPanel::Render(float ox, float oy) {
    if (gHidden) return;
    qor_DrawFieldFrame(*this, gImage, ox, oy);
    qor_TGadget::Render(ox, oy);
}

void qor_TSearchPanel::Update(int ox, int oy) {
    qor_TGadget::Update(ox, oy);
    ProcessEvents();
    qor_CheckPopupPress(*this, ox, oy);
}

void qor_TSearchPanel::UpdateMouseDown(int ox, int oy) { qor_PopupPressed(*this, ox, oy); }

void qor_TSearchPanel::ProcessEvents() {
    // Iterates a copy, so closing and selecting cannot change the list being walked. Only select
    // events count.
    const std::vector<qor_EventPtr> events = gChildEvents;
    for (const qor_EventPtr& e : events) {
        if (e->gID != EVENT_GADGETSELECT) continue;
        if (e->gSource == gNull) {
            Deactivate();
            SelectItem("", 0, nullptr);
            Hide();
        } else if (e->gSource == gResults) {
            Deactivate();
            Hide();
            // A result without string text hands on empty text, which the box shows as None.
            const auto* text = std::get_if<std::string>(&e->gExtra);
            SelectItem(text ? *text : std::string(), e->gData, gResults->GetImage(-2, 0));
        }
    }
}

void qor_TSearchPanel::RefreshSkin() { gImage.Cut("menu.png", 5); }
