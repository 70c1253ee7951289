// The computer's strength at each difficulty against scripted new players. Every one of them taps the plain
// shot key whenever the opponent's ball is live (so it runs to the ball as the computer does and swings at
// contact) and to serve (bounce, then a tap during the toss at a sloppy power). Besides, while the opponent's
// ball is live, a player who aims holds an arrow key (a full stick):
//   tap        never;
//   alternate  left and right in turn, one shot each;
//   open       toward the open side, away from the opponent;
//   nudge      toward the open side, but only while his aim marker is more than a margin inside the side
//              lines (the margin is 0 unless an option sets it).
// Headless logic, the game's default match (one set of three games), quick matches at the first stage of a draw.
// Usage: bench_match_balance [matches per row] [seed] [cubes|models] [option ...]
// (cubes: stand-in avatars, the logic alone.) Options:
//   player=NAME    a player above, or all (the default: tap); repeatable
//   row=D/S        difficulty D (1 to 3) against a human of skill S; repeatable (default: 1/0 2/0 3/0 2/10 2/20)
//   D.field=value  tries another difficulty table, D 1 to 3 and field ability, errors or playererrors
//   root=FOLDER/   plays with another data root's tuning
//   margin=N       the nudging player lets go of his key N units inside the side lines
// Each row starts from the seed again, so a row gives the same figures whichever rows run with it.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../tests/match/MatchStandIns.h"
#include "../tests/match/ScriptedTapper.h"
#include "MatchCourtDisplay.h"
#include "career/TFixture.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "gui/TQorPad.h"
#include "gui/TControlBindings.h"
#include "gui/TQorPadButton.h"
#include "match/TBall.h"
#include "match/TDifficulty.h"
#include "match/TEngine_Match.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "services/Random.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

