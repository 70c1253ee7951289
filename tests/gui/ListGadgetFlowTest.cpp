#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/GuiTheme.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TComboMenu.h"
#include "gui/qor_TDate.h"
#include "gui/qor_TDatePanel.h"
#include "gui/qor_TGroup.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TSearchBox.h"
#include "gui/qor_TSearchPanel.h"
#include "gui/qor_TTable.h"
#include "gui/qor_TTextField.h"
#include "platform/KeyCodes.h"
#include "services/Dates.h"

using namespace guitest;

class ListGadgetFlowTest : public ScreenTest {
protected:
    // A frame with the pointer resting at (x, y) first, then the click.
    void Click(int x, int y) {
        Move(x, y);
        Frame();
        guitest::Click(x, y);
    }
};

TEST_F(ListGadgetFlowTest, TableLayoutAndScrollBar) {
    qor_TTable* t = qor_CreateTable("tbl", 0, 0, 200, "", 100, nullptr, 0, 20, 1, panel);
    t->AddColumn(200, "", nullptr, 0, 0);
    EXPECT_EQ(t->gW, 303);
    EXPECT_EQ(t->gScroll->GetRange(), 177);
    EXPECT_EQ(t->gScroll->gX, 288);
    EXPECT_EQ(t->gScroll->gY, 23);
    for (int i = 0; i < 8; ++i) t->AddItem({"r" + std::to_string(i)}, i);
    EXPECT_EQ(t->gScroll->GetMax(), 174);
    EXPECT_EQ(t->gScroll->gHidden, 1);
    t->AddItem({"a", "b", "c"}, 8);
    t->AddItem({"x"}, 9);
    EXPECT_EQ(t->gScroll->GetMax(), 218);
    EXPECT_EQ(t->gScroll->gHidden, 0);
    EXPECT_EQ(t->gColumns[0].GetWidth(), 91);
    EXPECT_EQ(t->gColumns[1].GetWidth(), 191);
    EXPECT_EQ(t->gW, 285);
    EXPECT_EQ(t->GetAllText(8).size(), 2u);
    EXPECT_EQ(t->GetText(9, 1), "");
    t->ShowItem(5);
    EXPECT_EQ(t->gOY, -41);   // 110 asked, clamped to 218 - 177
    t->ShowItem(-1);
    EXPECT_EQ(t->gOY, 0);
    EXPECT_EQ(t->GetText(-2, 0), "");
    EXPECT_EQ(t->FindData(7, 0), 7);
}

TEST_F(ListGadgetFlowTest, TableClickSelectsTheRowPressedAndWheelScrolls) {
    qor_TTable* t = qor_CreateTable("tbl", 0, 0, 200, "", 100, nullptr, 0, 20, 1, panel);
    t->AddColumn(200, "", nullptr, 0, 0);
    for (int i = 0; i < 20; ++i) t->AddItem({"r" + std::to_string(i), "c" + std::to_string(i)}, 100 + i);
    Drain();
    Click(150, 50);   // row 1 (rows from y 22, pitch 22), column 1
    auto sel = Only(Drain(), EVENT_GADGETSELECT);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].data, 101);
    EXPECT_EQ(sel[0].x, 1);
    EXPECT_EQ(sel[0].y, 1);
    EXPECT_EQ(sel[0].text, "c1");
    EXPECT_EQ(t->SelectedItem(), 1);
    Click(50, 10);   // the header: nothing
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETSELECT).empty());
    plat::InjectMouseWheel(-1);
    Frame();
    Frame();
    EXPECT_EQ(t->gScroll->GetValue(), 22);
    EXPECT_EQ(t->gOY, -22);
}

