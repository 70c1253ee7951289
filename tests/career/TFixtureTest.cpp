/*
 * Tests TFixture, the matches of a tournament draw, on the TourWorld base that adds events and
 * players. They cover id numbering, the save block, the human's match of the day, planner
 * clearing, simulated scores and energy, round progression, walkovers, the human's forfeit, and
 * range checks on loaded values.
 */
#include <gtest/gtest.h>

#include "TourTestWorld.h"
#include "career/TSaveBuffer.h"
#include "shell/SaveLine.h"

using cvtest::TourWorld;

namespace {

class FixtureTest : public TourWorld {
protected:
    // Steps an iterator n places, giving the nth fixture in list order; n must be below the list's
    // size, which tests assert first where it matters.
    static TFixturePtr Nth(int n) {
        auto it = TFixture::list.begin();
        std::advance(it, n);
        return *it;
    }
    // Five sets of -1, the score of an unplayed set; tests count played sets by set[0] != -1.
    static TFixture::SetScores Minus() {
        TFixture::SetScores s;
        for (auto& set : s) set = {-1, -1};
        return s;
    }
};

// Records the message boxes of the human's bookkeeping.
class Recorder : public TCareerLinks {
public:
    // Points at the test's vector, which must outlive every Message call; each box is answered 1.
    std::vector<std::string>* keys;
    explicit Recorder(std::vector<std::string>* k) : keys(k) {}
    int Message(const std::string& key, int, const std::string&, const std::string& amount) override {
        keys->push_back(key + " " + amount);
        return 1;
    }
};

}  // namespace

// An id of 0 asks for a number: the third fixture gets 3 though 17 is taken, so the number follows
// the fixture count. Result 0 names no winner or loser; result 2 makes the second player (6) the
// winner.
TEST_F(FixtureTest, CreateNumbersAndWinners) {
    TFixture::Create(0, 3, 1, {4, 9}, Minus(), 0);
    TFixture::Create(17, 3, 1, {5, 6}, Minus(), 2);
    TFixture::Create(0, 3, 2, {0, 0}, {}, 1);
    EXPECT_EQ(Nth(0)->id, 1);
    EXPECT_EQ(Nth(1)->id, 17);
    EXPECT_EQ(Nth(2)->id, 3);
    EXPECT_EQ(Nth(0)->GetWinnersId(), 0);
    EXPECT_EQ(Nth(0)->GetLosersId(), 0);
    EXPECT_EQ(Nth(1)->GetWinnersId(), 6);
    EXPECT_EQ(Nth(1)->GetLosersId(), 5);
}

// Saved line: id, event, stage, both players, ten set values, result; a "//" line ends the block.
TEST_F(FixtureTest, SaveBlockRoundTrip) {
    TFixture::Create(0, 3, 1, {4, 9}, Minus(), 0);
    TFixture::SetScores played{};
    played[0] = {6, 3};
    played[1] = {7, 5};
    played[2] = played[3] = played[4] = {-1, -1};
    TFixture::Create(0, 3, 1, {11, 2}, played, 1);
    TSaveBuffer out;
    TFixture::SaveData(out);
    TSaveBuffer in(out.Bytes());
    EXPECT_EQ(MyReadLine(in), "1,3,1,4,9,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,0");
    EXPECT_EQ(MyReadLine(in), "2,3,1,11,2,6,3,7,5,-1,-1,-1,-1,-1,-1,1");
    EXPECT_EQ(MyReadLine(in), "//");

    // The trailing line checks that loading stops at "//" and leaves the rest unread.
    TSaveBuffer again(out.Bytes() + "next\r\n");
    EXPECT_EQ(TFixture::LoadData(&again), 0);
    ASSERT_EQ(TFixture::list.size(), 2u);
    EXPECT_EQ(Nth(1)->setscores, played);
    EXPECT_EQ(Nth(1)->players, (TFixture::Players{11, 2}));
    EXPECT_EQ(plat::ReadLine(again), "next");
    TFixture::Create(0, 3, 2, {1, 2}, {}, 0);
    EXPECT_EQ(Nth(2)->id, 3);
}

