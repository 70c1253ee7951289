/*
 * Implements the table gadget. Columns live in gColumns and shared-pointer rows in gItems, and a
 * separate scroll-bar gadget under the same parent supplies the vertical offset gOY. Changes to
 * structure (columns, rows, removal, ShowItem) end in Refresh, which sizes the visible columns,
 * sizes and shows or hides the scroll bar, then lays out new, stale or invalidated rows; cell
 * setters only mark rows stale for that next pass. Render draws the header, then all row fills,
 * then all cell texts. The mouse handlers turn the pointer position into gHiRow and gHiColumn and
 * raise EVENT_GADGETSELECT on release.
 */
#include "gui/qor_TTable.h"

#include <algorithm>

#include "gui/QorDraw.h"
#include "gui/QorHelpers.h"
#include "gui/QorText.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_State.h"
#include "gui/qor_TScrollBar.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "services/Locale.h"

qor_TTable* qor_TTable::Create(const std::string& name, int x, int y, int h, const std::string& heading,
                               int width, const plat::ImagePtr& image, int imageWidth, int ih, int header,
                               qor_TGadget* parent) {
    qor_TTable* t = qor_GUI::New<qor_TTable>();
    t->PopulateGadget(name, x, y, 0, h, parent);
    // A row height of 0 means the default of 20; every row occupies gIH + 2 pixels, gap included.
    t->gIH = ih == 0 ? 20 : ih;
    t->gHeader = header;
    // The scroll bar is a sibling under parent, not a child, so Hide, Show and Render forward
    // visibility to it. It starts below the header band (gIH + 3), and Refresh repositions it once
    // columns exist.
    t->gScroll = qor_CreateScrollBar(name + ":Scroll", x + 2, y + t->gIH + 3, h - (t->gIH + 3), 0, 0,
                                     h - (t->gIH + 3), parent);
    // One step moves one row pitch and a big step ten rows; ShowItem relies on gInc being the
    // pitch.
    t->gScroll->SetInc(t->gIH + 2);
    t->gScroll->SetBigInc((t->gIH + 2) * 10);
    t->AddColumn(width, heading, image, imageWidth, 0);
    t->Refresh();
    return t;
}

qor_TTable* qor_CreateTable(const std::string& name, int x, int y, int h, const std::string& heading, int width,
                            const plat::ImagePtr& image, int imageWidth, int ih, int header, qor_TGadget* parent) {
    if (name.empty()) return nullptr;
    return qor_TTable::Create(name, x, y, h, heading, width, image, imageWidth, ih, header, parent);
}

void qor_TTable::Refresh() {
    if (!gScroll) return;   // the creator's geometry setters run before the scroll bar exists
    qor_State::Push();
    plat::SetImageFont(gFont);
    // w ends as the total width of the visible columns with 3-pixel gaps between them: widths 100
    // and 50 give -3 + 103 + 53 = 153. Columns of width 0 are left out and not counted in n.
    int w = -3;
    int n = 0;
    for (const qor_TTableColumn& c : gColumns) {
        if (c.gWidth > 0) {
            w += c.gWidth + 3;
            ++n;
        }
    }
    // Height left for rows below the header band when gHeader is 1.
    const int rowsH = static_cast<int>(gH - (gIH + 3) * gHeader);
    // The bar is placed from the full width, before the 18 pixels below are taken off.
    gScroll->PositionGadget(static_cast<int>(gX + w - 15), static_cast<int>(gY + (gIH + 3) * gHeader));
    gScroll->SetLength(rowsH);
    gScroll->SetRange(rowsH);
    // Content height: each row takes gIH + 2, but the last gap is dropped, so 10 rows of height 20
    // give 218.
    gScroll->SetMax(CountItems() * (gIH + 2) - 2);
    int r = 0;
    int e = 0;
    // When the rows overflow, the bar's 18 pixels are taken from the visible columns: 18 / n each,
    // plus one for each column whose index is below 18 % n. With four visible columns 0..3 that is
    // 5, 5, 4, 4.
    if (gScroll->GetRange() < gScroll->GetMax()) {
        gScroll->Show();
        w -= 18;
        if (n > 0) {
            r = 18 / n;
            e = 18 % n;
        }
    } else {
        gScroll->Hide();
    }
    for (int k = 0; k < CountColumns(); ++k) {
        qor_TTableColumn& c = gColumns[k];
        if (c.gWidth <= 0) continue;
        c.gReduction = r + (k < e ? 1 : 0);
        // Each visible column is laid out with its new reduction before the rows, whose layout key
        // reads the columns.
        c.Refresh(gIH);
    }
    // gW is the width of the rows' clip in Render and of the hit area in the mouse handlers.
    gW = static_cast<float>(w);
    RefreshRows();
    qor_State::Pop();
}

