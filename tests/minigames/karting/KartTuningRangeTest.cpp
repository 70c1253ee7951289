// The kart tuning at the ends of its ranges: any one value of "Driving/Settings/Engine.ini" at either end of
// the range it is held to, the others as shipped, and the race the game runs at its hardest still ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HeldClock.h"
#include "KartWorld.h"
#include "KartGrid.h"

namespace {

namespace fs = std::filesystem;
using karttest::KartWorld;

// The range a key is held to, and the difficulty whose race reads it.
struct KeptRange {
    const char* key;
    float low;
    float high;
    int difficulty;
};

// Each table is raced by a suite of its own, so that they run side by side.
const KeptRange kPace[] = {{"handling_standard", 0.08f, 10.0f, 3}, {"accel_standard", 0.022f, 1.0f, 3},
                           {"topspeed_standard", 5.0f, 15.0f, 3}};
const KeptRange kGameSpeed[] = {{"kartspeed_easy", 0.42f, 2.0f, 1}, {"kartspeed_normal", 0.405f, 2.0f, 2},
                                {"kartspeed_hard", 0.4f, 2.0f, 3}};
const KeptRange kCornering[] = {{"comspeed_easy", 500.0f, 10000.0f, 1}, {"comspeed_normal", 500.0f, 10000.0f, 2},
                                {"comspeed_hard", 500.0f, 10000.0f, 3}};
const KeptRange kGrip[] = {{"drift", 0.0f, 0.985f, 3}, {"fric_tarmac", 0.855f, 1.0f, 3}, {"fric_rumble", 0.0f, 1.0f, 3},
                           {"fric_grass", 0.0f, 1.0f, 3}};
const KeptRange kFront[] = {{"collisioncheckdist_front", 0.0f, 100.0f, 3}, {"collisionangle_front", 0.0f, 360.0f, 3},
                            {"collisionsize_front", 0.0f, 100.0f, 3}};
const KeptRange kSide[] = {{"collisioncheckdist_side", 0.0f, 100.0f, 3}, {"collisionangle_side", 0.0f, 360.0f, 3},
                           {"collisionsize_side", 0.0f, 62.0f, 3}};
const KeptRange kRear[] = {{"collisioncheckdist_rear", 0.0f, 100.0f, 3}, {"collisionangle_rear", 0.0f, 360.0f, 3},
                           {"collisionsize_rear", 0.0f, 100.0f, 3}};

template <size_t N>
void Append(std::vector<KeptRange>& all, const KeptRange (&rows)[N]) {
    all.insert(all.end(), rows, rows + N);
}

std::vector<KeptRange> AllRanges() {
    std::vector<KeptRange> all;
    Append(all, kPace);
    Append(all, kGameSpeed);
    Append(all, kCornering);
    Append(all, kGrip);
    Append(all, kFront);
    Append(all, kSide);
    Append(all, kRear);
    return all;
}

class KartTuningRange : public KartWorld {
protected:
    // Twenty minutes of race: the kept ends were found as the last values whose race is over within ten (the
    // shipped tuning ends it in about a minute and a half); the margin lets a build whose arithmetic differs in
    // the last bits still finish them, while a race with a kart stuck for good never ends.
    static constexpr int kRaceBound = 60 * 1200;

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

    // The value in force for a key: a global of the engine, or a circle of a new kart.
    static float ValueOf(const std::string& key) {
        using E = TEngine_Driving;
        const std::pair<const char*, const float*> globals[] = {
            {"handling_standard", &E::CHANDLING_STANDARD}, {"accel_standard", &E::CACCEL_STANDARD},
            {"topspeed_standard", &E::CTOPSPEED_STANDARD}, {"comspeed_easy", &E::CCOMSPEED_EASY},
            {"comspeed_normal", &E::CCOMSPEED_NORMAL},     {"comspeed_hard", &E::CCOMSPEED_HARD},
            {"drift", &E::CDRIFT},                         {"fric_tarmac", &E::CFRIC_TARMAC},
            {"fric_rumble", &E::CFRIC_RUMBLE},             {"fric_grass", &E::CFRIC_GRASS},
            {"enginevolume", &E::CVOL_ENGINE},             {"kartspeed_easy", &E::gGameSpeedEasy},
            {"kartspeed_normal", &E::gGameSpeedNormal},    {"kartspeed_hard", &E::gGameSpeedHard}};
        for (const auto& [name, global] : globals) {
            if (key == name) return *global;
        }
        Kart(0, 1);
        const TCar& k = *TCar::list.back();
        const std::string group = key.substr(key.find('_') + 1);
        const TCollCircle& c = group == "front" ? *k.coll_fright : group == "side" ? *k.coll_right : *k.coll_rright;
        const float v = key.starts_with("collisioncheckdist_") ? c.distance
                        : key.starts_with("collisionangle_")   ? c.angle
                                                               : c.size;
        TCar::ClearAll();
        return v;
    }

    struct Raced {
        bool ended = false;
        int steps = 0;
    };

    // The race the game runs at the difficulty: its karts (all under the computer's rules) over three laps of
    // the shipped track, until it ends or its time is up.
    Raced Race(int difficulty, int karts, int seed) {
        links->difficulty = difficulty;
        SeedRnd(seed);
        homeOpened = 0;
        EXPECT_TRUE(karttest::StartComputerRace(karts, 3));
        gEngineMode = 3;
        Raced out;
        const karttest::HeldClock clock;
        while (gTrack->mode == 1 && out.steps < kRaceBound) {
            if (out.steps % 4 == 0) gGameTime += 67;
            clock.Follow();
            TEngine_Driving::Update();
            ++out.steps;
        }
        out.ended = gTrack->mode == 0 && homeOpened == 1;
        if (!out.ended) gTrack->Quit();
        return out;
    }

