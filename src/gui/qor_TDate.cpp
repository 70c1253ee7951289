/*
 * A date field stores a day number in gDate and shows text built by qor_JulianDateStr. SetDate
 * also moves the calendar panel's month and year boxes, so the panel opens on the month of that
 * date. A release opens the panel through qor_PopupTop and posts EVENT_GADGETOPEN. A pick in the
 * panel comes back through SetCalendarDate.
 */
#include "gui/qor_TDate.h"

#include "gui/GuiSkin.h"
#include "gui/PopupField.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TDatePanel.h"
#include "platform/Draw2D.h"
#include "services/Dates.h"

qor_SkinSlices qor_TDate::gImage;
plat::ImagePtr qor_TDate::gDateImage;

qor_TDate* qor_TDate::Create(const std::string& name, int x, int y, int w, int h, int start, int end,
                             qor_TGadget* parent) {
    qor_TDate* d = qor_GUI::New<qor_TDate>();
    d->PopulateGadget(name, x, y, w, h, parent);
    // The panel is created before SetRange, because SetRange forwards to it.
    d->gDatePanel = qor_CreateDatePanel(name + ":Panel", d);
    d->SetRange(start, end);
    return d;
}

qor_TDate* qor_CreateDate(const std::string& name, int x, int y, int w, int h, int start, int end,
                          qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TDate::Create(name, x, y, w, h, start, end, parent);
}

void qor_TDate::SetDate(int dayNumber) {
    gDate = dayNumber;
    gText = qor_JulianDateStr(dayNumber, 0, 0);
    int day = 0, month = 0, year = 0;
    qor_JulianDate(dayNumber, day, month, year);
    // Month n selects item n-1, while the year is matched by item data, so a year outside the
    // panel's range leaves the year box unchanged.
    gDatePanel->SelectMonth(month);
    gDatePanel->SelectYear(year);
}

void qor_TDate::SetCalendarDate(int day, int month, int year) { SetDate(qor_JulianDay(day, month, year)); }

void qor_TDate::SetRange(int start, int end) { gDatePanel->SetRange(start, end); }

void qor_TDate::Open(int x, int y) {
    gDatePanel->Activate(x, y);
    qor_CreateEvent(EVENT_GADGETOPEN, this, 1, 0, 0, static_cast<qor_TGadget*>(gDatePanel));
}

void qor_TDate::Close() {
    gDatePanel->Hide();
    gDatePanel->Deactivate();
}

void qor_TDate::Render(float ox, float oy) {
    if (gHidden) return;
    const auto [x, y] = qor_DrawFieldFrame(*this, gImage, ox, oy);
    qor_DrawFieldText(*this, x, y, gText, 0, nullptr, 0);
    if (gDateImage) plat::DrawImage(gDateImage, x + gW - 12, y + gH - 10, 0);
    qor_TGadget::Render(ox, oy);
}

void qor_TDate::UpdateMouseOver(int ox, int oy) {
    qor_GUI::SetCursor(1);
    qor_TGadget::UpdateMouseOver(ox, oy);
}

void qor_TDate::UpdateMouseDown(int ox, int oy) {
    qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
}

void qor_TDate::UpdateMouseRelease(int ox, int oy) {
    // y comes from qor_PopupTop, given the field top, the field height and the panel height.
    Open(static_cast<int>(gX + ox), qor_PopupTop(static_cast<int>(gY + oy), gH, gDatePanel->gH));
    qor_TGadget::UpdateMouseRelease(ox, oy);
}

void qor_TDate::RefreshSkin() {
    gImage.Cut("combobox.png", 5);
    gDateImage = qor_LoadSkinImage("combobox arrow.png");
}
