// The match's tuning at the ends of its ranges: with any one value of the tuning file at either end of the
// range the match reads it to, the others as shipped, two computer players play a short match to its end, the
// walk-off included, at the easiest and the hardest difficulty, and no position ever leaves the real numbers.
// The logic alone runs: the frames are not drawn and the avatars are stand-in cubes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/Random.h"
#include "shell/EngineLoop.h"
#include "shell/EngineMode.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "support/TestSupport.h"
#include "MatchDisplay.h"

namespace {

namespace fs = std::filesystem;
using M = TEngine_Match;

// One key at one end of what the match reads it to, at one difficulty.
struct RangeEnd {
    const char* key;
    float value;
    int difficulty;
};

// The keys that act on play, each with the range the match reads it to.
struct KeyRange {
    const char* key;
    float min, max;
};
// The court, read with the scene (stadium and net) or the engine (lines, pace).
const KeyRange kCourt[] = {{"stadscalex", 0, 99999}, {"stadscaley", 0, 99999},     {"stadscalez", 0, 99999},
                           {"netheight", 0, 100},    {"baseline", 600, 3500},      {"serviceline", 200, 99999},
                           {"sideline", 0, 90000},   {"gamespeed", 0.1f, 1},       {"updatespersecond", 10, 120}};
const KeyRange kBall[] = {{"ballsize", 0.1f, 120},       {"ballfriction", 0.95f, 1.01f}, {"gravity", 0.05f, 2},
                          {"bounce", 0.1f, 2},           {"shotheight_normal", 0, 500},  {"shotheight_topspin", 0, 500},
                          {"shotheight_slice", 0, 500},  {"shotheight_lob", 0, 500},     {"shotheight_serve", 0, 20},
                          {"servespeed", 0.5f, 1.64f},   {"slicespeed", 0.5f, 2},        {"topspinspeed", 0.5f, 2}};
const KeyRange kPlayer[] = {{"acceleration", 0.1f, 100}, {"playerfriction", 0.01f, 1}, {"maximumspeed", 1, 1000},
                            {"playergroove", 0, 1},      {"targetgroove", 0, 1},       {"collisiondist", 0, 100},
                            {"swingwidth", 41, 1000},    {"animspeed", 0.35f, 100},     {"ballanticipation", 13, 100}};
const KeyRange kPlayerAim[] = {{"showtarget", 0, 1},    {"playermaxerror", 0, 1000}, {"commaxerror", 0, 1000},
                               {"volleyheight", 0, 10}, {"smashheight", 0, 10},      {"divespeed", 0, 10},
                               {"curl", 0, 1},          {"energydepletion", 0, 10},  {"servecurl", 0, 10}};

// Each key at each end, at the easiest and the hardest difficulty.
template <size_t N>
std::vector<RangeEnd> Ends(const KeyRange (&keys)[N]) {
    std::vector<RangeEnd> out;
    for (const KeyRange& k : keys) {
        for (const float v : {k.min, k.max}) {
            for (const int d : {1, 3}) out.push_back({k.key, v, d});
        }
    }
    return out;
}

void PrintTo(const RangeEnd& c, std::ostream* os) { *os << c.key << "=" << c.value << " difficulty " << c.difficulty; }

class TuningRange : public ::testing::TestWithParam<RangeEnd> {
protected:
    static void SetUpTestSuite() {
        static bool opened = false;
        if (!opened) {
            opened = true;
            matchtest::OpenMatchDisplay("tuning-range");
            // A data root of links to the real one, with a tuning file of its own.
            shipped_ = gAppLoc;
            root_ = cvtest::MakeTempDir("tuning-range-root") + "/";
            for (const auto& entry : fs::directory_iterator(shipped_)) {
                if (entry.path().filename() != "Settings")
                    fs::create_directory_symlink(entry.path(), fs::path(root_) / entry.path().filename());
            }
            fs::create_directories(fs::path(root_) / "Settings");
            std::ifstream in(shipped_ + "Settings/Engine.ini", std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            tuning_ = all.str();
            if (!tuning_.empty() && tuning_.back() != '\n') tuning_ += '\n';
        }
        matchtest::StandInTimelines(true);
    }
    static void TearDownTestSuite() {
        gAppLoc = shipped_;
        RebuildCourt(false);
    }

    static void RebuildCourt(bool cubes) {
        M::Free3D();
        M::SetUp();
        matchtest::StandInTimelines(cubes);
    }

    // The shipped tuning with one more line for the key (the last line of a key wins).
    static void WriteTuning(const std::string& line) {
        std::ofstream out(root_ + "Settings/Engine.ini", std::ios::binary | std::ios::trunc);
        out << tuning_ << line << "\n";
    }

    struct Played {
        bool ended = false;
        bool finite = true;
        long steps = 0;
        int points = 0;
        std::string winners;   // of the points, in order: the server's (s) or the receiver's (r)
        std::string last;      // the court as the bound left it
    };

    // The net and the stadium are built with the court, once.
    static bool BuiltWithTheCourt(const std::string& key) {
        return key == "netheight" || key.rfind("stadscale", 0) == 0;
    }

    static bool Finite(float v) { return std::isfinite(v); }

    // A set of one game between two computer players, started at 6-6 in its tie-break: two points can end
    // it, but a court on which the server always wins (or always loses) the point never does, as no whole
    // match would. Played until the walk-off ends it or the bound.
    static Played Play(int difficulty, int32_t seed, long bound) {
        SeedRnd(seed);
        gGameTime = 0;
        static int level = 2;
        level = difficulty;
        M::links = {};
        M::links.options = [] {
            M::Options o;
            o.games = 1;
            o.sets = 1;
            o.difficulty = level;
            return o;
        };
        std::shared_ptr<TVirodo_Player> p[2];
        for (int k = 0; k < 2; ++k) {
            p[k] = std::make_shared<TVirodo_Player>();
            p[k]->id = 70 + k;
            p[k]->lname = k ? "Tern" : "Ridge";
            p[k]->energy = 90.0f;
            p[k]->abForehand = p[k]->abBackhand = p[k]->abServe = p[k]->abVolley = 12;
            p[k]->abSpin = p[k]->abSpeed = p[k]->abStamina = 12;
        }
        // As in a game started with this file: the avatars take their first places from the lines read before
        // the set-up, not from the previous case's.
        M::ReloadEngine();
        M::SetUpMatch(p[0], 0, p[1], 0, 1, nullptr, 0, 0);
        M::games = {1, 1};
        M::history[0] = {1, 1};
        M::points = {6, 6};
        M::state = M::SERVICE;   // the pre-match screen's Play
        Played out;
        int won[2] = {0, 0}, server = M::server;
        while (out.steps < bound && gEngineMode == ENGINE_MATCH) {
            gGameTime += gUpdateMillis;
            M::Update();
            if (TScreenMessage::list) {
                TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
            }
            for (const auto& q : p) out.finite = out.finite && Finite(q->x) && Finite(q->z);
            if (TBall::list) {
                for (const auto& b : *TBall::list) out.finite = out.finite && Finite(b->x) && Finite(b->y) && Finite(b->z);
            }
            for (int k = 0; k < 2; ++k) {
                while (won[k] < p[k]->totalpointswon) {
                    ++won[k];
                    out.winners += k == server ? 's' : 'r';
                }
            }
            if (M::state == M::SERVICE) server = M::server;
            ++out.steps;
        }
        out.points = p[0]->totalpointswon + p[1]->totalpointswon;
        out.ended = gEngineMode != ENGINE_MATCH;
        if (!out.ended) {
            const TBallPtr b = TBall::GetActiveBall();
            char text[300];
            std::snprintf(text, sizeof text, "state %d notices %d ball %d; players %s at (%.0f, %.0f), %s at (%.0f, %.0f)",
                          M::state, TScreenMessage::Count(), b ? b->state : -1, p[0]->GetStringState().c_str(), p[0]->x,
                          p[0]->z, p[1]->GetStringState().c_str(), p[1]->x, p[1]->z);
            out.last = text;
        }
        if (!out.ended) M::Quit(1);
        return out;
    }

    static std::string shipped_;
    static std::string root_;
    static std::string tuning_;
};

std::string TuningRange::shipped_;
std::string TuningRange::root_;
std::string TuningRange::tuning_;

TEST_P(TuningRange, OneKeyAtAnEndOfItsRangePlaysAMatchToTheEnd) {
    const RangeEnd c = GetParam();
    gAppLoc = root_;
    char line[80];
    std::snprintf(line, sizeof line, "%s=%.9g", c.key, static_cast<double>(c.value));
    WriteTuning(line);
    const bool net = BuiltWithTheCourt(c.key);
    if (net) RebuildCourt(true);
    const auto t0 = std::chrono::steady_clock::now();
    // The kept ends were found as the last values whose tie-break is over within 100000 steps; twice that lets a
    // build whose arithmetic differs in the last bits still finish them.
    const Played m = Play(c.difficulty, 3100 + c.difficulty, 200000);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%-28s difficulty %d: %6ld steps %3d points %s%.1f s\n", line, c.difficulty, m.steps, m.points,
                m.finite ? "" : "NOT FINITE ", s);
    std::fflush(stdout);
    if (net) {
        WriteTuning("");
        RebuildCourt(true);
    }
    EXPECT_TRUE(m.ended) << "still playing after " << m.steps << " steps, " << m.points << " points, the last won by "
                         << m.winners.substr(m.winners.size() > 40 ? m.winners.size() - 40 : 0) << "; " << m.last;
    EXPECT_TRUE(m.finite);
}

// Split so that the test run plays them side by side.
INSTANTIATE_TEST_SUITE_P(Court, TuningRange, ::testing::ValuesIn(Ends(kCourt)));
INSTANTIATE_TEST_SUITE_P(Ball, TuningRange, ::testing::ValuesIn(Ends(kBall)));
INSTANTIATE_TEST_SUITE_P(Player, TuningRange, ::testing::ValuesIn(Ends(kPlayer)));
INSTANTIATE_TEST_SUITE_P(PlayerAim, TuningRange, ::testing::ValuesIn(Ends(kPlayerAim)));

}  // namespace