void qor_TTable::RefreshRows() {
    // The key lists everything a row's layout reads. Any difference, or a new font, drops all row
    // layouts, so every row is laid out again.
    std::vector<int> key = {gIH};
    for (const qor_TTableColumn& c : gColumns) key.insert(key.end(), {c.GetWidth(), c.gCentre, c.gImageWidth});
    if (key != gRowKey || gFont != gRowFont) {
        gRowKey = std::move(key);
        gRowFont = gFont;
        gFreshRows = 0;
        gStaleRows.clear();
    }
    // Rows changed through setters come first, then rows appended since the last pass; afterwards
    // gFreshRows covers all rows.
    for (const auto& item : gStaleRows) item->Refresh(gIH, gColumns);
    gStaleRows.clear();
    for (size_t r = gFreshRows; r < gItems.size(); ++r) gItems[r]->Refresh(gIH, gColumns);
    gFreshRows = gItems.size();
}

void qor_TTable::MarkStale(const std::shared_ptr<qor_TTableItem>& item) {
    // More changed rows than rows: laying them all out again is as cheap, and the list stays bounded.
    if (gStaleRows.size() >= gItems.size()) {
        gStaleRows.clear();
        gFreshRows = 0;
        return;
    }
    // The row is laid out at the next Refresh; nothing here redraws it.
    gStaleRows.push_back(item);
}

void qor_TTable::AddColumn(int width, const std::string& heading, const plat::ImagePtr& image, int imageWidth,
                           int centre) {
    // A non-empty heading is looked up as locale text and an empty one stays empty; headings set
    // later by SetColumnHeading or SetColumnTextAll are used as given.
    const std::string text = heading.empty() ? heading : GetLocaleText(heading, "");
    // Rows already present keep their cell count, and Render draws their missing cells as empty.
    gColumns.push_back(qor_TTableColumn::Create(width, text, image, imageWidth, centre));
    Refresh();
}

void qor_TTable::SetColumnWidth(int column, int width) {
    // Negative widths become 0, which removes the column from Refresh's layout; the layout changes
    // only at the next Refresh.
    if (ValidColumn(column)) gColumns[column].gWidth = width < 0 ? 0 : width;
}

void qor_TTable::SetColumnWidthAll(const std::vector<int>& widths) {
    // An empty list changes nothing. A shorter one gives the remaining columns width 0, e.g. {80}
    // on three columns gives 80, 0, 0.
    if (widths.empty()) return;
    for (size_t k = 0; k < gColumns.size(); ++k) {
        const int w = k < widths.size() ? widths[k] : 0;
        gColumns[k].gWidth = w < 0 ? 0 : w;
    }
}

void qor_TTable::SetColumnTextAll(const std::vector<std::string>& headings) {
    // As in SetColumnWidthAll, an empty list is ignored and a short one blanks the remaining
    // headings.
    if (headings.empty()) return;
    for (size_t k = 0; k < gColumns.size(); ++k) gColumns[k].gHeading = k < headings.size() ? headings[k] : "";
}

void qor_TTable::SetColumnHeading(int column, const std::string& heading) {
    if (ValidColumn(column)) gColumns[column].gHeading = heading;
}

void qor_TTable::CentreColumn(int column, int centre) {
    if (ValidColumn(column)) gColumns[column].gCentre = centre;
}

