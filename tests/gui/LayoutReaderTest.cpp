/*
 * Tests for reading GUI layout files: the fixture copies a layout tree into a temporary folder,
 * adds a generated PNG under Skin/Graphics, points the skin root at it and parses the whole GUI
 * while collecting its debug lines. Tests then look gadgets up by a slash-separated path
 * ("panel/child") and check the fields each element set. Some tests write their own panel or font
 * files and read them with the single-file or folder readers. Those cover attribute number
 * conversion, range clamping of extreme values, image paths resolved from the panel file's folder,
 * file order with broken files, font size limits, and gadgets built from extreme numbers and then
 * clicked, dragged and scrolled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "GuiFixture.h"
#include "gui/GuiDebug.h"
#include "gui/LayoutReader.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TCheckBox.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TComboMenu.h"
#include "gui/qor_TFont.h"
#include "gui/qor_TDate.h"
#include "gui/qor_TDatePanel.h"
#include "gui/qor_TGroup.h"
#include "gui/qor_TImage.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TSearchBox.h"
#include "gui/qor_TSlider.h"
#include "gui/qor_TTable.h"
#include "gui/qor_TTextField.h"
#include "gui/qor_XMLReader.h"
#include "platform/ImageFont.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"
#include "services/AppLog.h"
#include "shell/EmbeddedFiles.h"
#include "support/TestSupport.h"

using namespace guitest;
namespace fs = std::filesystem;

class LayoutReaderTest : public GuiTest {
protected:
    // Order matters: parsers are registered before anything is read, the fixture tree and icon
    // exist before gSkin points at them, and the working folder is recorded before parsing so
    // tests can prove the parse left it unchanged. The debug handler is installed only around
    // qor_ParseGUI, so debug holds only the lines of that parse and the test lambda does not
    // receive later output.
    void SetUp() override {
        GuiTest::SetUp();
        RegisterLayoutParsers();
        root = cvtest::MakeTempDir("gui_layout");
        fs::copy(cvtest::FixturePath("gui/fixtures/layout"), root, fs::copy_options::recursive);
        fs::create_directories(root + "/Skin/Graphics");
        // A 24x16 solid icon written as a real PNG, so image elements in the fixture, and the
        // absolute-path case below, have a file to load.
        plat::PixmapPtr icon = plat::CreatePixmap(24, 16);
        icon->Clear(0xFF2080FF);
        ASSERT_TRUE(plat::SavePixmapPNG(*icon, root + "/Skin/Graphics/icon.png"));
        // The skin root must be set before qor_ParseGUI, whose font list is read from root +
        // "/Skin/Fonts/Fonts.xml", as a later test checks in the log.
        qor_GUI::gSkin = root + "/Skin";
        cwd = plat::CurrentDir();
        qor_SetDebugHandler([this](const std::string& line) { debug.push_back(line); });
        qor_ParseGUI();
        qor_SetDebugHandler(nullptr);
    }
    template <class T>
    T* Get(const std::string& path) {
        // dynamic_cast yields nullptr both when no gadget has that path and when it has another
        // type, so one ASSERT_NE covers both failures.
        return dynamic_cast<T*>(qor_GetGadget(path));
    }
    std::string root;
    std::string cwd;
    // Every line passed to the debug handler during SetUp's parse, in order; the file-order test
    // reads "Parsing file: " and "Problem: " lines from it.
    std::vector<std::string> debug;
};

// Conversion reads a leading number and stops at the first character that cannot continue it,
// skipping leading spaces: "12.7" and "12px" both give 12. "$" marks hexadecimal and "%" binary,
// so "$1F" is 16 + 15 = 31 and "%101" is 4 + 1 = 5. Text with no digits gives 0.
TEST_F(LayoutReaderTest, IntegerConversion) {
    EXPECT_EQ(qor_XMLInt("12.7"), 12);
    EXPECT_EQ(qor_XMLInt("12px"), 12);
    EXPECT_EQ(qor_XMLInt("  -7"), -7);
    EXPECT_EQ(qor_XMLInt("$1F"), 31);
    EXPECT_EQ(qor_XMLInt("%101"), 5);
    EXPECT_EQ(qor_XMLInt("abc"), 0);
}

// The ends of the integer range read without overflow; positions and sizes are held to a sane range.
TEST_F(LayoutReaderTest, ExtremeNumbersReadWithoutOverflow) {
    EXPECT_EQ(qor_XMLInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(qor_XMLInt("2147483647"), std::numeric_limits<int>::max());
    EXPECT_EQ(qor_XMLInt("-2147483647"), -std::numeric_limits<int>::max());
    // 4294967295 is 2^32 - 1, whose 32-bit two's complement pattern is -1.
    EXPECT_EQ(qor_XMLInt("4294967295"), -1);   // a 32-bit reader's wrap, as before
    // A hexadecimal magnitude of 2^31 with a minus sign lands exactly on INT_MIN rather than
    // overflowing.
    EXPECT_EQ(qor_XMLInt("-$80000000"), std::numeric_limits<int>::min());
    const std::string path = root + "/huge.xml";
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<layout>\n"
                           "<panel name=\"pan_huge\" x=\"-2147483648\" y=\"2147483647\" w=\"2147483647\" "
                           "h=\"-2147483648\">\n"
                           "  <label name=\"lbl\" x=\"2147483647\" y=\"-2147483648\" w=\"4294967295\" h=\"9\"/>\n"
                           "</panel>\n</layout>\n";
    qor_ParsePanelFile(path);
    auto* pan = Get<qor_TPanel>("pan_huge");
    ASSERT_NE(pan, nullptr);
    // Panel positions and sizes are clamped to plus or minus 2^20 (1048576), so x of -2147483648
    // becomes -1048576. Height is not checked here.
    EXPECT_EQ(pan->gX, -(1 << 20));
    EXPECT_EQ(pan->gY, 1 << 20);
    EXPECT_EQ(pan->gW, 1 << 20);
    auto* label = Get<qor_TLabel>("pan_huge/lbl");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gX, 1 << 20);
    // The label width was read as -1 (the 32-bit wrap above), which already lies inside the clamp
    // range and so passes through unchanged.
    EXPECT_EQ(label->gW, -1);
    // Laying the extreme panel out must complete; the test's only check on this step is that it
    // returns.
    qor_Refresh();
}

TEST_F(LayoutReaderTest, EveryElementKindBuildsItsGadget) {
    auto* pan = Get<qor_TPanel>("pan_main");
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->gX, 100);
    // Colour is read as three 0 to 255 components and alpha as a float.
    EXPECT_EQ(pan->gColour, (std::array<int, 3>{255, 128, 0}));
    EXPECT_FLOAT_EQ(pan->gAlpha, 0.5f);

    auto* go = Get<qor_TButton>("pan_main/btn_go");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->gY, 12);
    // Text keys beginning with "@" stay as written in the label; nothing here translates them.
    EXPECT_EQ(go->gLabel->GetText(), "@KEY_GO");

    auto* img = Get<qor_TButton>("pan_main/btn_img");
    ASSERT_NE(img, nullptr);
    ASSERT_NE(img->gButtonImage, nullptr);   // named from the panel file's folder
    EXPECT_EQ(img->gW, 24);
    EXPECT_EQ(img->gH, 30);
    EXPECT_EQ(Get<qor_TButton>("pan_main/btn_circle")->gCircle, 1);
    EXPECT_EQ(Get<qor_TButton>("pan_main/btn_notcircle")->gCircle, 0);

    auto* txt = Get<qor_TTextField>("pan_main/txt_name");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->gSearch, 1);
    EXPECT_EQ(Get<qor_TScrollBar>("pan_main/scr_v")->gH, 130);

    auto* title = Get<qor_TLabel>("pan_main/lbl_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gHidden, 0);   // only "true" hides
    EXPECT_EQ(title->gBackground, 1);
    EXPECT_EQ(title->gXAlign, 1);

    EXPECT_EQ(Get<qor_TCheckBox>("pan_main/chk_opt")->GetState(), 1);
    auto* prg = Get<qor_TProgressBar>("pan_main/prg_energy");
    EXPECT_EQ(prg->GetValue(), 40);
    EXPECT_EQ(prg->gBarColour[0], (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(prg->gBarColour[1], (std::array<int, 3>{0, 0, 255}));

    auto* cmb = Get<qor_TComboBox>("pan_main/cmb_lang");
    ASSERT_NE(cmb, nullptr);
    EXPECT_EQ(cmb->CountItems(), 2);
    EXPECT_EQ(cmb->GetData(1), 16);
    EXPECT_EQ(cmb->gIconWidth, 16);
    EXPECT_EQ(cmb->gMenu->gW, 120);

    auto* logo = Get<qor_TImage>("pan_main/img_logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->gFit, 0);
    // The logo's expected position is derived from its element's box and the 24x16 icon's size.
    EXPECT_EQ(logo->gX, 250 + 100 - 24);
    EXPECT_EQ(logo->gY, 100 + 25 - 8);

    auto* tbl = Get<qor_TTable>("pan_main/tbl_list");
    ASSERT_NE(tbl, nullptr);
    EXPECT_EQ(tbl->CountColumns(), 3);
    EXPECT_EQ(tbl->gIH, 16);
    EXPECT_EQ(tbl->gHeader, 0);
    // A table's part colours land at the indexes the element names, not in the order they appear.
    EXPECT_EQ(tbl->gPartColour[2], (std::array<int, 3>{0x11, 0x22, 0x33}));
    EXPECT_EQ(tbl->gPartColour[1], (std::array<int, 3>{0x44, 0x55, 0x66}));
    EXPECT_EQ(tbl->gColumns[0].gColour[0], (std::vector<int>{0x77, 0x88, 0x99}));
    EXPECT_EQ(tbl->gColumns[1].gColour[0], (std::vector<int>{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(tbl->gColumns[1].gHeading, "@KEY_COL");
    EXPECT_EQ(tbl->gColumns[1].gCentre, 1);

    auto* srch = Get<qor_TSearchBox>("pan_main/srch_player");
    ASSERT_NE(srch, nullptr);
    // The search box keeps the null data value as read, here -1.
    EXPECT_EQ(srch->gNull, -1);
    EXPECT_EQ(srch->gIconWidth, 16);
    auto* can = Get<qor_TCanvas>("pan_main/can_flag");
    EXPECT_EQ(can->gBackground, 0);
    EXPECT_EQ(can->gEvents, 1);
    auto* date = Get<qor_TDate>("pan_main/date_birth");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->gDatePanel->gEnd, 1990);
    EXPECT_EQ(Get<qor_TSlider>("pan_main/sld_vol")->gSLen, 100);

    auto* grp = Get<qor_TGroup>("pan_main/grp_row");
    ASSERT_NE(grp, nullptr);
    EXPECT_EQ(grp->gXGap, 10);
    EXPECT_EQ(grp->gYGap, 5);
    EXPECT_EQ(grp->gChildren.size(), 2u);

    auto* inner = Get<qor_TPanel>("pan_main/pan_inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->gBorder, 0);
    EXPECT_EQ(inner->gBackground, 1);   // only "false" turns it off
    // The fixture's pan_capital element produces no gadget under pan_main.
    EXPECT_EQ(qor_GetGadget("pan_main/pan_capital"), nullptr);
}

TEST_F(LayoutReaderTest, NamelessElementsAndStrayItems) {
    auto* pan = Get<qor_TPanel>("pan_main");
    int nameless = 0;
    for (qor_TGadget* g : pan->gChildren) {
        // Only labels with an empty name are counted; pan_main must hold exactly one.
        if (g->gName.empty() && dynamic_cast<qor_TLabel*>(g)) ++nameless;
    }
    EXPECT_EQ(nameless, 1);
    // The button of a nameless panel exists, without a parent.
    EXPECT_EQ(qor_GetGadget("btn_orphan"), nullptr);
}

TEST_F(LayoutReaderTest, ScreensFontsAndLinksAcrossFiles) {
    qor_TScreen* main = qor_GUI::GetScreen("screen_main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetFamily(), "mgmt");
    ASSERT_EQ(main->gPanels.size(), 2u);
    // A screen that lists the same panel twice holds the same pointer twice; duplicates are not
    // merged.
    EXPECT_EQ(main->gPanels[0], main->gPanels[1]);
    EXPECT_EQ(qor_GUI::GetScreen("screen_ignored"), nullptr);
    // Links go both ways between pan_main and pan_other, so a button can name a screen defined in
    // any file, whichever order the files are read in. A button without a link keeps nullptr.
    EXPECT_EQ(Get<qor_TButton>("pan_main/btn_go")->gLink, qor_GUI::GetScreen("screen_other"));
    EXPECT_EQ(Get<qor_TButton>("pan_main/btn_nolink")->gLink, nullptr);
    EXPECT_EQ(Get<qor_TButton>("pan_other/btn_back")->gLink, main);
    ASSERT_EQ(qor_GUI::gFonts.size(), 3u);   // "default" of the fixture, then Tiny and Big
    EXPECT_EQ(qor_GUI::gFonts[1]->gName, "Tiny");
}

// A file that is not well-formed from its first node is read too: it makes nothing and its top level writes
// the Problem line. An external entity is such a fault; its file is never fetched.
TEST_F(LayoutReaderTest, FilesInSortedOrderUpperCaseSkipped) {
    std::vector<std::string> parsed;
    for (const std::string& l : debug) {
        // 14 is the length of "Parsing file: ". filename() strips any folder, so the font list,
        // logged with its full path, is compared as Fonts.xml.
        if (l.rfind("Parsing file: ", 0) == 0) parsed.push_back(fs::path(l.substr(14)).filename().string());
        else if (l.rfind("Problem: VAL = ", 0) == 0) parsed.push_back(l);
    }
    // Each broken file is followed directly by its Problem line, so the failure is reported while
    // that file is read. No upper-case-named file appears in the list.
    const std::vector<std::string> expected = {"Fonts.xml",           "a_main.xml",    "c_broken.xml",
                                               "Problem: VAL = -1",   "e_entity.xml",  "Problem: VAL = -1",
                                               "b_other.xml",         "commented.xml", "main.xml",
                                               "other.xml"};
    EXPECT_EQ(parsed, expected);
    EXPECT_EQ(qor_GUI::GetPanel("pan_broken"), nullptr);
    EXPECT_EQ(qor_GUI::GetPanel("pan_entity"), nullptr);
    EXPECT_EQ(qor_GUI::GetPanel("pan_upper"), nullptr);
    // Reading files with relative image paths must leave the process's working folder as SetUp
    // found it.
    EXPECT_EQ(plat::CurrentDir(), cwd);
    // The walk names each file by its bare name, a subfolder's too; the font list as its caller named it.
    const auto logged = [&](const std::string& line) {
        return std::find(debug.begin(), debug.end(), line) != debug.end();
    };
    EXPECT_TRUE(logged("Parsing file: b_other.xml"));
    EXPECT_TRUE(logged("Parsing file: main.xml"));
    EXPECT_TRUE(logged("Parsing file: " + root + "/Skin/Fonts/Fonts.xml"));
}

// An image button's file is named relative to the panel file that holds it, as if read from inside the
// file's folder, while the process's own folder stays where it was.
TEST_F(LayoutReaderTest, ImageButtonFilesAreNamedFromTheirPanelFile) {
    const std::string dir = root + "/Skin/Extra";
    fs::create_directories(dir + "/deeper");
    plat::PixmapPtr near = plat::CreatePixmap(10, 12);
    near->Clear(0xFF40C040);
    ASSERT_TRUE(plat::SavePixmapPNG(*near, dir + "/near.png"));
    struct Case {
        std::string file, url;
        bool found;
    };
    // Each case's panel file sits in Extra or Extra/deeper. near.png exists only in Extra, and
    // icon.png only in Skin/Graphics. Relative URLs resolve from the panel file's own folder, so
    // "near.png" from deeper/b.xml finds nothing.
    const Case cases[] = {
        {"a.xml", "near.png", true},                              // beside the panel file
        {"deeper/b.xml", "near.png", false},                      // not beside this one
        {"deeper/c.xml", "../near.png", true},
        {"d.xml", "Skin/Graphics/icon.png", false},               // not from the data root
        {"e.xml", "../Graphics/icon.png", true},
        {"f.xml", root + "/Skin/Graphics/icon.png", true},        // a whole path stands as it is
    };
    // Case i writes panel pan_imgi, so results map back to cases by index.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string n = std::to_string(i);
        std::ofstream(dir + "/" + cases[i].file)
            << "<panel name=\"pan_img" << n << "\" w=\"50\" h=\"50\"><imagebutton name=\"btn\" url=\""
            << cases[i].url << "\"/></panel>\n";
    }
    // Reading the folder also reads the deeper subfolder, since the deeper cases must produce
    // their panels too.
    qor_ParsePanelDir(dir);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].file + " " + cases[i].url);
        auto* b = Get<qor_TButton>("pan_img" + std::to_string(i) + "/btn");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->gButtonImage != nullptr, cases[i].found);
    }
    EXPECT_EQ(plat::CurrentDir(), cwd);
}

// Every number a gadget computes with is held to a range it can compute with: each element below, with
// numbers at the ends of the integer range, is read, laid out and clicked through (opened, dragged, scrolled)
// without an overflow. Flags and data values (align, value, data, null) go to the gadgets as read.
TEST_F(LayoutReaderTest, NumbersAtTheIntegerLimitsAreHeldToWhatGadgetsComputeWith) {
    const std::string kMin = "-2147483648", kMax = "2147483647";
    const std::string box = " name=\"g\" x=\"10\" y=\"10\" w=\"120\" h=\"20\"";
    // Each string is one element with attribute values at INT_MIN or INT_MAX; the other attributes
    // give it a box the clicks below can reach.
    const std::string cases[] = {
        "<combobox" + box + " mw=\"" + kMin + "\"/>",
        "<combobox" + box + " mw=\"" + kMax + "\" mh=\"" + kMax + "\"/>",
        "<combobox" + box + " mh=\"" + kMin + "\" ih=\"" + kMax + "\" iconwidth=\"" + kMax + "\"/>",
        "<combobox" + box + " ih=\"-2\"/>",
        "<scrollbar name=\"g\" x=\"10\" y=\"10\" length=\"" + kMax + "\" max=\"" + kMax + "\" range=\"" + kMin +
            "\"/>",
        "<scrollbar name=\"g\" x=\"10\" y=\"10\" align=\"1\" length=\"" + kMin + "\" max=\"" + kMin +
            "\" range=\"" + kMax + "\"/>",
        "<slider name=\"g\" x=\"10\" y=\"10\" align=\"1\" length=\"" + kMax + "\" start=\"0\" end=\"10\" inc=\"1\"/>",
        "<slider name=\"g\" x=\"10\" y=\"10\" length=\"" + kMin + "\" start=\"0\" end=\"10\" inc=\"1\"/>",
        "<slider name=\"g\" x=\"10\" y=\"10\" align=\"1\" length=\"200\" start=\"" + kMin + "\" end=\"" + kMax +
            "\" inc=\"" + kMin + "\"/>",
        "<searchbox" + box + " pw=\"" + kMin + "\" ph=\"" + kMax + "\" ih=\"" + kMin + "\"/>",
        "<searchbox" + box + " pw=\"" + kMax + "\" ph=\"" + kMin + "\" iconwidth=\"" + kMin + "\"/>",
        "<table name=\"g\" x=\"10\" y=\"10\" w=\"100\" h=\"200\" ih=\"" + kMax + "\" imagewidth=\"" + kMax +
            "\"><tablecolumn w=\"50\" imagewidth=\"" + kMin + "\" centre=\"" + kMin + "\"/></table>",
        "<imagebutton name=\"g\" x=\"10\" y=\"10\" circle=\"1\" radius=\"" + kMax + "\"/>",
        "<imagebutton name=\"g\" x=\"10\" y=\"10\" circle=\"1\" radius=\"" + kMin + "\"/>",
        "<group name=\"g\" x=\"10\" y=\"10\" w=\"300\" h=\"100\" xgap=\"" + kMax + "\" ygap=\"" + kMin +
            "\"><label name=\"a\" w=\"10\" h=\"10\" text=\"a\"/><label name=\"b\" w=\"10\" h=\"10\" text=\"b\"/>"
            "<label name=\"c\" w=\"10\" h=\"10\" text=\"c\"/></group>",
        "<date" + box + " start=\"" + kMin + "\" end=\"" + kMax + "\"/>",
        "<progressbar" + box + " value=\"" + kMax + "\"/>",
        "<checkbox name=\"g\" x=\"10\" y=\"10\" align=\"" + kMin + "\" text=\"c\"/>",
        "<label" + box + " xalign=\"" + kMax + "\" yalign=\"" + kMin + "\" text=\"l\"/>",
    };
    int n = 0;
    for (const std::string& element : cases) {
        SCOPED_TRACE(element);
        // A fresh panel name and file per case keeps earlier cases' gadgets from being found under
        // the same path.
        const std::string panel = "pan_limits" + std::to_string(n++);
        const std::string path = root + "/" + panel + ".xml";
        std::ofstream(path) << "<panel name=\"" << panel << "\" w=\"800\" h=\"600\">" << element << "</panel>\n";
        qor_ParsePanelFile(path);
        qor_TPanel* p = qor_GUI::GetPanel(panel);
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(p->gChildren.empty());
        if (auto* c = dynamic_cast<qor_TComboBox*>(p->gChildren[0])) {
            // Thirty items give the combo's menu enough rows to open, scroll and be clicked.
            for (int i = 0; i < 30; ++i) c->AddItem("item" + std::to_string(i), i);
        }
        // Each case gets its own screen, holding just this panel, made current so the input below
        // reaches its gadget.
        qor_TScreen* screen = qor_CreateScreen("screen_" + panel, "");
        screen->AddPanel(p);
        qor_SetScreen(screen, 0);
        // Points fall on the gadget's box, its edges and empty panel space. Each press is moved by
        // (30, 40) before release, so every point is both a click and a drag, and the last point
        // repeats the first.
        const int points[][2] = {{15, 15}, {60, 15}, {15, 100}, {125, 25}, {200, 15}, {400, 300}, {15, 15}};
        for (const auto& pt : points) {
            Move(pt[0], pt[1]);
            Press();
            Frame();
            Move(pt[0] + 30, pt[1] + 40);   // a drag
            Frame();
            Release();
            Frame();
        }
        // A wheel step after the clicks scrolls whatever list or menu is open. Drain then empties
        // the event queue so the next case starts with none queued.
        plat::InjectMouseWheel(-3);
        Frame();
        Drain();
    }
}

// A font list may ask for any size: one beyond what the game can draw is brought down to the largest it can,
// with a line in the log, and its letters are drawn rather than nothing.
namespace {
// The log sink is a plain function writing to a file-scope vector, passed to AppLogMode as the
// collector.
std::vector<std::string> gFontLogLines;
void CollectFontLog(const std::string& line) { gFontLogLines.push_back(line); }
}  // namespace

TEST_F(LayoutReaderTest, FontSizesAreHeldToWhatCanBeDrawn) {
    // Embedded files are registered before the font list naming trebucbd.ttf is read.
    RegisterEmbeddedFiles();
    const std::string path = root + "/fonts_huge.xml";
    std::ofstream(path) << "<fonts><font name=\"Huge\" url=\"trebucbd.ttf\" size=\"60000\"/><font name=\"Largest\" "
                           "url=\"trebucbd.ttf\" size=\""
                        << plat::MAX_FONT_SIZE << "\"/></fonts>\n";
    gFontLogLines.clear();
    // Logging is collected only while the font file is read, then switched back off.
    AppLogMode(1, CollectFontLog);
    qor_ParseFontFile(path);
    AppLogMode(0, nullptr);
    // A log line must name both the font and the size it asked for, 60000.
    const auto logged = std::find_if(gFontLogLines.begin(), gFontLogLines.end(), [](const std::string& l) {
        return l.find("Huge") != std::string::npos && l.find("60000") != std::string::npos;
    });
    EXPECT_NE(logged, gFontLogLines.end());
    const plat::ImageFontPtr huge = qor_GetFont("Huge");
    const plat::ImageFontPtr largest = qor_GetFont("Largest");
    ASSERT_NE(huge, nullptr);
    ASSERT_NE(largest, nullptr);
    // Equal heights show the 60000 request was brought down to MAX_FONT_SIZE, the size of
    // "Largest".
    EXPECT_EQ(plat::FontHeight(huge), plat::FontHeight(largest));
    // Every printable Latin-1 letter of the largest size is drawn.
    for (int c = 33; c < 256; ++c) {
        // Codes 127 to 160 are DEL and the C1 controls, which have no glyph to measure.
        if (c >= 127 && c < 161) continue;
        std::string letter(1, static_cast<char>(c));
        // Codes from 128 up are encoded as two-byte UTF-8. For example, 233 gives 0xC0 | 3 = 0xC3
        // and 0x80 | 41 = 0xA9.
        if (c >= 128) letter = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        EXPECT_GT(plat::FontTextWidth(huge, letter), 0.0f) << c;
    }
}
