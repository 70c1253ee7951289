// Every screen and overlay laid out from its shipped layout with the shipped texts of every language, filled
// with the longest names the data can produce, at 800 x 600 and 1024 x 768: a text wider or taller than its
// gadget, a text cut by its table column, two visible gadgets on top of each other or a panel off the
// display fails, naming the screen and the gadgets; so does a table whose last row its bottom edge cuts, a
// help line wider than its page, nearer the paper's edge than a margin or (but a title) on the paper's heading
// band, a page that runs off its paper, one that breaks off mid-paragraph or one that ends on a heading, a
// help button or page label off the help's paper or over its lines, and a help title not in the style of the
// others.
// Overlaps the layouts mean are listed once, below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "ScreensGL.h"
#include "career/TFixture.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TCheckBox.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScrollBar.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TTable.h"
#include "gui/qor_State.h"
#include "match/TEngine_Match.h"
#include "minigames/casino/CasinoHub.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Draw2D.h"
#include "screens/MessageBox.h"
#include "screens/THelpPage.h"
#include "screens/TScreen_Achievements.h"
#include "screens/TScreen_Help.h"
#include "screens/TScreen_Finances.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Instrucs.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_NewPlayer.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Start.h"
#include "screens/TScreen_Tournament.h"
#include "screens/TScreen_Training.h"
#include "services/Locale.h"
#include "shell/Globals.h"

namespace {

// The one place for exceptions. Gadgets the layouts put on top of one another on purpose, by path
// ("panel/gadget"; a trailing "*" takes every gadget the path begins with; b empty for a fault of a itself),
// the screen they meet on ("*" for all), and why. An entry marked open is a known fault another change is
// mending: it is reported, not failed, and goes from here the moment it is mended.
struct Exception {
    const char* screen;
    const char* a;
    const char* b;
    const char* why;
    bool open = false;
};
const Exception kExceptions[] = {
    {"*", "pan_navbar", "pan_date", "the date sits in the navigation bar"},
    {"*", "pan_messageboxback", "", "the backdrop reaches past the display's edges to dim all of it"},
    {"*", "pan_messageboxback", "pan_*", "the backdrop dims the screen under a pop-up"},
    {"*", "pan_helpfore", "pan_*", "the help pop-up stands over the screen"},
    {"*", "pan_helpfore/can_help", "pan_helpfore/btn_*", "the page buttons stand on the paper's foot, below its lines"},
    {"*", "pan_helpfore/can_help", "pan_helpfore/lbl_page", "the page label stands on the paper's foot, below its lines"},
    {"screen_home", "pan_planner/can_highlight", "pan_planner/btn_Planner_*", "the highlight frames a planner day"},
    {"screen_home", "pan_news/tbl_news#1", "", "a news item reads as far as its column goes; a click shows it whole"},
};

bool PathMatches(const std::string& pattern, const std::string& path) {
    if (pattern.empty()) return path.empty();
    if (pattern.back() == '*') return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == path;
}

// The exception that covers a fault of a (and b), or null.
const Exception* Excepted(const std::string& screen, const std::string& a, const std::string& b) {
    for (const Exception& e : kExceptions) {
        if (std::string(e.screen) != "*" && e.screen != screen) continue;
        if ((PathMatches(e.a, a) && PathMatches(e.b, b)) || (PathMatches(e.a, b) && PathMatches(e.b, a))) return &e;
    }
    return nullptr;
}

std::string PathOf(const qor_TGadget* g) {
    std::string p = g->gName;
    for (const qor_TGadget* q = g->gParent; q; q = q->gParent) p = q->gName + "/" + p;
    return p;
}

struct Box {
    int x, y, w, h;
};

Box BoxOf(const qor_TGadget* g) {
    float x = 0, y = 0;
    for (const qor_TGadget* q = g; q; q = q->gParent) {
        x += q->gX;
        y += q->gY;
    }
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(g->gW), static_cast<int>(g->gH)};
}