void qor_TTable::SetImageWidth(int column, int width) {
    if (ValidColumn(column)) gColumns[column].gImageWidth = width < 0 ? 0 : width;
}

void qor_TTable::SetBackground(int which, int flag) {
    // Index 0 switches the row fills and 1 the header fills; Render draws a fill only when the
    // flag equals 1.
    if (which == 0 || which == 1) gBackground[which] = flag;
}

void qor_TTable::AddItem(std::vector<std::string> texts, int data, qor_Extra extra,
                         std::vector<plat::ImagePtr> images) {
    // Cells are padded or cut to the column count, so a new row has one text slot and one image
    // slot per column.
    texts.resize(gColumns.size());
    images.resize(gColumns.size());
    gItems.push_back(std::make_shared<qor_TTableItem>(
        qor_TTableItem::Create(std::move(texts), data, std::move(extra), std::move(images))));
    // Refresh lays out the new row, which lies past gFreshRows, and resizes the scroll bar for the
    // added height.
    Refresh();
}

void qor_TTable::AddItems(const std::vector<std::pair<std::string, int>>& rows) {
    // Rows get only a first-column text and empty images, and a table with no columns gets rows
    // with no cells. A single Refresh at the end lays them all out.
    gItems.reserve(gItems.size() + rows.size());
    for (const auto& [text, data] : rows) {
        std::vector<std::string> texts(gColumns.size());
        if (!texts.empty()) texts[0] = text;
        gItems.push_back(std::make_shared<qor_TTableItem>(qor_TTableItem::Create(
            std::move(texts), data, qor_Extra{}, std::vector<plat::ImagePtr>(gColumns.size()))));
    }
    Refresh();
}

void qor_TTable::RemoveItem(int row) {
    // Row -2 addresses the selected row, so RemoveItem(-2) removes it.
    std::shared_ptr<qor_TTableItem> item = GetItem(row);
    if (item) {
        for (auto it = gItems.begin(); it != gItems.end(); ++it) {
            if (*it == item) {
                // Rows before gFreshRows are laid out, so removing one of them shortens that
                // prefix by one; the rows after it shift down but keep their layout.
                if (static_cast<size_t>(it - gItems.begin()) < gFreshRows) --gFreshRows;
                gItems.erase(it);
                break;
            }
        }
        // Keep the index on the row still held as selected, or clear it when that row went.
        if (gSelectedItem == item) {
            SelectItem(-1);
        } else if (gSelectedItem) {
            for (size_t i = 0; i < gItems.size(); ++i) {
                if (gItems[i] == gSelectedItem) gSelected = static_cast<int>(i);
            }
        }
    }
    Refresh();
}

std::shared_ptr<qor_TTableItem> qor_TTable::GetItem(int row) const {
    // Row -2 is the selected row, which is null when none is selected. Other out-of-range rows
    // give nullptr, which every getter below turns into an empty default.
    if (row == -2) return gSelectedItem;
    if (row < 0 || row >= CountItems()) return nullptr;
    return gItems[row];
}

void qor_TTable::ClearItems() {
    // No Refresh here: the scroll range and the bar's visibility stay as they were until the next
    // Refresh.
    gItems.clear();
    gFreshRows = 0;
    gStaleRows.clear();
    SelectItem(-1);
}

void qor_TTable::SelectItem(int row) {
    // Any out-of-range row, -1 included, clears the selection. Index and pointer are kept together
    // so RemoveItem can find the row again.
    if (row >= 0 && row < CountItems()) {
        gSelected = row;
        gSelectedItem = gItems[row];
    } else {
        gSelected = -1;
        gSelectedItem = nullptr;
    }
}

void qor_TTable::ShowItem(int row) {
    // Scrolls so the row's top meets the top of the rows area, since gInc is one row pitch: row 3
    // with gIH 20 asks for 66. The value is read back, so gOY follows whatever the scroll bar
    // stored.
    gScroll->SetValue(row > 0 ? row * gScroll->gInc : 0);
    gOY = -gScroll->GetValue();
    Refresh();
}

