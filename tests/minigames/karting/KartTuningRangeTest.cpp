// The kart tuning at the ends of its ranges: with any one value of "Driving/Settings/Engine.ini" pushed past
// either end of its range (so that it is held to that end), a race of computer karts still ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KartWorld.h"
#include "KartGrid.h"

namespace {

namespace fs = std::filesystem;
using karttest::KartWorld;

class KartTuningRange : public KartWorld {
protected:
    // One lap: a minute and a half of race, well inside the four minutes a race of three laps is given
    // (the shipped tuning drives a lap in about 47 seconds).
    static constexpr int kLapBound = 60 * 90;

    static void SetUpTestSuite() {
        shipped_ = CV_DATA_ROOT_DIR;
        root_ = cvtest::MakeTempDir("kart-tuning-root") + "/";
        // A data root of links to the real one, with a kart tuning file of its own.
        for (const auto& entry : fs::directory_iterator(shipped_)) {
            if (entry.path().filename() != "Driving")
                fs::create_directory_symlink(entry.path(), fs::path(root_) / entry.path().filename());
        }
        fs::create_directories(fs::path(root_) / "Driving" / "Settings");
        for (const auto& entry : fs::directory_iterator(fs::path(shipped_) / "Driving")) {
            if (entry.path().filename() != "Settings")
                fs::create_directory_symlink(entry.path(), fs::path(root_) / "Driving" / entry.path().filename());
        }
        std::ifstream in(shipped_ + "Driving/Settings/Engine.ini", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        tuning_ = all.str();
        if (!tuning_.empty() && tuning_.back() != '\n') tuning_ += '\n';
    }
    void SetUp() override {
        KartWorld::SetUp();
        gAppLoc = root_;
    }
    void TearDown() override {
        gAppLoc = shipped_;
        TEngine_Driving::SetUpEngine();
        KartWorld::TearDown();
    }

    // The shipped tuning with one more line (the last line of a key wins); null: no tuning file at all.
    static void WriteTuning(const char* line) {
        const std::string path = root_ + "Driving/Settings/Engine.ini";
        if (!line) {
            fs::remove(path);
            return;
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << tuning_ << line << "\n";
    }

    struct Raced {
        bool ended = false;
        int steps = 0;
    };

    // A race of four computer karts over one lap of the shipped track, until it ends or the bound.
    Raced Race(int difficulty, int seed) {
        links->difficulty = difficulty;
        SeedRnd(seed);
        homeOpened = 0;
        EXPECT_TRUE(karttest::StartComputerRace(4, 1));
        gEngineMode = 3;
        Raced out;
        while (gTrack->mode == 1 && out.steps < kLapBound) {
            if (out.steps % 4 == 0) gGameTime += 67;
            TEngine_Driving::Update();
            ++out.steps;
        }
        out.ended = gTrack->mode == 0 && homeOpened == 1;
        if (!out.ended) gTrack->Quit();
        return out;
    }

    // A key of the kart tuning and the difficulty whose race reads it.
    struct Key {
        const char* name;
        int difficulty;
    };

    // Each key pushed past either end of its range, one race each.
    void RaceAtBothEnds(const Key* keys, size_t count) {
        int seed = 300;
        for (size_t k = 0; k < count; ++k) {
            for (const char* value : {"-1e9", "1e9"}) {
                const std::string line = std::string(keys[k].name) + "=" + value;
                SCOPED_TRACE(line);
                WriteTuning(line.c_str());
                TEngine_Driving::SetUpEngine();
                const Raced r = Race(keys[k].difficulty, ++seed);
                std::printf("%-30s %5d steps\n", line.c_str(), r.steps);
                std::fflush(stdout);
                EXPECT_TRUE(r.ended) << r.steps << " steps";
            }
        }
    }

    static std::string shipped_;
    static std::string root_;
    static std::string tuning_;
};

std::string KartTuningRange::shipped_;
std::string KartTuningRange::root_;
std::string KartTuningRange::tuning_;

// Without the tuning file every value is the one the data ships, and a value outside its range, or none,
// is held to what a race can be finished in.
TEST_F(KartTuningRange, MissingOrUnusableValuesTakeTheShippedOrTheNearestRaceableOne) {
    using E = TEngine_Driving;
    // Every value the tuning file sets, the proximity circles of a new kart included.
    const auto values = [] {
        Kart(0, 1);
        const TCar& k = *TCar::list.back();
        std::vector<float> v = {E::CHANDLING_STANDARD, E::CACCEL_STANDARD, E::CTOPSPEED_STANDARD, E::CCOMSPEED_EASY,
                                E::CCOMSPEED_NORMAL, E::CCOMSPEED_HARD, E::CDRIFT, E::CFRIC_TARMAC, E::CFRIC_RUMBLE,
                                E::CFRIC_GRASS, E::CVOL_ENGINE, E::gGameSpeedEasy, E::gGameSpeedNormal, E::gGameSpeedHard};
        for (const TCollCirclePtr& c : {k.coll_fright, k.coll_right, k.coll_rright}) {
            v.insert(v.end(), {c->distance, c->angle, c->size});
        }
        TCar::ClearAll();
        return v;
    };
    WriteTuning("");
    E::SetUpEngine();
    const std::vector<float> shipped = values();
    WriteTuning(nullptr);
    E::SetUpEngine();
    const std::vector<float> missing = values();
    for (size_t i = 0; i < std::size(shipped); ++i) EXPECT_EQ(missing[i], shipped[i]) << "value " << i;
    const struct {
        const char* line;
        const float* global;
        float expected;
    } cases[] = {
        {"accel_standard=0", &E::CACCEL_STANDARD, 0.12f},  {"fric_tarmac=0", &E::CFRIC_TARMAC, 0.97f},
        {"fric_grass=0", &E::CFRIC_GRASS, 0.8f},           {"topspeed_standard=20", &E::CTOPSPEED_STANDARD, 15.0f},
        {"handling_standard=0", &E::CHANDLING_STANDARD, 1.0f}, {"drift=1", &E::CDRIFT, 0.95f},
        {"drift=", &E::CDRIFT, 0.9f},                      {"accel_standard=fast", &E::CACCEL_STANDARD, 0.19f},
        {"kartspeed_easy=0.1", &E::gGameSpeedEasy, 0.7f},  {"kartspeed_hard=3", &E::gGameSpeedHard, 2.0f},
        {"comspeed_hard=20000", &E::CCOMSPEED_HARD, 10000.0f},
    };
    for (const auto& c : cases) {
        WriteTuning(c.line);
        E::SetUpEngine();
        EXPECT_FLOAT_EQ(*c.global, c.expected) << c.line;
    }
    WriteTuning("collisionsize_side=100");
    Kart(0, 1);
    EXPECT_EQ(TCar::list.back()->coll_left->size, 50.0f);
}

// The game's pace, the karts' grip and power and the computer's cornering: each at either end of its
// range, alone, and the race with no tuning file at all.
TEST_F(KartTuningRange, EveryDrivingKeyAtEitherEndOfItsRangeFinishesARace) {
    WriteTuning(nullptr);
    TEngine_Driving::SetUpEngine();
    const Raced r = Race(1, 11);
    EXPECT_TRUE(r.ended) << "no tuning file: " << r.steps << " steps";
    static const Key keys[] = {
        {"handling_standard", 1}, {"accel_standard", 1},   {"topspeed_standard", 1}, {"comspeed_easy", 1},
        {"comspeed_normal", 2},   {"comspeed_hard", 3},    {"drift", 1},             {"fric_tarmac", 1},
        {"fric_rumble", 1},       {"fric_grass", 1},       {"kartspeed_easy", 1},    {"kartspeed_normal", 2},
        {"kartspeed_hard", 3}};
    RaceAtBothEnds(keys, std::size(keys));
}

// The proximity circles with which the computer karts steer round each other (a suite of its own, run
// beside the other).
class KartProximityRange : public KartTuningRange {};

TEST_F(KartProximityRange, EveryKeyAtEitherEndOfItsRangeFinishesARace) {
    static const Key keys[] = {
        {"collisioncheckdist_front", 1}, {"collisionangle_front", 1}, {"collisionsize_front", 1},
        {"collisioncheckdist_side", 1},  {"collisionangle_side", 1},  {"collisionsize_side", 1},
        {"collisioncheckdist_rear", 1},  {"collisionangle_rear", 1},  {"collisionsize_rear", 1}};
    RaceAtBothEnds(keys, std::size(keys));
}

}  // namespace
