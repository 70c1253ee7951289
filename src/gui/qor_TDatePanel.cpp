/*
 * A calendar pop-up with month and year combo boxes above a 7-column table of six rows. Update
 * rebuilds the grid whenever either box's selection differs from the cached gMonthItem and
 * gYearItem. A select event on the table deactivates the panel, passes the day number read from
 * the cell text to the owning date field through SetCalendarDate, and hides the panel.
 */
#include "gui/qor_TDatePanel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gui/GuiSkin.h"
#include "gui/PopupField.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TDate.h"
#include "gui/qor_TTable.h"
#include "services/Dates.h"

qor_SkinSlices qor_TDatePanel::gImage;

namespace {
// Language keys of the day grid's headings, Sunday first.
const char* const kDayKeys[7] = {"CGUI_DAY_SUN", "CGUI_DAY_MON", "CGUI_DAY_TUE", "CGUI_DAY_WED",
                                 "CGUI_DAY_THU", "CGUI_DAY_FRI", "CGUI_DAY_SAT"};
}  // namespace

qor_TDatePanel* qor_TDatePanel::Create(const std::string& name, qor_TDate* field) {
    qor_TDatePanel* p = qor_GUI::New<qor_TDatePanel>();
    // The panel has a fixed size of 180 by 180 and no parent; Activate places it.
    p->PopulateGadget(name, 0, 0, 180, 180, nullptr);
    qor_GUI::AddExtra(p);
    p->gDate = field;
    p->gMonth = qor_CreateComboBox(name + ":Month", "", 5, 5, 95, 20, 95, 270, 18, p);
    // Each month item carries its month number, 1 to 12, as data.
    for (int m = 1; m <= 12; ++m) p->gMonth->AddItem(qor_Month(m, 1), m, {}, nullptr);
    p->gYear = qor_CreateComboBox(name + ":Year", "", 105, 5, 70, 20, 70, 200, 18, p);
    // The table is created with the Sunday column, and six more columns of width 22 are appended
    // after it.
    p->gCalendar = qor_CreateTable(name + ":Results", 5, 30, 145, kDayKeys[0], 22, nullptr, 0, 18, 1, p);
    for (int c = 1; c < 7; ++c) p->gCalendar->AddColumn(22, kDayKeys[c], nullptr, 0, 0);
    p->gCalendar->HexColour("000000", 2, -1);
    p->gCalendar->SetAlpha(0.5f, 2, -1);
    p->gCalendar->HexTextColour("FFFFFF", 2, -1);
    p->Hide();
    p->Refresh();
    p->SetChildEvents(1);
    return p;
}

qor_TDatePanel* qor_CreateDatePanel(const std::string& name, qor_TDate* field) {
    if (name.empty()) return nullptr;
    return qor_TDatePanel::Create(name, field);
}

void qor_TDatePanel::SetRange(int start, int end) {
    // Years a calendar can show, and no longer a list than anyone scrolls through.
    gStart = std::clamp(start, FIRSTYEAR, LASTYEAR);
    // The end is kept at or after gStart and within both LASTYEAR and MAXYEARS years of gStart; an
    // end before the start becomes the start.
    gEnd = std::clamp(end, gStart, std::min(LASTYEAR, gStart + MAXYEARS - 1));
    Refresh();
}

void qor_TDatePanel::Refresh() {
    if (!gYear) return;
    gYear->ClearItems();
    std::vector<std::pair<std::string, int>> years;
    years.reserve(static_cast<size_t>(gEnd - gStart + 1));
    for (int y = gStart; y <= gEnd; ++y) years.emplace_back(std::to_string(y), y);
    gYear->AddItems(years);
    // Each rebuild resets the boxes to the first month and the first year of the range, which
    // drops any earlier selection.
    gMonth->SelectItem(0);
    gYear->SelectItem(0);
    RefreshCalendar();
}

void qor_TDatePanel::RefreshCalendar() {
    gMonthItem = gMonth->SelectedData();
    gYearItem = gYear->SelectedData();
    gCalendar->ClearItems();
    const QorCalendarGrid grid = qor_Calendar(gMonthItem, gYearItem);
    // The grid is indexed [column][row]; zero entries leave their cells blank.
    for (int r = 0; r < 6; ++r) {
        gCalendar->AddItem({}, 0);
        for (int c = 0; c < 7; ++c) {
            if (grid[c][r] != 0) gCalendar->SetText(r, c, std::to_string(grid[c][r]));
        }
    }
}

void qor_TDatePanel::SelectDay(int day) {
    // Day numbers outside 1 to 31, such as the 0 given for a blank or non-text cell, are ignored.
    if (day >= 1 && day <= 31) gDate->SetCalendarDate(day, gMonthItem, gYearItem);
}

void qor_TDatePanel::SelectMonth(int month) { gMonth->SelectItem(month - 1); }
void qor_TDatePanel::SelectYear(int year) { gYear->SelectData(year); }

void qor_TDatePanel::Activate(int x, int y) {
    qor_ShowPopup(*this, x, y);
    // Clears the table selection left from the last pick.
    gCalendar->SelectItem(-1);
}

void qor_TDatePanel::Deactivate() { qor_ReleasePopup(*this, gDate); }

void qor_TDatePanel::Render(float ox, float oy) {
    if (gHidden) return;
    qor_DrawFieldFrame(*this, gImage, ox, oy);
    qor_TGadget::Render(ox, oy);
}

void qor_TDatePanel::Update(int ox, int oy) {
    // Comparing against the cached values means the grid is rebuilt only after a month or year
    // change.
    if (gMonth->SelectedData() != gMonthItem || gYear->SelectedData() != gYearItem) RefreshCalendar();
    qor_TGadget::Update(ox, oy);
    ProcessEvents();
    qor_CheckPopupPress(*this, ox, oy);
}

void qor_TDatePanel::UpdateMouseDown(int ox, int oy) { qor_PopupPressed(*this, ox, oy); }

void qor_TDatePanel::ProcessEvents() {
    const std::vector<qor_EventPtr> events = gChildEvents;
    for (const qor_EventPtr& e : events) {
        if (e->gSource != gCalendar || e->gID != EVENT_GADGETSELECT) continue;
        // Deactivate runs before SelectDay, so the pop-up is released to the date field before its
        // date is set.
        Deactivate();
        // The day text comes from the event's extra; an extra that is not a string gives 0, which
        // SelectDay ignores.
        const auto* text = std::get_if<std::string>(&e->gExtra);
        SelectDay(text ? std::atoi(text->c_str()) : 0);
        Hide();
    }
}

void qor_TDatePanel::RefreshSkin() { gImage.Cut("menu.png", 5); }
