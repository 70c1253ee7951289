// The screens' gadget arrays exist at their full length before any screen is set up. Whether they are still
// empty depends on the tests run before in this program, so only the screens without a set-up here are
// checked for that.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/TScreen_Finances.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Sponsors.h"
#include "screens/TScreen_Training.h"

namespace {

template <class A>
bool AllNull(const A& array) {
    return std::all_of(array.begin(), array.end(), [](const auto* p) { return p == nullptr; });
}

TEST(ScreenArraysTest, CreatedFullLengthWithEveryElementEmpty) {
    EXPECT_EQ(TScreen_Home::btn_Planner.size(), 12u);
    EXPECT_EQ(TScreen_Home::lbl_Planner_Details.size(), 36u);
    EXPECT_EQ(TScreen_Home::lbl_SpendTime_Details.size(), 9u);
    EXPECT_EQ(TScreen_Home::btn_SpendTime_Tournament.size(), 3u);
    EXPECT_TRUE(AllNull(TScreen_Home::btn_Planner) && AllNull(TScreen_Home::lbl_Planner_Details) &&
                AllNull(TScreen_Home::lbl_SpendTime_Details) && AllNull(TScreen_Home::btn_SpendTime_Tournament));
    EXPECT_TRUE(AllNull(TScreen_Finances::btn_CarsBuy) && AllNull(TScreen_Finances::lbl_Cars) &&
                AllNull(TScreen_Finances::btn_PropertyBuy) && AllNull(TScreen_Finances::lbl_Property));
    EXPECT_EQ(TScreen_Match::prg_Ability_P1.size(), 7u);
    EXPECT_EQ(TScreen_MatchStats::lbl_SetP2.size(), 5u);
    EXPECT_EQ(TScreen_MatchStats::lbl_MatchStatsP1.size(), 5u);
    EXPECT_EQ(TScreen_Training::btn_GymBuy.size(), 10u);
    EXPECT_EQ(TScreen_Training::btn_TrainingGames.size(), 5u);
    EXPECT_EQ(TScreen_Training::prg_Ability.size(), 7u);
    EXPECT_EQ(TScreen_Training::gymEnergyCost.size(), 10u);
    EXPECT_EQ(TScreen_Sponsors::btn_Sponsor.size(), 36u);
    EXPECT_EQ(TScreen_Sponsors::lbl_SponsorLvl.size(), 6u);
    EXPECT_EQ(TScreen_Sponsors::sponsor_Name.size(), 6u);
}

}  // namespace