std::string qor_TTable::GetText(int row, int column) const {
    auto it = GetItem(row);
    return it ? it->GetText(column) : std::string();
}

std::vector<std::string> qor_TTable::GetAllText(int row) const {
    auto it = GetItem(row);
    return it ? it->GetAllText() : std::vector<std::string>{};
}

plat::ImagePtr qor_TTable::GetImage(int row, int column) const {
    auto it = GetItem(row);
    return it ? it->GetImage(column) : nullptr;
}

std::vector<plat::ImagePtr> qor_TTable::GetAllImages(int row) const {
    auto it = GetItem(row);
    return it ? it->GetAllImages() : std::vector<plat::ImagePtr>{};
}

int qor_TTable::GetImageY(int row, int column) const {
    auto it = GetItem(row);
    return it ? it->GetImageY(column) : 0;
}

int qor_TTable::GetData(int row) const {
    auto it = GetItem(row);
    return it ? it->GetData() : 0;
}

qor_Extra qor_TTable::GetExtra(int row) const {
    auto it = GetItem(row);
    return it ? it->GetExtra() : qor_Extra{};
}

void qor_TTable::SetText(int row, int column, const std::string& text) {
    // Text and image changes alter a row's layout, so the row is marked stale; data and extra
    // below do not.
    if (auto it = GetItem(row)) {
        it->SetText(column, text);
        MarkStale(it);
    }
}

void qor_TTable::SetAllText(int row, const std::vector<std::string>& texts) {
    if (auto it = GetItem(row)) {
        it->SetAllText(texts);
        MarkStale(it);
    }
}

void qor_TTable::SetImage(int row, int column, const plat::ImagePtr& image) {
    if (auto it = GetItem(row)) {
        it->SetImage(column, image);
        MarkStale(it);
    }
}

void qor_TTable::SetAllImages(int row, const std::vector<plat::ImagePtr>& images) {
    if (auto it = GetItem(row)) {
        it->SetAllImages(images);
        MarkStale(it);
    }
}

void qor_TTable::SetData(int row, int data) {
    if (auto it = GetItem(row)) it->SetData(data);
}

void qor_TTable::SetExtra(int row, qor_Extra extra) {
    if (auto it = GetItem(row)) it->SetExtra(std::move(extra));
}

int qor_TTable::FindData(int data, int start) const {
    // Linear search from start, with a negative start meaning 0; returns the first matching index
    // or -1. Passing the last hit + 1 finds the next one.
    for (int i = start < 0 ? 0 : start; i < CountItems(); ++i) {
        if (gItems[i]->gData == data) return i;
    }
    return -1;
}

void qor_TTable::SetColour(int r, int g, int b, int part, int column) {
    // Parts are 0 for row cells, 1 for the selected row and 2 for the header, as Render reads
    // them. Column -1 sets the table-wide colour, a valid column sets that column's override, and
    // any other column is ignored. With the header's default column of 0, a call without a column
    // colours only the first column.
    if (part < 0 || part > 2) return;
    if (column == -1) gPartColour[part] = {r, g, b};
    else if (ValidColumn(column)) gColumns[column].SetColour(r, g, b, part);
}

void qor_TTable::SetTextColour(int r, int g, int b, int part, int column) {
    if (part < 0 || part > 2) return;
    if (column == -1) gPartTextColour[part] = {r, g, b};
    else if (ValidColumn(column)) gColumns[column].SetTextColour(r, g, b, part);
}

void qor_TTable::SetAlpha(float alpha, int part, int column) {
    if (part < 0 || part > 2) return;
    if (column == -1) gPartAlpha[part] = alpha;
    else if (ValidColumn(column)) gColumns[column].SetAlpha(alpha, part);
}

void qor_TTable::SetTextAlpha(float alpha, int part, int column) {
    if (part < 0 || part > 2) return;
    if (column == -1) gPartTextAlpha[part] = alpha;
    else if (ValidColumn(column)) gColumns[column].SetTextAlpha(alpha, part);
}

