/*
 * Defines the match engine's static state with its starting values, and the helpers that reset the
 * players and the score, play sound effects and answer who serves, who is human and who hits next.
 * All of these read and write the same statics, so a query's answer depends on state, server and
 * player as the set-up and scoring code leave them. Player slots may be empty, and every lookup
 * checks a slot before using it.
 */
#include "match/TEngine_Match.h"

#include "career/TCareerLinks.h"
#include "career/TVirodo_Player.h"
#include "gui/qorpad.h"
#include "match/TBall.h"
#include "services/AppLog.h"

int TEngine_Match::state = 0;
int TEngine_Match::noofplayers = 0;
std::array<std::shared_ptr<TVirodo_Player>, 2> TEngine_Match::player;
int TEngine_Match::surface = 1;
int TEngine_Match::noofsets = 1;
int TEngine_Match::noofgames = 3;
int TEngine_Match::server = 0;
int TEngine_Match::serveside = 0;
int TEngine_Match::servenum = 0;
std::array<int, 2> TEngine_Match::points{};
std::array<int, 2> TEngine_Match::games{};
std::array<int, 2> TEngine_Match::sets{};
std::array<std::array<int, 2>, 5> TEngine_Match::history{};
float TEngine_Match::gGameSpeed = 1.0f;
int TEngine_Match::trainingtype = 0;
float TEngine_Match::gBaseLine1 = 0.0f;
float TEngine_Match::gBaseLine2 = 0.0f;
float TEngine_Match::gServiceLine1 = 0.0f;
float TEngine_Match::gServiceLine2 = 0.0f;
float TEngine_Match::gSideLine1 = 0.0f;
float TEngine_Match::gSideLine2 = 0.0f;
float TEngine_Match::netheight = 0.0f;
std::array<plat::SoundPtr, 4> TEngine_Match::snd_Fault;
std::array<plat::SoundPtr, 4> TEngine_Match::snd_Crowd;

int TEngine_Match::ResetStatesAll() {
    AppLog("ResetStatesAll:NotReady");
    // noofplayers is 1 in a drill, so only slot 0 is reset there; the k < 2 bound keeps a larger
    // count inside the array.
    for (int k = 0; k < noofplayers && k < 2; ++k) {
        if (player[k]) player[k]->state = 0;
    }
    FlushQorPads();
    return 0;
}

void TEngine_Match::ResetScore() {
    points = {0, 0};
    games = {0, 0};
    sets = {0, 0};
    history = {};
    server = 0;
    servenum = 0;
    serveside = 2;
}

void TEngine_Match::PlayFX(const plat::SoundPtr& sound) {
    if (!sound) return;
    const plat::ChannelPtr channel = plat::PlaySound(sound);
    // The options hold the volume as a percentage, so 80 becomes a channel volume of 0.8.
    plat::SetChannelVolume(channel, TCareerLinks::Get().SoundFxVolume() / 100.0f);
}

int TEngine_Match::GetServerId() {
    if (state == INPLAY || state == OVER) return 0;
    // A server index outside 0..1 or an empty slot also gives 0.
    if ((server == 0 || server == 1) && player[server]) return player[server]->id;
    return 0;
}

std::shared_ptr<TVirodo_Player> TEngine_Match::GetServer() {
    if (state != SERVICE) return nullptr;
    return (server == 0 || server == 1) ? player[server] : nullptr;
}

std::shared_ptr<TVirodo_Player> TEngine_Match::GetHumanPlayer() {
    for (const auto& p : player) {
        if (p && p->controller == 1) return p;
    }
    return nullptr;
}

// The player who did not hit last plays next. If neither slot's id matches lasthitby, as before
// any hit, the receiver of the current server plays. Failing that, the first filled slot plays,
// slot 0 first.
std::shared_ptr<TVirodo_Player> TEngine_Match::GetNextHitter(const TBall& ball) {
    if (player[0] && player[1]) {
        if (player[1]->id == ball.lasthitby) return player[0];
        if (player[0]->id == ball.lasthitby) return player[1];
    }
    if (server == 0 && player[1]) return player[1];
    if (server == 1 && player[0]) return player[0];
    return player[0] ? player[0] : player[1];
}
