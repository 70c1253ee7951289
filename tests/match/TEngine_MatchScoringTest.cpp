/*
 * Drives TEngine_Match through scripted point runs and checks the score arrays, set history,
 * server, serve side, ends, state and the text notices that follow. Play turns a string of '0' and
 * '1' into AddScore calls for the winning slot, and Points, Game and Named build those strings and
 * the expected notice texts. Tests restart the match with StartMatch where the length matters and
 * drain notices with TakeNotices between runs, because leftovers from earlier points would spoil
 * the next comparison.
 */
#include <string>
#include <vector>

#include "MatchTestFixture.h"
#include "services/AppLog.h"
#include "services/Locale.h"

namespace {

using matchtest::MatchTest;
using M = TEngine_Match;

// Plays a run of points, each a '0' or '1' for the slot that wins it.
void Play(const std::string& winners) {
    // Subtracting '0' turns the character into the slot index, so "01" gives slot 0 one point and
    // then slot 1 one point.
    for (char c : winners) M::AddScore(M::player[c - '0']->id, 0);
}

// N points in a row for one slot.
std::string Points(char who, int n) { return std::string(static_cast<size_t>(n), who); }

std::string Game(char who) { return Points(who, 4); }

// The expected text of a notice naming a player: the localized key, a space, then the name.
std::string Named(const char* key, const std::string& name) { return GetLocaleText(key) + " " + name; }

struct Sequence {
    const char* name;
    int games, sets;
    std::string points;
    std::array<int, 2> expPoints, expGames, expSets;
    std::vector<std::array<int, 2>> expHistory;   // rows from set 0 on
    int expServer, expServeSide, expFacing0, expState;
};

TEST_F(MatchTest, PointSequencesGiveTheScoreServerSideAndEnds) {
    // Worked example, the five-set case: 24 points for slot 0 are two 3-0 sets, 24 for slot 1 two
    // 0-3 sets, and 12 more for slot 0 a final 3-0, so sets end 3-2. The N=3 cases show a set is
    // not won at 3-2 in games but is at 3-1 or 4-2.
    const std::vector<Sequence> cases = {
        {"first point", 3, 1, "0", {1, 0}, {0, 0}, {0, 0}, {{0, 0}}, 0, 1, 1, M::SERVICE},
        {"love game, ends change", 3, 1, Game('0'), {0, 0}, {1, 0}, {0, 0}, {{1, 0}}, 1, 2, 2, M::SERVICE},
        {"deuce stays deuce", 3, 1, "00011101", {3, 3}, {0, 0}, {0, 0}, {{0, 0}}, 0, 2, 1, M::SERVICE},
        {"game from advantage", 3, 1, "0001110100", {0, 0}, {1, 0}, {0, 0}, {{1, 0}}, 1, 2, 2, M::SERVICE},
        {"two games, no change", 3, 1, Game('0') + Game('1'), {0, 0}, {1, 1}, {0, 0}, {{1, 1}}, 0, 1, 2,
         M::SERVICE},
        {"N=3: 3-1 wins the match", 3, 1, Game('0') + Game('1') + Game('0') + Game('0'), {0, 0}, {0, 0}, {1, 0},
         {{3, 1}}, -1, -1, 1, M::OVER},
        {"N=3: 3-2 goes on", 3, 1, Game('0') + Game('1') + Game('0') + Game('1') + Game('0'), {0, 0}, {3, 2},
         {0, 0}, {{3, 2}}, 1, 2, 2, M::SERVICE},
        {"N=3: 4-2 wins", 3, 1, Game('0') + Game('1') + Game('0') + Game('1') + Game('0') + Game('0'), {0, 0},
         {0, 0}, {1, 0}, {{4, 2}}, -1, -1, 2, M::OVER},
        {"N=6: 6-4 wins the first set of three", 6, 3,
         Game('0') + Game('1') + Game('0') + Game('1') + Game('0') + Game('1') + Game('0') + Game('1') +
             Game('0') + Game('0'),
         {0, 0}, {0, 0}, {1, 0}, {{6, 4}, {0, 0}}, 0, 1, 2, M::SERVICE},
        {"N=3: straight sets over three", 3, 3, Points('1', 24), {0, 0}, {0, 0}, {0, 2}, {{0, 3}, {0, 3}}, -1, -1, 2,
         M::OVER},
        {"N=3: five sets, 3-2 in sets", 3, 5, Points('0', 24) + Points('1', 24) + Points('0', 12), {0, 0},
         {0, 0}, {3, 2}, {{3, 0}, {3, 0}, {0, 3}, {0, 3}, {3, 0}}, -1, -1, 2, M::OVER},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(c.games, c.sets);
        Play(c.points);
        EXPECT_EQ(M::points, c.expPoints);
        EXPECT_EQ(M::games, c.expGames);
        EXPECT_EQ(M::sets, c.expSets);
        for (size_t row = 0; row < c.expHistory.size(); ++row) EXPECT_EQ(M::history[row], c.expHistory[row]) << row;
        if (c.expServer >= 0) {
            EXPECT_EQ(M::server, c.expServer);
        }
        if (c.expServeSide >= 0) {
            EXPECT_EQ(M::serveside, c.expServeSide);
        }
        // Slot 1 always faces the other end from slot 0; the cases show ends change after the
        // first game and not after the second.
        EXPECT_EQ(P(0).facing, c.expFacing0);
        EXPECT_EQ(P(1).facing, c.expFacing0 == 1 ? 2 : 1);
        EXPECT_EQ(M::state, c.expState);
    }
}

TEST_F(MatchTest, ScoreNoticesNameTheServerFirst) {
    Play("0101");
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"15 - 0", "15 - 15", "30 - 15", "30 - 30"}));
    Play("10");
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"30 - 40", "DEUCE"}));
    Play("0");
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"Ad - 40"}));
    Play("1");
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"DEUCE"}));
    Play("11");
    // Slot 1 takes the game from advantage, so the game notice must carry BRISK, the name expected
    // for slot 1.
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"40 - Ad", Named("GAME", "BRISK")}));
    // Slot 1 serves now; its points come first.
    Play("100");
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"15 - 0", "15 - 15", "15 - 30"}));
}

