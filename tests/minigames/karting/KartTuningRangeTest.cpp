// The kart tuning at the bounds of its keys: a value of "Driving/Settings/Engine.ini" outside a key's bounds is
// held to them, a missing or unreadable one keeps the shipped value, and any one key at either bound (the
// others as shipped) leaves every number of a race finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "services/AppLog.h"

namespace {

namespace fs = std::filesystem;
using karttest::KartWorld;

// A key's bounds, and the difficulty whose race reads it.
struct KeyBounds {
    const char* key;
    float low;
    float high;
    int difficulty;
};

const KeyBounds kKeys[] = {
    {"handling_standard", 0.0f, 10.0f, 3},        {"accel_standard", 0.0f, 1.0f, 3},
    {"topspeed_standard", 5.0f, 15.0f, 3},        {"comspeed_easy", 500.0f, 10000.0f, 1},
    {"comspeed_normal", 500.0f, 10000.0f, 2},     {"comspeed_hard", 500.0f, 10000.0f, 3},
    {"drift", 0.0f, 1.0f, 3},                     {"fric_tarmac", 0.0f, 1.0f, 3},
    {"fric_rumble", 0.0f, 1.0f, 3},               {"fric_grass", 0.0f, 1.0f, 3},
    {"enginevolume", 0.1f, 1.0f, 3},              {"kartspeed_easy", 0.1f, 2.0f, 1},
    {"kartspeed_normal", 0.1f, 2.0f, 2},          {"kartspeed_hard", 0.1f, 2.0f, 3},
    {"collisioncheckdist_front", 0.0f, 100.0f, 3}, {"collisionangle_front", 0.0f, 360.0f, 3},
    {"collisionsize_front", 0.0f, 100.0f, 3},     {"collisioncheckdist_side", 0.0f, 100.0f, 3},
    {"collisionangle_side", 0.0f, 360.0f, 3},     {"collisionsize_side", 0.0f, 100.0f, 3},
    {"collisioncheckdist_rear", 0.0f, 100.0f, 3}, {"collisionangle_rear", 0.0f, 360.0f, 3},
    {"collisionsize_rear", 0.0f, 100.0f, 3},
};

class KartTuningRange : public KartWorld {
protected:
    // Twenty minutes of race; the shipped tuning ends it in about a minute and a half.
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
        int laps = -1;        // the most laps a kart completed
        std::string fault;    // the first kart number that broke: which, where and when
    };

    // The first number of a kart that is not finite, or too large to be taken in whole pixels; empty if none.
    static std::string Broken(const TCar& k) {
        const std::pair<const char*, float> fields[] = {
            {"x", k.x},         {"y", k.y},           {"xvel", k.xvel},           {"yvel", k.yvel},
            {"speed", k.speed}, {"drift", k.drift},   {"steer", k.steer},         {"direction", k.direction},
            {"dir2wp", k.dir2wp}, {"limitspeed", k.limitspeed}, {"slipstream", k.slipstream}, {"revs", k.revs}};
        for (const auto& [name, v] : fields) {
            if (!std::isfinite(v)) return std::string(name) + " " + std::to_string(v);
        }
        for (const float v : {k.x, k.y}) {
            if (std::fabs(v) > 1e9f) return "position " + std::to_string(k.x) + ", " + std::to_string(k.y);
        }
        return "";
    }

