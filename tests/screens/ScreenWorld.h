/*
 * Builds a headless career fixture. SetUp points the global data location at the shipped data and
 * the save location at a new temporary directory, resets the GUI and creates the listed screens,
 * installs the screen links, and replaces message boxes and the spend-time chooser with
 * captureless lambdas that go through the static shown and chooser members. Tests queue chooser
 * answers before acting and read shown afterwards. NewCareer needs SetUp to have run, since it
 * saves into the temporary root and sets up the home screen. TearDown clears the responders,
 * links, profile and GUI, and restores the first gym's energy cost.
 */
#pragma once
// A career world for the screens driven headless: the shipped data, a fresh user root, the screens that
// the passing of time compares by name, message boxes and the spend-time chooser answered by the test.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TScreen.h"
#include "platform/FileSystem.h"
#include "screens/MessageBox.h"
#include "screens/TScreenLinks.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Training.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"
#include "support/TestSupport.h"

namespace cvtest {

class ScreenWorld : public ::testing::Test {
protected:
    // Static so the captureless lambdas installed in SetUp can reach them; SetUp clears both, so
    // they hold only the current test's entries.
    static inline std::vector<std::string> shown;   // texts of the message boxes, in order
    static inline std::deque<int> chooser;           // answers of the next spend-time choosers
    std::string userRoot;
    int savedGymCost = 0;

    void SetUp() override {
        gAppLoc = CV_DATA_ROOT_DIR;
        userRoot = MakeTempDir("screens") + "/";
        plat::CreateDir(userRoot + "Save");
        plat::CreateDir(userRoot + "Settings");
        gSaveLoc = userRoot;
        // The cipher is created once and then kept for every later test in the process.
        if (!gSaveCipher) gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
        gEngineMode = 0;
        gDebugMode = 0;
        ReadTuningValues();
        // The reset comes before the screens are created, so no screen of an earlier test survives
        // into this one.
        qor_GUI::Reset();
        for (const char* name : {"screen_start", "screen_newplayer", "screen_home", "screen_tournament",
                                 "screen_calendar", "screen_finances", "screen_options", "screen_training"}) {
            qor_CreateScreen(name, "");
        }
        TCareerLinks::Set(std::make_unique<TScreenLinks>());
        shown.clear();
        chooser.clear();
        SetMessageResponder([](const std::string& text, int) {
            shown.push_back(text);
            return 1;
        });
        TScreen_Home::spendTimeResponder = [](int) {
            // With no queued answer the chooser receives -2.
            if (chooser.empty()) return -2;
            const int code = chooser.front();
            chooser.pop_front();
            return code;
        };
        // The first gym costs 10 energy in every test here; the shipped value is put back in
        // TearDown.
        savedGymCost = TScreen_Training::gymEnergyCost[0];
        TScreen_Training::gymEnergyCost[0] = 10;
    }

    void TearDown() override {
        TScreen_Training::gymEnergyCost[0] = savedGymCost;
        SetMessageResponder(nullptr);
        TScreen_Home::spendTimeResponder = nullptr;
        TCareerLinks::Set(nullptr);
        gMyProfile.reset();
        qor_GUI::Reset();
    }

    void NewCareer(const std::string& save = "career") {
        gMyProfile = TProfile::Create("Ada", "Quill", 14, 3, 61, save);
        // An ASSERT inside a void helper returns only from NewCareer, not from the calling test.
        ASSERT_TRUE(gMyProfile && gMyProfile->GetPlayer());
        TVirodo_Player::UpdateRanking();
        gMyProfile->SaveProfile();
        TScreen_Home::SetUpScreen();
    }

    // Exact, whole-text match against every recorded box, in any order.
    bool Shown(const std::string& text) const {
        for (const auto& s : shown) {
            if (s == text) return true;
        }
        return false;
    }
};

}  // namespace cvtest
