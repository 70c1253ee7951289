/*
 * Drives the stable screen's handlers against the gadgets StableWorld builds. Each test sets the
 * profile's cash and stalls and adds a few horses, then calls SetUpScreen_Stable to fill the
 * tables and light or dim the buttons. It then calls a handler and checks the profile, the horses
 * and the message keys that links records. Table rows carry horse ids, which SelectRow and the
 * Twin test rely on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StableWorld.h"

namespace {

using stabletest::StableWorld;
using S = TScreen_Stable;

class StableScreen : public StableWorld {
protected:
    // A button counts as enabled only at full alpha.
    static bool Lit(const qor_TButton* b) { return b->gAlpha >= 1.0f; }
};

TEST_F(StableScreen, ButtonsFollowStallsAndHorses) {
    const struct {
        int stalls;
        int owned;
        // With 0 stalls only Increase is lit; with 8 it is dim, so 8 is the top. The horse buttons
        // light once any horse is owned.
        bool increase, decrease, horseButtons;
    } cases[] = {
        {0, 0, true, false, false},
        {3, 2, true, true, true},
        {8, 1, false, true, true},
    };
    for (const auto& c : cases) {
        THorse::list.clear();
        gMyProfile->stablesize = c.stalls;
        for (int i = 0; i < c.owned; ++i) Horse("O" + std::to_string(i), 50, 1);
        S::SetUpScreen_Stable();
        EXPECT_EQ(qor_ScreenName(), "screen_stable");
        // The fixture records mode 1 from the showTitleProgress hook during setup.
        EXPECT_EQ(titleMode, 1);
        EXPECT_TRUE(Lit(S::btn_Stable));
        // No race is prepared, so the race tab stays dim.
        EXPECT_FALSE(Lit(S::btn_Race));
        EXPECT_EQ(Lit(S::btn_StableIncrease), c.increase);
        EXPECT_EQ(Lit(S::btn_StableDecrease), c.decrease);
        for (auto* b : {S::btn_SellHorse, S::btn_TreatHorse, S::btn_RaceHorse}) EXPECT_EQ(Lit(b), c.horseButtons);
    }
}

TEST_F(StableScreen, StallsAtTheLimits) {
    S::SetUpScreen_Stable();
    // Dimmed: nothing happens, nothing is said.
    S::StableDecrease();
    EXPECT_TRUE(links->shown.empty());
    // One dollar short of the 100,000 a stall costs gives NOFUNDS.
    gMyProfile->cash = 99999;
    S::StableIncrease();
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});
    links->shown.clear();
    gMyProfile->cash = 100000;
    // The first confirmation is answered 0, so that call buys nothing. The next call goes through
    // and moves the full 100,000 from cash to horsespend.
    links->answers = {0};
    S::StableIncrease();
    EXPECT_EQ(gMyProfile->stablesize, 0);
    S::StableIncrease();
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_STABLEINCREASE");
    EXPECT_EQ(links->shown.back().amount, "$100,000");
    EXPECT_EQ(gMyProfile->cash, 0);
    EXPECT_EQ(gMyProfile->stablesize, 1);
    EXPECT_EQ(gMyProfile->horsespend, 100000);
    // Every stall full: the stall cannot go.
    auto h = Horse("Only", 50, 1);
    S::SetUpScreen_Stable();
    links->shown.clear();
    S::StableDecrease();
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_MUSTSELLHORSE"});
    h->m_Owned = 0;
    S::SetUpScreen_Stable();
    S::StableDecrease();
    EXPECT_EQ(gMyProfile->stablesize, 0);
    EXPECT_EQ(gMyProfile->cash, 0);   // no refund
    // At 8 stalls Increase is dimmed and stays silent, even with cash to pay.
    gMyProfile->stablesize = 8;
    gMyProfile->cash = 1000000;
    S::SetUpScreen_Stable();
    links->shown.clear();
    S::StableIncrease();
    EXPECT_TRUE(links->shown.empty());
    EXPECT_EQ(gMyProfile->stablesize, 8);
}

TEST_F(StableScreen, BuyAndSell) {
    auto cheap = Horse("Cheap", 30, -1);    // 550000
    auto dear = Horse("Dear", 90, -1);      // 1150000
    Horse("Theirs", 99, 0);
    S::SetUpScreen_Stable();
    ASSERT_EQ(S::tbl_BuyHorse->CountItems(), 2);
    // The for-sale table lists dearest first and leaves out the other owner's horse.
    EXPECT_EQ(S::tbl_BuyHorse->GetText(0, 0), "Dear");   // dearest first
    EXPECT_EQ(S::tbl_BuyHorse->GetText(0, 5), "$1,150,000");   // the value, the last column
    // No stall yet, so the purchase stops before asking.
    S::BuyHorse();
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_STABLE_NOROOM"});
    gMyProfile->stablesize = 1;
    gMyProfile->cash = 1000000;
    links->shown.clear();
    SelectRow(S::tbl_BuyHorse, dear);
    S::BuyHorse();   // cannot pay
    // Asking comes before the cash check: the confirmation shows, then NOFUNDS, and nothing
    // changes, the watched achievement slot included.
    EXPECT_EQ(links->Keys(), (std::vector<std::string>{"CMESSAGE_BUYHORSE", "CMESSAGE_NOFUNDS"}));
    EXPECT_EQ(dear->m_Owned, -1);
    EXPECT_EQ(gMyProfile->cash, 1000000);
    EXPECT_EQ(gMyProfile->achievements[30], 0);
    SelectRow(S::tbl_BuyHorse, cheap);
    S::BuyHorse();
    EXPECT_EQ(cheap->m_Owned, 1);
    // 1,000,000 - 550,000 leaves 450,000.
    EXPECT_EQ(gMyProfile->cash, 450000);
    EXPECT_EQ(gMyProfile->horsespend, 550000);
    EXPECT_GT(gMyProfile->achievements[30], 0);
    ASSERT_EQ(S::tbl_Owned->CountItems(), 1);
    // Sell: the value back, and the horse goes to another owner.
    links->shown.clear();
    S::tbl_Owned->SelectItem(0);
    // Selling pays the value back and passes the horse to owner 0, so it leaves the owned table
    // without returning to the for-sale one.
    S::SellHorse();
    EXPECT_EQ(links->shown[0].key, "CMESSAGE_SELLHORSE");
    EXPECT_EQ(links->shown[0].amount, "$550,000");
    EXPECT_EQ(cheap->m_Owned, 0);
    EXPECT_EQ(gMyProfile->cash, 1000000);
    EXPECT_EQ(gMyProfile->horseearn, 550000);
    EXPECT_EQ(S::tbl_Owned->CountItems(), 0);
    EXPECT_EQ(S::tbl_BuyHorse->CountItems(), 1);
}

// Both tables show a horse in six texts: name, energy, health, form, prize money and value.
TEST_F(StableScreen, RowsShowEnergyHealthFormPrizeAndValue) {
    gMyProfile->stablesize = 1;
    // Trace of the owned row: energy 87 shows "87%", and health 69.5 shows "69%", cut rather than
    // rounded. Form is joined with '-', and prize and value show as dollars with thousands commas.
    Horse("Tallow", 72.35f, 1, 69.5f, 87.0f, {3, 0, 6, 12, 1}, 110000);
    Horse("Quill", 30.0f, -1, 100.0f, 1.0f, {2, 2, 0, 0, 0}, 50000);
    S::SetUpScreen_Stable();
    const struct {
        qor_TTable* table;
        std::vector<std::string> row;
    } cases[] = {
        {S::tbl_Owned, {"Tallow", "87%", "69%", "3-0-6-12-1", "$110,000", "$1,250,000"}},
        {S::tbl_BuyHorse, {"Quill", "1%", "100%", "2-2-0-0-0", "$50,000", "$760,000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table->gName);
        ASSERT_EQ(c.table->CountItems(), 1);
        std::vector<std::string> row;
        for (int col = 0; col < 6; ++col) row.push_back(c.table->GetText(0, col));
        EXPECT_EQ(row, c.row);
    }
}

TEST_F(StableScreen, RowsActOnTheirOwnHorseOnly) {
    // Two horses under one name in a save (cleaned names make this impossible in a new career).
    gMyProfile->stablesize = 2;
    gMyProfile->cash = 0;
    auto forSale = Horse("Twin", 50, -1);
    auto mine = Horse("Twin", 50, 1);
    S::SetUpScreen_Stable();
    S::tbl_Owned->SelectItem(0);
    S::SellHorse();
    // The row's horse id, not its name, decides which horse is sold.
    EXPECT_EQ(mine->m_Owned, 0);
    EXPECT_EQ(forSale->m_Owned, -1);
}

TEST_F(StableScreen, TreatmentCosts) {
    gMyProfile->stablesize = 1;
    const struct {
        float health;
        int cost;   // -1: healthy, nothing to pay
    } cases[] = {{50.0f, 5000}, {99.25f, 75}, {1.0f, 9900}, {99.5f, -1}};
    for (const auto& c : cases) {
        THorse::list.clear();
        links->shown.clear();
        gMyProfile->cash = 10000;
        gMyProfile->horsespend = 0;
        auto h = Horse("Sick", 50, 1, c.health);
        S::SetUpScreen_Stable();
        S::tbl_Owned->SelectItem(0);
        S::TreatHorse();
        if (c.cost < 0) {
            EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_HORSEHEALTHY"});
            EXPECT_EQ(gMyProfile->cash, 10000);
            continue;
        }
        EXPECT_EQ(gMyProfile->cash, 10000 - c.cost);
        EXPECT_EQ(gMyProfile->horsespend, c.cost);
        EXPECT_EQ(h->m_Health, 100.0f);
    }
    // Unaffordable: nothing changes.
    THorse::list.clear();
    // Health 50 would cost 5,000; one dollar less leaves health, cash and spend as they were.
    auto h = Horse("Poor", 50, 1, 50.0f);
    gMyProfile->cash = 4999;
    gMyProfile->horsespend = 0;
    S::SetUpScreen_Stable();
    S::tbl_Owned->SelectItem(0);
    S::TreatHorse();
    EXPECT_EQ(h->m_Health, 50.0f);
    EXPECT_EQ(gMyProfile->cash, 4999);
    EXPECT_EQ(gMyProfile->horsespend, 0);
}

TEST_F(StableScreen, Stars) {
    // The cases bracket each step: 45 gives one star and 45.5 two, 90 gives four and 90.5 five. 60
    // is still two and 75.5 is four.
    const std::pair<float, int> cases[] = {{0, 1},  {45, 1},   {45.5f, 2}, {60, 2}, {75.5f, 4},
                                           {90, 4}, {90.5f, 5}, {100, 5}};
    for (const auto& [strength, stars] : cases) EXPECT_EQ(S::StarCount(strength), stars) << strength;
}

TEST_F(StableScreen, PictureFollowsTheSelectedRow) {
    gMyProfile->stablesize = 3;
    auto a = Horse("A", 80, 1);
    Horse("B", 40, 1);
    S::SetUpScreen_Stable();
    // Strength 80 is horse A, the dearer one.
    EXPECT_EQ(S::strength_horseowned, 80.0f);   // row 0, the dearer horse
    S::tbl_Owned->SelectItem(1);
    S::UpdateHorseOwnedImage();
    EXPECT_EQ(S::strength_horseowned, 40.0f);
    S::tbl_Owned->SelectItem(-1);
    S::UpdateHorseOwnedImage();   // no horse: picture and stars stay
    EXPECT_EQ(S::strength_horseowned, 40.0f);
    (void)a;
}

TEST_F(StableScreen, EveryRouteReachesItsHandler) {
    gMyProfile->stablesize = 0;
    // No stalls and only 50 cash make the first two routes end in messages that identify their
    // handler.
    gMyProfile->cash = 50;
    S::SetUpScreen_Stable();
    // Routed gadgets answer true; a gadget of another screen is not the stable's.
    const std::vector<std::pair<qor_TGadget*, std::string>> cases = {
        {S::btn_StableIncrease, "CMESSAGE_NOFUNDS"},
        {S::btn_BuyHorse, "CMESSAGE_STABLE_NOROOM"},
    };
    for (const auto& [gadget, key] : cases) {
        links->shown.clear();
        EXPECT_TRUE(S::RouteSelection(gadget));
        EXPECT_EQ(links->Keys(), std::vector<std::string>{key});
    }
    EXPECT_TRUE(S::RouteSelection(S::btn_Home));
    EXPECT_EQ(homeOpened, 1);
    // Eight horses of another owner give the race day a field.
    Horse("C0", 50, 0);
    for (int i = 1; i < 8; ++i) Horse("C" + std::to_string(i), 50, 0);
    EXPECT_TRUE(S::RouteSelection(S::btn_Race));
    EXPECT_EQ(S::racestatus, 1);
    EXPECT_TRUE(S::RouteSelection(S::btn_Racing_BetTypePlace));
    EXPECT_EQ(S::mybettype, 1);
    EXPECT_TRUE(S::RouteSelection(S::btn_Racing_BetTypeWin));
    EXPECT_EQ(S::mybettype, 0);
    S::tbl_Racing_Runners->SelectItem(0);
    // With 50 cash, the stake button at index 2 puts a bet of 50 on the selected runner.
    EXPECT_TRUE(S::RouteSelection(S::btn_Racing_Stake[2]));
    EXPECT_EQ(THorse::GetHorseById(S::tbl_Racing_Runners->GetData(0))->m_BetAmount, 50);
    EXPECT_TRUE(S::RouteSelection(S::btn_Stable));
    EXPECT_EQ(qor_ScreenName(), "screen_stable");
    // A gadget with no route, and nullptr, both answer false.
    EXPECT_FALSE(S::RouteSelection(S::pan_Nav));
    EXPECT_FALSE(S::RouteSelection(nullptr));
}

}  // namespace
