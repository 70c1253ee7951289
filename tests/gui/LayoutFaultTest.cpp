// Layout files that stop being well-formed: what was read before the fault stays, the file ends there, and the
// next file of the folder is read as usual.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "gui/GuiDebug.h"
#include "gui/LayoutReader.h"
#include "gui/qor_TFont.h"
#include "support/TestSupport.h"

using namespace guitest;
namespace fs = std::filesystem;

class LayoutFaultTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        RegisterLayoutParsers();
        root = cvtest::MakeTempDir("gui_layout_fault");
        qor_SetDebugHandler([this](const std::string& line) { debug.push_back(line); });
    }
    void TearDown() override {
        qor_SetDebugHandler(nullptr);
        GuiTest::TearDown();
    }
    // A folder holding the given file and, after it in the listing, one well-formed file.
    std::string FolderWith(const std::string& folder, const std::string& text, const std::string& next) {
        const std::string dir = root + "/" + folder;
        fs::create_directories(dir);
        std::ofstream(dir + "/a_faulty.xml") << text;
        std::ofstream(dir + "/z_next.xml") << next;
        return dir;
    }
    int Lines(const std::string& line) const { return static_cast<int>(std::count(debug.begin(), debug.end(), line)); }

    std::string root;
    std::vector<std::string> debug;
};

// The Problem line is written only where the failing read is the first of a nesting level.
TEST_F(LayoutFaultTest, PanelFileCutKeepsTheGadgetsBeforeTheCut) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> kept;
        std::vector<std::string> missing;
        bool problem;
    };
    const std::string head = "<?xml version=\"1.0\"?>\n<layout>\n<panel name=\"pan_cut\" w=\"100\" h=\"100\">\n"
                             "<label name=\"lbl_one\" w=\"5\" h=\"5\" text=\"a\"/>\n";
    const Case cases[] = {
        {"after a closed child", head + "<label name=\"lbl_two\" w=\"5\" h",
         {"pan_cut", "pan_cut/lbl_one"}, {"pan_cut/lbl_two"}, false},
        {"between two attributes", head + "<label name=\"lbl_two\" text=\"b",
         {"pan_cut", "pan_cut/lbl_one"}, {"pan_cut/lbl_two"}, false},
        {"right after a start tag", head + "<panel name=\"pan_open\" w=\"10\" h=\"10\">",
         {"pan_cut", "pan_cut/lbl_one", "pan_cut/pan_open"}, {}, true},
        {"right after a start tag, before a child", head + "<panel name=\"pan_open\" w=\"10\" h=\"10\"><but",
         {"pan_cut", "pan_cut/lbl_one", "pan_cut/pan_open"}, {}, true},
        {"in the root, before any gadget", "<?xml version=\"1.0\"?>\n<layout>\n<pan", {}, {"pan_cut"}, true},
        {"in the declaration", "<?xml vers", {}, {"pan_cut"}, true},
        {"empty", "", {}, {"pan_cut"}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qor_GUI::Reset();
        debug.clear();
        const std::string folder = "cut" + std::to_string(n++);
        qor_ParsePanelDir(FolderWith(folder, c.text, "<panel name=\"pan_next\" w=\"10\" h=\"10\"/>\n"));
        for (const std::string& path : c.kept) EXPECT_NE(qor_GetGadget(path), nullptr) << path;
        for (const std::string& path : c.missing) EXPECT_EQ(qor_GetGadget(path), nullptr) << path;
        EXPECT_EQ(Lines("Problem: VAL = -1"), c.problem ? 1 : 0);
        EXPECT_EQ(Lines("Parsing file: a_faulty.xml"), 1);
        EXPECT_NE(qor_GetGadget("pan_next"), nullptr);
        // The cut file's Problem line, if any, comes before the next file is begun.
        const auto next = std::find(debug.begin(), debug.end(), "Parsing file: z_next.xml");
        ASSERT_NE(next, debug.end());
        EXPECT_EQ(std::find(next, debug.end(), "Problem: VAL = -1"), debug.end());
    }
}

// A fault met after many nodes ends the file there: the gadgets read before it keep their parent, and no level
// reads on past it (the parser still holds nodes it built beyond the fault).
TEST_F(LayoutFaultTest, FaultDeepInAFileEndsItWhereItIsMet) {
    std::string text = "<?xml version=\"1.0\"?>\n<panel name=\"pan_root\" w=\"400\" h=\"400\">\n";
    const int kids = 60;
    for (int i = 0; i < kids; ++i) {
        text += "  <panel name=\"pan_kid" + std::to_string(i) + "\" x=\"1\" y=\"2\" w=\"3\" h=\"4\"/>\n";
    }
    text += "  <panel name=\"pan_bad\" w=\"10\" h=\"10\"><button name=\"btn_bad\" w=\"5\" h=\"5\"></panel>\n"
            "  <panel name=\"pan_late\" w=\"10\" h=\"10\"/>\n</panel>\n";
    qor_ParsePanelDir(FolderWith("deep_fault", text, "<panel name=\"pan_next\" w=\"10\" h=\"10\"/>\n"));
    qor_TPanel* top = qor_GUI::GetPanel("pan_root");
    ASSERT_NE(top, nullptr);
    EXPECT_NE(qor_GUI::GetPanel("pan_kid0"), nullptr);
    int read = 0;
    for (int i = 0; i < kids; ++i) {
        if (qor_TPanel* kid = qor_GUI::GetPanel("pan_kid" + std::to_string(i))) {
            EXPECT_EQ(kid->gParent, top) << i;
            ++read;
        }
    }
    EXPECT_EQ(top->gChildren.size(), static_cast<size_t>(read));
    EXPECT_EQ(qor_GUI::GetPanel("pan_late"), nullptr);
    for (qor_TPanel* p : qor_GUI::gPanels) {
        EXPECT_TRUE(p == top || p->gParent == top || p->gName == "pan_next") << p->gName;
    }
    EXPECT_NE(qor_GUI::GetPanel("pan_next"), nullptr);
}