void qor_TTable::HexColour(const std::string& hex, int part, int column) {
    // The components start at 0, so anything qor_HexColour leaves unset stays 0.
    int r = 0, g = 0, b = 0;
    qor_HexColour(hex, r, g, b);
    SetColour(r, g, b, part, column);
}

void qor_TTable::HexTextColour(const std::string& hex, int part, int column) {
    int r = 0, g = 0, b = 0;
    qor_HexColour(hex, r, g, b);
    SetTextColour(r, g, b, part, column);
}

void qor_TTable::Hide() {
    qor_TGadget::Hide();
    if (gScroll) gScroll->Hide();
}

void qor_TTable::Show() {
    qor_TGadget::Show();
    // The scroll bar becomes visible even when the rows fit, until the next Refresh hides it.
    if (gScroll) gScroll->Show();
}

// Drawing and pointer handling.

namespace {
void SetRGB(const std::array<int, 3>& c) { plat::SetColor(c[0], c[1], c[2]); }
// This overload reads three elements, so a vector passed to it needs at least three.
void SetRGB(const std::vector<int>& c) { plat::SetColor(c[0], c[1], c[2]); }
// A row colour of 0,0,0 counts as unset, so pure black cannot be used as a per-row override.
bool AnyAbove0(const std::array<int, 3>& c) { return c[0] > 0 || c[1] > 0 || c[2] > 0; }
// Empty text returned by reference for cells a row lacks; at namespace scope it outlives every
// use.
const std::string kNoText;

}  // namespace

int qor_TTable::TextOverflow(int row, int column) const {
    // Row -1 is the heading; rows below -1, -2 included, give 0.
    if (!ValidColumn(column) || row < -1 || row >= CountItems()) return 0;
    int left = 0;
    // Sums the preceding widths plus 3-pixel gaps, as Render's left offsets do.
    for (int j = 0; j < column; ++j) left += gColumns[j].GetWidth() + 3;
    const qor_TTableColumn& c = gColumns[column];
    const int right = left + c.GetWidth();
    qor_State::Push();
    plat::SetImageFont(gFont);
    int over = 0;
    if (row < 0) {
        // Positions follow Render: the text starts 3 past the column edge plus the column offset,
        // moves past the image and a 3-pixel gap, and is drawn 2 pixels left. Width 100, offset 2,
        // no image and text 120 wide give 3 + 120 - 100 = 23 pixels over.
        int t = left + 3 + c.gX;
        if (c.gImage && c.gImageWidth > 0) t += c.gImageWidth + 3;
        over = t - 2 + static_cast<int>(plat::TextWidth(c.gHeading)) - right;
    } else {
        const qor_TTableItem& item = *gItems[row];
        // Offset 2 is used when the row has no layout for this column, as in Render.
        const int t = left + 3 + (column < static_cast<int>(item.gX.size()) ? item.gX[column] : 2);
        const bool hasImage = item.GetImage(column) && c.gImageWidth > 0;
        const int textX = t + (hasImage ? c.gImageWidth + 3 : 0);
        over = textX - 2 + static_cast<int>(plat::TextWidth(item.GetText(column))) - right;
    }
    qor_State::Pop();
    return std::max(over, 0);
}

