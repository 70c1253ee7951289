// Whole matches between two computer players with the real models on an offscreen context, the frames
// not drawn: each ends by the walk-off within a bound of logic steps, the recorded point winners replayed
// through a small reference scorer give the same games, sets and result, the statistics add up, and the
// same seed plays the same match.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "career/TFixture.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "engine3d/TLight.h"
#include "engine3d/TZarn2D.h"
#include "gui/TQorPad.h"
#include "gui/TQorPadButton.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Graphics.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"
#include "../MatchStandIns.h"
#include "MatchDisplay.h"

namespace {

using M = TEngine_Match;

// Games, sets and the result from the winners of the points, by the game's rules: a game to four points
// by two, a set to `games` games by two or a tie-break at `games` all (to seven by two, kept as one more
// game), the match to the majority of `sets`.
struct Reference {
    int games, sets;
    std::array<int, 2> points{}, game{}, set{};
    std::array<std::array<int, 2>, 5> history{};
    int winner = -1;

    void Point(int k) {
        if (winner >= 0) return;
        const int o = 1 - k;
        ++points[k];
        const bool tieBreak = game[0] == games && game[1] == games;
        if (tieBreak) {
            if (points[k] >= 7 && points[k] - points[o] >= 2) {
                ++history[static_cast<size_t>(set[0] + set[1])][static_cast<size_t>(k)];
                Set(k);
            }
            return;
        }
        if (points[k] >= 4 && points[k] - points[o] >= 2) {
            points = {0, 0};
            ++game[static_cast<size_t>(k)];
            ++history[static_cast<size_t>(set[0] + set[1])][static_cast<size_t>(k)];
            if (game[k] > games || (game[k] == games && game[o] < games - 1)) Set(k);
        }
    }
    void Set(int k) {
        points = {0, 0};
        game = {0, 0};
        ++set[static_cast<size_t>(k)];
        if (set[k] == sets / 2 + 1) winner = k;
    }
};

struct Played {
    std::vector<int> winners;   // of every point, in order
    std::array<int, 2> sets{};
    std::array<std::array<int, 2>, 5> history{};
    int result = 0;
    long steps = 0;
    bool ended = false;
    std::array<std::array<int, 6>, 2> stats{};   // winners, aces, unforced, serves, first serves, points
    long strokes = 0;       // every stroke of every point, the serve in play counted
    long longestPoint = 0;  // steps
    std::string stall;   // what the court looked like once no point had been played for a long while
};

std::string Snapshot(const std::array<std::shared_ptr<TVirodo_Player>, 2>& p) {
    char line[400];
    const TBallPtr ball = TBall::GetActiveBall();
    std::snprintf(line, sizeof line, "state %d server %d side %d serve %d notices %d ball %d",
                  TEngine_Match::state, TEngine_Match::server, TEngine_Match::serveside, TEngine_Match::servenum,
                  TScreenMessage::Count(), ball ? ball->state : -1);
    std::string out = line;
    for (int k = 0; k < 2; ++k) {
        const TVirodo_Player& q = *p[k];
        std::snprintf(line, sizeof line,
                      "; player %d at (%.0f, %.0f) to (%.0f, %.0f) vel (%.1f, %.1f) facing %d %s anim %d%s", k, q.x,
                      q.z, q.desx, q.desz, q.xvel, q.zvel, q.facing, q.GetStringState().c_str(),
                      q.mesh ? q.mesh->AnimSeq() : -1, q.mesh && q.mesh->Animating() ? " animating" : "");
        out += line;
    }
    return out;
}

class SimulatedMatch : public ::testing::Test {
protected:
    // Both suites share one display and court, made once.
    static void SetUpTestSuite() {
        static bool made = false;
        if (made) return;
        made = true;
        matchtest::OpenMatchDisplay("simulated-match");
    }