    static std::string shipped_;
    static std::string root_;
    static std::string tuning_;
};

std::string KartTuningRange::shipped_;
std::string KartTuningRange::root_;
std::string KartTuningRange::tuning_;

// Without the tuning file, or with a value that is no number, a key takes the value the data ships; a value
// past either end of its range is held to that end.
TEST_F(KartTuningRange, MissingOrUnusableValuesTakeTheShippedOrTheNearestRaceableOne) {
    const std::vector<KeptRange> ranges = AllRanges();
    std::vector<std::string> keys = {"enginevolume"};
    for (const KeptRange& r : ranges) keys.push_back(r.key);
    const auto values = [&keys] {
        std::vector<float> v;
        for (const std::string& key : keys) v.push_back(ValueOf(key));
        return v;
    };
    WriteTuning("");
    TEngine_Driving::SetUpEngine();
    const std::vector<float> shipped = values();
    WriteTuning(nullptr);
    TEngine_Driving::SetUpEngine();
    const std::vector<float> missing = values();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(missing[i], shipped[i]) << keys[i];
    for (const char* line : {"drift=", "accel_standard=fast", "collisionsize_rear=wide"}) {
        const std::string text = line;
        const std::string key = text.substr(0, text.find('='));
        WriteTuning(line);
        TEngine_Driving::SetUpEngine();
        EXPECT_EQ(ValueOf(key), shipped[static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin())])
            << line;
    }
    for (const KeptRange& r : ranges) {
        for (const auto& [value, end] : {std::pair{"-1e9", r.low}, std::pair{"1e9", r.high}}) {
            const std::string line = std::string(r.key) + "=" + value;
            WriteTuning(line.c_str());
            TEngine_Driving::SetUpEngine();
            EXPECT_FLOAT_EQ(ValueOf(r.key), end) << line;
        }
    }
    WriteTuning("enginevolume=0");
    TEngine_Driving::SetUpEngine();
    EXPECT_FLOAT_EQ(TEngine_Driving::CVOL_ENGINE, 0.1f);
}

// A race with no tuning file at all ends as the shipped one does.
TEST_F(KartTuningRange, RaceWithoutTuningFileEnds) {
    WriteTuning(nullptr);
    TEngine_Driving::SetUpEngine();
    const Raced r = Race(3, 8, 11);
    EXPECT_TRUE(r.ended) << r.steps << " steps";
}

// One end of one key's range.
struct RangeEnd {
    const char* key;
    float value;
    int difficulty;
    const char* end;
};

template <size_t N>
std::vector<RangeEnd> EndsOf(const KeptRange (&rows)[N]) {
    std::vector<RangeEnd> ends;
    for (const KeptRange& r : rows) {
        ends.push_back({r.key, r.low, r.difficulty, "low"});
        ends.push_back({r.key, r.high, r.difficulty, "high"});
    }
    return ends;
}

class KartRangeEnd : public KartTuningRange, public ::testing::WithParamInterface<RangeEnd> {};

// Eight karts, the most a race holds, over three laps at the difficulty that reads the key, with the key at
// the end of its range and every other as shipped: the race ends in its time.
TEST_P(KartRangeEnd, RaceOfEightKartsEnds) {
    const RangeEnd& e = GetParam();
    char line[96];
    std::snprintf(line, sizeof line, "%s=%.9g", e.key, static_cast<double>(e.value));
    WriteTuning(line);
    TEngine_Driving::SetUpEngine();
    ASSERT_FLOAT_EQ(ValueOf(e.key), e.value) << line;
    const Raced r = Race(e.difficulty, 8, 300 + e.difficulty);
    std::printf("%-32s difficulty %d: %5d steps, %.1f s\n", line, e.difficulty, r.steps, r.steps / 60.0);
    std::fflush(stdout);
    EXPECT_TRUE(r.ended) << line << ": " << r.steps << " steps";
}

std::string EndName(const ::testing::TestParamInfo<RangeEnd>& info) {
    return std::string(info.param.key) + "_" + info.param.end;
}

INSTANTIATE_TEST_SUITE_P(Pace, KartRangeEnd, ::testing::ValuesIn(EndsOf(kPace)), EndName);
INSTANTIATE_TEST_SUITE_P(GameSpeed, KartRangeEnd, ::testing::ValuesIn(EndsOf(kGameSpeed)), EndName);
INSTANTIATE_TEST_SUITE_P(Cornering, KartRangeEnd, ::testing::ValuesIn(EndsOf(kCornering)), EndName);
INSTANTIATE_TEST_SUITE_P(Grip, KartRangeEnd, ::testing::ValuesIn(EndsOf(kGrip)), EndName);
INSTANTIATE_TEST_SUITE_P(Front, KartRangeEnd, ::testing::ValuesIn(EndsOf(kFront)), EndName);
INSTANTIATE_TEST_SUITE_P(Side, KartRangeEnd, ::testing::ValuesIn(EndsOf(kSide)), EndName);
INSTANTIATE_TEST_SUITE_P(Rear, KartRangeEnd, ::testing::ValuesIn(EndsOf(kRear)), EndName);

}  // namespace