void qor_TTable::Render(float ox, float oy) {
    // The scroll bar is drawn as its own gadget, so it is hidden here too.
    if (gHidden) {
        gScroll->Hide();
        return;
    }
    const float x0 = gX + ox;
    const float y0 = gY + oy;
    // Row pitch: the row height plus a 2-pixel gap.
    const int p = gIH + 2;
    const int nCols = CountColumns();
    std::vector<int> left(nCols, 0);
    // left[j] is each column's x from the table's left edge; a zero-width column still adds its
    // 3-pixel gap.
    for (int j = 1; j < nCols; ++j) left[j] = left[j - 1] + gColumns[j - 1].GetWidth() + 3;

    qor_State::Push();
    plat::SetImageFont(gFont);
    if (gHeader == 1) {
        if (gBackground[1] == 1) {
            SetRGB(gPartColour[2]);
            plat::SetAlpha(gPartAlpha[2]);
            for (int j = 0; j < nCols; ++j) {
                const qor_TTableColumn& c = gColumns[j];
                // A column's own header colour or alpha is pushed over the table's and popped
                // after its rectangle.
                const bool own = c.HasColour(2) || c.HasAlpha(2);
                if (own) {
                    qor_State::Push();
                    if (c.HasColour(2)) SetRGB(c.gColour[2]);
                    if (c.HasAlpha(2)) plat::SetAlpha(c.gAlpha[2]);
                }
                plat::DrawRect(x0 + left[j], y0, static_cast<float>(c.GetWidth()), static_cast<float>(gIH));
                if (own) qor_State::Pop();
            }
        }
        SetRGB(gPartTextColour[2]);
        plat::SetAlpha(gPartTextAlpha[2]);
        for (int j = 0; j < nCols; ++j) {
            const qor_TTableColumn& c = gColumns[j];
            qor_State::Push();
            // Each heading is clipped to its cell, and the outer Push and Pop restore the
            // viewport.
            qor_SetViewport(static_cast<int>(x0 + left[j]), static_cast<int>(y0), c.GetWidth(), gIH);
            float t = static_cast<float>(left[j] + 3 + c.gX);
            if (c.gImage && c.gImageWidth > 0) {
                qor_State::Push();
                // Images are drawn untinted and opaque, whatever the text colour and alpha are.
                plat::SetColor(255, 255, 255);
                plat::SetAlpha(1.0f);
                plat::DrawImage(c.gImage, x0 + t, y0 + c.gImageY, 0);
                qor_State::Pop();
                t += c.gImageWidth + 3;
            }
            const bool own = c.HasTextColour(2) || c.HasTextAlpha(2);
            if (own) {
                qor_State::Push();
                if (c.HasTextColour(2)) SetRGB(c.gTextColour[2]);
                if (c.HasTextAlpha(2)) plat::SetAlpha(c.gTextAlpha[2]);
            }
            plat::DrawText(c.gHeading, x0 + t - 2, y0 + 3);
            if (own) qor_State::Pop();
            qor_State::Pop();
        }
    }
    // Rows begin one pitch below the top when there is a header.
    const float top = y0 + static_cast<float>(p * gHeader);
    // Rows are clipped to gW, which Refresh narrowed when the scroll bar shows, and to the height
    // below the header.
    qor_SetViewport(static_cast<int>(x0), static_cast<int>(top), static_cast<int>(gW),
                    static_cast<int>(gH - p * gHeader));
    int rowsClip[4];
    // The rows' clip is kept so cells can be tested against it without reading the viewport for
    // each cell.
    plat::GetViewport(rowsClip[0], rowsClip[1], rowsClip[2], rowsClip[3]);
    // One line height, used for the text boxes tested below.
    const float lineH = plat::TextHeight("yY");
    for (int r = 0; r < CountItems(); ++r) {
        const bool selected = r == gSelected;
        // gOY is minus the scroll value, so rows move up as the bar moves down: with a 22-pixel
        // pitch and gOY of -44, row 2 lands at top.
        const float tr = top + r * p + gOY;
        const int ti = static_cast<int>(tr);
        if (gBackground[0] == 1) {
            SetRGB(gPartColour[0]);
            plat::SetAlpha(gPartAlpha[0]);
            for (int j = 0; j < nCols; ++j) {
                const qor_TTableColumn& c = gColumns[j];
                // Cells outside the rows' clip are skipped.
                if (!qor_IsInViewport(static_cast<int>(x0 + left[j]), ti, c.GetWidth(), gIH)) continue;
                bool pushed = false;
                // Selected cells take the column's part-1 colour and alpha when set, else the
                // table's; other cells push state only when the column overrides part 0.
                if (selected) {
                    qor_State::Push();
                    pushed = true;
                    if (c.HasColour(1)) SetRGB(c.gColour[1]);
                    else SetRGB(gPartColour[1]);
                    plat::SetAlpha(c.HasAlpha(1) ? c.gAlpha[1] : gPartAlpha[1]);
                } else if (c.HasColour(0) || c.HasAlpha(0)) {
                    qor_State::Push();
                    pushed = true;
                    if (c.HasColour(0)) SetRGB(c.gColour[0]);
                    if (c.HasAlpha(0)) plat::SetAlpha(c.gAlpha[0]);
                }
                // A per-row colour for the first 99 rows replaces the colour, selected or not, and
                // leaves the alpha as set.
                if (r < ROW_COLOURS && AnyAbove0(gRowColour[r])) {
                    if (!pushed) {
                        qor_State::Push();
                        pushed = true;
                    }
                    SetRGB(gRowColour[r]);
                }
                plat::DrawRect(x0 + left[j], tr, static_cast<float>(c.GetWidth()), static_cast<float>(gIH));
                if (pushed) qor_State::Pop();
            }
        }
    }
    // Texts after all fills: rows never overlap, so this equals row-by-row drawing with half the batch
    // flushes (fills are untextured, texts use the font's texture).
    for (int r = 0; r < CountItems(); ++r) {
        const qor_TTableItem& item = *gItems[r];
        const bool selected = r == gSelected;
        const int ti = static_cast<int>(top + r * p + gOY);
        SetRGB(gPartTextColour[0]);
        plat::SetAlpha(gPartTextAlpha[0]);
        for (int j = 0; j < nCols; ++j) {
            const qor_TTableColumn& c = gColumns[j];
            const int cx = static_cast<int>(x0 + left[j] + 3);
            if (!qor_IsInViewport(cx - 3, ti, c.GetWidth(), gIH)) continue;
            // This Push pairs with the Pop that ends the loop body, which also removes any cell
            // clip, so the next cell starts from the rows' viewport.
            qor_State::Push();
            // A row laid out for fewer columns uses offset 2, and a row with fewer texts draws an
            // empty string.
            const int t = cx + (j < static_cast<int>(item.gX.size()) ? item.gX[j] : 2);
            const plat::ImagePtr img = item.GetImage(j);
            const bool hasImage = img && c.gImageWidth > 0;
            const int textX = t + (hasImage ? c.gImageWidth + 3 : 0);
            const std::string& text = j < static_cast<int>(item.gText.size()) ? item.gText[j] : kNoText;
            {
                // The cell clip costs a batch flush; it is left out when the cell and its text lie inside.
                const int cell[4] = {cx - 3, ti, c.GetWidth(), gIH};
                const bool cellIn = BoxInside(static_cast<float>(cell[0]), static_cast<float>(cell[1]),
                                              static_cast<float>(cell[2]), static_cast<float>(cell[3]), rowsClip);
                bool contentIn = true;
                if (hasImage) {
                    contentIn = BoxInside(static_cast<float>(t), static_cast<float>(ti + item.GetImageY(j)),
                                          static_cast<float>(plat::ImageWidth(img)),
                                          static_cast<float>(plat::ImageHeight(img)), cell);
                }
                contentIn = contentIn && BoxInside(static_cast<float>(textX - 2), static_cast<float>(ti + 3),
                                                   plat::TextWidth(text) + 1, lineH, cell);
                if (!(cellIn && contentIn)) qor_SetViewport(cell[0], cell[1], cell[2], cell[3]);
            }
            // As in the header, images ignore the text colour and alpha.
            if (hasImage) {
                qor_State::Push();
                plat::SetColor(255, 255, 255);
                plat::SetAlpha(1.0f);
                plat::DrawImage(img, static_cast<float>(t), static_cast<float>(ti + item.GetImageY(j)), 0);
                qor_State::Pop();
            }
            bool pushed = false;
            if (selected) {
                qor_State::Push();
                pushed = true;
                if (c.HasTextColour(1)) SetRGB(c.gTextColour[1]);
                else SetRGB(gPartTextColour[1]);
                plat::SetAlpha(c.HasTextAlpha(1) ? c.gTextAlpha[1] : gPartTextAlpha[1]);
            } else if (c.HasTextColour(0) || c.HasTextAlpha(0)) {
                qor_State::Push();
                pushed = true;
                if (c.HasTextColour(0)) SetRGB(c.gTextColour[0]);
                if (c.HasTextAlpha(0)) plat::SetAlpha(c.gTextAlpha[0]);
            }
            // Per-row text colours override the same way fills do, with black meaning unset.
            if (r < ROW_COLOURS && AnyAbove0(gRowTextColour[r])) {
                if (!pushed) {
                    qor_State::Push();
                    pushed = true;
                }
                SetRGB(gRowTextColour[r]);
            }
            plat::DrawText(text, static_cast<float>(textX - 2), static_cast<float>(ti + 3));
            if (pushed) qor_State::Pop();
            qor_State::Pop();
        }
    }
    qor_State::Pop();
    qor_TGadget::Render(ox, oy);
}

