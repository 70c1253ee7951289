/*
 * Fills the post-match statistics screen. SetUp looks up the panel's labels once, building the
 * names for rows 1 to 5. SetUpScreen switches to "screen_matchstats" and writes each player's
 * short name into two labels and the player's five statistics. It also writes, for every set, the
 * games from TEngine_Match::history, and hides sets where neither player won a game.
 * ButtonContinue goes to the start screen when no profile is loaded. Otherwise it goes home and,
 * for a match in a tournament still on record, on to that tournament's draw.
 */
#include "screens/TScreen_MatchStats.h"

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "match/TEngine_Match.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_Tournament.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Formatting.h"

qor_TPanel* TScreen_MatchStats::pan_MatchStats = nullptr;
qor_TLabel* TScreen_MatchStats::lbl_PlayerName1a = nullptr;
qor_TLabel* TScreen_MatchStats::lbl_PlayerName2a = nullptr;
qor_TLabel* TScreen_MatchStats::lbl_PlayerName1b = nullptr;
qor_TLabel* TScreen_MatchStats::lbl_PlayerName2b = nullptr;
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_MatchStatsP1{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_MatchStatsP2{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_Set{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_SetP1{};
std::array<qor_TLabel*, 5> TScreen_MatchStats::lbl_SetP2{};
qor_TButton* TScreen_MatchStats::btn_Continue = nullptr;

namespace {
// Labels missing from the layout are null, and this skips them instead of failing.
void SetText(qor_TLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A name stays on its one line, however long the name the player typed.
void SetName(qor_TLabel* label, const std::string& name) {
    if (label) label->SetLine(name);
}

// A null player leaves that side's labels as they were.
void FillStats(const TVirodo_Player* p, std::array<qor_TLabel*, 5>& labels) {
    if (!p) return;
    SetText(labels[0], std::to_string(p->winners));
    SetText(labels[1], std::to_string(p->aces));
    SetText(labels[2], std::to_string(p->unforcederrors));
    // The first-serve slot shows a percentage rather than a count.
    SetText(labels[3], TScreen_MatchStats::FirstServeText(p->firstserves, p->servecount));
    SetText(labels[4], std::to_string(p->totalpointswon));
}
}  // namespace

int TScreen_MatchStats::SetUp() {
    const std::string pan = "pan_matchstats/";
    pan_MatchStats = FindGadget<qor_TPanel>("pan_matchstats");
    lbl_PlayerName1a = FindGadget<qor_TLabel>(pan + "lbl_player1a");
    lbl_PlayerName2a = FindGadget<qor_TLabel>(pan + "lbl_player2a");
    lbl_PlayerName1b = FindGadget<qor_TLabel>(pan + "lbl_player1b");
    lbl_PlayerName2b = FindGadget<qor_TLabel>(pan + "lbl_player2b");
    for (size_t k = 0; k < 5; ++k) {
        // The index k runs from 0 to 4 and the names from 1 to 5; k = 2 finds "lbl_stat3_P1",
        // "lbl_set3" and "lbl_set3_P2".
        const std::string n = std::to_string(k + 1);
        lbl_MatchStatsP1[k] = FindGadget<qor_TLabel>(pan + "lbl_stat" + n + "_P1");
        lbl_MatchStatsP2[k] = FindGadget<qor_TLabel>(pan + "lbl_stat" + n + "_P2");
        lbl_Set[k] = FindGadget<qor_TLabel>(pan + "lbl_set" + n);
        lbl_SetP1[k] = FindGadget<qor_TLabel>(pan + "lbl_set" + n + "_P1");
        lbl_SetP2[k] = FindGadget<qor_TLabel>(pan + "lbl_set" + n + "_P2");
    }
    btn_Continue = FindGadget<qor_TButton>(pan + "btn_continue");
    return 0;
}

std::string TScreen_MatchStats::FirstServeText(int firstServes, int serveCount) {
    float percent = 0.0f;
    // With no serves the division is skipped and the text reads "0.0%".
    if (serveCount != 0) {
        // For example, 45 first serves in 60 gives 75, shown as "75.0%".
        percent = static_cast<float>(static_cast<float>(firstServes) / static_cast<float>(serveCount) * 100.0f);
    }
    return GetFloatAsString(percent, 1) + "%";
}

int TScreen_MatchStats::SetUpScreen(const std::shared_ptr<TVirodo_Player>& player1,
                                    const std::shared_ptr<TVirodo_Player>& player2) {
    AppLog("SetUpScreen_MatchStats");
    qor_SetScreen("screen_matchstats", 1);
    if (player1) {
        SetName(lbl_PlayerName1a, player1->GetShortName());
        SetName(lbl_PlayerName1b, player1->GetShortName());
    }
    if (player2) {
        SetName(lbl_PlayerName2a, player2->GetShortName());
        SetName(lbl_PlayerName2b, player2->GetShortName());
    }
    FillStats(player1.get(), lbl_MatchStatsP1);
    FillStats(player2.get(), lbl_MatchStatsP2);
    for (size_t k = 0; k < 5; ++k) {
        // Column 0 is player 1's games and column 1 player 2's, for set k + 1.
        const int g1 = TEngine_Match::history[k][0];
        const int g2 = TEngine_Match::history[k][1];
        SetText(lbl_Set[k], GetLocaleText("Set") + " " + std::to_string(k + 1));
        SetText(lbl_SetP1[k], std::to_string(g1));
        SetText(lbl_SetP2[k], std::to_string(g2));
        for (qor_TLabel* l : {lbl_Set[k], lbl_SetP1[k], lbl_SetP2[k]}) {
            if (!l) continue;
            // Every set label is reset to black and shown or hidden on each call, so nothing
            // carries over from the last match.
            l->SetColour(0, 0, 0);
            // A 0-0 set counts as not played; a match won 6-3 6-4 leaves sets 3 to 5 at 0 games
            // and hides them.
            if (g1 + g2 == 0) {
                l->Hide();
            } else {
                l->Show();
            }
        }
        if (g1 + g2 == 0) {
            // Hidden sets still get "-" rather than "0".
            SetText(lbl_SetP1[k], "-");
            SetText(lbl_SetP2[k], "-");
        }
    }
    return 0;
}

int TScreen_MatchStats::ButtonContinue() {
    // With no profile loaded there is no career screen to return to.
    if (!gMyProfile) {
        qor_SetScreen("screen_start", 1);
        return 0;
    }
    // Home is set up first, so it remains the screen when the tournament lookup fails; otherwise
    // the tournament screen replaces it.
    TScreen_Home::SetUpScreen();
    // Back to the draw of the tournament the match was played in; the pre-match screen holds its id. When
    // the tournament cannot be found the player stays at home.
    const int id = TScreen_Match::tournamentid;
    if (id > 0 && TVirodo_Tournament::GetTournamentById(id)) TScreen_Tournament::SetUpScreen_Tournament(id);
    return 0;
}
