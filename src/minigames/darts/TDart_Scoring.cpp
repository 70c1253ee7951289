// The board's geometry and the landing rules of a leg: every dart scores by its distance from the board
// centre (the ring) and its direction (the sector); any dart that brings the thrower to exactly 0 wins,
// leaving 1 or going below 0 is a bust.
#include <string>

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "minigames/darts/TDart.h"
#include "minigames/darts/TEngine_Darts.h"
#include "platform/Audio.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "shell/SoundBank.h"
#include "services/Random.h"

namespace {
// Sector numbers clockwise from 3 o'clock; sector i covers directions (18 i - 9, 18 i + 9].
constexpr int kSectors[20] = {6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20, 1, 18, 4, 13};

// Does nothing when there is no profile.
void Grant(int n) {
    if (gMyProfile) gMyProfile->CheckAchievement(n);
}
}  // namespace

// The screen centre, with no gOffSet added.
void TDart::BoardCentre(int& cx, int& cy) {
    cx = gScreenW / 2;
    cy = gScreenH / 2;
}

void TDart::ScorePoint(float px, float py, int& number, int& type) {
    int cx = 0, cy = 0;
    BoardCentre(cx, cy);
    number = SectorOf(GetDirection(static_cast<float>(cx), static_cast<float>(cy), px, py));
    type = RingOf(GetDistance(static_cast<float>(cx), static_cast<float>(cy), px, py));
}

// The last i whose lower edge 18i - 9 lies below the direction wins. For example, 100 gives i = 6,
// which is 19; exactly 99 falls to i = 5, which is 3. Directions of 9 or less and above 351 give
// 6.
int TDart::SectorOf(float a) {
    int number = 6;
    for (int i = 1; i <= 19; ++i) {
        if (a > static_cast<float>(18 * i - 9)) number = kSectors[i];
    }
    if (a > 351.0f) number = 6;
    return number;
}

// Each larger threshold overrides the one before, and every edge belongs to the inner ring. For
// example, 85 gives TRIPLE, exactly 92 is still TRIPLE, and 171.5 is MISS.
int TDart::RingOf(float d) {
    int type = BULLSEYE;
    if (d > 7) type = OUTER_BULL;
    if (d > 13) type = SINGLE;
    if (d > 80) type = TRIPLE;
    if (d > 92) type = SINGLE;
    if (d > 158) type = DOUBLE;
    if (d > 171) type = MISS;
    return type;
}

// The number counts only for single, double and triple. MISS and any unknown type score 0.
int TDart::PointsOf(int number, int type) {
    switch (type) {
        case BULLSEYE: return 50;
        case OUTER_BULL: return 25;
        case SINGLE: return number;
        case DOUBLE: return 2 * number;
        case TRIPLE: return 3 * number;
        default: return 0;
    }
}

// The sector number is left in the score member as a side effect, and the points come back as the
// result. Bullseyes count toward achievement 16 only for player 1.
int TDart::GetScore() {
    int type = MISS;
    ScorePoint(x, y, score, type);
    if (type == BULLSEYE && TEngine_Darts::currentplayer == 1) Grant(16);
    return PointsOf(score, type);
}

// Each call goes through GetScore on every dart in the list, so it rewrites each dart's score
// member with its sector number.
int TDart::GetTotalScore() {
    int total = 0;
    for (const auto& dart : list) total += dart->GetScore();
    return total;
}

std::string TDart::GetStringScoreType(int type) {
    // The names are indexed by the score-type constants BULLSEYE (0) through MISS (5); any other
    // value gives an empty string.
    static const char* const names[] = {"Bullseye", "Outer Bull", "Single", "Double", "Triple", "Miss"};
    if (type < 0 || type > 5) return std::string();
    return GetLocaleText(names[type]);
}

void TDart::HitBoard() {
    bool clash = false;
    // A clash is any other dart whose position lies within 12 pixels, thrown or not.
    for (const auto& other : list) {
        if (other->id != id && GetDistance(x, y, other->x, other->y) < 12.0f) clash = true;
    }
    const int r = Rand(1, 3);
    const auto& sound = (clash ? snd_Clash : snd_Clean)[static_cast<size_t>(r - 1)];
    if (sound) plat::PlaySound(sound, chn_FX);
    // Pinning vel at -maxvel fixes the drawn scale at 0.4, and state 2 stops Update.
    vel = -maxvel;
    state = 2;
    score = GetScore();
    AppLog("Dart:" + std::to_string(TEngine_Darts::currentplayer) + " " + std::to_string(id) + " " +
           std::to_string(score));
    TScreenMessage::Create(static_cast<int>(x), static_cast<int>(y - 50), std::to_string(score), 2500, 0.5f, 255, 255,
                           255, nullptr);
    const int total = GetTotalScore();
    const int player = TEngine_Darts::currentplayer;
    // After the third dart, the turn total is shown beside the thrower's side: x 65 for player 1,
    // 735 for player 2.
    if (id == 3) {
        const float nx = player == 1 ? 65.0f : 735.0f;
        TScreenMessage::Create(static_cast<int>(gOffSetX + nx), static_cast<int>(gOffSetY + 230), std::to_string(total),
                               2500, 1.0f, 255, 255, 255, nullptr);
    }
    if (player == 1) {
        if (total == 180) Grant(15);
        // The turn total is subtracted from the score held for the player. Exactly 0 wins and ends
        // the leg (currentplayer 3). A rest of 1 or below 0 is a bust. For example, 40 minus 20
        // and 19 leaves 1. Either case sets currentdart 4, which ends the turn.
        const int rest = TEngine_Darts::myscore - total;
        if (rest == 0) {
            TScreenMessage::Create(0, 0, "", 2500, 1.0f, 255, 0, 0, img_Win);
            Grant(14);
            if (TEngine_Darts::totaldartcount <= 9) Grant(17);
            TEngine_Darts::currentdart = 4;
            TEngine_Darts::currentplayer = 3;
        } else if (rest < 2) {
            TScreenMessage::Create(0, 0, "", 2500, 1.0f, 255, 0, 0, img_Bust);
            TEngine_Darts::currentdart = 4;
        }
    } else if (player == 2) {
        const int rest = TEngine_Darts::oppscore - total;
        if (rest == 0) {
            TScreenMessage::Create(0, 0, "", 2500, 1.0f, 255, 0, 0, img_Lose);
            TEngine_Darts::currentdart = 4;
            TEngine_Darts::currentplayer = 3;
        } else if (rest < 2) {
            TScreenMessage::Create(0, 0, "", 2500, 1.0f, 255, 0, 0, img_Bust);
            TEngine_Darts::currentdart = 4;
        }
    }
    TEngine_Darts::UpdateScorePanels();
}
