// Points, games, sets and tie-breaks; who serves from which side; changes of ends; the end of the match.
#include <cctype>

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "gui/qorpad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Globals.h"

namespace {

// Each char is converted to unsigned char before toupper, because passing a negative value to
// toupper is undefined.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The message is centred at half the screen width and drawn in white.
void Notice(int y, const std::string& text, int ms) {
    TScreenMessage::Create(gScreenW / 2, y, text, ms, 1.0f, 255, 255, 255);
}

// Side 1 becomes 2; any other value, 0 included, becomes 1.
int Toggled(int side) { return side == 1 ? 2 : 1; }

// Sets needed to win the match.
int SetsToWin() { return TEngine_Match::noofsets == 5 ? 3 : TEngine_Match::noofsets == 3 ? 2 : 1; }

// Controller 1 marks the human's slot. Only that slot earns profile achievements.
bool IsHuman(int k) { return TEngine_Match::player[k] && TEngine_Match::player[k]->controller == 1; }

}  // namespace

// The tie-break starts once both players reach noofgames. For example, with 6 games 6-6 makes 12
// == 2 * 6.
bool TEngine_Match::InTieBreak() { return games[0] + games[1] == 2 * noofgames; }

// Mode 0 gives the point to the player whose id matches, and mode 1 gives it to the other player.
// A one-player drill never scores here.
int TEngine_Match::AddScore(int id, int mode) {
    if (noofplayers == 1) return 0;
    for (int k = 0; k < noofplayers && k < 2; ++k) {
        if (!player[k]) continue;
        if ((mode == 0 && player[k]->id == id) || (mode == 1 && player[k]->id != id)) AddPoint(k);
    }
    return 0;
}

// The point goes to slot k. Worked examples: from 3-2, k reaches 4 while the other has fewer than
// 3, so k wins the game. From 3-3 the score goes to 4-3, which is advantage. From 4-3 the winner
// reaches 5 and wins the game.
int TEngine_Match::AddPoint(int k) {
    AppLog("AddPoint Player:" + std::to_string(k));
    if (player[k]) player[k]->totalpointswon += 1;
    points[k] += 1;
    if (trainingtype == 0) PlayFX(snd_Crowd[1]);
    if (InTieBreak()) {
        CheckTieBreak(k);
        return 0;
    }
    const int o = 1 - k;
    if (points[k] == 5 || (points[k] == 4 && points[o] < 3)) {
        AddGame(k);
        return 0;
    }
    // When both players hold advantage the score falls back to 3-3, which GetStringScore shows as
    // DEUCE.
    if (points[k] == 4 && points[o] == 4) points = {3, 3};
    Notice(gScreenH / 2 - 50, GetStringScore(), 2000);
    // Passing the same server keeps the server and only switches the serve side.
    SetUpServe(server);
    CheckSetPoint(0);
    CheckSetPoint(1);
    return 0;
}

int TEngine_Match::CheckTieBreak(int k) {
    const int o = 1 - k;
    // The tie-break needs 7 points and a two-point lead. So 7-5 and 8-6 win it, while 7-6 plays
    // on. The winner is credited one extra game in history, but games[] is left as it is.
    if (points[k] >= 7 && points[o] < points[k] - 1) {
        points = {0, 0};
        history[sets[0] + sets[1]][k] += 1;
        AddSet(k);
        return 0;
    }
    const int t = points[0] + points[1];
    // Worked example: ends change after every 6 points. The serve passes after each odd total, so
    // the first server serves point 1, and the serve then changes hands every two points.
    if (t % 6 == 0) {
        SwitchEnds();
        serveside = Toggled(serveside);
    }
    SetUpServe(t % 2 == 1 ? 1 - server : server);
    CheckSetPoint(0);
    CheckSetPoint(1);
    return 0;
}

int TEngine_Match::AddGame(int k) {
    if (gMyProfile && IsHuman(k)) gMyProfile->CheckAchievement(1);
    points = {0, 0};
    games[k] += 1;
    const std::string name = player[k] ? Upper(player[k]->lname) : std::string();
    Notice(gScreenH / 2 - 50, GetLocaleText("GAME") + " " + name, 2000);
    history[sets[0] + sets[1]][k] += 1;
    const int n = noofgames;
    const int o = 1 - k;
    // With n = 6, 6-4 wins the set and 7-5 wins it, but 6-5 plays on. A 5-6 set that reaches 6-6
    // goes to the tie-break instead.
    if (games[k] > n || (games[k] == n && games[o] < n - 1)) {
        AddSet(k);
        return 0;
    }
    // Only a set that goes on reaches its tie-break: two games clear at twice N games in all ends it instead.
    if (InTieBreak()) Notice(gScreenH / 2 - 50, GetLocaleText("TIE BREAK"), 2000);
    // Ends change after every odd total of games in the match, counted from history. The server
    // changes after every game.
    if (GetTotalGamesPlayed() % 2 == 1) SwitchEnds();
    SetUpServe(1 - server);
    return 0;
}