TEST_F(MatchTest, SetAndMatchPointNotices) {
    StartMatch(6, 3);
    Play(Points('0', 4 * 5) + "000");   // 5-0, 40-0
    auto shown = TakeNotices();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), GetLocaleText("SET POINT"));
    Play("0");   // the set: pending notices are discarded, the set notice stays
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{Named("SET", "ALDER")}));
    // 24 points give slot 1 the second set 6-0, then 23 more make 5-0 and 40-0 in the third, one
    // point from the match, so the call is MATCH POINT.
    Play(Points('1', 4 * 6) + Points('1', 4 * 5) + "111");   // one set each, the second player at 5-0 and 40-0
    shown = TakeNotices();
    EXPECT_EQ(shown.back(), GetLocaleText("MATCH POINT"));
    // 5-5 in games: no set point for either at 40-0.
    StartMatch(6, 1);
    // Five pairs of games leave 5-5, where the next game only makes 6-5, so 40-0 is no set point.
    for (int g = 0; g < 5; ++g) Play(Game('0') + Game('1'));
    TakeNotices();
    Play("000");
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"15 - 0", "30 - 0", "40 - 0"}));
    // 6-5, then 6-6, then seven straight tie-break points end the one-set match; the set is
    // recorded as 6-7.
    Play("0" + Game('1') + Points('1', 7));   // 6-5, 6-6, then the tie-break 0-7
    EXPECT_EQ(M::state, M::OVER);
    EXPECT_EQ(M::history[0], (std::array<int, 2>{6, 7}));
    // Only the closing notice remains; those put up earlier in the same Play call were wiped when
    // the match ended.
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{Named("GAME SET AND MATCH", "BRISK")}));
}

