// The computer's strength at each difficulty against a scripted new player: the human's player taps the plain
// shot key whenever the opponent's ball is live (so it runs to the ball as the computer does and swings at
// contact) and to serve (bounce, then a tap during the toss at a sloppy power), nothing else. Headless logic,
// the game's default match (one set of three games), quick matches at the first stage of a draw.
// Usage: bench_match_balance [matches per row] [seed] [cubes|models] [D.field=value ...]
// (cubes: stand-in avatars, the logic alone; D.field=value tries another difficulty table, D 1 to 3 and field
// ability, errors or playererrors, e.g. 2.ability=0.7; root=FOLDER/ plays with another data root's tuning)
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "../tests/match/MatchStandIns.h"
#include "MatchCourtDisplay.h"
#include "career/TFixture.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "gui/TQorPad.h"
#include "gui/TQorPadButton.h"
#include "match/TBall.h"
#include "match/TDifficulty.h"
#include "match/TEngine_Match.h"
#include "platform/Graphics.h"
#include "services/Random.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {

using M = TEngine_Match;
using P = TVirodo_Player;

struct Row {
    int difficulty = 2;
    int humanSkill = 0;   // every skill of the human's player
    int cpuSkill = 11;    // every skill of the computer's (a player ranked about 80th)
};

struct Tally {
    long matches = 0, cpuMatches = 0, points = 0, cpuPoints = 0;
    long cpuWinners = 0, cpuAces = 0, cpuUnforced = 0, humanWinners = 0, humanAces = 0, humanUnforced = 0;
    long unfinished = 0;
    long cpuNet = 0, cpuLong = 0, cpuWide = 0;   // where the computer's errors bounced
};

std::shared_ptr<P> MakePlayer(int id, const char* name, int skill) {
    auto p = std::make_shared<P>();
    p->id = id;
    p->lname = name;
    p->energy = 100.0f;
    p->abForehand = p->abBackhand = p->abServe = p->abVolley = p->abSpin = skill;
    p->abSpeed = p->abStamina = skill;
    return p;
}

void Tap(P& p) {
    if (p.qorpad) {
        if (TQorPadButton* b = p.qorpad->GetButton(1)) b->gHits = 1;
    }
}

