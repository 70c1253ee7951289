// The match's tuning at the ends of its ranges: with any one value of the tuning file pushed past either end
// of its range (so that it is held to that end), two computer players still play their points to an end: the
// first points of a match, serves and rallies, each end within a bound. The logic alone runs: the frames are not drawn and the avatars are stand-in cubes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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

// The keys that act on play: the court lines and net, the ball, the players and the game's pace.
const char* const kKeys[] = {
    "baseline",          "serviceline",        "sideline",         "netheight",        "ballsize",
    "ballfriction",      "gravity",            "bounce",           "shotheight_normal", "shotheight_topspin",
    "shotheight_slice",  "shotheight_lob",     "shotheight_serve", "servespeed",       "slicespeed",
    "topspinspeed",      "acceleration",       "playerfriction",   "maximumspeed",     "playergroove",
    "targetgroove",      "collisiondist",      "swingwidth",       "animspeed",        "ballanticipation",
    "playermaxerror",    "commaxerror",        "volleyheight",     "smashheight",      "divespeed",
    "curl",              "energydepletion",    "servecurl",        "gamespeed",        "updatespersecond"};

class TuningRange : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        matchtest::OpenMatchDisplay("tuning-range");
        matchtest::StandInTimelines(true);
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
    static void TearDownTestSuite() {
        gAppLoc = shipped_;
        M::Free3D();
        M::SetUp();
        matchtest::StandInTimelines();
    }

    static void RebuildCourt() {
        M::Free3D();
        M::SetUp();
        matchtest::StandInTimelines(true);
    }

    // The shipped tuning with one more line for the key (the last line of a key wins).
    static void WriteTuning(const std::string& line) {
        std::ofstream out(root_ + "Settings/Engine.ini", std::ios::binary | std::ios::trunc);
        out << tuning_ << line << "\n";
    }

    struct Played {
        bool ended = false;
        long steps = 0;
        int points = 0;
    };

    // A match of one set of one game between two computer players, until `points` points have ended, the
    // match has, or the bound.
    static Played Play(int32_t seed, int points, long bound) {
        SeedRnd(seed);
        gGameTime = 0;
        M::links = {};
        M::links.options = [] {
            M::Options o;
            o.games = 1;
            o.sets = 1;
            o.difficulty = 2;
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
        M::SetUpMatch(p[0], 0, p[1], 0, 1, nullptr, 0, 0);
        M::state = M::SERVICE;   // the pre-match screen's Play
        Played out;
        while (out.steps < bound && gEngineMode == ENGINE_MATCH &&
               p[0]->totalpointswon + p[1]->totalpointswon < points) {
            gGameTime += gUpdateMillis;
            M::Update();
            if (TScreenMessage::list) {
                TScreenMessage::list->remove_if([](const auto& m) { return gGameTime > m->finishtime; });
            }
            ++out.steps;
        }
        out.points = p[0]->totalpointswon + p[1]->totalpointswon;
        out.ended = gEngineMode != ENGINE_MATCH || out.points >= points;
        if (gEngineMode == ENGINE_MATCH) M::Quit(1);
        return out;
    }

    static std::string shipped_;
    static std::string root_;
    static std::string tuning_;
};

std::string TuningRange::shipped_;
std::string TuningRange::root_;
std::string TuningRange::tuning_;

TEST_F(TuningRange, EveryKeyAtEitherEndOfItsRangePlaysItsPointsToAnEnd) {
    gAppLoc = root_;
    int32_t seed = 3100;
    for (const char* key : kKeys) {
        const bool net = std::string(key) == "netheight";
        for (const char* value : {"-1e9", "1e9"}) {
            const std::string line = std::string(key) + "=" + value;
            SCOPED_TRACE(line);
            WriteTuning(line);
            // The net is built with the court, once.
            if (net) RebuildCourt();
            const auto t0 = std::chrono::steady_clock::now();
            const Played m = Play(++seed, 3, 25000);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::printf("%-24s %6ld steps %3d points %.1f s\n", line.c_str(), m.steps, m.points, s);
            std::fflush(stdout);
            EXPECT_TRUE(m.ended) << "only " << m.points << " points in " << m.steps << " steps";
        }
        if (net) {
            WriteTuning("");
            RebuildCourt();
        }
    }
}

}  // namespace
