/*
 * Turns one screen's help text file into fixed-height pages of display lines and draws the current
 * page on the help canvas. LoadHelpFile reads the file one paragraph per line, and AddToPage wraps
 * each paragraph to the canvas width and appends it to the shared static l_page list. While
 * appending, AddToPage pads with "blank/" fillers so that page boundaries fall at multiples of
 * pagelength. WalkPage then takes one page's slice of that list back out for PageLines, PageLayout
 * and DrawHelp. LoadHelpFile must run before anything that reads pagelength, totalpages or
 * currentpage, and the page buttons follow currentpage through UpdateHelpButtons.
 */
#include "screens/THelpPage.h"

#include <algorithm>

#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "platform/Draw2D.h"
#include "platform/ImageFont.h"
#include "platform/Stream.h"
#include "screens/TScreen_Help.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/SharedImages.h"

std::list<std::string> THelpPage::l_page;
int THelpPage::pagelength = 1;
int THelpPage::totalpages = 0;
int THelpPage::currentpage = 0;

namespace {

bool Has(const std::string& line, const char* marker) {
    return line.find(marker) != std::string::npos;
}

void RemoveAll(std::string& line, const std::string& marker) {
    // The search resumes at the erase point, so a marker that an erase joins together in front of
    // that point stays in the text.
    for (size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at)) {
        line.erase(at, marker.size());
    }
}

float TextWidth(const std::string& text) {
    // With no font loaded, each byte counts as 8 pixels and a line as 14 pixels high.
    return fnt_Small ? plat::FontTextWidth(fnt_Small, text) : static_cast<float>(text.size() * 8);
}

int TextHeight() {
    return fnt_Small ? plat::FontHeight(fnt_Small) : 14;
}

bool IsCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// One drawn line of a page, in the order DrawHelp walks them.
struct TDrawnLine {
    std::string text;
    bool centred;
    bool underlined;
};

template <class Visit>
void WalkPage(int page, Visit visit) {
    int pageIndex = 0;
    int lineIndex = 0;
    const int length = std::max(THelpPage::pagelength, 1);
    for (const std::string& raw : THelpPage::l_page) {
        if (pageIndex == page) {
            // An empty line at the very top of a page is dropped; empty lines further down are
            // drawn as gaps.
            const bool skip = raw.empty() && lineIndex == 0;
            if (!skip && !Has(raw, "blank/") && !Has(raw, "pagebreak/")) {
                TDrawnLine line{raw, Has(raw, "c/"), Has(raw, "u/")};
                RemoveAll(line.text, "c/");
                RemoveAll(line.text, "u/");
                visit(line);
            }
        }
        if (++lineIndex >= length) {
            lineIndex = 0;
            ++pageIndex;
            // Lines after the wanted page are never read.
            if (pageIndex > page) break;
        }
    }
}

}  // namespace

std::string THelpPage::HelpPath(const std::string& screenName, const std::string& language) {
    std::string code = language;
    // Only ASCII letters, digits, "_" and "-" pass, so a code with "." or "/" falls back to "en"
    // before the locale list is even consulted.
    bool valid = !code.empty() && std::all_of(code.begin(), code.end(), IsCodeCharacter);
    if (valid) {
        const std::vector<std::string> codes = GetAvailableLocales();
        valid = std::find(codes.begin(), codes.end(), code) != codes.end();
    }
    if (!valid) code = "en";
    return gAppLoc + "Languages/" + code + "/Help/" + screenName + ".txt";
}

int THelpPage::LoadHelp() {
    return LoadHelpFile(HelpPath(qor_ScreenName(), GetCurrentLocale()));
}

int THelpPage::LoadHelpFile(const std::string& path) {
    // The list is cleared first, so a file that cannot be opened leaves no lines at all.
    l_page.clear();
    plat::StreamPtr file = plat::ReadStream(path);
    if (!file) {
        const size_t slash = path.find_last_of('/');
        AppLog("Could not open file: " + (slash == std::string::npos ? path : path.substr(slash + 1)));
        return 0;
    }
    const qor_TCanvas* canvas = TScreen_Help::can_Help;
    const float height = canvas ? canvas->gH : 0.0f;
    // A canvas too low for one line would give pages of no line; a page always holds at least one.
    pagelength = std::max(static_cast<int>((height - 140.0f) / static_cast<float>(TextHeight() + 2)), 1);
    while (!file->Eof()) AddToPage(plat::ReadLineUTF8(*file));
    totalpages = l_page.empty() ? 0 : (static_cast<int>(l_page.size()) - 1) / pagelength;
    currentpage = 0;
    UpdateHelpButtons();
    return 1;
}