// A ";" line is skipped, rows after "//" are not read, and the last field is the result. An empty
// list round-trips to empty; a block without "//" gives -1.
TEST_F(FixtureTest, LoadSkipsCommentsAndReadsTheLastField) {
    TSaveBuffer block;
    MyWriteLine(block, "; note");
    MyWriteLine(block, "5,3,1,4,9,6,1,6,2,0,0,0,0,0,0,2");
    MyWriteLine(block, "//");
    MyWriteLine(block, "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9");
    TSaveBuffer in(block.Bytes());
    TFixture::LoadData(&in);
    ASSERT_EQ(TFixture::list.size(), 1u);
    EXPECT_EQ(Nth(0)->result, 2);
    EXPECT_EQ(Nth(0)->id, 5);

    TSaveBuffer empty;
    TFixture::list.clear();
    TFixture::SaveData(empty);
    TSaveBuffer emptyIn(empty.Bytes());
    EXPECT_EQ(TFixture::LoadData(&emptyIn), 0);
    EXPECT_TRUE(TFixture::list.empty());
    TSaveBuffer cut;
    MyWriteLine(cut, "5,3,1,4,9,6,1,6,2,0,0,0,0,0,0,2");
    TSaveBuffer cutIn(cut.Bytes());
    EXPECT_EQ(TFixture::LoadData(&cutIn), -1);
}

// Player 130 is the human; a day counts only while the human's fixture at that event and stage has
// no result, on either side: (3,2) is decided, (4,1) has none.
TEST_F(FixtureTest, FixtureTodayOnlyForTheHumansOpenMatch) {
    TFixture::Create(0, 3, 2, {130, 9}, {}, 1);
    TFixture::Create(0, 3, 1, {9, 130}, {}, 0);
    TFixture::Create(0, 4, 2, {130, 8}, {}, 0);
    EXPECT_EQ(TFixture::FixtureToday(3, 2), 0);
    EXPECT_EQ(TFixture::FixtureToday(3, 1), 1);
    EXPECT_EQ(TFixture::FixtureToday(4, 2), 1);
    EXPECT_EQ(TFixture::FixtureToday(4, 1), 0);
}

TEST_F(FixtureTest, ClearPlannerByWeekday) {
    auto t = AddEvent(7, 2000, 1, 128);
    struct Case {
        int weekday;
        bool slot1;
        bool slot2;
    };
    // The date is walked forward to each weekday; slots 1 and 2 clear on weekdays 0 and 1, only
    // slot 2 on weekday 3, neither from weekday 5, while slots 3 and 5 always clear and 0 and 6
    // never.
    for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{3, false, true}, Case{5, false, false},
                          Case{6, false, false}}) {
        while (gMyProfile->dateGame.GetWeekday() != c.weekday) gMyProfile->dateGame.ChangeDate(1, 0, 0);
        // Refilled per case so an earlier clearing can't pass for this one.
        for (int i = 0; i < 15; ++i) gMyProfile->planner[i] = 107;
        TFixture::ClearPlanner(*t);
        EXPECT_EQ(gMyProfile->planner[0], 107);
        EXPECT_EQ(gMyProfile->planner[1] == 0, c.slot1) << c.weekday;
        EXPECT_EQ(gMyProfile->planner[2] == 0, c.slot2) << c.weekday;
        EXPECT_EQ(gMyProfile->planner[3], 0);
        EXPECT_EQ(gMyProfile->planner[5], 0);
        EXPECT_EQ(gMyProfile->planner[6], 107);
    }
}

// The check covers all five sets, so SimulateResult fills every one with a finished set: 6 to at
// most 4, 7-5 or 7-6.
TEST_F(FixtureTest, SimulatedSetsEndByTheRules) {
    auto a = AddPlayer(1, 12);
    auto b = AddPlayer(2, 12);
    for (int i = 0; i < 300; ++i) {
        TFixture f;
        f.setscores = Minus();
        f.SimulateResult(*a, *b);
        for (const auto& set : f.setscores) {
            const int hi = std::max(set[0], set[1]);
            const int lo = std::min(set[0], set[1]);
            EXPECT_TRUE((hi == 6 && lo <= 4) || (hi == 7 && (lo == 5 || lo == 6))) << hi << "-" << lo;
        }
    }
    EXPECT_FLOAT_EQ(a->energy, 100.0f);   // the simulation alone changes nobody
}

// A far stronger first player takes a best of three in two sets, leaving the fifth unplayed; 94
// and 99 pin the energy cost of those sets at these stamina values.
TEST_F(FixtureTest, SimulatedResultKeepsTheDecidingSets) {
    auto a = AddPlayer(1, 20);
    auto b = AddPlayer(2, 1);
    a->abStamina = 15;
    b->abStamina = 20;
    TFixture f;
    f.PlaySimulated(*a, *b, 3);
    EXPECT_EQ(f.result, 1);
    int played = 0;
    for (const auto& set : f.setscores) played += set[0] != -1;
    EXPECT_EQ(played, 2);
    EXPECT_EQ(f.setscores[4], (std::array<int, 2>{-1, -1}));
    EXPECT_FLOAT_EQ(a->energy, 94.0f);
    EXPECT_FLOAT_EQ(b->energy, 99.0f);
    TFixture five;
    five.PlaySimulated(*a, *b, 5);
    played = 0;
    for (const auto& set : five.setscores) played += set[0] != -1;
    EXPECT_GE(played, 3);
}

