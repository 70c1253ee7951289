// The players on court: logic steps per second of a headless match between two computer players, and
// frames per second of the same match drawn at 800x600 offscreen with both avatars animating (one logic
// step and one frame per pass). Usage: bench_match_players [steps] [frames] (pin cores with taskset).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "../tests/match/MatchStandIns.h"
#include "career/TScreenMessage.h"
#include "MatchCourtDisplay.h"
#include "career/TVirodo_Player.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TZarn2D.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {

using M = TEngine_Match;

std::shared_ptr<TVirodo_Player> p[2];

// A fresh three-game match between two computer players of equal skill, play under way.
void NewMatch() {
    for (int k = 0; k < 2; ++k) {
        p[k] = std::make_shared<TVirodo_Player>();
        p[k]->id = 1 + k;
        p[k]->lname = k ? "Two" : "One";
        p[k]->energy = 90;
        p[k]->abForehand = p[k]->abBackhand = p[k]->abServe = p[k]->abVolley = p[k]->abSpin = 14;
        p[k]->abSpeed = p[k]->abStamina = 14;
    }
    M::SetUpMatch(p[0], 0, p[1], 0, 1, nullptr, 0, 0);
    M::state = M::SERVICE;
}

// One logic step at the match's rate; notices run out with the game clock as if drawn.
void Step() {
    if (gEngineMode != ENGINE_MATCH) NewMatch();
    gGameTime += gUpdateMillis;
    M::Update();
    if (TScreenMessage::list) TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
}

}  // namespace

int main(int argc, char** argv) {
    const long steps = argc > 1 ? std::atol(argv[1]) : 60000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    if (!benchmatch::OpenCourtDisplay(5)) return 1;
    M::SetUp();
    matchtest::StandInTimelines();
    M::links.options = [] {
        M::Options o;
        o.games = 3;
        o.sets = 1;
        o.difficulty = 2;
        return o;
    };

    NewMatch();
    long points = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (long k = 0; k < steps; ++k) {
        const int before = p[0]->totalpointswon + p[1]->totalpointswon;
        Step();
        if (p[0] && p[1]) points += p[0]->totalpointswon + p[1]->totalpointswon - before;
    }
    const double logic = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("match_players: headless logic, %ld steps (%ld points): %.0f steps/s\n", steps, points,
                steps / logic);

    for (int k = 0; k < 30; ++k) Step(), M::Render(1.0f), plat::Flip(0);   // warm up
    const auto t1 = std::chrono::steady_clock::now();
    for (int k = 0; k < frames; ++k) {
        Step();
        M::Render(1.0f);
        plat::Flip(0);
    }
    const double drawn = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    std::printf("match_players: hard court, 800x600, two animated avatars, %d frames: %.1f fps (%.2f ms/frame)\n",
                frames, frames / drawn, 1000.0 * drawn / frames);

    benchmatch::CloseCourtDisplay();
    return 0;
}
