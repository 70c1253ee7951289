// The six match statistics of each player and the crowd and fault calls.
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "match/TEngine_Match.h"
#include "services/AppLog.h"
#include "services/Random.h"

// This returns null when server holds anything but 0 or 1, so callers skip the stat.
std::shared_ptr<TVirodo_Player> TEngine_Match::ServerPlayer() {
    return (server == 0 || server == 1) ? player[server] : nullptr;
}

// Every slot is checked by id, so a stat only counts for a player still in a slot.
int TEngine_Match::AddStatUnforcedError(int id) {
    for (auto& p : player) {
        if (p && p->id == id) p->unforcederrors += 1;
    }
    return 0;
}

int TEngine_Match::AddStatWinners(int id) {
    for (auto& p : player) {
        if (p && p->id == id) p->winners += 1;
    }
    return 0;
}

int TEngine_Match::AddStatAce() {
    const auto p = ServerPlayer();
    if (!p) return 0;
    p->aces += 1;
    if (gMyProfile && p->controller == 1) {
        gMyProfile->CheckAchievement(4);
        if (p->aces == 5) gMyProfile->CheckAchievement(5);
    }
    return 0;
}

int TEngine_Match::AddStatFirstServeIn() {
    if (const auto p = ServerPlayer()) p->firstserves += 1;
    return 0;
}

int TEngine_Match::AddStatServeCount(int mode) {
    AppLog("AddStatServeCount:" + std::to_string(mode));
    // A nonzero mode adds one serve and zero takes one away.
    if (const auto p = ServerPlayer()) p->servecount += mode != 0 ? 1 : -1;
    return 0;
}

int TEngine_Match::SoundOh() {
    if (trainingtype == 0) PlayFX(snd_Crowd[2]);
    return 0;
}

int TEngine_Match::SoundFault() {
    // One of the four fault calls is picked at random. Drills stay silent.
    if (trainingtype == 0) PlayFX(snd_Fault[Rand(0, 3)]);
    return 0;
}