TEST_F(FixtureTest, StrongerPlayerWinsMoreOften) {
    auto strong = AddPlayer(1, 16);
    auto weak = AddPlayer(2, 10);
    int wins = 0;
    for (int i = 0; i < 200; ++i) {
        TFixture f;
        // Reset each match so fatigue can't tilt the count; above 150 of 200 means over three in
        // four.
        strong->energy = weak->energy = 100;
        f.PlaySimulated(*strong, *weak, 3);
        wins += f.result == 1;
    }
    EXPECT_GT(wins, 150);
}

// Stage 1 of a 16 draw adds four stage 2 fixtures, ids 9 to 12, pairing winners of fixtures 2k and
// 2k+1 with unplayed scores; each loser leaves the event with the points of position 5.
TEST_F(FixtureTest, RoundPairsWinnersInOrder) {
    auto t = AddEvent(5, 500, Week(), 16);
    for (int id = 1; id <= 16; ++id) AddPlayer(id)->tournament = 5;
    for (int i = 0; i < 8; ++i) TFixture::Create(0, 5, 1, {2 * i + 1, 2 * i + 2}, Minus(), 0);
    TFixture::PlayFixtures(5, 1);
    ASSERT_EQ(TFixture::list.size(), 12u);
    for (int k = 0; k < 4; ++k) {
        const auto next = Nth(8 + k);
        EXPECT_EQ(next->id, 9 + k);
        EXPECT_EQ(next->stage, 2);
        EXPECT_EQ(next->players[0], Nth(2 * k)->GetWinnersId());
        EXPECT_EQ(next->players[1], Nth(2 * k + 1)->GetWinnersId());
        EXPECT_EQ(next->setscores, TFixture::SetScores{});
    }
    for (int k = 0; k < 8; ++k) {
        const auto loser = TVirodo_Player::GetPlayerById(Nth(k)->GetLosersId());
        EXPECT_EQ(loser->tournament, 0);
        EXPECT_EQ(loser->points[t->week - 1], t->GetPointsByPosition(5));
    }
    TFixture::PlayFixtures(5, 1);   // nothing left to play
    EXPECT_EQ(TFixture::list.size(), 12u);
}

// A two-player event is its own final: whoever wins, the week's slot is set, not added to, giving
// 250 to the winner and 150 to the loser despite the earlier 999.
TEST_F(FixtureTest, FinalCrownsTheChampionWithNews) {
    SetCurrentLocale("en");
    AddLocaleText("CNEWS_TOURNAMENTWINNER", "$playername wins in $tournamentname", "en", 0);
    auto t = AddEvent(5, 250, Week(), 2);
    auto a = AddPlayer(1, 18);
    auto b = AddPlayer(2, 5);
    a->fname = "Anna";
    a->lname = "Berg";
    b->fname = "Ola";
    b->lname = "Lund";
    a->points[t->week - 1] = 999;
    TFixture::Create(0, 5, 1, {1, 2}, Minus(), 0);
    TFixture::PlayFixtures(5, 1);
    ASSERT_EQ(TFixture::list.size(), 1u);
    const auto f = Nth(0);
    const auto champion = TVirodo_Player::GetPlayerById(f->GetWinnersId());
    const auto loser = TVirodo_Player::GetPlayerById(f->GetLosersId());
    EXPECT_EQ(champion->points[t->week - 1], 250);
    EXPECT_EQ(loser->points[t->week - 1], 150);
    EXPECT_EQ(champion->tournament, 0);
    ASSERT_EQ(TNews::list.size(), 1u);
    EXPECT_EQ(TNews::list.front()->news, champion->GetShortName() + " wins in Town5");
}

// An empty place or unknown id loses to the other side, two empty places give result 1, and a
// fixture of a missing event stays unplayed. Winners stay in without points, pair into two stage 2
// fixtures, and stages 2 and 3 reach a decided final.
TEST_F(FixtureTest, WalkoversAndUnknownEvents) {
    auto t = AddEvent(5, 500, Week(), 8);
    AddPlayer(1)->tournament = 5;
    AddPlayer(4)->tournament = 5;
    TFixture::Create(0, 5, 1, {1, 0}, Minus(), 0);     // empty place
    TFixture::Create(0, 5, 1, {77, 4}, Minus(), 0);    // no such player
    TFixture::Create(0, 5, 1, {0, 0}, Minus(), 0);     // nobody
    TFixture::Create(0, 5, 1, {0, 0}, Minus(), 0);
    TFixture::Create(0, 9, 1, {1, 4}, Minus(), 0);     // no such event
    TFixture::PlayFixtures(9, 1);
    EXPECT_EQ(Nth(4)->result, 0);
    TFixture::PlayFixtures(5, 1);
    EXPECT_EQ(Nth(0)->result, 1);
    EXPECT_EQ(Nth(1)->result, 2);
    EXPECT_EQ(Nth(2)->result, 1);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(1)->tournament, 5);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(1)->points[t->week - 1], 0);
    ASSERT_EQ(TFixture::list.size(), 7u);
    EXPECT_EQ(Nth(5)->players, (TFixture::Players{1, 4}));
    EXPECT_EQ(Nth(6)->players, (TFixture::Players{0, 0}));
    TFixture::PlayFixtures(5, 2);
    TFixture::PlayFixtures(5, 3);
    const auto final = TFixture::list.back();
    EXPECT_EQ(final->stage, 3);
    EXPECT_NE(final->result, 0);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(final->GetWinnersId())->tournament, 0);
}

