// The match's tuning at both ends of every key's range. With one value of the tuning file at an end, the others
// as shipped, a match against a scripted new player runs a bounded number of steps on the shipped model, a
// frame drawn now and then: every step returns, every position and speed stays a real number, and the
// sanitizers stay quiet. What such a value does to play (a one-sided match, a point that never ends) is the
// file's own business; breaking the program is not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../ScriptedTapper.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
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

// One key of the tuning file at one value.
struct KeyValue {
    const char* key;
    float value;
};

// A key with the range its reader holds it to.
struct KeyRange {
    const char* key;
    float min, max;
};

// The court, the camera (preset 1, the options' default) and the pace.
const KeyRange kCourt[] = {
    {"entityfx", 0, 99999},     {"stadscalex", 0, 99999},      {"stadscaley", 0, 99999},
    {"stadscalez", 0, 99999},   {"netheight", 0, 99999},       {"netcordalpha", 0.1f, 1},
    {"numcams", 1, 99},         {"camlooseness", 0.01f, 1},    {"baseline", 0, 99999},
    {"serviceline", 0, 99999},  {"sideline", -99999, 99999},   {"camfov1", 0, 180},
    {"camyaw1", 0, 9999},       {"camdist1", 1000, 100000},    {"camrot1", 1, 90},
    {"gamespeed", 0.1f, 1},     {"updatespersecond", 10, 120}};
const KeyRange kBall[] = {
    {"ballsize", 0.1f, 500},        {"ballfriction", 0.01f, 100},  {"gravity", 0.01f, 100},
    {"bounce", 0.01f, 100},         {"shotheight_normal", 0, 500}, {"shotheight_topspin", 0, 500},
    {"shotheight_slice", 0, 500},   {"shotheight_lob", 0, 500},    {"shotheight_serve", 0, 500},
    {"servespeed", 0.5f, 2},        {"slicespeed", 0.5f, 2},       {"topspinspeed", 0.5f, 2}};
const KeyRange kPlayer[] = {
    {"acceleration", 0.1f, 100},   {"playerfriction", 0.01f, 1}, {"maximumspeed", 1, 1000},
    {"playergroove", 0, 1},        {"targetgroove", 0, 1},       {"collisiondist", 0, 100},
    {"swingwidth", 0, 1000},       {"animspeed", 0, 100},        {"ballanticipation", 0, 100},
    {"showtarget", 0, 1},          {"playermaxerror", 0, 1000},  {"commaxerror", 0, 1000},
    {"volleyheight", 0, 10},       {"smashheight", 0, 10},       {"divespeed", 0, 10},
    {"curl", 0, 1},                {"energydepletion", 0, 10},   {"servecurl", 0, 10}};

