// The tuning file's keys read outside the match: the value the game ships where a key is missing or its
// value is not a number (a missing, empty or all-"nan" file left a new career in year 0 that retired at
// the first press, with invisible panels and empty colours), the file's value clamped otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "services/AppLog.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"
#include "support/TestSupport.h"

namespace {

std::vector<std::string>& TuningLog() {
    static std::vector<std::string> lines;
    return lines;
}

class TuningFallback : public ::testing::Test {
protected:
    void SetUp() override {
        savedApp_ = gAppLoc;
        gAppLoc = cvtest::MakeTempDir("tuning") + "/";
        std::filesystem::create_directories(gAppLoc + "Settings");
    }
    void TearDown() override {
        AppLogMode(0, nullptr);
        gAppLoc = savedApp_;
    }
    void WriteTuning(const std::string& bytes) {
        std::ofstream(gAppLoc + "Settings/Engine.ini", std::ios::binary) << bytes;
    }
    // Reads every value as start-up does, with the log off, then switches it on to collect what waited.
    static void ReadWithLog() {
        AppLogMode(0, nullptr);
        ReadTuningValues();
        TuningLog().clear();
        AppLogMode(1, [](const std::string& line) { TuningLog().push_back(line); });
        AppLogMode(0, nullptr);
    }
    static bool Logged(const std::string& text) {
        for (const std::string& line : TuningLog()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string savedApp_;
};

// The fallbacks are what the game ships: every key of the table holds the shipped file's value.
TEST(TuningShipped, FallbacksAreTheShippedFilesValues) {
    std::ifstream in(std::string(CV_DATA_ROOT_DIR) + "Settings/Engine.ini", std::ios::binary);
    ASSERT_TRUE(in);
    std::map<std::string, std::string> file;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        if (eq != std::string::npos) file[line.substr(0, eq)] = line.substr(eq + 1);
    }
    for (const auto& [key, value] : ShippedTuningValues()) {
        SCOPED_TRACE(key);
        ASSERT_EQ(file.count(key), 1u);
        EXPECT_EQ(value, file[key]);
    }
}

TEST_F(TuningFallback, MissingEmptyOrUnreadableFilesGiveTheShippedValues) {
    std::string allNan;
    for (const auto& [key, value] : ShippedTuningValues()) allNan += key + "=nan\n";
    const struct {
        const char* what;
        bool write;
        std::string bytes;
    } cases[] = {
        {"no file", false, ""},
        {"empty file", true, ""},
        {"every value nan", true, allNan},
        {"every value text", true, "flip=x\ncolpanel=\ncoltext=white\npanalpha=-\nretirementage=old\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(gAppLoc + "Settings/Engine.ini");
        if (c.write) WriteTuning(c.bytes);
        ReadWithLog();
        EXPECT_EQ(gFlip, -1);
        EXPECT_EQ(CDEFCOL1, "1C3552");
        EXPECT_EQ(CDEFCOL2, "3E74B0");
        EXPECT_EQ(CDEFCOL3, "FFFFFF");
        EXPECT_EQ(CDEFCOL4, "FFFFFF");
        EXPECT_FLOAT_EQ(OpPanelAlpha, 0.85f);
        EXPECT_FLOAT_EQ(gRestEnergyRecovery, 25.0f);
        EXPECT_FLOAT_EQ(gDailyEnergyRecovery, 10.0f);
        EXPECT_FLOAT_EQ(gHappinessFromActivity, 12.0f);
        EXPECT_FLOAT_EQ(gHappinessDrain, 4.0f);
        EXPECT_EQ(gDropSpeedDays, 100);
        EXPECT_EQ(gDropStaminaDays, 100);
        EXPECT_EQ(gRetirementAge, 35);
        EXPECT_EQ(gTourFinalsId, 80);
        EXPECT_EQ(static_cast<int>(EngineTuning("gamestartyear", 0, 2222)), 2027);
        EXPECT_EQ(static_cast<int>(EngineTuning("updatespersecond", 10, 120)), 60);
        EXPECT_EQ(static_cast<int>(EngineTuning("gymenergycost_9", 0, 100)), 30);
        if (c.write) {
            EXPECT_TRUE(Logged("Tuning: no usable value for retirementage in Settings/Engine.ini; the shipped 35 is used"));
            EXPECT_TRUE(Logged("Tuning: no usable colour for coltext in Settings/Engine.ini; the shipped FFFFFF is used"));
        } else {
            // One line for the file, none for each key.
            EXPECT_TRUE(Logged("Tuning: Settings/Engine.ini could not be read; the shipped values are used"));
            EXPECT_FALSE(Logged("no usable"));
        }
    }
}

// A value that reads is the file's, clamped and truncated as before; only the keys it lacks fall back.
TEST_F(TuningFallback, ValuesThatReadAreClampedAsBefore) {
    WriteTuning("panalpha=1.5\nretirementage=35.9\ndropspeeddays=5\ntourfinalsid=0\ncolpanel=00ff7f\nflip=0\n"
                "dailyhappinessdrain=-3\n");
    ReadWithLog();
    EXPECT_FLOAT_EQ(OpPanelAlpha, 1.0f);
    EXPECT_EQ(gRetirementAge, 35);
    EXPECT_EQ(gDropSpeedDays, 20);
    EXPECT_EQ(gTourFinalsId, 1);
    EXPECT_EQ(CDEFCOL1, "00ff7f");
    EXPECT_EQ(gFlip, 0);
    EXPECT_FLOAT_EQ(gHappinessDrain, 0.0f);
    EXPECT_FLOAT_EQ(gRestEnergyRecovery, 25.0f) << "missing: shipped";
    EXPECT_EQ(CDEFCOL2, "3E74B0");
    EXPECT_FALSE(Logged("no usable value for panalpha"));
    EXPECT_TRUE(Logged("no usable value for restenergyrecovery"));
}

// A value at a bound is inside it, though the double read of it lies a hair off the float bound; one past a
// bound is named with the value used.
TEST_F(TuningFallback, AValueAtABoundIsNotOutsideIt) {
    WriteTuning("low=0.1\nhigh=1\nbelow=0.0999\nabove=1.0001\n");
    const struct {
        const char* key;
        float kept;
        const char* line;   // empty: nothing logged
    } cases[] = {
        {"low", 0.1f, ""},
        {"high", 1.0f, ""},
        {"below", 0.1f, "Tuning: below 0.0999 is outside 0.1 to 1; 0.1 is used"},
        {"above", 1.0f, "Tuning: above 1.0001 is outside 0.1 to 1; 1 is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        TuningLog().clear();
        AppLogMode(1, [](const std::string& line) { TuningLog().push_back(line); });
        EXPECT_FLOAT_EQ(TuningValue("Settings/Engine.ini", c.key, 0.1f, 1.0f, 0.6f), c.kept);
        AppLogMode(0, nullptr);
        if (*c.line) {
            EXPECT_TRUE(Logged(c.line));
        } else {
            EXPECT_FALSE(Logged("Tuning:"));
        }
    }
}

}  // namespace