// Nesting far beyond any layout ends at the parser's own depth limit: the levels read so far stay, and the
// recursion that follows the nesting stays bounded.
TEST_F(LayoutFaultTest, HostileNestingEndsAtTheParsersLimit) {
    std::string text;
    const int levels = 100000;
    for (int i = 0; i < levels; ++i) text += "<panel name=\"pan_deep" + std::to_string(i) + "\">";
    qor_ParsePanelDir(FolderWith("nesting", text, "<panel name=\"pan_next\" w=\"10\" h=\"10\"/>\n"));
    ASSERT_NE(qor_GUI::GetPanel("pan_deep0"), nullptr);
    EXPECT_EQ(qor_GUI::GetPanel("pan_deep" + std::to_string(levels - 1)), nullptr);
    EXPECT_LT(qor_GUI::gPanels.size(), 1000u);
    EXPECT_NE(qor_GUI::GetPanel("pan_next"), nullptr);
}

// A screen already made keeps the panels it was given before the fault; the next screen file is read.
TEST_F(LayoutFaultTest, ScreenFileCutKeepsTheScreenWithItsPanelsSoFar) {
    struct Case {
        const char* what;
        std::string text;
        bool screen;
        std::vector<std::string> panels;
    };
    const std::string head = "<?xml version=\"1.0\"?>\n<screen name=\"scr_cut\" family=\"mgmt\">\n";
    const Case cases[] = {
        {"after the first panel", head + "<panel name=\"pan_a\"/>\n<panel na", true, {"pan_a"}},
        {"after two panels, at an end tag", head + "<panel name=\"pan_a\"/>\n<panel name=\"pan_b\"/>\n</scr",
         true, {"pan_a", "pan_b"}},
        {"before any panel", head + "<pa", true, {}},
        {"in the screen's start tag", "<?xml version=\"1.0\"?>\n<screen name=\"scr_cut\" fam", false, {}},
        {"empty", "", false, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qor_GUI::Reset();
        const std::string panels = root + "/panels" + std::to_string(n) + ".xml";
        std::ofstream(panels) << "<layout><panel name=\"pan_a\"/><panel name=\"pan_b\"/></layout>\n";
        qor_ParsePanelFile(panels);
        const std::string folder = "screens" + std::to_string(n++);
        qor_ParseScreenDir(FolderWith(folder, c.text, "<screen name=\"scr_next\"><panel name=\"pan_b\"/></screen>\n"));
        qor_TScreen* screen = qor_GUI::GetScreen("scr_cut");
        ASSERT_EQ(screen != nullptr, c.screen);
        if (screen) {
            EXPECT_EQ(screen->GetFamily(), "mgmt");
            ASSERT_EQ(screen->gPanels.size(), c.panels.size());
            for (size_t i = 0; i < c.panels.size(); ++i) EXPECT_EQ(screen->gPanels[i]->gName, c.panels[i]);
        }
        qor_TScreen* next = qor_GUI::GetScreen("scr_next");
        ASSERT_NE(next, nullptr);
        ASSERT_EQ(next->gPanels.size(), 1u);
        EXPECT_EQ(next->gPanels[0]->gName, "pan_b");
    }
}

// The fonts listed before the fault stay; none after it is added.
TEST_F(LayoutFaultTest, FontListCutKeepsTheFontsBefore) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> fonts;
    };
    const std::string head = "<?xml version=\"1.0\"?>\n<fonts>\n<font name=\"Small\" url=\"a.ttf\" size=\"10\"/>\n"
                             "<font name=\"Large\" url=\"b.ttf\" size=\"20\"/>\n";
    const Case cases[] = {
        {"in a font's attributes", head + "<font name=\"Cut\" url=\"c.t", {"Small", "Large"}},
        {"before the root's end tag", head, {"Small", "Large"}},
        {"in the root's start tag", "<?xml version=\"1.0\"?>\n<fon", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qor_GUI::Reset();
        const std::string path = root + "/Fonts.xml";
        std::ofstream(path) << c.text;
        qor_ParseFontFile(path);
        std::vector<std::string> names;
        for (const auto& f : qor_GUI::gFonts) names.push_back(f->gName);
        EXPECT_EQ(names, c.fonts);
    }
}