    // With a human slot (0 or 1), that player is the human's, who only ever presses the shot button while he
    // is to serve, as a player giving his points away does.
    static Played Play(int games, int sets, int surface, int difficulty, int32_t seed, long bound, int human = -1) {
        SeedRnd(seed);
        gGameTime = 0;
        M::links = {};
        M::links.options = [=] {
            M::Options o;
            o.games = games;
            o.sets = sets;
            o.difficulty = difficulty;
            return o;
        };
        std::array<std::shared_ptr<TVirodo_Player>, 2> p;
        for (int k = 0; k < 2; ++k) {
            p[k] = std::make_shared<TVirodo_Player>();
            p[k]->id = 40 + k;
            p[k]->lname = k ? "Vance" : "Ardent";
            p[k]->energy = 90.0f;
            p[k]->skin = 1 + k, p[k]->hair = 2 + k, p[k]->size = 1 + 2 * k;
            p[k]->abForehand = p[k]->abBackhand = p[k]->abServe = 14;
            p[k]->abVolley = p[k]->abSpin = p[k]->abSpeed = p[k]->abStamina = 14;
        }
        auto fixture = std::make_shared<TFixture>();
        fixture->stage = 2;
        M::SetUpMatch(p[0], human == 0 ? 1 : 0, p[1], human == 1 ? 1 : 0, surface, fixture, 0, 0);
        M::state = M::SERVICE;   // the pre-match screen's Play

        Played out;
        std::array<int, 2> won{};
        long lastPoint = 0;
        int hits = 0;
        while (out.steps < bound && gEngineMode == ENGINE_MATCH) {
            gGameTime += gUpdateMillis;
            if (human >= 0 && M::state == M::SERVICE && M::server == human && p[human]->qorpad) {
                if (TQorPadButton* shot = p[human]->qorpad->GetButton(1)) shot->gHits = 1;
            }
            M::Update();
            // The frames are not drawn; notices still run out with the game clock.
            if (TScreenMessage::list) {
                TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
            }
            if (const TBallPtr b = TBall::GetActiveBall()) hits = std::max(hits, b->hitcount);
            for (int k = 0; k < 2; ++k) {
                while (won[k] < p[k]->totalpointswon) {
                    out.strokes += hits;
                    hits = 0;
                    out.longestPoint = std::max(out.longestPoint, out.steps - lastPoint);
                    ++won[k];
                    out.winners.push_back(k);
                    lastPoint = out.steps;
                }
            }
            if (out.steps - lastPoint == 40000 && out.stall.empty()) out.stall = Snapshot(p);
            ++out.steps;
        }
        out.ended = gEngineMode != ENGINE_MATCH;
        out.sets = M::sets;
        out.history = M::history;
        out.result = fixture->result;
        for (int k = 0; k < 2; ++k) {
            const TVirodo_Player& q = *p[k];
            out.stats[k] = {q.winners, q.aces, q.unforcederrors, q.servecount, q.firstserves, q.totalpointswon};
        }
        if (!out.ended) {
            M::Quit(1);
        }
        return out;
    }
};

struct Case {
    int games, sets, surface, difficulty;
    int32_t seed;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.games << " games, " << c.sets << " sets, surface " << c.surface << ", difficulty " << c.difficulty;
}

// One test a match, so that each keeps well inside the test run's time limit.
class SimulatedMatchCase : public SimulatedMatch, public ::testing::WithParamInterface<Case> {};

TEST_P(SimulatedMatchCase, ComputerAgainstComputerPlaysToTheEnd) {
    const Case c = GetParam();
    const Played m = Play(c.games, c.sets, c.surface, c.difficulty, c.seed, 400000);
    ASSERT_TRUE(m.ended) << "still playing after " << m.steps << " steps, " << m.winners.size() << " points\n"
                         << m.stall;
    Reference ref{c.games, c.sets};
    for (int w : m.winners) ref.Point(w);
    ASSERT_GE(ref.winner, 0) << m.winners.size() << " points";
    EXPECT_EQ(m.sets, ref.set);
    EXPECT_EQ(m.history, ref.history);
    EXPECT_EQ(m.result, ref.winner + 1);
    EXPECT_EQ(m.stats[0][5] + m.stats[1][5], static_cast<int>(m.winners.size()));
    for (int k = 0; k < 2; ++k) {
        EXPECT_LE(m.stats[k][1], m.stats[k][3]);   // aces, of serves
        EXPECT_LE(m.stats[k][4], m.stats[k][3]);   // first serves in, of serves
    }
    std::printf("match %d/%d surface %d difficulty %d: %zu points in %ld steps, %.2f strokes a point, sets %d-%d\n",
                c.games, c.sets, c.surface, c.difficulty, m.winners.size(), m.steps,
                static_cast<double>(m.strokes) / static_cast<double>(m.winners.size()), m.sets[0], m.sets[1]);
}

INSTANTIATE_TEST_SUITE_P(Table, SimulatedMatchCase,
                         ::testing::Values(Case{3, 1, 1, 2, 101}, Case{3, 1, 2, 1, 202}, Case{3, 1, 3, 3, 303},
                                           Case{3, 3, 1, 3, 404}));

// The human's player in either slot, who only serves: the computer must take its place to receive after
// every change of ends, and the match ends.
TEST_F(SimulatedMatch, AHumanWhoOnlyServesLosesToTheEnd) {
    for (int human : {0, 1}) {
        SCOPED_TRACE(human);
        const Played m = Play(3, 1, 1, 2, 606 + human, 400000, human);
        ASSERT_TRUE(m.ended) << "still playing after " << m.steps << " steps, " << m.winners.size() << " points\n"
                             << m.stall;
        EXPECT_EQ(m.result, 2 - human);
    }
}

// The first eight thousand steps (several points) are enough to tell two matches apart.
TEST_F(SimulatedMatch, SameSeedSameMatch) {
    const Played a = Play(3, 1, 1, 2, 777, 8000);
    const Played b = Play(3, 1, 1, 2, 777, 8000);
    ASSERT_GE(a.winners.size(), 5u);
    EXPECT_EQ(a.winners, b.winners);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.stats, b.stats);
}