int TEngine_Match::AddSet(int k) {
    const int o = 1 - k;
    // The 6-0 check sees the games as they stand before they are reset below. A set won in a
    // tie-break still reads 6-6 here.
    if (gMyProfile && IsHuman(k)) {
        gMyProfile->CheckAchievement(2);
        if (games[k] == 6 && games[o] == 0) gMyProfile->CheckAchievement(6);
    }
    for (int j = 0; j < 2; ++j) {
        if (!player[j]) continue;
        player[j]->energy += 2.5f;
        player[j]->ValidateStats();
    }
    games = {0, 0};
    sets[k] += 1;
    // Games are reset before the set is counted, so the next set starts at 0-0 even when the match
    // goes on.
    if (sets[k] >= SetsToWin()) {
        EndMatch(k);
        return 0;
    }
    TScreenMessage::ClearAll();
    const std::string name = player[k] ? Upper(player[k]->lname) : std::string();
    Notice(gScreenH / 2 - 50, GetLocaleText("SET") + " " + name, 2000);
    if (GetTotalGamesPlayed() % 2 == 1) SwitchEnds();
    SetUpServe(1 - server);
    return 0;
}

int TEngine_Match::EndMatch(int k) {
    state = OVER;
    TScreenMessage::ClearAll();
    const std::string name = player[k] ? Upper(player[k]->lname) : std::string();
    Notice(gScreenH / 2 + 50, GetLocaleText("GAME SET AND MATCH") + " " + name, 3000);
    if (trainingtype == 0) PlayFX(snd_Crowd[3]);
    // Pad and key input still pending is cleared once the match ends.
    FlushQorPads();
    plat::FlushKeys();
    return 0;
}

int TEngine_Match::SwitchEnds() {
    AppLog("SwitchEnds");
    for (auto& p : player) {
        // Facing 1 becomes 2; any other value becomes 1.
        if (p) p->facing = p->facing == 1 ? 2 : 1;
    }
    return 0;
}

// Code -2 only resets play and opens service. Code -1 also sets servenum to 1 and keeps the server
// and side. Codes 0 and 1 choose the server. Any other code stops after the reset.
int TEngine_Match::SetUpServe(int code) {
    AppLog("SetUpServe: " + std::to_string(code));
    ResetStatesAll();
    state = SERVICE;
    TBall::servepower = 0.0f;
    if (code == -2) return 0;
    if (code == -1) {
        servenum = 1;
        return 0;
    }
    if (code != 0 && code != 1) return 0;
    // In a tie-break, a new server keeps the current side and the same server switches sides.
    // Outside one, a new server takes the side opposite their facing (facing 1 gives side 2), and
    // a repeat server switches sides.
    if (InTieBreak()) {
        if (code == server) serveside = Toggled(serveside);
    } else if (code != server) {
        const int facing = player[code] ? player[code]->facing : 0;
        if (facing == 1) serveside = 2;
        else if (facing == 2) serveside = 1;
    } else {
        serveside = Toggled(serveside);
        AppLog("SwitchSides");
    }
    servenum = 0;
    server = code;
    return 0;
}

// The check applies when k is one game from the set. With n = 6 that means 5-4 or better, or 6
// games. It is a set point when k wins the game with the next point: 40-30, advantage, or a
// tie-break score of 6 or more with k ahead.
int TEngine_Match::CheckSetPoint(int k) {
    const int o = 1 - k;
    const int n = noofgames;
    if (!((games[k] == n - 1 && games[o] < n - 1) || games[k] == n)) return 0;
    bool setPoint;
    if (InTieBreak()) setPoint = points[k] >= 6 && points[o] < points[k];
    else setPoint = points[k] == 4 || (points[k] == 3 && points[o] < 3);
    if (!setPoint) return 0;
    // It is a match point when k lacks just this set. For noofsets other than 1, 3 and 5 it is
    // never announced as one.
    const bool matchPoint = noofsets == 1 || (noofsets == 3 && sets[k] == 1) || (noofsets == 5 && sets[k] == 2);
    Notice(gScreenH / 2 + 50, GetLocaleText(matchPoint ? "MATCH POINT" : "SET POINT"), 2000);
    return 0;
}

std::string TEngine_Match::GetStringPoints(int p) {
    if (InTieBreak()) return std::to_string(p);
    switch (p) {
    case 0: return "0";
    case 1: return "15";
    case 2: return "30";
    case 3: return "40";
    case 4: return "Ad";
    default: return std::to_string(p);
    }
}

// The server's score comes first. For example, server 1 with points {2, 3} reads "40 - 30". Server
// values other than 0 or 1 put slot 0 first.
std::string TEngine_Match::GetStringScore() {
    if (points[0] == 3 && points[1] == 3) return "DEUCE";
    const int s = server == 1 ? 1 : 0;
    return GetStringPoints(points[s]) + " - " + GetStringPoints(points[1 - s]);
}

int TEngine_Match::GetTotalGamesPlayed() {
    int total = 0;
    for (const auto& row : history) total += row[0] + row[1];
    return total;
}

// Slot k is the winner. Achievement 7 needs the loser to have taken more games in the first set.
// The rank thresholds add up: an opponent ranked 8 earns 43, 44, 45 and 46 together, and with no
// opponent a rank of 0 earns all four.
int TEngine_Match::HumanWinner(int k) {
    if (!gMyProfile) return 0;
    gMyProfile->CheckAchievement(3);
    if (history[0][1 - k] > history[0][k]) gMyProfile->CheckAchievement(7);
    const int r = player[1 - k] ? player[1 - k]->rank : 0;
    if (r <= 100) gMyProfile->CheckAchievement(43);
    if (r <= 50) gMyProfile->CheckAchievement(44);
    if (r <= 25) gMyProfile->CheckAchievement(45);
    if (r <= 10) gMyProfile->CheckAchievement(46);
    return 0;
}