// The view follows the scroll bar pixel by pixel (shown row, the end, a dragged thumb): the bar's maximum is
// the height of all rows, and scrolled to the end the last row's bottom is the bottom of the rows area.
TEST_F(ListGadgetFlowTest, TableViewFollowsTheScrollBarByPixels) {
    struct Case {
        int height, rows, scrollTo, offset;
    };
    const Case cases[] = {
        {200, 10, 1000, 198 - 179},     // 179 px of rows; 10 rows of pitch 20 are 198 high
        {406, 130, 99999, 2598 - 385},  // the rankings: 385 px of rows
        {406, 130, 29, 29},             // a thumb let go stays where it was let go, mid-row
        {406, 130, 30, 30},
        {406, 130, 50, 50},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.rows << " " << c.scrollTo);
        qor_TTable* t = qor_CreateTable("tbl" + std::to_string(n++), 0, 0, c.height, "", 100, nullptr, 0, 18, 1,
                                        panel);
        for (int i = 0; i < c.rows; ++i) t->AddItem({"r" + std::to_string(i)}, i);
        EXPECT_EQ(t->gScroll->GetMax(), c.rows * 20 - 2);
        t->gScroll->SetValue(c.scrollTo);
        t->Update(0, 0);
        EXPECT_EQ(t->gOY, -c.offset);
        if (c.scrollTo >= 1000) {
            EXPECT_EQ((c.rows - 1) * 20 + 18 + t->gOY, t->gScroll->GetRange()) << "the last row ends the area";
        }
    }
}

// Filling a table row by row lays out each new row once: the rows before it are laid out again only when
// what they depend on changes (here the scroll bar appearing narrows the columns) or when they themselves
// were changed. A table refilled with thousands of rows (saved careers, a long combo list) stays quick.
TEST_F(ListGadgetFlowTest, TableLaysOutEachAddedRowOnce) {
    qor_TTable* t = qor_CreateTable("tbl", 0, 0, 200, "", 100, nullptr, 0, 20, 1, panel);
    t->CentreColumn(0, 1);
    t->AddItem({"first"}, 0);
    const int centred = t->gItems[0]->gX[0];
    EXPECT_GT(centred, 2);
    constexpr int kUntouched = -999;   // a value no layout gives
    t->gItems[0]->gX[0] = kUntouched;
    for (int i = 1; i < 7; ++i) t->AddItem({"row"}, i);
    EXPECT_EQ(t->gItems[0]->gX[0], kUntouched) << "an earlier row was laid out again";
    t->SetText(3, 0, "a much longer text");
    t->AddItem({"row"}, 7);
    EXPECT_EQ(t->gItems[0]->gX[0], kUntouched);
    EXPECT_LT(t->gItems[3]->gX[0], t->gItems[2]->gX[0]) << "a changed row follows at the next pass";
    EXPECT_EQ(t->gScroll->gHidden, 1);
    t->AddItem({"row"}, 8);   // nine rows no longer fit: the bar shows and the column narrows by 18
    EXPECT_EQ(t->gScroll->gHidden, 0);
    EXPECT_EQ(t->gItems[0]->gX[0], centred - 9);
}

TEST_F(ListGadgetFlowTest, ComboBoxOpensPicksAndClosesInOrder) {
    qor_TComboBox* c = qor_CreateComboBox("cmb", "Choose", 10, 10, 150, 25, 0, 0, 0, panel);
    EXPECT_EQ(c->gMenu->gW, 150);
    for (int i = 0; i < 3; ++i) c->AddItem("item" + std::to_string(i), 5 + i);
    EXPECT_EQ(c->gMenu->gH, 74);
    Drain();
    Click(20, 20);
    EXPECT_EQ(c->gMenu->gHidden, 0);
    EXPECT_EQ(c->gMenu->gY, 37);
    const auto open = Drain();
    ASSERT_GE(open.size(), 3u);
    // Row 1 of the menu's table: menu at (10, 37), table at +5, rows of pitch 22.
    Click(30, 37 + 5 + 22 + 5);
    std::vector<std::pair<int, std::string>> seq;
    for (const Ev& e : Drain()) {
        if (e.id != EVENT_MOUSEOVER) seq.push_back({e.id, e.source});
    }
    const std::vector<std::pair<int, std::string>> expected = {{12, "cmb:Menu:Table"},
                                                                {14, "cmb:Menu"},
                                                                {12, "cmb"},
                                                                {15, "cmb:Menu"},
                                                                {12, "cmb:Menu"}};
    EXPECT_EQ(seq, expected);
    EXPECT_EQ(c->gText, "item1");
    EXPECT_EQ(c->SelectedData(), 6);
    // A press elsewhere closes without a pick and reaches nothing below.
    Click(20, 20);
    Drain();
    Click(500, 500);
    EXPECT_EQ(c->gMenu->gHidden, 1);
    EXPECT_EQ(c->gText, "item1");
    c->SelectItem(3);
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETSELECT).empty());
    c->SelectData(7);
    EXPECT_EQ(c->SelectedItem(), 2);
}