// A court released (as at shut-down) and built again must load its ball and player models anew: serve
// balls copied from a released master had no toss, and the first serve never came.
TEST_F(SimulatedMatch, CourtReleasedAndBuiltAgainStillPlays) {
    M::Free3D();
    EXPECT_EQ(TBall::ballmesh, nullptr);
    EXPECT_EQ(TVirodo_Player::playermesh, nullptr);
    M::SetUp();
    matchtest::StandInTimelines();
    ASSERT_NE(TBall::ballmesh, nullptr);
    // Points served and played on the rebuilt court are what it shows; the rest of the match adds nothing.
    const Played m = Play(3, 1, 2, 2, 505, 8000);
    EXPECT_GE(m.winners.size(), 5u) << m.stall;
    EXPECT_GT(m.stats[0][3] + m.stats[1][3], 0);
}

// A toss ball without its model (a missing model file) has no toss to wait for: the serve goes at once.
TEST_F(SimulatedMatch, TossWithoutTheBallModelStillServes) {
    gGameTime = 0;
    SeedRnd(9);
    auto p1 = std::make_shared<TVirodo_Player>(), p2 = std::make_shared<TVirodo_Player>();
    p1->id = 61, p2->id = 62;
    p1->energy = p2->energy = 90.0f;
    M::links = {};
    M::SetUpMatch(p1, 0, p2, 0, 1, nullptr, 0, 0);
    M::state = M::SERVICE;
    const TEntityPtr master = TBall::ballmesh;
    TBall::ballmesh = nullptr;
    bool served = false;
    for (int step = 0; step < 20000 && !served; ++step) {
        gGameTime += gUpdateMillis;
        M::Update();
        if (TScreenMessage::list) {
            TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
        }
        served = M::state == M::INPLAY || p1->servecount + p2->servecount > 0;
    }
    EXPECT_TRUE(served);
    M::Quit(1);
    TBall::ballmesh = master;
}

}  // namespace
