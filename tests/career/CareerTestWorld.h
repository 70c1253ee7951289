#pragma once
// A career world for the profile tests: data root from the build, a fresh user root with its "Save/"
// folder, the save-line scrambler, and message boxes answered by the test and recorded.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "platform/FileSystem.h"
#include "shell/Globals.h"
#include "shell/EngineMode.h"
#include "shell/Tuning.h"
#include "shell/TCipher.h"
#include "support/TestSupport.h"

namespace cvtest {

struct ShownMessage {
    std::string key;
    int kind = 0;
    std::string item;
    std::string amount;
};

class RecordingLinks : public TCareerLinks {
public:
    std::vector<ShownMessage> shown;
    std::deque<int> answers;   // answers of the next boxes; 1 (OK / Yes) when empty
    int difficulty = 2;
    int titleRefreshes = 0;

    int Message(const std::string& key, int kind, const std::string& item, const std::string& amount) override {
        shown.push_back({key, kind, item, amount});
        lastText = key + "|" + item + "|" + amount;
        if (answers.empty()) return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowTitleProgress() override { ++titleRefreshes; }
    int Difficulty() override { return difficulty; }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& m : shown) keys.push_back(m.key);
        return keys;
    }
};

class CareerWorld : public ::testing::Test {
protected:
    RecordingLinks* links = nullptr;
    std::string userRoot;

    void SetUp() override {
        gAppLoc = CV_DATA_ROOT_DIR;
        userRoot = MakeTempDir("career") + "/";
        plat::CreateDir(userRoot + "Save");
        gSaveLoc = userRoot;
        if (!gSaveCipher) gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
        gEngineMode = 0;
        gDebugMode = 0;
        gDropSpeedDays = 100;
        gDropStaminaDays = 100;
        auto recording = std::make_unique<RecordingLinks>();
        links = recording.get();
        TCareerLinks::Set(std::move(recording));
    }

    void TearDown() override {
        TCareerLinks::Set(nullptr);
        gMyProfile.reset();
    }

    // A new career from the shipped data, held in gMyProfile as the game holds it.
    std::shared_ptr<TProfile> NewCareer(const std::string& save = "career") {
        gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, save);
        return gMyProfile;
    }
};

}  // namespace cvtest