TEST_F(MatchTest, TieBreakServesInTwosChangesEndsEverySixAndWinsByTwo) {
    StartMatch(3, 3);
    // Five alternating games leave slot 0 ahead 3-2; slot 1's next game makes 3-3 at N=3, which
    // starts the tie-break.
    Play(Game('0') + Game('1') + Game('0') + Game('1') + Game('0'));
    TakeNotices();
    Play(Game('1'));   // 3-3: the tie-break
    EXPECT_TRUE(M::InTieBreak());
    const auto shown = TakeNotices();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], Named("GAME", "BRISK"));
    EXPECT_EQ(shown.back(), GetLocaleText("TIE BREAK"));
    const int first = M::server;
    const int side = M::serveside;
    EXPECT_EQ(first, 0);
    // Point 1 passes the serve, keeping the side; then each serves two, the side flipping in between.
    Play("0");
    EXPECT_EQ(M::server, 1);
    EXPECT_EQ(M::serveside, side);
    Play("1");
    EXPECT_EQ(M::server, 1);
    EXPECT_NE(M::serveside, side);
    Play("010");
    const int facingBefore = P(0).facing;
    const int sideBefore = M::serveside;
    Play("1");   // the 6th point: ends change, the side stays as it was
    EXPECT_NE(P(0).facing, facingBefore);
    EXPECT_EQ(M::points, (std::array<int, 2>{3, 3}));
    EXPECT_EQ(M::GetStringPoints(3), "3");
    EXPECT_TRUE(TakeNotices().empty()) << "no score calls during a tie-break";
    EXPECT_EQ(M::serveside, sideBefore);
    Play("000");   // 6-3: set point
    EXPECT_EQ(TakeNotices(), (std::vector<std::string>{GetLocaleText("SET POINT")}));
    Play("111");   // 6-6 goes on
    // From 6-6 two straight points win it 8-6 for slot 1; the set enters history as 3-4 in games,
    // and the tie-break counts as the seventh game played.
    Play("11");    // 6-8
    EXPECT_EQ(M::sets, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(M::history[0], (std::array<int, 2>{3, 4}));
    EXPECT_EQ(M::games, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(M::points, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(M::GetTotalGamesPlayed(), 7);
}

// Every notice created, read from the log: a notice wiped by the set's end in the same step leaves no trace
// in the list, but was still put up.
std::vector<std::string>& CreatedNotices() {
    // A function-local static lets the lambda, which captures nothing, reach it; it outlives each
    // case, so each case clears it.
    static std::vector<std::string> lines;
    return lines;
}

TEST_F(MatchTest, TieBreakNoticedOnlyWhenTheSetGoesOnToIt) {
    struct Case {
        const char* name;
        int games, sets;
        std::string points;
        bool tieBreak;
    };
    const std::string twoAll = Game('0') + Game('1') + Game('0') + Game('1');
    const std::vector<Case> cases = {
        {"N=3, one set: 2-3 then 2-4 ends the match", 3, 1, twoAll + Game('1') + Game('1'), false},
        {"N=3, three sets: 4-2 ends the first set", 3, 3, twoAll + Game('0') + Game('0'), false},
        {"N=6: 7-5 ends the set", 6, 1,
         Game('0') + Game('1') + Game('0') + Game('1') + Game('0') + Game('1') + Game('0') + Game('1') +
             Game('0') + Game('1') + Game('0') + Game('0'),
         false},
        {"N=3: 3-3 goes to the tie-break", 3, 1, twoAll + Game('0') + Game('1'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(c.games, c.sets);
        CreatedNotices().clear();
        // Mode 1 passes every log line to the lambda; a TIE BREAK notice wiped by the set ending
        // in the same point is missed by TakeNotices but still shows here as a Create message
        // line.
        AppLogMode(1, [](const std::string& line) { CreatedNotices().push_back(line); });
        Play(c.points);
        AppLogMode(0, nullptr);
        bool noticed = false;
        for (const std::string& line : CreatedNotices()) {
            if (line.find("Create message: " + GetLocaleText("TIE BREAK")) != std::string::npos) noticed = true;
        }
        EXPECT_EQ(noticed, c.tieBreak);
        EXPECT_EQ(M::InTieBreak(), c.tieBreak);
    }
}

TEST_F(MatchTest, ServeCodesAndEnergyAndDrills) {
    Play("0");
    const int side = M::serveside;
    M::state = M::INPLAY;
    // From INPLAY, code -1 returns the state to SERVICE and sets servenum to 1 while keeping the
    // serve side; code -2 afterwards leaves servenum at 1 and slot 0 serving.
    M::SetUpServe(-1);
    EXPECT_EQ(M::servenum, 1);
    EXPECT_EQ(M::serveside, side);
    EXPECT_EQ(M::state, M::SERVICE);
    M::SetUpServe(-2);
    EXPECT_EQ(M::servenum, 1);
    EXPECT_EQ(M::server, 0);
    // A set gives both players 2.5 energy, capped at 100.
    P(0).energy = 99.0f;
    P(1).energy = 10.0f;
    // Twelve straight points for slot 1 are three love games; 99 + 2.5 is held at 100, and 10 +
    // 2.5 gives 12.5.
    Play(Points('1', 12));
    EXPECT_FLOAT_EQ(P(0).energy, 100.0f);
    EXPECT_FLOAT_EQ(P(1).energy, 12.5f);
    EXPECT_EQ(P(1).totalpointswon, 12);
    // A drill never scores.
    StartMatch(3, 1);
    M::noofplayers = 1;
    Play("0000");
    EXPECT_EQ(M::points, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(M::games, (std::array<int, 2>{0, 0}));
}

}  // namespace