TEST_F(ListGadgetFlowTest, ComboMenuOpensAboveNearTheBottom) {
    qor_TPanel* low = qor_CreatePanel("pan_low", 0, 500, 300, 100, nullptr);
    screen->AddPanel(low);
    qor_TComboBox* c = qor_CreateComboBox("cmb", "", 0, 0, 150, 25, 0, 0, 0, low);
    for (int i = 0; i < 5; ++i) c->AddItem("i", i);
    Click(10, 510);
    EXPECT_EQ(c->gMenu->gY, 500 - 2 - 118);
}

TEST_F(ListGadgetFlowTest, DateFieldPicksADayFromTheGrid) {
    qor_TDate* d = qor_CreateDate("date", 10, 10, 150, 20, 2000, 2010, panel);
    EXPECT_EQ(d->GetDate(), 0);
    d->SetCalendarDate(1, 2, 2004);
    qor_TDatePanel* p = d->gDatePanel;
    Frame();
    EXPECT_EQ(p->gMonthItem, 2);
    EXPECT_EQ(p->gYearItem, 2004);
    Drain();
    Click(20, 15);
    EXPECT_EQ(p->gHidden, 0);
    // Find the cell showing 29 and click it (grid at +5, +30; header 18 + 2; pitch 20; columns 25 apart).
    int row = -1, col = -1;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            if (p->gCalendar->GetText(r, c) == "29") {
                row = r;
                col = c;
            }
        }
    }
    ASSERT_GE(row, 0);
    const int x = static_cast<int>(p->gX) + 5 + col * 25 + 5;
    const int y = static_cast<int>(p->gY) + 30 + 20 + row * 20 + 5;
    Click(x, y);
    EXPECT_EQ(p->gHidden, 1);
    EXPECT_EQ(d->GetDate(), qor_JulianDay(29, 2, 2004));
    EXPECT_EQ(d->gText, "29 February 2004");
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
}

TEST_F(ListGadgetFlowTest, SearchBoxRunsTheSearchAndPicksAResult) {
    qor_TSearchBox* b = qor_CreateSearchBox("srch", 10, 10, 150, 20, 0, 0, 0, -1, panel);
    EXPECT_EQ(b->GetText(), "[None]");
    EXPECT_EQ(b->GetData(), -1);
    b->SetSearch([](qor_TSearchBox* box, const std::string& text) {
        box->ClearItems();
        box->AddItem(text + " one", 1, nullptr);
        box->AddItem(text + " two", 2, nullptr);
        return 0;
    });
    Click(20, 15);
    qor_TSearchPanel* p = b->gSearchPanel;
    ASSERT_EQ(p->gHidden, 0);
    // Type into the search field and end the input.
    Click(static_cast<int>(p->gX) + 60, static_cast<int>(p->gY) + 10);
    for (char ch : std::string("ab")) plat::InjectChar(ch);
    Frame();
    plat::InjectKey(plat::KEY_RETURN, true);
    plat::InjectKey(plat::KEY_RETURN, false);
    Frame();
    EXPECT_TRUE(Only(Drain(), EVENT_GADGETACTION).empty());
    ASSERT_EQ(p->gResults->CountItems(), 2);
    Click(static_cast<int>(p->gX) + 20, static_cast<int>(p->gY) + 30 + 22 + 5);
    EXPECT_EQ(p->gHidden, 1);
    EXPECT_EQ(b->GetText(), "ab two");
    EXPECT_EQ(b->GetData(), 2);
}