bool Meet(const Box& a, const Box& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

constexpr int kSpare = 2;

class Guard {
public:
    std::vector<std::string> problems;
    std::vector<std::string> known;

    void Screen(const std::string& what) {
        screen_ = qor_ScreenName();
        what_ = what;
        std::vector<qor_TGadget*> tops;
        if (qor_GUI::gCurrentScreen) {
            for (qor_TPanel* p : qor_GUI::gCurrentScreen->gPanels) {
                if (!p->gHidden) tops.push_back(p);
            }
        }
        for (qor_TPanel* p : qor_GUI::gPopUps) {
            if (!p->gHidden) tops.push_back(p);
        }
        for (qor_TGadget* p : tops) {
            const Box b = BoxOf(p);
            if (b.x < 0 || b.y < 0 || b.x + b.w > qor_GUI::gWidth || b.y + b.h > qor_GUI::gHeight)
                Fail(p->gName, "", "lies off the display");
        }
        Siblings(tops);
        for (qor_TGadget* p : tops) Walk(p);
    }

private:
    std::string screen_;
    std::string what_;

    void Fail(const std::string& a, const std::string& b, const std::string& text) {
        const Exception* e = Excepted(screen_, a, b);
        if (e && !e->open) return;
        std::ostringstream s;
        s << what_ << " (" << screen_ << ", " << qor_GUI::gWidth << "x" << qor_GUI::gHeight << ", "
          << GetCurrentLocale() << "): " << a << (b.empty() ? "" : " and " + b) << " " << text;
        const std::string line = s.str();
        std::vector<std::string>& to = e ? known : problems;
        if (std::find(to.begin(), to.end(), line) == to.end()) to.push_back(line);
    }

    void Siblings(const std::vector<qor_TGadget*>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size(); ++j) {
                if (!Meet(BoxOf(list[i]), BoxOf(list[j]))) continue;
                Fail(PathOf(list[i]), PathOf(list[j]), "overlap");
            }
        }
    }

    void Walk(qor_TGadget* g) {
        if (g->gHidden) return;
        Fits(g);
        std::vector<qor_TGadget*> shown;
        for (qor_TGadget* c : g->gChildren) {
            if (!c->gHidden) shown.push_back(c);
        }
        // A button's caption is its own label over it.
        if (!dynamic_cast<qor_TButton*>(g)) Siblings(shown);
        const Box outer = BoxOf(g);
        for (qor_TGadget* c : shown) {
            const Box b = BoxOf(c);
            if (b.w > 0 && b.h > 0 &&
                (b.x < outer.x || b.y < outer.y || b.x + b.w > outer.x + outer.w || b.y + b.h > outer.y + outer.h))
                Fail(PathOf(c), "", "runs out of " + PathOf(g));
        }
        for (qor_TGadget* c : shown) Walk(c);
    }

    void Fits(qor_TGadget* g) {
        if (auto* l = dynamic_cast<qor_TLabel*>(g)) {
            if (l->gOrigText.empty() || l->gText.empty()) return;
            const std::string path = PathOf(g);
            const int inset = l->gBackground ? 2 : 0;
            if (l->gW > 0) {
                const int room = static_cast<int>(l->gW) - 2 * inset;
                for (size_t k = 0; k < l->gText.size(); ++k) {
                    if (l->gLineW[k] - 1 > room)
                        Fail(path, "", "text \"" + l->gText[k] + "\" is " + std::to_string(l->gLineW[k] - 1) +
                                           " wide in " + std::to_string(room));
                }
            }
            // A line's box holds the font's spare room above and below the letters: a few pixels of it may
            // stand out of the gadget without a letter being cut.
            const int top = l->gTY.front() + kSpare;
            const int bottom = l->gTY.back() + l->gLineH - kSpare;
            if (top < 0 || bottom > static_cast<int>(l->gH))
                Fail(path, "", "text \"" + l->gOrigText.substr(0, 40) + "\" is " + std::to_string(bottom - top) +
                                   " tall in " + std::to_string(static_cast<int>(l->gH)));
        } else if (auto* t = dynamic_cast<qor_TTable*>(g)) {
            const std::string path = PathOf(g);
            // Rows that outgrow the table by less than a row: the last one shows cut by the bottom edge and
            // the scroll bar moves for that sliver alone; a little more height shows them all.
            if (const qor_TScrollBar* bar = t->gScroll) {
                const int over = t->CountItems() * (t->gIH + 2) - 2 - bar->GetRange();
                if (over > 0 && over < t->gIH + 2)
                    Fail(path, "", "last row is cut by its bottom edge: the rows need " + std::to_string(over) +
                                       " more pixels");
            }
            for (int c = 0; c < t->CountColumns(); ++c) {
                // A column's faults go by "table#column", so an exception can name one column.
                const std::string at = path + "#" + std::to_string(c);
                const std::string column = " cut by its column " + std::to_string(c) + " (" +
                                           std::to_string(t->gColumns[c].GetWidth()) + " wide) by ";
                if (const int over = t->gHeader ? t->TextOverflow(-1, c) : 0)
                    Fail(at, "", "heading \"" + t->gColumns[c].gHeading + "\"" + column + std::to_string(over));
                for (int r = 0; r < t->CountItems(); ++r) {
                    if (const int over = t->TextOverflow(r, c))
                        Fail(at, "", "cell \"" + t->GetText(r, c) + "\"" + column + std::to_string(over));
                }
            }
        } else if (auto* c = dynamic_cast<qor_TCheckBox*>(g)) {
            qor_State::Push();
            plat::SetImageFont(c->gFont);
            const int right = c->gCapX + static_cast<int>(plat::TextWidth(c->gText));
            qor_State::Pop();
            const qor_TGadget* p = c->gParent;
            if (p && c->gX + right > p->gW) Fail(PathOf(g), "", "caption runs past its panel");
        } else if (auto* b = dynamic_cast<qor_TComboBox*>(g)) {
            qor_State::Push();
            plat::SetImageFont(b->gFont);
            const int w = static_cast<int>(plat::TextWidth(b->gText));
            qor_State::Pop();
            if (5 + w > static_cast<int>(b->gW) - 20) Fail(PathOf(g), "", "text \"" + b->gText + "\" too wide");
        }
    }
};

