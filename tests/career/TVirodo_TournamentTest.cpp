/*
 * Tests for the tournament calendar: loading and clamping the Tournaments.csv table found under
 * gAppLoc, the save block round trip, round names, points and prize money by finishing position,
 * seeding and drawing the first round, and playing rounds day by day. Each test builds players and
 * events through the TourWorld fixture, draws with SetUpTournament or SetUpNewTournaments, then
 * plays with PlayTournaments while the game date moves on one day at a time. The tests share
 * static state: the tournament, player and fixture lists and the profile's game date. Order within
 * a test therefore matters, e.g. UpdateRanking runs before a draw whenever ranks must follow the
 * players' point totals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "TourTestWorld.h"
#include "career/TSaveBuffer.h"
#include "platform/FileSystem.h"
#include "shell/SaveLine.h"
#include "support/TestSupport.h"

using cvtest::TourWorld;

namespace {

// Fixture with helpers to fill the player list, to read back the seeding of a drawn first round,
// and to play day by day.
class TournamentTest : public TourWorld {
protected:
    // Players 1..n (rank = id) and the human, all free.
    void Players(int n) {
        for (int id = 1; id <= n; ++id) AddPlayer(id);
        // Id 130 is the human; the tests below enter it in fixtures by hand or set its tournament
        // field.
        AddPlayer(130);
    }

    // The seed number of each first-round fixture, by fixture order, from the players' ranks.
    static std::vector<int> FirstPlaces(int tid) {
        std::vector<int> seeds;
        for (const auto& f : TFixture::list) {
            // Only the first slot of each fixture is read, which is the slot the seeding tests
            // expect the seed in; the rank turns the player id into a seed number.
            if (f->tid == tid && f->stage == 1) seeds.push_back(TVirodo_Player::GetPlayerById(f->players[0])->rank);
        }
        return seeds;
    }

    // Plays the current day before moving the date on, so the starting day is played and the
    // target day is not; called on the target weekday it does nothing. Starting on day 1, a target
    // of 6 plays days 1 to 5.
    void PlayUntilWeekday(int weekday) {
        while (gMyProfile->dateGame.GetWeekday() != weekday) {
            TVirodo_Tournament::PlayTournaments();
            gMyProfile->dateGame.ChangeDate(1, 0, 0);
        }
    }
};

}  // namespace

// Writes a table into a temporary root, because LoadData reads Media/Data/Tournaments.csv under
// gAppLoc when it is given no save buffer.
TEST_F(TournamentTest, DataTableCommentsEndAndDefaultPrizes) {
    const std::string root = cvtest::MakeTempDir("tour_table") + "/";
    plat::CreateDir(root + "Media/Data", true);
    std::ofstream(root + "Media/Data/Tournaments.csv")
        << "; header\n"
           "1,1000,3,A,Ta,Na,hard,32,0,0\n"
           "2,1000,4,B,Tb,Nb,clay,32,75000,0\n"
           "3,1000,5,C,Tc,Nc,grass,32,0,0\r\n"
           "4,1000,6,D,Td,Nd,indoor,32,0,0\n"
           "5,1000,7,E,Te,Ne,INDOOR,32,0,0\n"
           "6,2000,8,F,Tf,Nf,hard,128,0,0\n"
           "7,2000,8,F,Tf,Nf,hard,128,0,0\n"
           "8,2000,8,F,Tf,Nf,hard,128,0,0\n"
           "9,2000,8,F,Tf,Nf,hard,128,0,0\n"
           "10,2000,8,F,Tf,Nf,hard,128,0,0\n"
           "11,2000,8,F,Tf,Nf,hard,128,0,0\n"
           "12,777,9,G,Tg,Ng,mud,12,0,3\n"
           "//\n"
           "13,250,9,H,Th,Nh,hard,32,0,0\n";
    gAppLoc = root;
    TVirodo_Tournament::LoadData(nullptr);
    // Twelve rows load: the ';' header is skipped, the row ending in '\r\n' is still read, and the
    // '//' line ends the table, so row 13 after it is never loaded.
    ASSERT_EQ(TVirodo_Tournament::list.size(), 12u);
    std::vector<int> prizes;
    for (const auto& t : TVirodo_Tournament::list) prizes.push_back(t->prize);
    // Only row 2 gives its own prize, 75000, and it is kept. The other zero prizes become defaults
    // that differ between rows even with the same tier and draw size, while rows 11 and 12 stay at
    // 0.
    EXPECT_EQ(prizes, (std::vector<int>{150000, 75000, 200000, 250000, 150000, 1250000, 1500000, 2000000, 1750000,
                                        1000000, 0, 0}));
    // Row 12 has the unknown tier 777, an unknown surface and a 12 draw. It gets no stages, no
    // points and surface 0, while its saved stage 3 and its town and nation columns are kept as
    // read.
    const auto odd = TVirodo_Tournament::GetTournamentById(12);
    EXPECT_EQ(odd->GetNumberOfStages(), 0);
    EXPECT_EQ(odd->GetNumberOfSets(), 3);
    EXPECT_EQ(odd->GetNumberOfWeeks(), 1);
    EXPECT_EQ(odd->GetSurfaceInt(), 0);
    EXPECT_EQ(odd->GetPointsByPosition(1), 0);
    EXPECT_EQ(odd->stage, 3);
    EXPECT_EQ(odd->GetStringTownNation(), "Tg, Ng");

    // A root without the table leaves the list empty instead of keeping the rows loaded above.
    gAppLoc = cvtest::MakeTempDir("tour_notable") + "/";
    TVirodo_Tournament::LoadData(nullptr);
    EXPECT_TRUE(TVirodo_Tournament::list.empty());
}

// Table rows are held to the ranges saved rows are: a round counter at the top of the integer range would
// overflow on the next round.
TEST_F(TournamentTest, DataTableRowsAreClampedLikeSavedRows) {
    const std::string root = cvtest::MakeTempDir("tour_extreme") + "/";
    plat::CreateDir(root + "Media/Data", true);
    std::ofstream(root + "Media/Data/Tournaments.csv") << "1,1000,3,A,Ta,Na,hard,32,2147483647,2147483647\n"
                                                         "2,1000,4,B,Tb,Nb,clay,32,-5,-2147483648\n";
    gAppLoc = root;
    TVirodo_Tournament::LoadData(nullptr);
    ASSERT_EQ(TVirodo_Tournament::list.size(), 2u);
    // The largest stage is held to 8 and the largest prize to 100000000; the negative stage
    // becomes 0 and the negative prize does not stay below 0.
    EXPECT_EQ(TVirodo_Tournament::GetTournamentById(1)->stage, 8);
    EXPECT_EQ(TVirodo_Tournament::GetTournamentById(1)->prize, 100000000);
    EXPECT_EQ(TVirodo_Tournament::GetTournamentById(2)->stage, 0);
    EXPECT_GE(TVirodo_Tournament::GetTournamentById(2)->prize, 0);
}

// Checks the shipped table: ids numbered from 1 in file order, weeks that never go back, and every
// event, with all of its weeks, inside weeks 1 to 47.
TEST_F(TournamentTest, SeasonCalendarData) {
    TVirodo_Tournament::LoadData(nullptr);
    ASSERT_FALSE(TVirodo_Tournament::list.empty());
    int expectedId = 1;
    int lastWeek = 0;
    std::map<int, int> perWeek;
    std::map<int, int> entrantsPerWeek;
    std::set<std::string> surfaces;
    std::set<int> tiers;
    std::set<int> bigWeeks;
    for (const auto& t : TVirodo_Tournament::list) {
        EXPECT_EQ(t->id, expectedId++);
        EXPECT_GE(t->week, lastWeek);
        EXPECT_GE(t->week, 1);
        // The last week an event covers is its start week plus its length minus one, so a two-week
        // event starting in week 46 ends in week 47.
        EXPECT_LE(t->week + t->GetNumberOfWeeks() - 1, 47);
        EXPECT_GT(t->GetNumberOfStages(), 0);
        EXPECT_GT(t->prize, 0);
        lastWeek = t->week;
        ++perWeek[t->week];
        entrantsPerWeek[t->week] += t->entrants;
        surfaces.insert(t->surface);
        tiers.insert(t->points);
        if (t->entrants == 128) bigWeeks.insert(t->week);
    }
    // At most three events and 129 draw places start in any week, and a 128 draw starts in a week
    // of its own.
    for (const auto& [week, count] : perWeek) {
        EXPECT_LE(count, 3) << "week " << week;
        EXPECT_LE(entrantsPerWeek[week], 129) << "week " << week;
    }
    for (int week : bigWeeks) EXPECT_EQ(perWeek[week], 1) << "a 128 draw shares week " << week;
    EXPECT_EQ(surfaces, (std::set<std::string>{"clay", "grass", "hard", "indoor"}));
    EXPECT_EQ(tiers, (std::set<int>{250, 500, 1000, 2000}));
    EXPECT_EQ(perWeek.begin()->first, 1);
    EXPECT_EQ(perWeek.rbegin()->first, 47);
    // Event 80 is the last-week event, with an 8 draw.
    const auto finals = TVirodo_Tournament::GetTournamentById(80);
    ASSERT_TRUE(finals);
    EXPECT_EQ(finals->week, 47);
    EXPECT_EQ(finals->entrants, 8);
}

TEST_F(TournamentTest, SaveBlockRoundTrip) {
    TVirodo_Tournament::LoadData(nullptr);
    // The stage and the prize of one event are changed before saving, to see which of them the
    // save block keeps.
    TVirodo_Tournament::list.front()->stage = 6;
    TVirodo_Tournament::list.back()->prize = 0;   // comes back as the tier's default
    TSaveBuffer out;
    TVirodo_Tournament::SaveData(out);
    TSaveBuffer in(out.Bytes());
    // Given the saved block, LoadData returns 0 and reads the buffer to its end.
    EXPECT_EQ(TVirodo_Tournament::LoadData(&in), 0);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(TVirodo_Tournament::list.front()->stage, 6);
    EXPECT_EQ(TVirodo_Tournament::list.back()->prize, 1250000);
    TSaveBuffer again;
    TVirodo_Tournament::SaveData(again);
    EXPECT_NE(out.Bytes(), again.Bytes());   // only the restored default differs
    TVirodo_Tournament::list.clear();
    TSaveBuffer empty;
    // An empty list saves only the '//' line that ends the block.
    TVirodo_Tournament::SaveData(empty);
    TSaveBuffer emptyIn(empty.Bytes());
    EXPECT_EQ(MyReadLine(emptyIn), "//");
    EXPECT_TRUE(emptyIn.Eof());
}

TEST_F(TournamentTest, RoundNamesSurfacesAndLookups) {
    // The locale texts map the round and week words used by GetStringStage and
    // GetStringNumberOfWeeks to short forms, so the expected strings can be compared directly.
    SetCurrentLocale("en");
    for (auto [key, text] : {std::pair{"Final", "F"}, {"Semi-Final", "SF"}, {"Qtr-Final", "QF"}, {"Round", "R"},
                             {"Weeks", "Ws"}, {"Week", "W"}}) {
        AddLocaleText(key, text, "en", 0);
    }
    auto t = AddEvent(1, 250, 4, 32, "CLAY");
    // A 32 draw has five rounds: the first two are numbered and the last three are named from the
    // end. An index past the last round falls back to a number, here R 6.
    EXPECT_EQ(t->GetStringStage(0), "R 1");
    EXPECT_EQ(t->GetStringStage(1), "R 2");
    EXPECT_EQ(t->GetStringStage(2), "QF");
    EXPECT_EQ(t->GetStringStage(3), "SF");
    EXPECT_EQ(t->GetStringStage(4), "F");
    EXPECT_EQ(t->GetStringStage(5), "R 6");
    // Surface codes: CLAY gives 2 and Indoor gives 0.
    EXPECT_EQ(t->GetSurfaceInt(), 2);
    EXPECT_EQ(t->GetStringNumberOfWeeks(), "1 W");
    // The 128 draw takes two weeks and five sets, where the 32 draw above takes one week.
    auto big = AddEvent(2, 2000, 4, 128, "Indoor");
    EXPECT_EQ(big->GetSurfaceInt(), 0);
    EXPECT_EQ(big->GetStringNumberOfWeeks(), "2 Ws");
    EXPECT_EQ(big->GetNumberOfSets(), 5);
    // A 2 draw has a single round, so its first round is already the final.
    EXPECT_EQ(AddEvent(3, 250, 5, 2, "grass")->GetStringStage(0), "F");
    // The second argument picks among the events starting in week 4: 2 finds the 128 draw, while 0
    // and 3 find none.
    EXPECT_EQ(TVirodo_Tournament::GetTournamentByWeek(4, 0), nullptr);
    EXPECT_EQ(TVirodo_Tournament::GetTournamentByWeek(4, 2), big);
    EXPECT_EQ(TVirodo_Tournament::GetTournamentByWeek(4, 3), nullptr);
    EXPECT_EQ(TVirodo_Tournament::GetTournamentListByWeek(5).size(), 1u);
    EXPECT_TRUE(TVirodo_Tournament::GetTournamentListByWeek(5 + 0).front() ==
                TVirodo_Tournament::GetTournamentById(3));
    EXPECT_EQ(TVirodo_Tournament::GetTournamentById(99), nullptr);

    TVirodo_Tournament::sortby = 11;
    TVirodo_Tournament::list.reverse();
    // Sorting the reversed list with sortby 11, ascending, gives the ids back as 1, 2, 3.
    TVirodo_Tournament::SortList(TVirodo_Tournament::list, true);
    std::vector<int> order;
    for (const auto& e : TVirodo_Tournament::list) order.push_back(e->id);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TournamentTest, PointsAndPrizeByPosition) {
    // AddEvent takes the id, tier, week and draw size; an optional last argument sets the surface.
    auto t250 = AddEvent(1, 250, 1, 8);
    auto t1000 = AddEvent(2, 1000, 1, 64);
    auto t2000 = AddEvent(3, 2000, 1, 128);
    t1000->prize = 150000;
    // Points fall with the position reached. They are 0 past the draw's last paying place and for
    // positions 0 or below: the 64 draw pays to position 6, the 128 draw to position 7.
    EXPECT_EQ(t250->GetPointsByPosition(1), 250);
    EXPECT_EQ(t250->GetPointsByPosition(2), 150);
    EXPECT_EQ(t1000->GetPointsByPosition(1), 2000);
    EXPECT_EQ(t1000->GetPointsByPosition(6), 45);
    EXPECT_EQ(t1000->GetPointsByPosition(7), 0);
    EXPECT_EQ(t2000->GetPointsByPosition(6), 90);
    EXPECT_EQ(t2000->GetPointsByPosition(7), 45);
    EXPECT_EQ(t2000->GetPointsByPosition(8), 0);
    EXPECT_EQ(t2000->GetPointsByPosition(0), 0);
    EXPECT_EQ(t2000->GetPointsByPosition(-3), 0);
    // With a 150000 prize, the winner takes all of it and the runner-up a third. Positions 3 to 5
    // halve in turn, position 6 takes 1500, and later positions get nothing.
    const std::vector<int> expected{150000, 50000, 25000, 12500, 6250, 1500, 0, 0};
    for (int pos = 1; pos <= 8; ++pos) EXPECT_EQ(t1000->GetPrizeByPosition(pos), expected[pos - 1]) << pos;
    t2000->prize = 150000;
    EXPECT_EQ(t2000->GetPrizeByPosition(7), 750);
    t250->prize = 100000;
    // Integer division rounds down: 100000 / 3 gives 33333 for the runner-up of the 8 draw, and
    // position 5 gets 4166; position 6 lies past its draw and gets 0.
    EXPECT_EQ(t250->GetPrizeByPosition(2), 33333);
    EXPECT_EQ(t250->GetPrizeByPosition(5), 4166);
    EXPECT_EQ(t250->GetPrizeByPosition(6), 0);
    EXPECT_EQ(t250->GetPrizeByPosition(0), 0);
}

TEST_F(TournamentTest, SeedsTakeTheirPlaces) {
    struct Case {
        int entrants;
        std::vector<int> seeds;
    };
    // Seeds head fixtures in an interleaved order: with 8 entrants the fixtures hold seeds 1, 3,
    // 2, 4, so seed 2 heads the first fixture of the second half.
    for (const Case& c : {Case{2, {1}}, Case{8, {1, 3, 2, 4}}, Case{16, {1, 5, 3, 6, 2, 7, 4, 8}},
                          Case{32, {1, 9, 5, 10, 3, 11, 6, 12, 2, 13, 7, 14, 4, 15, 8, 16}}}) {
        // Each case draws from scratch, so all three lists are cleared first and the ranks are
        // rebuilt from the point totals.
        TVirodo_Player::list.clear();
        TVirodo_Tournament::list.clear();
        TFixture::list.clear();
        Players(c.entrants);
        for (auto& p : TVirodo_Player::list) p->points[5] = 1000 - p->id;   // totals follow the ids
        TVirodo_Player::UpdateRanking();
        AddEvent(7, 500, Week(), c.entrants)->SetUpTournament();
        EXPECT_EQ(FirstPlaces(7), c.seeds) << c.entrants << " entrants";
    }
}

TEST_F(TournamentTest, NonSeedsMeetSeedsInKeyOrder) {
    Players(8);
    for (auto& p : TVirodo_Player::list) {
        p->points[5] = 1000 - p->id;
        // The randnum keys order the non-seeds by seed: the smallest key, player 8, meets seed 1,
        // the next, player 7, meets seed 2, and so on.
        p->randnum = 50 - p->id;   // player 8 has the smallest key
    }
    TVirodo_Player::UpdateRanking();
    AddEvent(7, 500, Week(), 8)->SetUpTournament();
    std::vector<std::pair<int, int>> pairs;
    for (const auto& f : TFixture::list) pairs.emplace_back(f->players[0], f->players[1]);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 8}, {3, 6}, {2, 7}, {4, 5}}));
    // SetUpTournament moves the event to stage 1 and leaves every set score at -1, -1, which means
    // unplayed.
    EXPECT_EQ(TVirodo_Tournament::GetTournamentById(7)->stage, 1);
    for (const auto& f : TFixture::list) {
        for (const auto& set : f->setscores) EXPECT_EQ(set, (std::array<int, 2>{-1, -1}));
    }
}

TEST_F(TournamentTest, ShortOfPlayersLeavesEmptyPlaces) {
    CaptureLog();
    // Only five computer players fill an 8 draw, so three places keep id 0 and the missing player
    // is logged.
    Players(5);
    TVirodo_Player::UpdateRanking();
    AddEvent(7, 500, Week(), 8)->SetUpTournament();
    int empty = 0;
    for (const auto& f : TFixture::list) empty += (f->players[0] == 0) + (f->players[1] == 0);
    EXPECT_EQ(empty, 3);
    EXPECT_TRUE(Logged("Could not find player!"));
    // The walkovers are decided: every fixture of round 1 gets a result and round 2 is paired.
    TFixture::PlayFixtures(7, 1);
    for (const auto& f : TFixture::list) {
        if (f->stage == 1) {
            EXPECT_NE(f->result, 0);
        }
    }
}

TEST_F(TournamentTest, DrawsEachEventOncePerWeek) {
    CaptureLog();
    Players(40);
    AddEvent(1, 250, Week(), 16);
    AddEvent(2, 500, Week(), 8);
    AddEvent(3, 500, Week() + 1, 8);
    // Only this week's events are drawn, and a second call draws none of them again: two log
    // lines, and 8 + 4 fixtures for the 16 and 8 draws.
    TVirodo_Tournament::SetUpNewTournaments();
    TVirodo_Tournament::SetUpNewTournaments();
    int drawn = 0;
    for (const auto& line : cvtest::TourLog()) drawn += line.rfind("SetUpTournament:", 0) == 0;
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(TFixture::list.size(), 12u);
    std::set<int> seen;
    // Every id appears once over both draws, so no player sits in two events of the same week.
    for (const auto& f : TFixture::list) {
        for (int id : f->players) {
            EXPECT_TRUE(seen.insert(id).second) << "player " << id << " drawn twice";
        }
    }
}

TEST_F(TournamentTest, BigDrawKeepsPlayersOfRunningEvents) {
    Players(129);
    TVirodo_Player::UpdateRanking();
    // A 32 draw started this week and is still running; a 128 draw is made after it.
    auto small = AddEvent(1, 500, Week(), 32);
    auto big = AddEvent(2, 2000, Week(), 128);
    small->SetUpTournament();
    std::set<int> inSmall;
    for (const auto& f : TFixture::list) {
        for (int id : f->players) inSmall.insert(id);
    }
    // A player left over from an event that is over is free again.
    TVirodo_Player::GetPlayerById(130)->tournament = 55;
    big->SetUpTournament();
    for (const auto& f : TFixture::list) {
        if (f->tid != 2) continue;
        for (int id : f->players) EXPECT_EQ(inSmall.count(id), 0u) << "player " << id;
    }
    // Players of the running small event keep tournament id 1 after the big draw.
    for (int id : inSmall) EXPECT_EQ(TVirodo_Player::GetPlayerById(id)->tournament, 1);
}

TEST_F(TournamentTest, BigDrawSchedule) {
    // A 128 draw from 129 players and the human: ranks 1, 2 and 64 head the first, the 33rd and
    // the last first-round fixture.
    Players(129);
    for (auto& p : TVirodo_Player::list) p->points[5] = 1000 - p->id;
    TVirodo_Player::UpdateRanking();
    auto big = AddEvent(1, 2000, Week(), 128);
    TVirodo_Tournament::SetUpNewTournaments();
    ASSERT_EQ(TFixture::list.size(), 64u);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(TFixture::list.front()->players[0])->rank, 1);
    auto it = TFixture::list.begin();
    std::advance(it, 32);
    EXPECT_EQ(TVirodo_Player::GetPlayerById((*it)->players[0])->rank, 2);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(TFixture::list.back()->players[0])->rank, 64);

    std::vector<std::pair<int, int>> played;   // (week offset, day) of each round
    const int firstWeek = Week();
    for (int day = 0; day < 14; ++day) {
        const int stage = big->stage;
        const int w = Week() - firstWeek;
        // Weekday 0 counts as day 7, so each week's days run 1 to 7 in the expected list.
        const int d = gMyProfile->dateGame.GetWeekday() == 0 ? 7 : gMyProfile->dateGame.GetWeekday();
        TVirodo_Tournament::PlayTournaments();
        // Week and day are taken before playing, so each round is recorded against the day it was
        // played on.
        if (big->stage != stage) played.emplace_back(w, d);
        gMyProfile->dateGame.ChangeDate(1, 0, 0);
    }
    // Rounds are played every other day: days 1, 3, 5 and 7 of the first week, then 2, 4 and 6 of
    // the second. Those seven rounds make 64 + 32 + 16 + 8 + 4 + 2 + 1 = 127 fixtures.
    const std::vector<std::pair<int, int>> expected{{0, 1}, {0, 3}, {0, 5}, {0, 7}, {1, 2}, {1, 4}, {1, 6}};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(big->stage, 8);
    EXPECT_EQ(TFixture::list.size(), 127u);
}

TEST_F(TournamentTest, SmallEventPlaysDailyAndKeepsCounting) {
    Players(40);
    auto t = AddEvent(1, 250, Week(), 32);
    TVirodo_Tournament::SetUpNewTournaments();
    PlayUntilWeekday(6);   // days 1..5
    // One round a day from stage 1: five days play the five rounds of the 32 draw, leaving the
    // event at stage 6.
    EXPECT_EQ(t->stage, 6);
    PlayUntilWeekday(1);
    // The stage still rises on the two days after the final, to 8, without adding fixtures: 16 + 8
    // + 4 + 2 + 1 = 31.
    EXPECT_EQ(t->stage, 8);
    EXPECT_EQ(TFixture::list.size(), 31u);
    for (const auto& f : TFixture::list) EXPECT_NE(f->result, 0);
}

TEST_F(TournamentTest, MatchTodayForThePlannedHuman) {
    Players(20);
    auto t = AddEvent(1, 500, Week(), 2);
    auto human = TVirodo_Player::GetPlayerById(130);
    human->tournament = 1;   // entered through the draw below
    TVirodo_Player::GetPlayerById(5)->tournament = 1;
    TFixture::Create(0, 1, 1, {130, 5}, {}, 0);
    t->stage = 1;
    // MatchToday gives 1 while the human has an undecided fixture in an event that plays today,
    // and 0 once that fixture has a result.
    EXPECT_EQ(TVirodo_Tournament::MatchToday(), 1);
    TFixture::list.front()->result = 2;
    EXPECT_EQ(TVirodo_Tournament::MatchToday(), 0);
    // The 128 draw does not play on day 2 of its first week.
    TFixture::list.clear();
    auto big = AddEvent(2, 2000, Week(), 128);
    big->stage = 2;
    TFixture::Create(0, 2, 2, {130, 5}, {}, 0);
    gMyProfile->dateGame.ChangeDate(1, 0, 0);
    // The day after the draw is a rest day for the 128 draw, as in the every-other-day schedule
    // above, so the match shows only one day later.
    EXPECT_EQ(TVirodo_Tournament::MatchToday(), 0);
    gMyProfile->dateGame.ChangeDate(1, 0, 0);
    EXPECT_EQ(TVirodo_Tournament::MatchToday(), 1);
}

namespace {

// Counts home screen rebuilds so the crowded-week test can check there is one for a whole week of
// draws.
class CountingLinks : public TCareerLinks {
public:
    int homeRefreshes = 0;
    void RefreshHome() override { ++homeRefreshes; }
};

}  // namespace

// A week crowded with events (a day of them cost time growing with the square of their number, most of it
// spent looking every event and fixture up again): each event is drawn once, the home screen is rebuilt
// once for the whole week's draws, nobody is in two draws, and every event plays to its end.
TEST_F(TournamentTest, CrowdedWeekDrawsAndPlaysEveryEventOnce) {
    auto counting = std::make_unique<CountingLinks>();
    CountingLinks* links = counting.get();
    // Ownership passes to TCareerLinks. The raw pointer is used only while it stays installed, and
    // Set(nullptr) at the end removes it.
    TCareerLinks::Set(std::move(counting));
    CaptureLog();
    Players(60);
    constexpr int EVENTS = 150;
    // 150 draws of 8 need 1200 places against 60 computer players, so most places stay 0; odd ids
    // are 250 events and even ids are 500 events.
    for (int id = 1; id <= EVENTS; ++id) AddEvent(id, id % 2 ? 250 : 500, Week(), 8);
    AddEvent(EVENTS + 1, 250, Week() + 1, 8);   // next week's: not drawn
    TVirodo_Tournament::SetUpNewTournaments();
    TVirodo_Tournament::SetUpNewTournaments();   // a second press draws nothing and refreshes nothing
    EXPECT_EQ(links->homeRefreshes, 1);
    int drawn = 0;
    for (const auto& line : cvtest::TourLog()) drawn += line.rfind("SetUpTournament:", 0) == 0;
    EXPECT_EQ(drawn, EVENTS);
    // Four first-round fixtures per 8 draw, 600 in all.
    ASSERT_EQ(TFixture::list.size(), static_cast<size_t>(EVENTS) * 4);
    std::set<int> seen;
    for (const auto& f : TFixture::list) {
        for (int id : f->players) {
            // Empty places hold 0 and are skipped; any other id seen twice would mean a player in
            // two draws.
            if (id == 0) continue;
            EXPECT_TRUE(seen.insert(id).second) << "player " << id << " drawn twice";
        }
    }
    EXPECT_EQ(seen.size(), 60u) << "every computer player is drawn somewhere";

    PlayUntilWeekday(4);   // three days, three rounds: quarter-finals, semi-finals, final
    std::map<int, int> perEvent;
    for (const auto& f : TFixture::list) {
        EXPECT_NE(f->result, 0) << "fixture " << f->id;
        ++perEvent[f->tid];
    }
    for (int id = 1; id <= EVENTS; ++id) {
        // Three rounds give 4 + 2 + 1 = 7 fixtures per event and take each event from stage 1 to
        // stage 4.
        EXPECT_EQ(perEvent[id], 7) << "event " << id;
        EXPECT_EQ(TVirodo_Tournament::GetTournamentById(id)->stage, 4) << "event " << id;
    }
    TCareerLinks::Set(nullptr);
}