    // The race the game runs at the difficulty: its karts (all under the computer's rules, the human's too)
    // over three laps of the shipped track, until it ends, its step bound is reached, or a kart's number breaks.
    Raced Race(int difficulty, int karts, int seed, int bound = kRaceBound) {
        links->difficulty = difficulty;
        SeedRnd(seed);
        homeOpened = 0;
        EXPECT_TRUE(karttest::StartComputerRace(karts, 3));
        gEngineMode = 3;
        Raced out;
        const karttest::HeldClock clock;
        while (gTrack->mode == 1 && out.steps < bound && out.fault.empty()) {
            if (out.steps % 4 == 0) gGameTime += 67;
            clock.Follow();
            TEngine_Driving::Update();
            ++out.steps;
            for (const TCarPtr& car : TCar::list) {   // empty once the race is over
                out.laps = std::max(out.laps, car->lapscomplete);
                const std::string broken = Broken(*car);
                if (!broken.empty() && out.fault.empty()) {
                    out.fault = "kart " + std::to_string(car->mydriver ? car->mydriver->id : 0) + " at step " +
                                std::to_string(out.steps) + ": " + broken;
                }
            }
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
// past either bound of a key is held to that bound.
TEST_F(KartTuningRange, MissingOrUnreadableValueIsShippedAndOneOutsideIsHeldToItsBound) {
    std::vector<std::string> keys;
    for (const KeyBounds& k : kKeys) keys.push_back(k.key);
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
    for (const KeyBounds& k : kKeys) {
        for (const auto& [value, bound] : {std::pair{"-1e9", k.low}, std::pair{"1e9", k.high}}) {
            const std::string line = std::string(k.key) + "=" + value;
            WriteTuning(line.c_str());
            TEngine_Driving::SetUpEngine();
            EXPECT_FLOAT_EQ(ValueOf(k.key), bound) << line;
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
    EXPECT_EQ(r.fault, "");
}

std::vector<std::string>& KartLog() {
    static std::vector<std::string> lines;
    return lines;
}

// With an empty tuning file every key falls back, and the log says so once a race: the nine keys that each kart
// reads name their fallback with the race's first kart, not with every kart.
TEST_F(KartTuningRange, FallbacksAreLoggedOnceARace) {
    std::ofstream(root_ + "Driving/Settings/Engine.ini", std::ios::binary | std::ios::trunc);
    const auto count = [](const std::string& text) {
        return std::count_if(KartLog().begin(), KartLog().end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    AppLogMode(1, [](const std::string&) {});   // what waited for the log goes before the count
    AppLogMode(0, nullptr);
    for (int race = 1; race <= 2; ++race) {
        SCOPED_TRACE(race);
        KartLog().clear();
        AppLogMode(1, [](const std::string& line) { KartLog().push_back(line); });
        TEngine_Driving::SetUpEngine();
        for (int id = 1; id <= 8; ++id) Kart(0, id);
        AppLogMode(0, nullptr);
        EXPECT_EQ(count("Tuning: no usable value for "), 14 + 9) << "the engine's fourteen keys and the karts' nine";
        EXPECT_EQ(count("Tuning: no usable value for collisionsize_side in Driving/Settings/Engine.ini"), 1);
        EXPECT_FLOAT_EQ(TCar::list.back()->coll_right->angle, 70.0f) << "the last kart reads the keys too";
        TCar::ClearAll();
    }
}

class KartTuningBounds : public KartTuningRange {
protected:
    // Ten seconds of race: as shipped, the karts leave the grid, cross their first four lap and sector lines
    // and first touch; at the bounds that throw them about (no handling, a slide that never decays, twice the
    // speed) they run into each other and into the walls again and again. Forty-six such races take the
    // sanitizers' build about twenty seconds of one core.
    static constexpr int kStepBound = 60 * 10;
};

// Each key at either bound, every other as shipped, in a race of eight karts at the difficulty that reads it:
// every step returns and leaves each kart's position, speed, slide and heading finite.
TEST_F(KartTuningBounds, EachKeyAtEitherBoundKeepsEveryKartFinite) {
    for (const KeyBounds& k : kKeys) {
        for (const float value : {k.low, k.high}) {
            char line[96];
            std::snprintf(line, sizeof line, "%s=%.9g", k.key, static_cast<double>(value));
            SCOPED_TRACE(line);
            WriteTuning(line);
            TEngine_Driving::SetUpEngine();
            ASSERT_FLOAT_EQ(ValueOf(k.key), value);
            const Raced r = Race(k.difficulty, 8, 300 + k.difficulty, kStepBound);
            std::printf("%-32s difficulty %d: %4d steps, most laps %d%s\n", line, k.difficulty, r.steps, r.laps,
                        r.ended ? ", over" : "");
            std::fflush(stdout);
            EXPECT_EQ(r.fault, "");
        }
    }
}

}  // namespace