// The widest line of a data file in the font.
std::string WidestLine(const std::filesystem::path& file, const plat::ImageFontPtr& font) {
    std::ifstream in(file, std::ios::binary);
    std::string line, best;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (plat::FontTextWidth(font, line) > plat::FontTextWidth(font, best)) best = line;
    }
    return best;
}

// The widest first and last names the name lists can give a generated player, measured in the font the
// screens show names in.
std::pair<std::string, std::string> LongestNames() {
    const plat::ImageFontPtr font = qor_GetFont("Medium");
    std::string first, last;
    for (const auto& e : std::filesystem::directory_iterator(std::string(CV_DATA_ROOT_DIR) + "Media/Data/Names")) {
        const std::string n = e.path().filename().string();
        const std::string l = WidestLine(e.path(), font);
        std::string& to = n.find("FNames") != std::string::npos ? first : last;
        if (plat::FontTextWidth(font, l) > plat::FontTextWidth(font, to)) to = l;
    }
    return {first, last};
}

// A career whose every player, the human too, bears the widest names; false when the lists gave none.
bool LongestCareer() {
    const auto [first, last] = LongestNames();
    if (first.empty() || last.empty()) return false;
    gMyProfile = TProfile::Create(first, last, 14, 3, 61, "guard");
    for (const auto& p : TVirodo_Player::list) {
        p->fname = first;
        p->lname = last;
    }
    TVirodo_Player::UpdateRanking();
    return true;
}

// The horses with the longest names, two in the player's stable and three for sale, with the richest
// figures a horse can show.
void LongestHorses() {
    std::vector<THorsePtr> horses(THorse::list.begin(), THorse::list.end());
    std::stable_sort(horses.begin(), horses.end(),
                     [](const THorsePtr& a, const THorsePtr& b) { return a->m_Name.size() > b->m_Name.size(); });
    for (size_t i = 0; i < horses.size() && i < 5; ++i) {
        THorse& h = *horses[i];
        h.m_Owned = i < 2 ? 1 : -1;
        h.m_Energy = 100.0f;
        h.m_Health = 100.0f;
        h.m_Strength = 100.0f;
        h.m_Form = {6, 6, 6, 6, 6};
        h.m_Prize = 3000000;   // a value at its cap, seven figures
    }
}