void qor_TTable::Update(int ox, int oy) {
    // The offset follows the scroll bar every frame, so dragging the bar scrolls the rows.
    gOY = -gScroll->GetValue();
    // While idle the wheel position is only recorded, so wheel movement made elsewhere does not
    // scroll the table once the pointer arrives.
    if (gState == IDLE_STATE) gOZ = plat::MouseZ();
    qor_TGadget::Update(ox, oy);
}

void qor_TTable::UpdateMouseOver(int ox, int oy) {
    const int p = gIH + 2;
    const int a = static_cast<int>(gX + ox);
    // s is the scrolled screen y of row 0: one pitch down below a header, or at the top when there
    // is none.
    int s = static_cast<int>(gY + oy + gIH + 2 + gOY);
    if (gHeader == 0) s -= p;
    qor_TGadget::UpdateMouseOver(ox, oy);
    // The hit area is the unscrolled rows area, while the row is counted from the scrolled row 0.
    // With gY + oy at 100, a header, gIH 20 and gOY -44, s is 78, and a pointer at y 130 gives
    // (130 - 78) / 22 = 2.
    if (qor_MouseIn(a, s - gOY, static_cast<int>(gW), static_cast<int>(gH - p * gHeader))) {
        gHiRow = (plat::MouseY() - s) / p;
        int e = -1;
        // Picks the first column whose right edge, gaps included, lies past the pointer.
        for (int i = 0; i < CountColumns(); ++i) {
            e += gColumns[i].GetWidth() + 3;
            if (plat::MouseX() - a < e) {
                gHiColumn = i;
                break;
            }
        }
    } else {
        gHiRow = -1;
        gHiColumn = -1;
    }
    if (gHiRow < CountItems()) qor_GUI::SetCursor(1);
    const int z = plat::MouseZ();
    // Each frame in which the wheel value changed scrolls one step, whatever the size of the
    // change, through a synthetic release on the scroll bar: DEC_PART when the value grew and
    // INC_PART otherwise.
    if (z != gOZ) {
        gScroll->gPart = z > gOZ ? qor_TScrollBar::DEC_PART : qor_TScrollBar::INC_PART;
        gOZ = z;
        gScroll->UpdateMouseRelease(0, 0);
    }
}

void qor_TTable::UpdateMouseDown(int ox, int oy) {
    if (gHiRow < CountItems()) qor_GUI::SetCursor(2);
    qor_TGadget::UpdateMouseDown(ox, oy);
}

void qor_TTable::UpdateMouseRelease(int ox, int oy) {
    const int p = gIH + 2;
    const int a = static_cast<int>(gX + ox);
    // Unlike UpdateMouseOver, s0 leaves out gOY: the hit test uses the fixed rows area, and the
    // row comes from the gHiRow set during mouse-over.
    int s0 = static_cast<int>(gY + oy + gIH + 2);
    if (gHeader == 0) s0 -= p;
    qor_TGadget::UpdateMouseRelease(ox, oy);
    if (qor_MouseIn(a, s0, static_cast<int>(gW), static_cast<int>(gH - p * gHeader)) && gHiRow >= 0 &&
        gHiRow < CountItems()) {
        SelectItem(gHiRow);
        qor_CreateEvent(EVENT_GADGETSELECT, this, gSelectedItem->GetData(), gHiColumn, gHiRow,
                        GetText(gHiRow, gHiColumn));
    }
}