TEST_F(ListGadgetFlowTest, SearchPopUpClosingReleasesAnEditingField) {
    qor_TSearchBox* b = qor_CreateSearchBox("srch", 10, 10, 150, 20, 0, 0, 0, 0, panel);
    Click(20, 15);
    qor_TSearchPanel* p = b->gSearchPanel;
    Click(static_cast<int>(p->gX) + 60, static_cast<int>(p->gY) + 10);
    ASSERT_EQ(p->gSearch->gMode, qor_TTextField::INPUT_MODE);
    b->Close();
    EXPECT_EQ(p->gSearch->gMode, qor_TTextField::IDLE_MODE);
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
    Click(700, 500);   // the screen answers again
    EXPECT_EQ(qor_GUI::gActiveGadget, nullptr);
}

TEST_F(ListGadgetFlowTest, GroupPacksVisibleChildren) {
    qor_TGroup* g = qor_CreateGroup("grp", 0, 0, 200, 50, 0, 1, panel);
    qor_TPanel* a = qor_CreatePanel("a", 0, 0, 40, 20, g);
    qor_TPanel* hidden = qor_CreatePanel("h", 0, 0, 10, 10, g);
    qor_TPanel* b = qor_CreatePanel("b", 0, 0, 60, 30, g);
    hidden->gHidden = 1;
    g->Refresh();
    EXPECT_EQ(a->gX, 0);
    EXPECT_EQ(a->gY, 15);
    EXPECT_EQ(b->gX, 45);
    EXPECT_EQ(b->gY, 10);
    g->SetAlign(2, 1);
    g->SetDimensions(200, 50);
    EXPECT_EQ(a->gX, 160);
    EXPECT_EQ(b->gX, 95);
}

TEST_F(ListGadgetFlowTest, ThemeAndResolution) {
    qor_TTable* t = qor_CreateTable("tbl", 0, 0, 100, "", 100, nullptr, 0, 20, 1, panel);
    qor_TPanel* nested = qor_CreatePanel("nested", 10, 10, 50, 50, panel);
    qor_SetGuiColour("102030", "FFFFFF", "000000", 0.5f, "FFFFFF");
    EXPECT_EQ(t->gColumns[0].gColour[0], (std::vector<int>{229, 229, 229}));
    EXPECT_EQ(nested->gColour, (std::array<int, 3>{16, 32, 48}));
    EXPECT_EQ(panel->gAlpha, 0.5f);
    qor_SetGuiResolution(1025, 768);
    EXPECT_EQ(panel->gX, 112);
    EXPECT_EQ(panel->gY, 84);
    EXPECT_EQ(nested->gX, 10);
}

// A layout may name any years: the list stays within the years a calendar shows and a span one can
// scroll through, and ends even at the top of the integer range.
TEST_F(ListGadgetFlowTest, DateFieldYearRangeIsClampedToASaneSpan) {
    struct Case {
        int start, end;
        int first, last;
    };
    const Case cases[] = {
        {2000, 2010, 2000, 2010},
        {1990, 1980, 1990, 1990},
        {2147483000, 2147483647, 9999, 9999},
        {-2147483647 - 1, 2147483647, 1, 500},
        {1900, 100000, 1900, 2399},
    };
    for (const Case& c : cases) {
        qor_TDate* d = qor_CreateDate("date_range", 10, 10, 150, 20, c.start, c.end, panel);
        qor_TDatePanel* p = d->gDatePanel;
        EXPECT_EQ(p->gStart, c.first) << c.start << ".." << c.end;
        EXPECT_EQ(p->gEnd, c.last) << c.start << ".." << c.end;
        EXPECT_EQ(p->gYear->CountItems(), c.last - c.first + 1);
        EXPECT_EQ(p->gYear->GetData(p->gYear->CountItems() - 1), c.last);
    }
    Frame();
}