struct Case {
    std::string what;
    std::function<void()> open;
    bool career = true;   // the title screen's cases come first: its set-up ends any career
    std::function<void()> close = {};   // what the case opened over its screen, closed after the check
};

std::vector<Case> Cases() {
    auto human = [] { return TVirodo_Player::GetPlayerById(gMyProfile->id); };
    auto other = [] { return TVirodo_Player::list.front(); };
    std::vector<Case> cases = {
        {"title", [] { TScreen_Start::SetUpScreen(); }, false},
        {"title, load panel", [] { TScreen_Start::ButtonLoadGamePanel(); }, false},
        {"title, quick match panel", [] {
             TScreen_Start::ButtonLoadGamePanel();
             TScreen_Start::ButtonQuickGamePanel();
         }, false},
        {"new player", [] { TScreen_NewPlayer::SetUpScreen(); }, false},
        {"home", [] { TScreen_Home::SetUpScreen(); }},
        {"home, a year of news", [] {
             // One item in each week of a year: every week number, and more rows than the list shows.
             const int today = gMyProfile->dateGame.GetJulian();
             for (int week = 0; week < 53; ++week) TNews::Create(today - 7 * week, GetLocaleText("CMESSAGE_WELCOME"), 0);
             TScreen_Home::SetUpScreen();
         }},
        {"help of the home", [] {
             TScreen_Home::SetUpScreen();
             TScreen_Help::OpenHelp();
         }, true, [] { TScreen_Help::CloseHelp(); }},
        {"finances", [] { TScreen_Finances::SetUpScreen(); }},
        {"training", [] { TScreen_Training::SetUpScreen(); }},
        {"sponsors", [] { TScreen_Sponsors::SetUpScreen(); }},
        {"achievements", [] {
             for (size_t i = 0; i < gMyProfile->achievements.size(); i += 2)
                 gMyProfile->achievements[i] = gMyProfile->dateGame.GetJulian();
             TScreen_Achievements::SetUpScreen();
         }},
        {"options", [] { TScreen_Options::SetUpScreen(); }},
        {"calendar", [] { TScreen_Tournament::SetUpScreen_Calendar(); }},
        {"pre-match", [=] { TScreen_Match::SetUpScreen(other(), human(), 0, 0); }},
        {"match statistics", [=] {
             TEngine_Match::history = {};
             for (int s = 0; s < 5; ++s) TEngine_Match::history[static_cast<size_t>(s)] = {7, 6};
             TScreen_MatchStats::SetUpScreen(other(), human());
         }},
        {"pause", [] { qor_SetScreen("screen_paused", 0); }},
        {"casino", [] { SetUpScreen_Casino(); }},
        {"blackjack", [] { SetUpScreen_BlackJack(); }},
        {"roulette", [] { SetUpScreen_Roulette(); }},
        {"slots", [] { SetUpScreen_Slots(); }},
        {"stable", [] {
             LongestHorses();
             TScreen_Stable::SetUpScreen_Stable();
         }},
        {"race day", [] { TScreen_Stable::ButtonRace(); }},
        {"darts", [] { qor_SetScreen("screen_darts", 0); }},
        {"settings", [] { qor_SetScreen("screen_settings", 0); }},
    };
    for (const int entrants : {32, 64, 128}) {
        cases.push_back({"draw of " + std::to_string(entrants), [entrants] {
                             for (const auto& t : TVirodo_Tournament::list) {
                                 if (t->entrants != entrants) continue;
                                 t->SetUpTournament();
                                 TScreen_Tournament::SetUpScreen_Tournament(t->id);
                                 return;
                             }
                         }});
    }
    // Every instruction and drill message the engines show.
    for (const char* key : {"CINSTRUCS_TRAININGSERVE", "CINSTRUCS_TRAININGFOREHAND", "CINSTRUCS_TRAININGBACKHAND",
                            "CINSTRUCS_TRAININGVOLLEY", "CINSTRUCS_TRAININGSPIN", "CMESSAGE_TRAININGSUCCESS",
                            "CMESSAGE_TRAININGFAILURE", "CMESSAGE_INSTRUCSDARTS", "CMESSAGE_INSTRUCSKARTS"}) {
        cases.push_back({std::string("instructions ") + key, [key] {
                             std::string text = GetLocaleText(key);
                             for (const char* v : {"$numpoints", "$numballs"}) {
                                 const size_t at = text.find(v);
                                 if (at != std::string::npos) text.replace(at, std::string(v).size(), "1000");
                             }
                             TScreen_Instrucs::SetUpInstrucs(text, 0);
                             qor_SetScreen("screen_instrucs", 0);
                         }});
    }
    return cases;
}