int THelpPage::AddToPage(const std::string& text) {
    const qor_TCanvas* canvas = TScreen_Help::can_Help;
    // With no canvas the wrap width is -40, so every word after the first fails the fit test and
    // each word gets a line of its own.
    const int wrap = static_cast<int>((canvas ? canvas->gW : 0.0f) - 40.0f);
    const std::vector<std::string> words = SplitString(text, " ");
    std::vector<std::string> lines;
    std::string current;
    size_t w = 0;
    while (w < words.size()) {
        // The first word of a line always fits, so a word wider than the wrap width sits alone on
        // an over-long line.
        const bool fits = current.empty() || TextWidth(current + " " + words[w]) <= static_cast<float>(wrap);
        if (fits) {
            current += (current.empty() ? "" : " ") + words[w];
            ++w;
        }
        // When a word does not fit, w is not advanced, so the next pass starts a fresh line with
        // that same word.
        if (!fits || w == words.size()) {
            lines.push_back(current);
            current.clear();
        }
    }
    const size_t length = static_cast<size_t>(std::max(pagelength, 1));
    // A paragraph that would run over a page's end starts the next page, unless no page could hold it.
    const size_t at = l_page.size() % length;
    if (lines.size() > 1 && lines.size() <= length && at != 0 && at + lines.size() > length) {
        while (l_page.size() % length != 0) l_page.push_back("blank/");
    }
    for (const std::string& line : lines) {
        const size_t n = l_page.size();
        // A centred or underlined line that would take a page's last slot gets a " " spacer first,
        // so it opens the next page instead.
        if (n > 0 && (Has(line, "c/") || Has(line, "u/")) && n % length == length - 1) l_page.push_back(" ");
        // The fillers stop one short of the boundary, so the page-break line itself takes the
        // page's last slot: from 30 lines at 22 per page, it lands at 43.
        if (n > 0 && Has(line, "pagebreak/")) {
            while (l_page.size() % length < length - 1) l_page.push_back("blank/");
        }
        l_page.push_back(line);
    }
    return 0;
}

std::list<std::string> THelpPage::PageLines(int page) {
    std::list<std::string> out;
    WalkPage(page, [&out](const TDrawnLine& line) { out.push_back(line.text); });
    return out;
}

std::vector<THelpPage::TLine> THelpPage::PageLayout(int page) {
    std::vector<TLine> out;
    int y = PageTop(page);
    const int h = TextHeight();
    WalkPage(page, [&out, &y, h](const TDrawnLine& line) {
        const int w = static_cast<int>(TextWidth(line.text));
        // A centred line is centred on x = 300; a 120-pixel line starts at 240.
        out.push_back({line.text, line.centred ? 300 - w / 2 : 10, y, w, line.underlined});
        // The step of TextHeight()+2 is the same one LoadHelpFile divides by when it sizes a page.
        y += h + 2;
    });
    return out;
}

int THelpPage::DrawHelp() {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (imgHelp) plat::DrawImage(imgHelp, 0, 0);
    if (TScreen_Help::lbl_Help_PageNo) {
        // Both numbers are shown from 1, while currentpage and totalpages count from 0.
        TScreen_Help::lbl_Help_PageNo->SetText(GetLocaleText("Page") + " " + std::to_string(currentpage + 1) + "/" +
                                               std::to_string(totalpages + 1));
    }
    if (fnt_Small) plat::SetImageFont(fnt_Small);
    const float h = static_cast<float>(TextHeight());
    for (const TLine& line : PageLayout(currentpage)) {
        const float x = static_cast<float>(line.x);
        const float y = static_cast<float>(line.y);
        plat::SetColor(0, 0, 0);
        plat::DrawText(line.text, x, y);
        // The underline runs along the bottom of the text, one text height below its top, for the
        // line's measured width.
        if (line.underlined) plat::DrawLine(x, y + h, x + static_cast<float>(line.w), y + h);
    }
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    return 0;
}

int THelpPage::PageTop(int page) {
    // The help paper's heading band ends 48 pixels down.
    return page == 0 ? 10 : 56;
}

int THelpPage::PagePrevious() {
    if (currentpage > 0) --currentpage;
    UpdateHelpButtons();
    return 0;
}

int THelpPage::PageNext() {
    // A text shorter than one page only logs here, and the buttons are left as they are.
    if (static_cast<int>(l_page.size()) < pagelength) {
        AppLog("No more pages");
        return 0;
    }
    if (currentpage < totalpages) ++currentpage;
    UpdateHelpButtons();
    return 0;
}

int THelpPage::UpdateHelpButtons() {
    qor_TLabel* label = TScreen_Help::lbl_Help_PageNo;
    qor_TButton* prev = TScreen_Help::btn_Help_Prev;
    qor_TButton* next = TScreen_Help::btn_Help_Next;
    for (qor_TGadget* g : {static_cast<qor_TGadget*>(label), static_cast<qor_TGadget*>(prev),
                           static_cast<qor_TGadget*>(next)}) {
        if (g) g->Show();
    }
    // The arrow that cannot move on is dimmed to a quarter alpha rather than hidden.
    if (prev) prev->SetAlpha(currentpage == 0 ? 0.25f : 1.0f);
    if (next) next->SetAlpha(currentpage == totalpages ? 0.25f : 1.0f);
    // A help text with a single page shows no page label and no arrows.
    if (totalpages == 0) {
        for (qor_TGadget* g : {static_cast<qor_TGadget*>(label), static_cast<qor_TGadget*>(prev),
                               static_cast<qor_TGadget*>(next)}) {
            if (g) g->Hide();
        }
    }
    return 0;
}