template <size_t N>
std::vector<KeyValue> Ends(const KeyRange (&keys)[N], std::vector<KeyValue> more = {}) {
    std::vector<KeyValue> out;
    for (const KeyRange& k : keys) {
        out.push_back({k.key, k.min});
        out.push_back({k.key, k.max});
    }
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

void PrintTo(const KeyValue& c, std::ostream* os) { *os << c.key << "=" << c.value; }

// What a bounded match left.
struct BoundedMatch {
    long steps = 0;
    int points = 0;
    std::string notFinite;   // the first value that left the real numbers, and when
};

class TuningEnds : public ::testing::TestWithParam<KeyValue> {
protected:
    static constexpr long kSteps = 3000;       // fifty seconds of play at the shipped rate
    static constexpr long kFrameEvery = 25;    // a frame drawn every so many steps

    static void SetUpTestSuite() {
        static bool opened = false;
        if (!opened) {
            opened = true;
            matchtest::OpenMatchDisplay("tuning-ends");
            // A data root of links to the real one, with a tuning file of its own.
            shipped_ = gAppLoc;
            root_ = cvtest::MakeTempDir("tuning-ends-root") + "/";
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
    }
    static void TearDownTestSuite() {
        gAppLoc = shipped_;
        M::Free3D();
        M::SetUp();
        matchtest::StandInTimelines();
    }

    // The shipped tuning with one more line for the key (the last line of a key wins).
    static void WriteTuning(const std::string& line) {
        std::ofstream out(root_ + "Settings/Engine.ini", std::ios::binary | std::ios::trunc);
        out << tuning_ << line << "\n";
    }

    // Read only when the court is built.
    static bool BuiltWithTheCourt(const std::string& key) {
        return key == "netheight" || key == "netcordalpha" || key == "entityfx" || key.rfind("stadscale", 0) == 0;
    }

    static void Check(BoundedMatch& run, const char* what, float v) {
        if (run.notFinite.empty() && !std::isfinite(v)) {
            run.notFinite = std::string(what) + " at step " + std::to_string(run.steps);
        }
    }

    static void CheckAll(BoundedMatch& run, const std::shared_ptr<TVirodo_Player> (&p)[2]) {
        for (const auto& q : p) {
            Check(run, "a player's x", q->x);
            Check(run, "a player's z", q->z);
            Check(run, "a player's aim", q->targetx);
            Check(run, "a player's aim", q->targetz);
        }
        if (TBall::list) {
            for (const auto& b : *TBall::list) {
                for (const float v : {b->x, b->y, b->z}) Check(run, "a ball's position", v);
                for (const float v : {b->xvel, b->yvel, b->zvel}) Check(run, "a ball's speed", v);
            }
        }
        if (M::camera) {
            Check(run, "the camera", EntityX(M::camera, 1));
            Check(run, "the camera", EntityY(M::camera, 1));
            Check(run, "the camera", EntityZ(M::camera, 1));
        }
    }

    // A match of the game's default length, the human (a tapper, on the human's pad) against the computer, for
    // kSteps logic steps or until it ends.
    static BoundedMatch Play() {
        SeedRnd(4801);
        gGameTime = 0;
        M::links = {};
        M::links.options = [] { return M::Options{}; };
        // A new player against one ranked about 80th, so that points end often.
        std::shared_ptr<TVirodo_Player> p[2];
        for (int k = 0; k < 2; ++k) {
            const int skill = k ? 11 : 0;
            p[k] = std::make_shared<TVirodo_Player>();
            p[k]->id = 90 + k;
            p[k]->lname = k ? "Computer" : "Human";
            p[k]->energy = 100.0f;
            p[k]->abForehand = p[k]->abBackhand = p[k]->abServe = p[k]->abVolley = skill;
            p[k]->abSpin = p[k]->abSpeed = p[k]->abStamina = skill;
        }
        M::SetUpMatch(p[0], 1, p[1], 0, 1, nullptr, 0, 0);
        M::state = M::SERVICE;   // the pre-match screen's Play
        matchtest::ScriptedTapper human;
        BoundedMatch run;
        while (run.steps < kSteps && gEngineMode == ENGINE_MATCH) {
            human.Step(*p[0], 0, *p[1]);
            gGameTime += gUpdateMillis;
            M::Update();
            if (TScreenMessage::list) {
                TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
            }
            ++run.steps;
            if (run.steps % kFrameEvery == 0 && gEngineMode == ENGINE_MATCH) M::Render(1.0f);
            CheckAll(run, p);
        }
        run.points = p[0]->totalpointswon + p[1]->totalpointswon;
        if (gEngineMode == ENGINE_MATCH) M::Quit(1);
        return run;
    }

    static std::string shipped_;
    static std::string root_;
    static std::string tuning_;
};

std::string TuningEnds::shipped_;
std::string TuningEnds::root_;
std::string TuningEnds::tuning_;

TEST_P(TuningEnds, MatchRunsWithEveryNumberReal) {
    const KeyValue c = GetParam();
    gAppLoc = root_;
    char line[80];
    std::snprintf(line, sizeof line, "%s=%.9g", c.key, static_cast<double>(c.value));
    WriteTuning(line);
    const bool court = BuiltWithTheCourt(c.key);
    if (court) {
        M::Free3D();
        M::SetUp();
        matchtest::StandInTimelines();
    }
    const BoundedMatch run = Play();
    std::printf("%-28s %5ld steps %3d points\n", line, run.steps, run.points);
    std::fflush(stdout);
    if (court) {
        WriteTuning("");
        M::Free3D();
        M::SetUp();
        matchtest::StandInTimelines();
    }
    EXPECT_TRUE(run.notFinite.empty()) << run.notFinite << " stopped being a real number";
}

// Split so that the test run plays them side by side.
INSTANTIATE_TEST_SUITE_P(Court, TuningEnds, ::testing::ValuesIn(Ends(kCourt)));
// A friction above 1 speeds the ball up at every step; 2 gets there sooner than 100 does.
INSTANTIATE_TEST_SUITE_P(Ball, TuningEnds, ::testing::ValuesIn(Ends(kBall, {{"ballfriction", 2}})));
INSTANTIATE_TEST_SUITE_P(Player, TuningEnds, ::testing::ValuesIn(Ends(kPlayer)));

}  // namespace