// A pixel of the help picture's paper: opaque and light (the heading band included, the glyph and the
// shadow not).
bool Paper(const plat::TPixmap& picture, int x, int y) {
    const uint32_t p = picture.ReadPixel(x, y);
    return (p >> 24) == 255 && std::min({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u}) >= 150;
}

// Room a help line keeps to the paper's edges on either side.
constexpr int kHelpMargin = 8;

// Where the help paper's heading band ends: the first row, below its top, whose colour beside the rounded
// corner is no longer the band's.
int HeadingBandEnd(const plat::TPixmap& picture) {
    const auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255u); };
    const uint32_t band = picture.ReadPixel(20, 2);
    for (int y = 3; y < picture.height(); ++y) {
        const uint32_t p = picture.ReadPixel(20, y);
        for (const int shift : {16, 8, 0}) {
            if (std::abs(channel(p, shift) - channel(band, shift)) > 8) return y;
        }
    }
    return 0;
}

// The buttons and the page label the help shows on a page: each stands wholly on the help picture's paper
// (the canvas's background, where the player looks for them) and clear of the page's lines.
void CheckHelpRow(const plat::TPixmap& picture, int page, const std::string& where,
                  std::vector<std::string>& problems) {
    const qor_TCanvas* canvas = TScreen_Help::can_Help;
    const qor_TPanel* panel = TScreen_Help::pan_HelpFore;
    if (!canvas || !panel) return;
    const Box origin = BoxOf(canvas);
    const int lineH = plat::FontHeight(fnt_Small);
    for (const qor_TGadget* g : panel->gChildren) {
        if (g == canvas || g->gHidden) continue;
        Box b = BoxOf(g);
        b.x -= origin.x;
        b.y -= origin.y;
        bool onPaper = true;
        for (int y = b.y; y < b.y + b.h && onPaper; ++y) {
            for (int x = b.x; x < b.x + b.w && onPaper; ++x) onPaper = Paper(picture, x, y);
        }
        if (!onPaper) problems.push_back(where + std::to_string(page + 1) + ": " + PathOf(g) + " lies off the help's paper");
        for (const THelpPage::TLine& l : THelpPage::PageLayout(page)) {
            if (l.text.empty() || l.text == " ") continue;
            // An underline is drawn one pixel below the line's height.
            if (Meet(b, {l.x, l.y, l.w, lineH + 1}))
                problems.push_back(where + std::to_string(page + 1) + ": " + PathOf(g) + " covers \"" + l.text + "\"");
        }
    }
}

