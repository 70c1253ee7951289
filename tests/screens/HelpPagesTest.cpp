// Help texts: wrapping, pages with headings, page breaks and blank lines, the page buttons, the path's
// language code, a missing help file, and a help page for every screen the header's Help button opens.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <list>

#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "platform/FileSystem.h"
#include "platform/ImageFont.h"
#include "screens/MessageBox.h"
#include "screens/THelpPage.h"
#include "screens/TScreen_Help.h"
#include "Screens2World.h"

namespace {

using Lines = std::list<std::string>;

// Each test gets the help screen's gadgets and a fresh temporary folder to write its help file
// into.
class HelpPages : public cvtest::Screens2World {
protected:
    std::string dir;
    void SetUp() override {
        Screens2World::SetUp();
        TScreen_Help::SetUp();
        ASSERT_NE(TScreen_Help::can_Help, nullptr);
        dir = cvtest::MakeTempDir("help");
    }
    // Pages of n lines: the canvas height the help's page rule turns into n.
    void PageLength(int n) {
        // A line is the small font's height plus 2, and the canvas is 140 plus n lines high. For n
        // = 3 this is 140 + 3 * line, which the loader's page rule turns back into a pagelength of
        // 3, as the table test asserts.
        const int line = plat::FontHeight(fnt_Small) + 2;
        TScreen_Help::can_Help->SetDimensions(560, 140 + n * line);
    }
    void Load(const std::string& text) {
        const std::string path = dir + "/help.txt";
        // The file is written in binary, so the "\r\n" case reaches the loader with its carriage
        // returns in place.
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_EQ(THelpPage::LoadHelpFile(path), 1);
    }
};

// Every case uses pages of 3 lines, and totalpages counts from zero. For example, in
// "a\nb\nu/Head\nx" the heading would fall on page 1's last line, so a " " line fills that line
// and "Head" opens page 2. A page break at the start of the file makes no empty page, but one
// after a full page does. "blank/" uses up a line without being drawn.
TEST_F(HelpPages, PagingTable) {
    struct Case {
        const char* name;
        const char* text;
        int pages;
        std::vector<Lines> drawn;   // per page
    };
    const Case cases[] = {
        {"one page", "a\nb\n", 1, {{"a", "b"}}},
        {"two full pages", "a\nb\nc\nd\ne\nf", 2, {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"heading on a last line moves on", "a\nb\nu/Head\nx", 2, {{"a", "b", " "}, {"Head", "x"}}},
        {"centred heading too", "a\nb\nc/Mid", 2, {{"a", "b", " "}, {"Mid"}}},
        {"page break mid page", "a\npagebreak/\nb", 2, {{"a"}, {"b"}}},
        {"page break first on a page", "a\nb\nc\npagebreak/\nd", 3, {{"a", "b", "c"}, {}, {"d"}}},
        {"page break first in the file", "pagebreak/\na\nb", 1, {{"a", "b"}}},
        {"blank lines take a line", "a\nblank/\nb\nc", 2, {{"a", "b"}, {"c"}}},
        {"empty line at a page top is skipped", "a\nb\nc\n\nd", 2, {{"a", "b", "c"}, {"d"}}},
        {"empty line inside a page stays", "a\n\nb", 1, {{"a", "", "b"}}},
        {"carriage returns dropped", "a\r\nb\r\n", 1, {{"a", "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageLength(3);
        Load(c.text);
        EXPECT_EQ(THelpPage::pagelength, 3);
        EXPECT_EQ(THelpPage::totalpages + 1, c.pages);
        // Only the pages listed in drawn are compared; the index is printed on a mismatch.
        for (size_t p = 0; p < c.drawn.size(); ++p) EXPECT_EQ(THelpPage::PageLines(static_cast<int>(p)), c.drawn[p]) << p;
    }
}

// A line wraps at a space. The 400-character word cannot fit, so it stands alone on its own line,
// between "aa" and "bb".
TEST_F(HelpPages, WrapsAtSpacesAndKeepsLongWordsWhole) {
    PageLength(20);
    const std::string longWord(400, 'w');
    Load("aa " + longWord + " bb\n" + std::string(60, 'x') + " " + std::string(60, 'y'));
    const Lines page = THelpPage::PageLines(0);
    ASSERT_GE(page.size(), 4u);
    auto it = page.begin();
    EXPECT_EQ(*it++, "aa");
    EXPECT_EQ(*it++, longWord);
    EXPECT_EQ(*it++, "bb");
    // Lines are measured against the canvas width less 40. Only the unbreakable word may go past
    // it.
    const float wrap = TScreen_Help::can_Help->gW - 40;
    for (const std::string& line : page) {
        if (line != longWord) {
            EXPECT_LE(plat::FontTextWidth(fnt_Small, line), wrap) << line;
        }
    }
}

// A page ends between paragraphs: one that would run over a page's end starts the next page, unless it is
// longer than a page. Later pages start below the paper's heading band, where the first page's heading is.
TEST_F(HelpPages, PagesBreakBetweenParagraphsAndStartBelowTheHeading) {
    // Each 60-character run wraps onto a line of its own. "a\nb\n" leaves one free line, so the
    // two-line paragraph moves to page 2. In the second load, the four-line paragraph is longer
    // than a page, so it starts right after "a" and runs on.
    PageLength(3);
    const std::string x(60, 'x'), y(60, 'y'), z(60, 'z'), w(60, 'w');
    Load("a\nb\n" + x + " " + y);
    EXPECT_EQ(THelpPage::PageLines(0), (Lines{"a", "b"}));
    EXPECT_EQ(THelpPage::PageLines(1), (Lines{x, y}));
    Load("a\n" + x + " " + y + " " + z + " " + w);
    EXPECT_EQ(THelpPage::PageLines(0), (Lines{"a", x, y}));
    EXPECT_EQ(THelpPage::PageLines(1), (Lines{z, w}));
    // The first page starts at 10. Later pages all share one top of at least 48, below the heading
    // band.
    EXPECT_EQ(THelpPage::PageTop(0), 10);
    EXPECT_GE(THelpPage::PageTop(1), 48);
    EXPECT_EQ(THelpPage::PageTop(2), THelpPage::PageTop(1));
}

// With a single page, the page label and both buttons are hidden. Seven lines in pages of 3 make
// three pages (totalpages 2). The button that cannot act is drawn at alpha 0.25. PageNext stops at
// the last page.
TEST_F(HelpPages, ButtonsFollowThePage) {
    PageLength(3);
    Load("a\nb\n");
    EXPECT_EQ(TScreen_Help::lbl_Help_PageNo->gHidden, 1);
    EXPECT_EQ(TScreen_Help::btn_Help_Next->gHidden, 1);
    EXPECT_EQ(TScreen_Help::btn_Help_Prev->gHidden, 1);

    Load("a\nb\nc\nd\ne\nf\ng");
    EXPECT_EQ(THelpPage::totalpages, 2);
    EXPECT_EQ(TScreen_Help::btn_Help_Next->gHidden, 0);
    EXPECT_FLOAT_EQ(TScreen_Help::btn_Help_Prev->gAlpha, 0.25f);
    EXPECT_FLOAT_EQ(TScreen_Help::btn_Help_Next->gAlpha, 1.0f);
    THelpPage::PageNext();
    THelpPage::PageNext();
    THelpPage::PageNext();
    EXPECT_EQ(THelpPage::currentpage, 2);
    EXPECT_FLOAT_EQ(TScreen_Help::btn_Help_Next->gAlpha, 0.25f);
    EXPECT_FLOAT_EQ(TScreen_Help::btn_Help_Prev->gAlpha, 1.0f);
    THelpPage::PagePrevious();
    EXPECT_EQ(THelpPage::currentpage, 1);
    THelpPage::DrawHelp();   // no display: only the page label
    // The label shows currentpage + 1 over totalpages + 1, so page index 1 of 3 reads "2/3".
    EXPECT_EQ(TScreen_Help::lbl_Help_PageNo->GetText(), GetLocaleText("Page") + " 2/3");
}

// A height of 20, below the rule's 140 base, still yields a pagelength of 1 rather than zero. So
// "a\nb\nc" becomes three one-line pages.
TEST_F(HelpPages, ACanvasTooLowStillPagesByOneLine) {
    TScreen_Help::can_Help->SetDimensions(560, 20);
    Load("a\nb\nc");
    EXPECT_EQ(THelpPage::pagelength, 1);
    EXPECT_EQ(THelpPage::totalpages, 2);
    EXPECT_EQ(THelpPage::PageLines(1), Lines{"b"});
}

// Each code given here, whether path-climbing, empty, unknown, containing a space or containing a
// slash, yields the English path.
TEST_F(HelpPages, LanguageCodeOfThePath) {
    for (const char* code : {"en", "../../etc", "", "zz", "e n", "en/x"}) {
        EXPECT_EQ(THelpPage::HelpPath("screen_home", code), gAppLoc + "Languages/en/Help/screen_home.txt") << code;
    }
}

// Opening help on a screen with no help file shows CMESSAGE_NOHELP once and loads no lines.
// PollHelp reports it done at once, and CloseHelp leaves no message box up.
TEST_F(HelpPages, AMissingHelpPageShowsTheNoHelpMessageAndCloses) {
    qor_SetScreen("screen_paused", 0);   // a screen without a help page
    TScreen_Help::OpenHelp();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], GetLocaleText("CMESSAGE_NOHELP"));
    EXPECT_TRUE(THelpPage::l_page.empty());
    EXPECT_EQ(TScreen_Help::PollHelp(), 1);
    TScreen_Help::CloseHelp();
    EXPECT_EQ(bMessageBoxIsUp, 0);
}

TEST_F(HelpPages, OkClosesTheHelpAndAQuitRequestDoesNot) {
    // PollHelp returns 0 while the help stays open and 1 once Ok is selected. Next moves on a page
    // only if there is more than one page.
    qor_SetScreen("screen_training", 0);
    TScreen_Help::OpenHelp();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(THelpPage::l_page.empty());
    EXPECT_EQ(bMessageBoxIsUp, 1);
    EXPECT_EQ(TScreen_Help::PollHelp(), 0);
    qor_CreateEvent(EVENT_GADGETSELECT, TScreen_Help::btn_Help_Next, 0, 0, 0);
    EXPECT_EQ(TScreen_Help::PollHelp(), 0);
    EXPECT_EQ(THelpPage::currentpage, THelpPage::totalpages > 0 ? 1 : 0);
    qor_CreateEvent(EVENT_GADGETSELECT, TScreen_Help::btn_Help_Ok, 0, 0, 0);
    EXPECT_EQ(TScreen_Help::PollHelp(), 1);
    TScreen_Help::CloseHelp();

    // The program's quit request leaves the pop-up open and stays for the main loop.
    TScreen_Help::OpenHelp();
    // A quit request does not end the poll. The box stays up, and the request is still there for
    // AppTerminate after the help closes.
    plat::InjectQuit();
    EXPECT_EQ(TScreen_Help::PollHelp(), 0);
    EXPECT_EQ(bMessageBoxIsUp, 1);
    qor_CreateEvent(EVENT_GADGETSELECT, TScreen_Help::btn_Help_Ok, 0, 0, 0);
    EXPECT_EQ(TScreen_Help::PollHelp(), 1);
    TScreen_Help::CloseHelp();
    EXPECT_TRUE(plat::AppTerminate());
}

// Every screen layout that holds "pan_header" must have an English help file named after its
// screen.
TEST_F(HelpPages, EveryScreenWithTheHeaderHasEnglishHelp) {
    // The screens whose layouts hold the header panel (the Help button's panel) and the new-player screen.
    const std::string screens = gAppLoc + "Skin/Screens/";
    int withHeader = 0;
    for (const std::string& file : plat::ReadDir(screens)) {
        std::ifstream in(screens + file);
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (xml.find("\"pan_header\"") == std::string::npos) continue;
        const size_t at = xml.find("<screen name=\"");
        ASSERT_NE(at, std::string::npos) << file;
        // 14 is the length of <screen name=". The name runs from there to the next quote; for
        // example, <screen name="screen_home" gives screen_home.
        const std::string name = xml.substr(at + 14, xml.find('"', at + 14) - at - 14);
        ++withHeader;
        EXPECT_EQ(plat::FileType(gAppLoc + "Languages/en/Help/" + name + ".txt"), plat::FILETYPE_FILE) << name;
    }
    // These three screens are checked by name, whether or not their layouts hold the header.
    for (const char* name : {"screen_training", "screen_sponsors", "screen_achievements"}) {
        EXPECT_EQ(plat::FileType(gAppLoc + "Languages/en/Help/" + std::string(name) + ".txt"), plat::FILETYPE_FILE)
            << name;
    }
    (void)withHeader;
}

}  // namespace