// The human, with no played result, forfeits the round 4 fixture 0-6 in the first set, leaves with
// 360 points and 25000 of the 150000 prize, told by a prize box then a points box.
TEST_F(FixtureTest, HumanWithoutAMatchResultForfeits) {
    std::vector<std::string> keys;
    TCareerLinks::Set(std::make_unique<Recorder>(&keys));
    auto t = AddEvent(5, 1000, Week(), 32);
    t->prize = 150000;
    AddPlayer(130)->tournament = 5;
    AddPlayer(3)->tournament = 5;
    gMyProfile->planner[0] = gMyProfile->planner[1] = gMyProfile->planner[2] = 105;
    const int cash = gMyProfile->cash;
    TFixture::Create(0, 5, 4, {130, 3}, {}, 0);   // a semi-final... of a 32 draw: round 4
    TFixture::PlayFixtures(5, 4);
    const auto f = Nth(0);
    EXPECT_EQ(f->result, 2);
    EXPECT_EQ(f->setscores[0], (std::array<int, 2>{0, 6}));
    const auto human = TVirodo_Player::GetPlayerById(130);
    EXPECT_EQ(human->tournament, 0);
    EXPECT_EQ(human->points[t->week - 1], 360);
    EXPECT_GE(gMyProfile->cash, cash + 25000);   // a sponsor may pay on top
    EXPECT_EQ(gMyProfile->prizeearnings, 25000);
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0], "CMESSAGE_PRIZEMONEY $25,000");
    EXPECT_EQ(keys[1], "CMESSAGE_POINTS 360");
}

// Loaded fields come back in range: a huge stage becomes 8, result 7 becomes 2, and a 999 to -50
// set becomes 99 to -1; the tournament line loads with stage 8.
TEST_F(FixtureTest, DamagedSaveValuesComeBackInRange) {
    TSaveBuffer block;
    MyWriteLine(block, "1,5,2147483647,1,2,999,-50,0,0,0,0,0,0,0,0,7");
    MyWriteLine(block, "//");
    MyWriteLine(block, "5,2000,3,Big,Town,Nation,hard,128,-5,2147483647");
    MyWriteLine(block, "//");
    TSaveBuffer in(block.Bytes());
    TFixture::LoadData(&in);
    ASSERT_EQ(TFixture::list.size(), 1u);
    EXPECT_EQ(Nth(0)->stage, 8);
    EXPECT_EQ(Nth(0)->result, 2);
    EXPECT_EQ(Nth(0)->setscores[0], (std::array<int, 2>{99, -1}));
    TVirodo_Tournament::LoadData(&in);
    ASSERT_EQ(TVirodo_Tournament::list.size(), 1u);
    EXPECT_EQ(TVirodo_Tournament::list.front()->stage, 8);
    EXPECT_EQ(TVirodo_Tournament::list.front()->prize, 1250000);   // none given: the tier's default
}

// Weeks outside a year's slots still decide the match but give neither player points. The lists
// are cleared each round so one week's event and players can't leak into the next.
TEST_F(FixtureTest, EventWeekOutsideTheYearAwardsNothing) {
    for (int week : {0, 53, 99, -7}) {
        TVirodo_Player::list.clear();
        TVirodo_Tournament::list.clear();
        TFixture::list.clear();
        AddEvent(5, 2000, week, 2);
        auto a = AddPlayer(1);
        auto b = AddPlayer(2);
        TFixture::Create(0, 5, 1, {1, 2}, Minus(), 0);
        TFixture::PlayFixtures(5, 1);
        EXPECT_NE(Nth(0)->result, 0);
        EXPECT_EQ(a->GetTotalPoints(100) + b->GetTotalPoints(100), 0) << "week " << week;
        for (int v : a->points) EXPECT_EQ(v, 0);
    }
}