// One match; the human plays slot 0 or 1 by the match number so that both ends and both first servers count.
void PlayMatch(const Row& row, int n, Tally& t) {
    const int hs = n % 2;
    std::array<std::shared_ptr<P>, 2> p;
    p[hs] = MakePlayer(130, "Human", row.humanSkill);
    p[1 - hs] = MakePlayer(80, "Computer", row.cpuSkill);
    auto fixture = std::make_shared<TFixture>();
    fixture->stage = 1;
    gGameTime = 0;
    M::SetUpMatch(p[0], hs == 0 ? 1 : 0, p[1], hs == 1 ? 1 : 0, 1 + n % 3, fixture, 0, 0);
    M::state = M::SERVICE;   // the pre-match screen's Play
    P& human = *p[hs];
    P& cpu = *p[1 - hs];
    float goal = 0.0f;   // the serve power the human's tap lands at, as a share of the meter
    long steps = 0, lastPoint = 0;
    int points = 0, cpuErrors = 0;
    while (gEngineMode == ENGINE_MATCH && steps < 2000000) {
        const TBallPtr ball = TBall::GetActiveBall();
        if (M::state == M::SERVICE && M::server == hs && M::CheckPlayersReady() == 1) {
            const bool tossing = ball && ball->state == TBall::TOSS;
            if (!tossing && human.mesh && human.mesh->Animating() == 0) {
                Tap(human);   // bounce the ball, then the toss follows
                goal = static_cast<float>(Rnd(0.5, 1.4));
            } else if (tossing && TBall::servepower == 0.0f && ball->mesh && human.mesh) {
                const float v = ball->mesh->AnimTime() * human.mesh->AnimTime() / 10.0f / TBall::maxservepower;
                if (v >= goal) Tap(human);
            }
        } else if (M::state == M::INPLAY && ball && ball->state != TBall::DEAD && ball->lasthitby == cpu.id) {
            Tap(human);
        }
        gGameTime += gUpdateMillis;
        M::Update();
        if (TScreenMessage::list) {
            TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
        }
        ++steps;
        if (cpu.unforcederrors != cpuErrors) {
            cpuErrors = cpu.unforcederrors;
            TBallPtr dead;
            if (TBall::list) {
                for (const auto& b : *TBall::list) {
                    if (b->state == TBall::DEAD && b->lasthitby == cpu.id) dead = b;
                }
            }
            if (dead) {
                if ((dead->z > 0.0f) == (cpu.z > 0.0f)) ++t.cpuNet;
                else if (std::fabs(dead->z) > M::gBaseLine1) ++t.cpuLong;
                else ++t.cpuWide;
            }
        }
        if (human.totalpointswon + cpu.totalpointswon != points) {
            points = human.totalpointswon + cpu.totalpointswon;
            lastPoint = steps;
        } else if (steps - lastPoint == 60000) {
            const TBallPtr b = TBall::GetActiveBall();
            std::printf("stall: match %d state %d server %d notices %d ball %d (%.0f, %.0f, %.0f) vel (%.1f, %.1f, %.1f) "
                        "hit by %d; human at (%.0f, %.0f) %s anim %d; cpu at (%.0f, %.0f) %s anim %d\n",
                        n, M::state, M::server, TScreenMessage::Count(), b ? b->state : -1, b ? b->x : 0.0f,
                        b ? b->y : 0.0f, b ? b->z : 0.0f, b ? b->xvel : 0.0f, b ? b->yvel : 0.0f, b ? b->zvel : 0.0f,
                        b ? b->lasthitby : -1, human.x, human.z, human.GetStringState().c_str(),
                        human.mesh ? human.mesh->AnimSeq() : -1, cpu.x, cpu.z, cpu.GetStringState().c_str(),
                        cpu.mesh ? cpu.mesh->AnimSeq() : -1);
            break;
        }
    }
    if (gEngineMode == ENGINE_MATCH) {
        ++t.unfinished;
        M::Quit(1);
        return;
    }
    ++t.matches;
    t.cpuMatches += fixture->result == 2 - hs ? 1 : 0;
    t.points += human.totalpointswon + cpu.totalpointswon;
    t.cpuPoints += cpu.totalpointswon;
    t.cpuWinners += cpu.winners;
    t.cpuAces += cpu.aces;
    t.cpuUnforced += cpu.unforcederrors;
    t.humanWinners += human.winners;
    t.humanAces += human.aces;
    t.humanUnforced += human.unforcederrors;
}

}  // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 40;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 34;
    if (!benchmatch::OpenCourtDisplay(seed)) return 1;
    for (int a = 4; a < argc; ++a) {
        if (std::string(argv[a]).rfind("root=", 0) == 0) gAppLoc = std::string(argv[a]).substr(5);   // another data root
    }
    M::SetUp();
    matchtest::StandInTimelines(argc > 3 && std::string(argv[3]) == "cubes");
    for (int a = 4; a < argc; ++a) {
        int d = 0;
        char field[32] = {};
        float value = 0.0f;
        if (std::sscanf(argv[a], "%d.%31[a-z]=%f", &d, field, &value) != 3 || !TDifficulty::Of(d)) continue;
        TDifficulty& row = *TDifficulty::Of(d);
        const std::string f = field;
        if (f == "ability") row.abilityBase = value;
        else if (f == "errors") row.comErrorFactor = value;
        else if (f == "playererrors") row.playerErrorFactor = value;
        std::printf("difficulty %d: %s %g\n", d, field, static_cast<double>(value));
    }
    static int difficulty = 2;
    M::links.options = [] {
        M::Options o;
        o.difficulty = difficulty;
        return o;
    };
    const Row rows[] = {{1, 0, 11}, {2, 0, 11}, {3, 0, 11}, {2, 10, 11}, {2, 20, 11}};
    std::printf("match_balance: %d matches a row (1 set of 3 games), seed %d; a scripted new player against the computer\n",
                matches, seed);
    std::printf("%-10s %5s %5s | %7s %7s | %8s %8s %8s | %8s %8s %8s | %s\n", "difficulty", "human", "cpu",
                "cpu won", "cpu pts", "cpu win", "cpu ace", "cpu unf", "hum win", "hum ace", "hum unf", "per match");
    for (const Row& row : rows) {
        difficulty = row.difficulty;
        Tally t;
        const auto t0 = std::chrono::steady_clock::now();
        for (int n = 0; n < matches; ++n) PlayMatch(row, n, t);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double m = t.matches > 0 ? static_cast<double>(t.matches) : 1.0;
        std::printf("%-10d %5d %5d | %3ld/%-3ld %6.1f%% | %8.1f %8.1f %8.1f | %8.1f %8.1f %8.1f | %.1f points%s (%.0f s)\n",
                    row.difficulty, row.humanSkill, row.cpuSkill, t.cpuMatches, t.matches,
                    t.points > 0 ? 100.0 * static_cast<double>(t.cpuPoints) / static_cast<double>(t.points) : 0.0,
                    static_cast<double>(t.cpuWinners) / m, static_cast<double>(t.cpuAces) / m,
                    static_cast<double>(t.cpuUnforced) / m, static_cast<double>(t.humanWinners) / m,
                    static_cast<double>(t.humanAces) / m, static_cast<double>(t.humanUnforced) / m,
                    static_cast<double>(t.points) / m, t.unfinished ? " UNFINISHED MATCHES" : "", s);
        std::printf("           computer's errors: %ld on its own half, %ld long, %ld wide\n", t.cpuNet, t.cpuLong,
                    t.cpuWide);
        std::fflush(stdout);
    }
    benchmatch::CloseCourtDisplay();
    return 0;
}