// The help of every screen in the language: no line wider than the page, none nearer the paper's edge than
// the margin, none but the first page's first (its title) on the paper's heading band, no page longer than
// the canvas, every page but the last ends where a paragraph ends, and not on a heading, the page buttons
// and label on the paper and clear of the lines, and every help's title marked as the first help's is. Each
// page is shown to shot, with its buttons as the player sees them there, to be looked at and checked.
void CheckHelp(const std::string& language, std::vector<std::string>& problems,
               const std::function<void(const std::string&)>& shot) {
    const qor_TCanvas* canvas = TScreen_Help::can_Help;
    if (!canvas) return;
    const plat::PixmapPtr picture = plat::LoadPixmap(std::string(CV_DATA_ROOT_DIR) + "Media/Images/Interface/Help.png");
    if (!picture) {
        problems.push_back("the help picture did not load");
        return;
    }
    const int lineH = plat::FontHeight(fnt_Small);
    const int band = HeadingBandEnd(*picture);
    if (band < 20) problems.push_back("the help picture shows no heading band");
    // The markers of the first help's title, and that help: every other title carries the same.
    std::string titleStyle, titleOf;
    for (const qor_TScreen* screen : qor_GUI::gScreens) {
        const std::string path = THelpPage::HelpPath(screen->gName, language);
        if (!std::filesystem::exists(path)) continue;
        std::vector<std::string> paragraphs;
        std::set<std::string> headings;
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (paragraphs.empty()) {
                const std::string style = std::string(line.find("c/") != std::string::npos ? "c/" : "") +
                                          (line.find("u/") != std::string::npos ? "u/" : "");
                if (titleOf.empty()) {
                    titleStyle = style;
                    titleOf = screen->gName;
                } else if (style != titleStyle) {
                    problems.push_back("help of " + screen->gName + " (" + language + "): its title \"" + line +
                                       "\" is not marked \"" + titleStyle + "\" as " + titleOf + "'s is");
                }
            }
            const bool heading = line.find("c/") != std::string::npos || line.find("u/") != std::string::npos;
            for (const char* marker : {"c/", "u/"}) {
                for (size_t at; (at = line.find(marker)) != std::string::npos;) line.erase(at, 2);
            }
            paragraphs.push_back(line);
            if (heading) headings.insert(line);
        }
        if (THelpPage::LoadHelpFile(path) != 1) continue;
        const std::string where = "help of " + screen->gName + " (" + language + "), page ";
        // The helps a new career opens by itself, before the player asks for any, read whole on one page.
        if ((screen->gName == "screen_newplayer" || screen->gName == "screen_home") && THelpPage::totalpages > 0)
            problems.push_back(where + "1 of " + std::to_string(THelpPage::totalpages + 1) +
                               ": a help that opens unasked takes more than one page");
        const int step = plat::FontHeight(fnt_Small) + 2;
        for (int page = 0; page <= THelpPage::totalpages; ++page) {
            THelpPage::currentpage = page;
            THelpPage::UpdateHelpButtons();
            shot("help of " + screen->gName + ", page " + std::to_string(page + 1));
            const std::list<std::string> lines = THelpPage::PageLines(page);
            const int bottom = THelpPage::PageTop(page) + static_cast<int>(lines.size()) * step;
            if (bottom > static_cast<int>(canvas->gH)) problems.push_back(where + std::to_string(page + 1) + " runs off the page");
            for (const std::string& l : lines) {
                if (plat::FontTextWidth(fnt_Small, l) > canvas->gW - 20)
                    problems.push_back(where + std::to_string(page + 1) + ": \"" + l + "\" is wider than the page");
            }
            const std::vector<THelpPage::TLine> layout = THelpPage::PageLayout(page);
            for (const THelpPage::TLine& l : layout) {
                if (l.text.empty() || l.text == " ") continue;
                if (l.y < band && !(page == 0 && &l == &layout.front()))
                    problems.push_back(where + std::to_string(page + 1) + ": \"" + l.text +
                                       "\" is drawn over the heading band");
                bool onPaper = true;
                for (int y = l.y; y < l.y + lineH && onPaper; ++y) {
                    for (int x = l.x - kHelpMargin; x <= l.x + l.w + kHelpMargin && onPaper; ++x) onPaper = Paper(*picture, x, y);
                }
                if (!onPaper)
                    problems.push_back(where + std::to_string(page + 1) + ": \"" + l.text + "\" comes within " +
                                       std::to_string(kHelpMargin) + " pixels of the paper's edge");
            }
            CheckHelpRow(*picture, page, where, problems);
            std::string last;
            for (const std::string& l : lines) {
                if (!l.empty() && l != " ") last = l;
            }
            if (page == THelpPage::totalpages || last.empty()) continue;
            if (headings.count(last))
                problems.push_back(where + std::to_string(page + 1) + " ends on the heading \"" + last +
                                   "\", its text on the next page");
            const bool ends = std::any_of(paragraphs.begin(), paragraphs.end(), [&](const std::string& p) {
                return p.size() >= last.size() && p.compare(p.size() - last.size(), last.size(), last) == 0;
            });
            if (!ends) problems.push_back(where + std::to_string(page + 1) + " breaks off mid-paragraph at \"" + last + "\"");
        }
    }
}

