// The type-level tables of the options, casino, stable, darts and training types: their sizes and the
// values they hold before any owner's set-up runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRouletteWheel.h"
#include "minigames/darts/TDart.h"
#include "minigames/darts/TDart_Outs.h"
#include "minigames/darts/TEngine_Darts.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/System.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Training.h"
#include "shell/TypeStatics.h"

namespace {

// True when every slot of a fixed-size table of pointers is null; a table with no slots also
// passes.
template <class A>
bool AllEmpty(const A& array) {
    return std::all_of(array.begin(), array.end(), [](const auto& p) { return p == nullptr; });
}

// Before any owner's set-up, both bindings hold {0, 0} and every gym gain is 0; only the size of
// gymEnergyCost is checked.
TEST(TypeLevelTablesTest, BindingsAndGymTablesStartAtZero) {
    EXPECT_EQ(TScreen_Options::j_Brake, (TScreen_Options::Binding{0, 0}));
    EXPECT_EQ(TScreen_Options::j_Pause, (TScreen_Options::Binding{0, 0}));
    EXPECT_EQ(TScreen_Training::gymEnergyCost.size(), 10u);
    EXPECT_EQ(TScreen_Training::gymSpeedGain.size(), 10u);
    EXPECT_EQ(TScreen_Training::gymStaminaGain.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(TScreen_Training::gymSpeedGain[i], 0) << i;
        EXPECT_EQ(TScreen_Training::gymStaminaGain[i], 0) << i;
    }
    // The gadget tables have fixed sizes: 10 gym purchase buttons, 5 training-game buttons and 7
    // ability bars.
    EXPECT_EQ(TScreen_Training::btn_GymBuy.size(), 10u);
    EXPECT_EQ(TScreen_Training::btn_TrainingGames.size(), 5u);
    EXPECT_EQ(TScreen_Training::prg_Ability.size(), 7u);
}

TEST(TypeLevelTablesTest, ImageAndGadgetTablesStartEmpty) {
    // The image tables are sized up front but hold no images until something fills them.
    EXPECT_EQ(TScreen_Stable::img_Railing.size(), 2u);
    EXPECT_EQ(TScreen_Stable::img_Post.size(), 7u);
    EXPECT_EQ(THorse::img_horse.size(), 4u);
    EXPECT_EQ(THorse::img_jockey.size(), 12u);
    EXPECT_TRUE(AllEmpty(TScreen_Stable::img_Railing) && AllEmpty(TScreen_Stable::img_Post));
    EXPECT_TRUE(AllEmpty(THorse::img_horse) && AllEmpty(THorse::img_jockey));
    // The darts score panels and labels start as two null slots each, and the dart and out lists
    // start with no entries.
    EXPECT_EQ(TEngine_Darts::pan_scores.size(), 2u);
    EXPECT_EQ(TEngine_Darts::lbl_scores.size(), 2u);
    EXPECT_TRUE(AllEmpty(TEngine_Darts::pan_scores) && AllEmpty(TEngine_Darts::lbl_scores));
    EXPECT_TRUE(TDart::list.empty());
    EXPECT_TRUE(TDart_Outs::list_1.empty() && TDart_Outs::list_2.empty() && TDart_Outs::list_3.empty());
}

TEST(TypeLevelTablesTest, PocketOrderHoldsEveryNumberOnce) {
    const auto& pockets = TRouletteWheel::PocketNum;
    // 38 distinct values from 0 to 37 make the table a reordering of 0 to 37, each number exactly
    // once.
    ASSERT_EQ(pockets.size(), 38u);
    EXPECT_EQ(std::set<int>(pockets.begin(), pockets.end()).size(), 38u);
    EXPECT_EQ(*std::min_element(pockets.begin(), pockets.end()), 0);
    EXPECT_EQ(*std::max_element(pockets.begin(), pockets.end()), 37);
}

TEST(TypeLevelTablesTest, PocketOrderAtTheIndicesThatMatter) {
    struct Case {
        int index;
        int number;
    };
    // 0 and the double zero face each other; 10 and 36 are where balls over turned wheels come to rest.
    const Case cases[] = {{0, 0}, {19, 37}, {37, 27}, {10, 17}, {36, 10}, {1, 1}, {20, 2}};
    // Each case reads the number at one wheel position.
    for (const Case& c : cases) EXPECT_EQ(TRouletteWheel::PocketNum[c.index], c.number) << c.index;
}

TEST(TypeLevelTablesTest, BlackjackTimerMadeOnceWithA300msInterval) {
    // Clock readings taken on both sides of the call bound the timer's Start.
    const int64_t before = plat::MilliSecs();
    CreateTypeStatics();
    const int64_t after = plat::MilliSecs();
    ASSERT_NE(TBlackJack::timer, nullptr);
    EXPECT_EQ(TBlackJack::timer->Wait, 300);
    EXPECT_EQ(TBlackJack::timer->Ticks, 0);
    EXPECT_GE(TBlackJack::timer->Start, before);
    EXPECT_LE(TBlackJack::timer->Start, after);

    // A second pass keeps the timer: owners rewrite its fields in place.
    const TTimer* first = TBlackJack::timer.get();
    // Changing Wait to 400 lets the second pass show that it neither replaces the timer nor resets
    // its fields.
    TBlackJack::timer->Wait = 400;
    CreateTypeStatics();
    // Both the shared entry point and the type's own entry point keep the existing timer.
    TBlackJack::CreateTypeStatics();
    EXPECT_EQ(TBlackJack::timer.get(), first);
    EXPECT_EQ(TBlackJack::timer->Wait, 400);
}

}  // namespace
