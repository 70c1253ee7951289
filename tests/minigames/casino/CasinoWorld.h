/*
 * Builds a casino that runs without a display. SetUp points the career links at a recorder,
 * installs a fresh profile with 10000 cash, turns frame pacing off, routes the casino clock to the
 * fixture's own counter, makes new gadgets for the stake, navigation, blackjack and roulette
 * globals, lights the first stake and seeds the random numbers. Tests move time by adding to that
 * counter. TearDown undoes each of these, so no later test sees this fixture's clock, profile or
 * gadgets.
 */
#pragma once
// A casino without a display: a career with known cash, message boxes answered and recorded, the nine
// stake buttons, the stake panel and the navigation buttons as plain gadgets, a test-driven millisecond
// clock and no frame pacing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "career/CareerTestWorld.h"
#include "career/TProfile.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "minigames/casino/CasinoFrame.h"
#include "minigames/casino/CasinoHub.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace cvtest {

class CasinoWorld : public ::testing::Test {
protected:
    // Points into the recorder whose ownership passes to TCareerLinks::Set, so it stays valid only
    // until TearDown replaces the links.
    RecordingLinks* links = nullptr;
    // Milliseconds returned by the casino clock. It only moves when a test adds to it.
    int64_t now = 100000;
    std::shared_ptr<TProfile> profile;

    void SetUp() override {
        gAppLoc = CV_DATA_ROOT_DIR;
        gEngineMode = 0;
        gScreenW = 800;
        gScreenH = 600;
        // Places the table centre for 800 by 600, at 400, 300.
        SetTableCentre();
        auto recording = std::make_unique<RecordingLinks>();
        links = recording.get();
        TCareerLinks::Set(std::move(recording));
        profile = std::make_shared<TProfile>();
        profile->cash = 10000;
        profile->dateGame = QorDate::Create(5, 1, 2027);   // achievements store the day
        gMyProfile = profile;
        gCasinoPacing = false;
        // The lambda captures this, so TearDown must clear the clock before the fixture is
        // destroyed.
        SetCasinoClock([this] { return now; });
        for (auto& button : btn_Stake) button = qor_GUI::New<qor_TButton>();
        pan_Stake = qor_GUI::New<qor_TPanel>();
        btn_Casino_Home = qor_GUI::New<qor_TButton>();
        btn_Casino_BlackJack = qor_GUI::New<qor_TButton>();
        btn_Casino_Roulette = qor_GUI::New<qor_TButton>();
        btn_Casino_Slots = qor_GUI::New<qor_TButton>();
        btn_BlackJackHit = qor_GUI::New<qor_TButton>();
        btn_BlackJackHold = qor_GUI::New<qor_TButton>();
        btn_RouletteSpin = qor_GUI::New<qor_TButton>();
        btn_RouletteClear = qor_GUI::New<qor_TButton>();
        lbl_RouletteBall = qor_GUI::New<qor_TLabel>();
        lbl_RouletteTotal = qor_GUI::New<qor_TLabel>();
        // Lights the first stake button so that every test starts with a stake selected.
        ButtonSetStake(1);
        SeedRnd(12345);
    }

    void TearDown() override {
        SetCasinoClock(nullptr);
        gCasinoPacing = true;
        TCareerLinks::Set(nullptr);
        gMyProfile.reset();
        btn_Stake.fill(nullptr);
        pan_Stake = nullptr;
        btn_Casino_Home = btn_Casino_BlackJack = btn_Casino_Roulette = btn_Casino_Slots = nullptr;
        btn_BlackJackHit = btn_BlackJackHold = btn_RouletteSpin = btn_RouletteClear = nullptr;
        lbl_RouletteBall = lbl_RouletteTotal = nullptr;
    }

    // Lights the stake button of a stake.
    void Stake(int stake) {
        // Lights button i + 1 for the list entry that equals the stake. A value missing from
        // CasinoStakes lights nothing, so the check below fails unless that stake was already
        // selected.
        for (size_t i = 0; i < CasinoStakes.size(); ++i) {
            if (CasinoStakes[i] == stake) ButtonSetStake(static_cast<int>(i) + 1);
        }
        ASSERT_EQ(GetSelectedStake(), stake);
    }

    // Judges the whole navigation by the Home button alone.
    bool NavigationHidden() const { return btn_Casino_Home->gHidden != 0; }
};

}  // namespace cvtest
