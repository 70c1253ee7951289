/*
 * Renders GUI gadgets into an 800×600 frame and checks the pixels against a stored reference image
 * and against spot values. Graphics are opened once for the whole suite. Before each test, SetUp
 * writes a fresh skin into a new temporary directory and loads it. Render clears to a fixed
 * colour, calls qor_Refresh and grabs the frame, so every test builds a screen first and then
 * reads the returned pixmap. The gallery test rewrites its reference when CV_UPDATE_GOLDEN is set.
 * The other tests check panel tiles, table row layout and text fitting by sampling pixels and
 * measuring text widths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../GuiFixture.h"
#include "GuiSkinMaker.h"
#include "gui/QorText.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TCheckBox.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TDate.h"
#include "gui/qor_TGroup.h"
#include "gui/qor_TImage.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TScrollBox.h"
#include "gui/qor_TSearchBox.h"
#include "gui/qor_TSlider.h"
#include "gui/qor_TTable.h"
#include "gui/qor_TTextField.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "support/TestSupport.h"

using namespace guitest;

namespace {

class GalleryTest : public GuiTest {
protected:
    // The assertion aborts the suite's set-up when graphics cannot open, and TearDownTestSuite
    // closes them once at the end.
    static void SetUpTestSuite() {
        plat::GraphicsSettings s;
        s.width = 800;
        s.height = 600;
        s.wantAccum = false;
        ASSERT_TRUE(plat::OpenGraphics(s));
    }
    static void TearDownTestSuite() { plat::CloseGraphics(); }
    void SetUp() override {
        GuiTest::SetUp();
        const std::string dir = cvtest::MakeTempDir("gui_skin");
        MakeSkin(dir + "/Skin");
        qor_LoadSkin(dir + "/Skin");
    }
    // The clear colour 40, 60, 80 is 0x283C50, which the tests read back as the background outside
    // any panel.
    plat::PixmapPtr Render() {
        plat::Begin2D();
        plat::SetViewport(0, 0, 800, 600);
        plat::SetClsColor(40, 60, 80);
        plat::Cls();
        qor_Refresh();
        return plat::GrabPixmap(0, 0, 800, 600);
    }
};

// Every gadget is a child of one panel at 10, 10 and is placed in that panel's coordinates, so a
// gadget at 580, 190 lands at 590, 200 in the frame. The combo menu is opened last so it draws
// above the others.
void BuildGallery() {
    qor_TScreen* screen = qor_CreateScreen("screen_gallery", "");
    qor_TPanel* p = qor_CreatePanel("pan_gallery", 10, 10, 780, 580, nullptr);
    screen->AddPanel(p);
    qor_SetScreen(screen, 0);

    qor_CreateButton("btn_a", "Button", 10, 10, 90, 26, p);
    qor_TButton* tip = qor_CreateButton("btn_tip", "Hover me", 110, 10, 90, 26, p);
    tip->gTip = "A tooltip";
    qor_TButton* red = qor_CreateButton("btn_red", "Tinted", 210, 10, 90, 26, p);
    red->SetColour(255, 150, 150);

    qor_CreateLabel("lbl_l", "Left aligned label text", 10, 46, 190, 20, 0, 0, p);
    qor_TLabel* c = qor_CreateLabel("lbl_c", "Centred", 10, 66, 190, 20, 1, 0, p);
    c->SetTextColour(0, 0, 160);
    qor_TLabel* bg = qor_CreateLabel("lbl_bg", "Label on a background that wraps", 10, 90, 150, 40, 2, 1, p);
    bg->SetColour(255, 230, 150);
    bg->SetBackground(1);

    qor_TTextField* t1 = qor_CreateTextField("txt_idle", "Text field", 320, 10, 150, 22, 0, p);
    (void)t1;
    qor_TTextField* t2 = qor_CreateTextField("txt_edit", "Editing", 320, 40, 150, 22, 0, p);
    // "Editing" has 7 characters, so SetCursor(7) puts the caret after the text.
    t2->gMode = qor_TTextField::INPUT_MODE;
    t2->SetColour(110, 130, 170);   // the caret is white: show it on a darker field
    t2->SetCursor(7);
    qor_CreateTextField("txt_search", "find", 320, 70, 150, 22, 1, p);

    // The bars get values 0, 50 and 100 with matching captions, 28 pixels apart.
    for (int i = 0; i < 3; ++i) {
        qor_TProgressBar* bar = qor_CreateProgressBar("prg" + std::to_string(i), std::to_string(i * 50) + "%", 500,
                                                      10 + i * 28, 200, 22, p);
        bar->SetValue(i * 50);
    }

    qor_TSlider* sh = qor_CreateSlider("sld_h", 500, 100, 200, 1, 0, 100, 1, p);
    sh->SetValue(30);
    qor_TSlider* sv = qor_CreateSlider("sld_v", 720, 10, 120, 0, 0, 10, 1, p);
    sv->SetValue(7);

    qor_TScrollBar* scv = qor_CreateScrollBar("scr_v", 750, 10, 120, 0, 100, 25, p);
    scv->SetValue(40);
    qor_TScrollBar* sch = qor_CreateScrollBar("scr_h", 500, 130, 200, 1, 100, 40, p);
    sch->SetValue(10);

    qor_CreateCheckBox("chk_off", "Unticked", 10, 140, 0, p);
    qor_TCheckBox* on = qor_CreateCheckBox("chk_on", "Ticked", 10, 160, 0, p);
    on->SetState(1);
    qor_CreateCheckBox("chk_right", "Right aligned", 300, 140, 1, p);

    qor_TTable* tbl = qor_CreateTable("tbl", 10, 190, 150, "Name", 120, nullptr, 0, 18, 1, p);
    tbl->AddColumn(60, "Rank", nullptr, 0, 1);
    for (int i = 0; i < 10; ++i) tbl->AddItem({"Player " + std::to_string(i), std::to_string(i + 1)}, i);
    tbl->SelectItem(2);
    tbl->SetColour(40, 90, 160, 1, -1);

    qor_TComboBox* cmb = qor_CreateComboBox("cmb", "Choose", 240, 190, 140, 22, 0, 0, 0, p);
    for (const char* s : {"English", "Deutsch", "Francais"}) cmb->AddItem(s, 0);
    cmb->SelectItem(1);
    qor_TComboBox* open = qor_CreateComboBox("cmb_open", "Open menu", 240, 230, 140, 22, 0, 0, 0, p);
    for (const char* s : {"One", "Two", "Three", "Four"}) open->AddItem(s, 0);

    // A leap day is set, inside the range 2000 to 2010 given at creation.
    qor_TDate* date = qor_CreateDate("date", 400, 190, 150, 22, 2000, 2010, p);
    date->SetCalendarDate(29, 2, 2004);
    qor_CreateSearchBox("srch", 400, 230, 150, 22, 0, 0, 0, 0, p);

    qor_TCanvas* can = qor_CreateCanvas("can", 580, 190, 80, 60, p);
    can->SetColour(20, 20, 20);
    // The callback draws in canvas coordinates: the red rectangle from 10, 10 on the canvas at
    // 590, 200 is sampled by the test at 605, 215, and 220, 40, 40 reads as 0xDC2828.
    can->SetDraw([] {
        plat::SetColor(220, 40, 40);
        plat::DrawRect(10, 10, 40, 25);
        plat::SetColor(40, 220, 40);
        plat::DrawOval(45, 20, 60, 60);   // clipped to the canvas
        return 0;
    });

    auto icon = plat::CreatePixmap(20, 20);
    icon->Clear(0xFFE08020u);
    qor_TImage* img = qor_CreateImage("img", "", 680, 190, 60, 60, 0, p);
    img->SetImage(plat::LoadImage(icon, plat::FILTEREDIMAGE));
    img->SetXAlign(1);
    img->SetYAlign(1);

    qor_TScrollBox* box = qor_CreateScrollBox("box", 240, 290, 200, 100, qor_TScrollBox::V_SCROLL, 0, 300, p);
    box->SetColour(60, 60, 60);
    // Six labels 40 apart run from y 0 to 220, and the vertical scroll value of 50 shifts them.
    for (int i = 0; i < 6; ++i)
        qor_CreateLabel("lbl_box" + std::to_string(i), "Scrolled line " + std::to_string(i), 5, i * 40, 150, 20, 0, 0,
                        box);
    box->gVScroll->SetValue(50);

    qor_TGroup* grp = qor_CreateGroup("grp", 480, 290, 280, 40, 0, 1, p);
    // All three buttons are created at 0, 0, and grp->Refresh() runs only after all of them are
    // added.
    for (int i = 0; i < 3; ++i) qor_CreateButton("btn_g" + std::to_string(i), "G" + std::to_string(i), 0, 0, 60, 24, grp);
    grp->Refresh();

    qor_TPanel* flat = qor_CreatePanel("pan_flat", 480, 350, 280, 60, p);
    flat->BorderOff();
    flat->SetColour(200, 220, 255);
    qor_CreateLabel("lbl_flat", "Panel without border", 10, 20, 200, 20, 0, 0, flat);

    open->Open(240, 254);
}

}  // namespace

TEST_F(GalleryTest, EveryGadgetRendersAsTheReference) {
    BuildGallery();
    // Two frames are drawn: the first lets the menu open and the offsets settle. gMillisecs is
    // then set to the current time so the caret shows in the second frame, which is the one
    // checked.
    Move(150, 30);   // over a button; the open menu keeps the screen from reacting
    auto* edit = dynamic_cast<qor_TTextField*>(qor_GetGadget("pan_gallery/txt_edit"));
    ASSERT_NE(edit, nullptr);
    Render();   // first frame: the menu opens, scroll offsets settle
    edit->gMillisecs = plat::MilliSecs();   // the caret shows
    plat::PixmapPtr shot = Render();
    ASSERT_NE(shot, nullptr);
    // The shot is saved before any comparison, so a failing run leaves the frame to look at.
    const std::string out = std::string(CV_TEST_BINARY_DIR) + "/gui_gallery.png";
    plat::SavePixmapPNG(*shot, out);

    // Spot checks that hold whatever the font renders like.
    const uint32_t bgPixel = shot->ReadPixel(5, 5) & 0xFFFFFF;
    EXPECT_EQ(bgPixel, 0x283C50u);   // the clear colour outside the panel
    const uint32_t canvasRed = shot->ReadPixel(10 + 580 + 15, 10 + 190 + 15) & 0xFFFFFF;
    EXPECT_EQ(canvasRed, 0xDC2828u);

    const std::string ref = cvtest::FixturePath("gui/fixtures/gallery.png");
    // With CV_UPDATE_GOLDEN set, the frame becomes the new reference and the comparison is
    // skipped.
    if (std::getenv("CV_UPDATE_GOLDEN")) {
        plat::SavePixmapPNG(*shot, ref);
        GTEST_SKIP() << "reference written";
    }
    plat::PixmapPtr want = plat::LoadPixmapPNG(ref);
    ASSERT_NE(want, nullptr) << "no reference image; run with CV_UPDATE_GOLDEN=1";
    // A pixel counts as off when any colour channel differs by more than 8; alpha (bits 24 to 31)
    // is not compared. Fewer than 800 × 600 / 200 = 2400 off pixels pass.
    int off = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const uint32_t a = shot->ReadPixel(x, y), b = want->ReadPixel(x, y);
            for (int s = 0; s < 24; s += 8) {
                const int d = static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF);
                if (d > 8 || d < -8) {
                    ++off;
                    break;
                }
            }
        }
    }
    EXPECT_LT(off, 800 * 600 / 200) << "see " << out;   // within half a percent of the pixels
}

// The panel covers x 20 to 119, so x 21 and 119 fall on its left and right borders, and x 125 is
// past its right edge. The mouse is moved away from the panel before rendering.
TEST_F(GalleryTest, NineSlicePanelDrawsItsTilesInPlace) {
    qor_TScreen* screen = qor_CreateScreen("s", "");
    qor_TPanel* p = qor_CreatePanel("p", 20, 30, 100, 50, nullptr);
    screen->AddPanel(p);
    qor_SetScreen(screen, 0);
    Move(700, 500);
    plat::PixmapPtr shot = Render();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->ReadPixel(21, 40) & 0xFFFFFF, 0x8090A0u);    // left edge border
    EXPECT_EQ(shot->ReadPixel(60, 55) & 0xFFFFFF, 0xF4F6F8u);    // centre
    EXPECT_EQ(shot->ReadPixel(119, 60) & 0xFFFFFF, 0x8090A0u);   // right edge
    EXPECT_EQ(shot->ReadPixel(125, 55) & 0xFFFFFF, 0x283C50u);   // outside
}

// Tall rows draw their text as every row does: one line at the row's top, a long one cut at the cell's
// right edge, never broken over a second line.
TEST_F(GalleryTest, TallTableRowsDrawOneLineAtTheTop) {
    // The first row starts at 20 (panel 10 plus table 10), and rows 36 high are 38 apart in the
    // frame, so row1 is 58.
    qor_TScreen* screen = qor_CreateScreen("s", "");
    qor_TPanel* p = qor_CreatePanel("p", 10, 10, 400, 300, nullptr);
    screen->AddPanel(p);
    qor_SetScreen(screen, 0);
    qor_TTable* t = qor_CreateTable("tbl", 10, 10, 200, "", 200, nullptr, 0, 36, 0, p);
    t->AddItem({"Short"}, 0);
    t->AddItem({"Take a sponsor to the top level now and keep it there"}, 1);
    Move(700, 500);
    plat::PixmapPtr shot = Render();
    ASSERT_NE(shot, nullptr);
    plat::SavePixmapPNG(*shot, std::string(CV_TEST_BINARY_DIR) + "/gui_table_tall.png");
    // Dark text pixels of a band [y0, y1) of a row within the cell (x 20..219).
    auto ink = [&](int y0, int y1, int x0 = 20, int x1 = 220) {
        // Ink is any pixel whose R + G + B sum is below 300, counted over the band's rows and
        // columns.
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t px = shot->ReadPixel(x, y);
                if (((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF) < 300) ++n;
            }
        }
        return n;
    };
    const int row0 = 20, row1 = 20 + 38;
    EXPECT_GT(ink(row0 + 3, row0 + 19), 20) << "the text stands at the row's top";
    EXPECT_EQ(ink(row0 + 20, row0 + 36), 0);
    EXPECT_GT(ink(row1 + 3, row1 + 19), 40);
    EXPECT_EQ(ink(row1 + 20, row1 + 36), 0) << "a long text is not broken over a second line";
    // The band at x 200 to 219 is the last 20 pixels of the 200-wide cell, so ink there means the
    // text was not cut short of the edge.
    EXPECT_GT(ink(row1 + 3, row1 + 19, 200, 220), 0) << "the long text runs to the cell's edge";
}

// A text wider than its room: a line is cut with "..." inside the room, a label keeps a name on one line,
// and a table says by how much a cell's text or a heading runs past its column, in tall rows too.
TEST_F(GalleryTest, TextWiderThanItsRoom) {
    qor_TScreen* screen = qor_CreateScreen("s", "");
    qor_TPanel* p = qor_CreatePanel("p", 10, 10, 600, 400, nullptr);
    screen->AddPanel(p);
    qor_SetScreen(screen, 0);
    // Setting the panel's font makes plat::TextWidth measure in the font the panel's text uses.
    plat::SetImageFont(p->gFont);
    const std::string longText = "Take a sponsor to the very top level before the season ends";
    struct {
        std::string text;
        int room;
        bool whole;
    } cases[] = {{"Short", 200, true}, {longText, 120, false}, {longText, 1000, true}, {"Wide", 1, false}};
    // A cut line must end in "...", be shorter than the text plus 3, and fit its room. The width
    // check is made only for rooms over 20, so the 1-pixel case checks just the ending and the
    // length.
    for (const auto& c : cases) {
        const std::string line = qor_FitLine(c.text, c.room);
        if (c.whole) {
            EXPECT_EQ(line, c.text);
        } else {
            EXPECT_EQ(line.substr(line.size() - 3), "...") << c.text;
            EXPECT_LT(line.size(), c.text.size() + 3) << c.text;
            if (c.room > 20) {
                EXPECT_LE(plat::TextWidth(line), c.room) << c.text;
            }
        }
    }

    // SetLine keeps the long name on one line (gText has one entry) whose width, less 1, fits the
    // 100-pixel label, and a short name is kept as given.
    qor_TLabel* name = qor_CreateLabel("name", "", 10, 10, 100, 24, 1, 1, p);
    name->SetLine("Fromoror Dremorholm-Tredanberg");
    ASSERT_EQ(name->gText.size(), 1u);
    EXPECT_LE(name->gLineW[0] - 1, 100);
    name->SetLine("Ada");
    EXPECT_EQ(name->GetText(), "Ada");

    // TextOverflow takes the row first and the column second, and row -1 is the heading row.
    // "Week" fits its 60-pixel heading while the second heading does not, "Fits" fits and the long
    // text overflows, and row 5 does not exist, so it reads 0.
    qor_TTable* one = qor_CreateTable("one", 10, 50, 100, "Week", 60, nullptr, 0, 20, 1, p);
    one->AddColumn(80, "A heading far too wide", nullptr, 0, 0);
    one->AddItem({"W1", "Fits"}, 0);
    one->AddItem({"W2", longText}, 1);
    EXPECT_EQ(one->TextOverflow(-1, 0), 0);
    EXPECT_GT(one->TextOverflow(-1, 1), 0);
    EXPECT_EQ(one->TextOverflow(0, 1), 0);
    EXPECT_GT(one->TextOverflow(1, 1), 0);
    EXPECT_EQ(one->TextOverflow(5, 1), 0) << "a row that does not exist";

    // In 36-high rows the text still gets one line, so the long text overflows its 120-pixel
    // column just as it would in a short row.
    qor_TTable* tall = qor_CreateTable("tall", 10, 200, 100, "", 120, nullptr, 0, 36, 0, p);
    tall->AddItem({longText}, 0);
    tall->AddItem({"Fits"}, 1);
    EXPECT_GT(tall->TextOverflow(0, 0), 0);
    EXPECT_EQ(tall->TextOverflow(1, 0), 0);
}
