// The tournament screens', the court players', the match engine's and the ball's type-level tables exist
// at their fixed sizes, empty, before any set-up runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"

namespace {

// True when every slot compares equal to null, so it fits any fixed array of pointers; an empty
// array passes too.
template <class A>
bool AllEmpty(const A& array) {
    return std::all_of(array.begin(), array.end(), [](const auto& p) { return p == nullptr; });
}

TEST(StartupTablesTest, TournamentScreenTables) {
    // Only the sizes of the image tables are checked here, not whether they are empty.
    EXPECT_EQ(TVirodo_Tournament::imgTournament_Clay.size(), 8u);
    EXPECT_EQ(TVirodo_Tournament::imgTournament_Hard.size(), 8u);
    EXPECT_EQ(TVirodo_Tournament::imgTournament_Grass.size(), 8u);
    EXPECT_EQ(TVirodo_Tournament::lbl_Tournament.size(), 3u);
    EXPECT_EQ(TVirodo_Tournament::btn_Tournament_Stage.size(), 7u);   // a 128-player draw's seven stages
    EXPECT_EQ(TVirodo_Tournament::btn_Tournament_Scroll.size(), 2u);
    EXPECT_TRUE(AllEmpty(TVirodo_Tournament::lbl_Tournament) && AllEmpty(TVirodo_Tournament::btn_Tournament_Stage) &&
                AllEmpty(TVirodo_Tournament::btn_Tournament_Scroll));
}

TEST(StartupTablesTest, CourtSoundTablesStartEmpty) {
    EXPECT_EQ(TVirodo_Player::snd_Hit.size(), 5u);
    EXPECT_EQ(TVirodo_Player::snd_Feet.size(), 4u);
    EXPECT_EQ(TEngine_Match::snd_Fault.size(), 4u);
    EXPECT_EQ(TEngine_Match::snd_Crowd.size(), 4u);
    EXPECT_EQ(TBall::snd_Bounce.size(), 2u);
    EXPECT_TRUE(AllEmpty(TVirodo_Player::snd_Hit) && AllEmpty(TVirodo_Player::snd_Feet) &&
                AllEmpty(TEngine_Match::snd_Fault) && AllEmpty(TEngine_Match::snd_Crowd) &&
                AllEmpty(TBall::snd_Bounce));
}

TEST(StartupTablesTest, MatchSlotsAndScoresStartEmpty) {
    // Two slots, one per side, each with a point, game and set count, plus five rows of history.
    EXPECT_EQ(TEngine_Match::player.size(), 2u);
    EXPECT_TRUE(AllEmpty(TEngine_Match::player));
    for (const auto* table : {&TEngine_Match::points, &TEngine_Match::games, &TEngine_Match::sets}) {
        ASSERT_EQ(table->size(), 2u);
        EXPECT_EQ((*table)[0], 0);
        EXPECT_EQ((*table)[1], 0);
    }
    ASSERT_EQ(TEngine_Match::history.size(), 5u);
    for (const auto& row : TEngine_Match::history) EXPECT_EQ(row, (std::array<int, 2>{0, 0}));
}

TEST(StartupTablesTest, HistoryIsStoredSetBySet) {
    // Element [set, slot] sits at position 2 x set + slot, the order the fixture's set scores copy.
    const auto* base = reinterpret_cast<const char*>(&TEngine_Match::history);
    // Element [4][1] is at index 2 x 4 + 1 = 9, so 36 bytes in, and [2][0] is at index 4, so 16
    // bytes; the size check shows no padding, 10 ints in total.
    EXPECT_EQ(reinterpret_cast<const char*>(&TEngine_Match::history[4][1]) - base, 9 * 4);
    EXPECT_EQ(reinterpret_cast<const char*>(&TEngine_Match::history[2][0]) - base, 4 * 4);
    EXPECT_EQ(sizeof(TEngine_Match::history), 10 * sizeof(int));
    // The byte offsets above assume a 4-byte int, so a different size fails at compile time.
    static_assert(sizeof(int) == 4);
}

}  // namespace
