/*
 * Prepares and clears the shared static state every stable test touches. SetUp runs the career
 * world's setup, loads the English texts once per process, seeds the random source and makes a
 * fresh profile. It then empties the roster and race state, points the TStableLinks hooks at
 * fields of the fixture and builds the gadgets. TearDown clears the same statics and hooks and
 * drops every gadget pointer before resetting the GUI. Horse and SelectRow are the helpers tests
 * use to make horses and to pick table rows by id.
 */
#pragma once
// A career world for the stable tests: a running profile, an empty roster, horses made to order, and the
// stable's gadgets built on plain panels (no skin) so that the handlers read real alphas and tables.
#include <gtest/gtest.h>

#include <string>

#include "career/CareerTestWorld.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TScreen.h"
#include "gui/qor_TTable.h"
#include "minigames/stable/TScreen_Stable.h"
#include "minigames/stable/TStableLinks.h"
#include "services/Locale.h"
#include "services/Random.h"

namespace stabletest {

class StableWorld : public cvtest::CareerWorld {
protected:
    // Counts calls to TStableLinks::openHome while the fixture's hook is set.
    int homeOpened = 0;
    // Stays -99 until showTitleProgress is called, so a test can tell whether the hook ran.
    int titleMode = -99;

    void SetUp() override {
        CareerWorld::SetUp();
        // A function-local static runs its initializer once, so the first test loads the locale
        // file and later tests reuse it.
        static const bool texts = [] {
            locale_Init();
            LoadLocaleFile(std::string(CV_DATA_ROOT_DIR) + "Languages/Languages.kvt");
            SetCurrentLocale("en");
            return true;
        }();
        (void)texts;
        // A fixed seed makes new-career rosters and daily wandering repeat exactly, which the
        // count bands in the tests depend on.
        SeedRnd(12345);
        gMyProfile = std::make_shared<TProfile>();
        // Every test starts on the same game date.
        gMyProfile->dateGame.gDate = 2455000;
        THorse::list.clear();
        THorse::runners.clear();
        TScreen_Stable::racenumber = 0;
        TScreen_Stable::racestatus = 0;
        TScreen_Stable::mybettype = 0;
        // The hooks capture this; TearDown sets them back to nullptr so nothing calls into a
        // fixture that is gone.
        TStableLinks::openHome = [this] { ++homeOpened; };
        TStableLinks::showTitleProgress = [this](int mode) { titleMode = mode; };
        BuildGadgets();
    }

    void TearDown() override {
        THorse::list.clear();
        THorse::runners.clear();
        TStableLinks::openHome = nullptr;
        TStableLinks::showTitleProgress = nullptr;
        ForgetGadgets();
        qor_GUI::Reset();
        CareerWorld::TearDown();
    }

    static qor_TButton* Button(const std::string& name, qor_TPanel* parent) {
        return qor_TButton::Create(name, name, 0, 0, 40, 20, parent);
    }
    static qor_TTable* Table(const std::string& name, int columns, qor_TPanel* parent) {
        // The first column, "Name", comes with the table; the others are added to reach the
        // requested count.
        qor_TTable* t = qor_TTable::Create(name, 0, 0, 200, "Name", 100, nullptr, 0, 0, 1, parent);
        for (int c = 1; c < columns; ++c) t->AddColumn(60, "c", nullptr, 0, 0);
        return t;
    }