namespace {

using M = TEngine_Match;
using P = TVirodo_Player;

enum class Aim { Tap, Alternate, Open, Nudge };

struct Player {
    Aim aim;
    const char* name;
};

constexpr Player kPlayers[] = {
    {Aim::Tap, "tap"}, {Aim::Alternate, "alternate"}, {Aim::Open, "open"}, {Aim::Nudge, "nudge"}};

struct Row {
    int difficulty = 2;
    int humanSkill = 0;   // every skill of the human's player
    int cpuSkill = 11;    // every skill of the computer's (a player ranked about 80th)
};

// One side's figures, summed over the finished matches.
struct Side {
    long won = 0, winners = 0, aces = 0, errors = 0;
    long net = 0, lng = 0, wide = 0;   // where his errors bounced
};

struct Tally {
    Side human, cpu;
    long matches = 0, points = 0, unfinished = 0;
};

// The arrow key the scripted human holds: -1 left, 0 none, 1 right.
class HeldKey {
public:
    void Set(int dir) {
        if (dir == held_) return;
        if (held_ != 0) plat::InjectKey(Key(held_), false);
        if (dir != 0) plat::InjectKey(Key(dir), true);
        held_ = dir;
    }

private:
    static int Key(int dir) { return dir < 0 ? plat::KEY_LEFT : plat::KEY_RIGHT; }
    int held_ = 0;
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

// Where the ball of the error that a player has just made bounced: on his own half (the net), past the side
// lines (wide) or else past the far lines (long).
void CountError(const P& p, Side& side) {
    TBallPtr dead;
    if (TBall::list) {
        for (const auto& b : *TBall::list) {
            if (b->state == TBall::DEAD && b->lasthitby == p.id) dead = b;
        }
    }
    if (!dead) return;
    if ((dead->z > 0.0f) == (p.z > 0.0f)) ++side.net;
    else if (std::fabs(dead->x) > M::gSideLine2) ++side.wide;
    else ++side.lng;
}

void AddUp(const P& p, bool won, Side& side) {
    side.winners += p.winners;
    side.aces += p.aces;
    side.errors += p.unforcederrors;
    if (won) ++side.won;
}

// The key toward +x or -x of the court. The stick turns with the camera's yaw while the human steers; the
// bench's preset has yaw 0, the turns of a half circle are allowed for.
int KeyToward(const P& human, float courtDir) {
    const int yaw = static_cast<int>(M::camyaw);
    const bool turned = yaw == 180 || (yaw == 999 && human.facing == 2);
    const int dir = courtDir > 0.0f ? 1 : -1;
    return turned ? -dir : dir;
}

// One match; the human plays slot 0 or 1 by the match number so that both ends and both first servers count.
void PlayMatch(const Row& row, Aim aim, float margin, int n, Tally& t) {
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
    HeldKey key;
    matchtest::ScriptedTapper tapper;
    bool aiming = false;
    int side = 1;        // the alternating player's next side
    long steps = 0, lastPoint = 0;
    int points = 0, cpuErrors = 0, humanErrors = 0;
    while (gEngineMode == ENGINE_MATCH && steps < 2000000) {
        const bool rally = tapper.Step(human, hs, cpu);
        if (rally && !aiming) side = -side;   // a new shot to aim
        aiming = rally;
        int dir = 0;
        if (aiming) {
            const float open = cpu.x > 0.0f ? -1.0f : 1.0f;
            if (aim == Aim::Alternate) dir = KeyToward(human, static_cast<float>(side));
            else if (aim == Aim::Open) dir = KeyToward(human, open);
            else if (aim == Aim::Nudge && std::fabs(human.targetx) < M::gSideLine2 - margin)
                dir = KeyToward(human, open);
        }
        key.Set(dir);
        gGameTime += gUpdateMillis;
        M::Update();
        if (TScreenMessage::list) {
            TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
        }
        ++steps;
        if (cpu.unforcederrors != cpuErrors) {
            cpuErrors = cpu.unforcederrors;
            CountError(cpu, t.cpu);
        }
        if (human.unforcederrors != humanErrors) {
            humanErrors = human.unforcederrors;
            CountError(human, t.human);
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
    key.Set(0);
    if (gEngineMode == ENGINE_MATCH) {
        ++t.unfinished;
        M::Quit(1);
        return;
    }
    ++t.matches;
    t.points += human.totalpointswon + cpu.totalpointswon;
    AddUp(human, fixture->result == 1 + hs, t.human);
    AddUp(cpu, fixture->result == 2 - hs, t.cpu);
}

double PerMatch(long v, const Tally& t) {
    return static_cast<double>(v) / static_cast<double>(t.matches > 0 ? t.matches : 1);
}

void PrintRow(const char* player, const Row& row, const Tally& t, double seconds) {
    const auto side = [&t](const Side& s) {
        char text[96];
        std::snprintf(text, sizeof text, "%3ld/%-3ld %6.1f %6.1f %6.1f (%4.1f %4.1f %4.1f)", s.won, t.matches,
                      PerMatch(s.winners, t), PerMatch(s.aces, t), PerMatch(s.errors, t), PerMatch(s.net, t),
                      PerMatch(s.lng, t), PerMatch(s.wide, t));
        return std::string(text);
    };
    std::printf("%-9s %4d %5d %4d | %s | %s | %6.1f %4ld%s (%.0f s)\n", player, row.difficulty, row.humanSkill,
                row.cpuSkill, side(t.human).c_str(), side(t.cpu).c_str(), PerMatch(t.points, t), t.unfinished,
                t.unfinished ? " UNFINISHED MATCHES" : "", seconds);
    std::fflush(stdout);
}

// "D/S" of a row option; false when it is not one.
bool ParseRow(const std::string& text, Row& row) {
    int d = 0, s = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d/%d%c", &d, &s, &tail) != 2 || d < 1 || d > 3 || s < 0 || s > 20) return false;
    row.difficulty = d;
    row.humanSkill = s;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int matches = argc > 1 ? std::atoi(argv[1]) : 40;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 34;
    if (!benchmatch::OpenCourtDisplay(seed)) return 1;
    std::vector<Player> players;
    std::vector<Row> rows;
    float margin = 0.0f;
    for (int a = 4; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg.rfind("root=", 0) == 0) {
            gAppLoc = arg.substr(5);   // another data root
        } else if (arg.rfind("margin=", 0) == 0) {
            margin = std::strtof(arg.c_str() + 7, nullptr);
        } else if (arg.rfind("player=", 0) == 0) {
            const std::string name = arg.substr(7);
            const std::size_t before = players.size();
            for (const Player& pl : kPlayers) {
                if (name == "all" || name == pl.name) players.push_back(pl);
            }
            if (players.size() == before) {
                std::fprintf(stderr, "unknown player \"%s\" (tap, alternate, open, nudge or all)\n", name.c_str());
                return 2;
            }
        } else if (arg.rfind("row=", 0) == 0) {
            Row row;
            if (!ParseRow(arg.substr(4), row)) {
                std::fprintf(stderr, "bad row \"%s\": difficulty 1 to 3 / skill 0 to 20, e.g. row=1/0\n", argv[a]);
                return 2;
            }
            rows.push_back(row);
        }
    }
    if (players.empty()) players.push_back(kPlayers[0]);
    if (rows.empty()) rows = {{1, 0, 11}, {2, 0, 11}, {3, 0, 11}, {2, 10, 11}, {2, 20, 11}};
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
    // The human's pad reads the arrow keys, as the options ship them.
    TControlBindings::j_Left[0] = plat::KEY_LEFT;
    TControlBindings::j_Right[0] = plat::KEY_RIGHT;
    static int difficulty = 2;
    M::links.options = [] {
        M::Options o;
        o.difficulty = difficulty;
        return o;
    };
    std::printf("match_balance: %d matches a row (1 set of 3 games), seed %d; scripted new players against the computer\n",
                matches, seed);
    if (margin != 0.0f) std::printf("the nudging player lets go %g inside the side lines\n", static_cast<double>(margin));
    std::printf("%-9s %4s %5s %4s | %-41s | %-41s | %6s %4s\n", "", "", "human", "cpu", "the human", "the computer",
                "points", "un-");
    std::printf("%-9s %4s %5s %4s | %7s %6s %6s %6s %16s | %7s %6s %6s %6s %16s | %6s %4s\n", "player", "diff",
                "skill", "skl", "won", "win", "ace", "err", "(net long wide)", "won", "win", "ace", "err",
                "(net long wide)", "/match", "fin");
    for (const Player& pl : players) {
        for (const Row& row : rows) {
            difficulty = row.difficulty;
            SeedRnd(seed);
            Tally t;
            const auto t0 = std::chrono::steady_clock::now();
            for (int n = 0; n < matches; ++n) PlayMatch(row, pl.aim, margin, n, t);
            PrintRow(pl.name, row, t, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    benchmatch::CloseCourtDisplay();
    return 0;
}