// Every case's frame is kept beside the build to be looked at.
std::string ShotFile(int width, int height, const std::string& language, std::string what) {
    std::replace_if(what.begin(), what.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '-');
    const std::filesystem::path dir = std::filesystem::path(CV_TEST_BINARY_DIR) / "layout-fit" /
                                      (std::to_string(width) + "x" + std::to_string(height) + "-" + language);
    std::filesystem::create_directories(dir);
    return (dir / (what + ".png")).string();
}

// One language at one size, in a child process of its own: the screens' globals are made once a process.
// Gives the lines the child wrote: "P " a fault, "K " a known open fault, "C " a screen no case laid out.
std::vector<std::string> GuardInChild(int width, int height, const std::string& language) {
    int fd[2];
    if (pipe(fd) != 0) return {"P pipe failed"};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        std::string out;
        Guard guard;
        qor_GUI::Reset();
        if (!screensgl::StartScreensAt(cvtest::MakeTempDir("layout_fit"), width, height, language)) {
            out += "P the display did not open\n";
        } else {
            SetMessageResponder([](const std::string&, int) { return 1; });
            bool career = false;
            std::set<std::string> seen;
            for (const Case& c : Cases()) {
                if (c.career && !career) {
                    career = true;
                    if (!LongestCareer()) out += "P the name lists gave no name\n";
                }
                c.open();
                const plat::PixmapPtr px = screensgl::Frame(width, height);
                plat::SavePixmapPNG(*px, ShotFile(width, height, language, c.what));
                guard.Screen(c.what);
                if (c.close) c.close();
                seen.insert(qor_ScreenName());
                // The options are left as a player leaves them, so the screens after them have their own header.
                if (qor_ScreenName() == "screen_options") TScreen_Options::ButtonOptionsOK();
            }
            // Every help page, shown in the help pop-up over the home, its gadgets checked as a screen's.
            TScreen_Home::SetUpScreen();
            TScreen_Help::OpenHelp();
            CheckHelp(language, guard.problems, [&](const std::string& what) {
                const plat::PixmapPtr px = screensgl::Frame(width, height);
                plat::SavePixmapPNG(*px, ShotFile(width, height, language, what));
                guard.Screen(what);
            });
            TScreen_Help::CloseHelp();
            for (const std::string& p : guard.problems) out += "P " + p + "\n";
            for (const std::string& k : guard.known) out += "K " + k + "\n";
            for (const qor_TScreen* s : qor_GUI::gScreens) {
                if (!seen.count(s->gName)) out += "C " + s->gName + "\n";
            }
        }
        for (size_t at = 0; at < out.size();) {
            const ssize_t n = write(fd[1], out.data() + at, out.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fd[1]);
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) all.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<std::string> lines;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lines.push_back("P the guard's process for " + language + " died");
    return lines;
}

void RunGuard(int width, int height) {
    LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
    const std::vector<std::string> languages = GetAvailableLocales();
    ASSERT_FALSE(languages.empty());
    std::vector<std::string> problems;
    for (const std::string& language : languages) {
        for (const std::string& line : GuardInChild(width, height, language)) {
            const std::string text = line.substr(std::min<size_t>(2, line.size()));
            if (line.rfind("K ", 0) == 0) std::cout << "[ known open ] " << text << "\n";
            else if (line.rfind("C ", 0) == 0) problems.push_back(text + " is laid out by no case of the guard");
            else problems.push_back(text);
        }
    }
    std::ostringstream all;
    for (const std::string& p : problems) all << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " layout faults:" << all.str();
}

TEST(LayoutFit, EveryScreenAt800x600) { RunGuard(800, 600); }
TEST(LayoutFit, EveryScreenAt1024x768) { RunGuard(1024, 768); }

}  // namespace