    void BuildGadgets() {
        qorgui_Init();
        qor_GUI::Reset();
        using S = TScreen_Stable;
        auto* nav = qor_TPanel::Create("pan_stablenav", 0, 0, 800, 50, nullptr);
        auto* owned = qor_TPanel::Create("pan_stableowned", 0, 50, 400, 500, nullptr);
        auto* buy = qor_TPanel::Create("pan_stablebuy", 400, 50, 400, 500, nullptr);
        // The race panel goes on its own screen, screen_stablerace, while nav, owned and buy make
        // up screen_stable.
        auto* race = qor_TPanel::Create("pan_stablerace", 0, 50, 800, 500, nullptr);
        S::pan_Nav = nav;
        S::btn_Home = Button("btn_StableHome", nav);
        S::btn_Stable = Button("btn_StableStable", nav);
        S::btn_Race = Button("btn_StableRace", nav);
        S::pan_Owned = owned;
        S::btn_StableIncrease = Button("btn_StableIncrease", owned);
        S::btn_StableDecrease = Button("btn_StableDecrease", owned);
        S::tbl_Owned = Table("tbl_yourstable", 6, owned);
        S::btn_SellHorse = Button("btn_SellHorse", owned);
        S::btn_TreatHorse = Button("btn_TreatHorse", owned);
        S::btn_RaceHorse = Button("btn_RaceHorse", owned);
        S::pan_BuyHorse = buy;
        S::tbl_BuyHorse = Table("tbl_forsale", 6, buy);
        S::btn_BuyHorse = Button("btn_BuyHorse", buy);
        S::lbl_RaceNumber = qor_TLabel::Create("lbl_nextrace", "", 0, 0, 100, 20, 0, 0, race);
        S::btn_Racing_BetTypeWin = Button("btn_bet_win", race);
        S::btn_Racing_BetTypePlace = Button("btn_bet_place", race);
        for (size_t i = 0; i < S::btn_Racing_Stake.size(); ++i) {
            S::btn_Racing_Stake[i] = Button("btn_stake_" + std::to_string(i), race);
        }
        S::tbl_Racing_Runners = Table("tbl_runners", 5, race);
        qor_TScreen* stable = qor_CreateScreen("screen_stable", "stable");
        stable->AddPanel(nav);
        stable->AddPanel(owned);
        stable->AddPanel(buy);
        qor_TScreen* raceday = qor_CreateScreen("screen_stablerace", "stable");
        raceday->AddPanel(race);
        qor_CreateScreen("screen_home", "home");
        // Tests begin on the home screen, so a handler's switch to another screen shows in
        // qor_ScreenName.
        qor_SetScreen("screen_home", 0);
        S::RefreshStakeButtons();
    }

    static void ForgetGadgets() {
        using S = TScreen_Stable;
        S::pan_Nav = S::pan_Owned = S::pan_BuyHorse = nullptr;
        S::btn_Home = S::btn_Stable = S::btn_Race = S::btn_StableIncrease = S::btn_StableDecrease = nullptr;
        S::btn_SellHorse = S::btn_TreatHorse = S::btn_RaceHorse = S::btn_BuyHorse = nullptr;
        S::btn_Racing_BetTypeWin = S::btn_Racing_BetTypePlace = nullptr;
        S::btn_Racing_Stake.fill(nullptr);
        S::tbl_Owned = S::tbl_BuyHorse = S::tbl_Racing_Runners = nullptr;
        S::lbl_RaceNumber = nullptr;
        // The canvas pointers are not built here but are cleared too, so none carries into the
        // next test.
        S::can_MyStable = S::can_HorseOwned = S::can_BuyHorse = nullptr;
    }

    // A horse made to order; ids follow creation.
    static THorsePtr Horse(const std::string& name, float strength, int owned, float health = 90.0f,
                           float energy = 90.0f, std::array<int, 5> form = {0, 0, 0, 0, 0}, int prize = 0) {
        // Ids follow the roster size at creation, and colour cycles 1 to 4: id 0 gets 1, id 3 gets
        // 4 and id 4 gets 1 again.
        const int id = static_cast<int>(THorse::list.size());
        return THorse::Create(id, name, energy, health, strength, form, prize, owned, 0, 1 + id % 4);
    }

    // Selects the row of a table that carries the horse's id.
    static void SelectRow(qor_TTable* table, const THorsePtr& horse) {
        // The row is found by the horse's id, so two horses of one name stay apart.
        table->SelectItem(table->FindData(horse->m_Id, 0));
    }
};

}  // namespace stabletest
