/*
 * Checks TVirodo_Player, the tour roster: creation and repair in Create, name drawing from
 * per-nation lists, ranking, the roster CSV and the save block, tournament entry through
 * GetPlayerNotInATournament, and the daily, weekly and season updates. Every player sits in the
 * static list, which the TourWorld fixture fills through AddPlayer; id 130 is the human, whose age
 * and name come from gMyProfile. Random behaviour is checked either by bounds on each draw or by
 * rates over many rounds, with tolerances. Data is read from files under gAppLoc, so tests that
 * need their own lists point it at a temp directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <set>

#include "TourTestWorld.h"
#include "career/TSaveBuffer.h"
#include "platform/FileSystem.h"
#include "shell/SaveLine.h"
#include "support/TestSupport.h"

using cvtest::TourWorld;

namespace {

using Points = TVirodo_Player::PointsTable;

class PlayerTest : public TourWorld {};

}  // namespace

// Adding player 1 first makes it visible that New appends the fresh player to the end of the list.
TEST_F(PlayerTest, ConstructorDefaultsAndListOrder) {
    AddPlayer(1);
    const TVirodo_PlayerPtr fresh = TVirodo_Player::New();
    ASSERT_EQ(TVirodo_Player::list.back(), fresh);
    EXPECT_EQ(fresh->skin, 1);
    EXPECT_EQ(fresh->hair, 3);
    EXPECT_EQ(fresh->size, 2);
    EXPECT_FLOAT_EQ(fresh->cpuservepower, 50.0f);
    EXPECT_FLOAT_EQ(fresh->energy, 0.0f);
    EXPECT_TRUE(fresh->fname.empty());
    for (int v : fresh->points) EXPECT_EQ(v, 0);
    EXPECT_EQ(fresh->GetSkill(), 0);
}

// Ids 0, 131 and -4 lie outside 1..130 and are refused before any random draw, shown by the seed
// staying the same.
TEST_F(PlayerTest, CreateRefusesIdsOutsideTheTour) {
    CaptureLog();
    for (int id : {0, 131, -4}) {
        const int seed = RndSeed();
        TVirodo_Player::Create(id, "Anna", "Berg", 5, 20, 1, 1, 1, 100, 5, 5, 5, 5, 5, 5, 5, 0, 1, Points{});
        EXPECT_EQ(RndSeed(), seed) << "nothing drawn for id " << id;
    }
    EXPECT_TRUE(TVirodo_Player::list.empty());
    EXPECT_TRUE(Logged("Player Error. Deleting."));
}

// Nations 0 and 211 are replaced by one within 1..210, while the bounds 1 and 210 are kept.
TEST_F(PlayerTest, CreateReplacesNationsOutsideTheTable) {
    for (int nation : {0, 211, 210, 1}) {
        TVirodo_Player::list.clear();
        TVirodo_Player::Create(5, "Anna", "Berg", nation, 20, 1, 1, 1, 100, 5, 5, 5, 5, 5, 5, 5, 0, 5, Points{});
        const int got = TVirodo_Player::list.front()->nationality;
        EXPECT_GE(got, 1);
        EXPECT_LE(got, 210);
        if (nation == 210 || nation == 1) {
            EXPECT_EQ(got, nation);
        }
    }
}

// A one-letter first name is logged and redrawn, but a two-letter last name is kept, so two
// letters is long enough.
TEST_F(PlayerTest, ShortNamesAreDrawnFromTheLists) {
    CaptureLog();
    TVirodo_Player::Create(7, "A", "Bo", 1, 20, 1, 1, 1, 100, 5, 5, 5, 5, 5, 5, 5, 0, 7, Points{});
    const TVirodo_PlayerPtr p = TVirodo_Player::GetPlayerById(7);
    ASSERT_TRUE(p);
    EXPECT_GE(p->fname.size(), 2u);
    EXPECT_EQ(p->lname, "Bo");
    EXPECT_TRUE(Logged("Name Short:A"));
    EXPECT_TRUE(Logged("New FName:" + p->fname));
    EXPECT_FALSE(Logged("New LName:"));
}

// With no nation or name files at all, the redraw still ends with names of at least two letters.
TEST_F(PlayerTest, NameRedrawEndsWhenNoListCanName) {
    const std::string root = cvtest::MakeTempDir("tour_nonames") + "/";
    gAppLoc = root;   // no nations, no name lists
    TVirodo_Player::Create(9, "", "", 1, 20, 1, 1, 1, 100, 5, 5, 5, 5, 5, 5, 5, 0, 9, Points{});
    const TVirodo_PlayerPtr p = TVirodo_Player::GetPlayerById(9);
    ASSERT_TRUE(p);
    EXPECT_GE(p->fname.size(), 2u);
    EXPECT_GE(p->lname.size(), 2u);
}

TEST_F(PlayerTest, ZeroSkillsAreDrawnByIdRange) {
    struct Case {
        int id;
        int low;
        int high;
    };
    // Zero skills are drawn from a band set by the id: id 3 gets 18..20, 64 gets 10..15, 65 and 99
    // get 8..14, and 100 gets 6..13.
    for (const Case& c : {Case{3, 18, 20}, Case{64, 10, 15}, Case{65, 8, 14}, Case{99, 8, 14}, Case{100, 6, 13}}) {
        int outside = 0;
        for (int round = 0; round < 40; ++round) {
            TVirodo_Player::list.clear();
            TVirodo_Player::Create(c.id, "Anna", "Berg", 1, 20, 1, 1, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, c.id, Points{});
            const TVirodo_PlayerPtr p = TVirodo_Player::list.front();
            for (int s : {p->abForehand, p->abBackhand, p->abServe, p->abVolley, p->abSpin, p->abSpeed, p->abStamina}) {
                const bool inRange = s >= c.low && s <= c.high;
                const bool top = s >= 18 && s <= 20;   // the 1-in-id chance of a top skill
                EXPECT_TRUE(inRange || top) << "id " << c.id << " skill " << s;
                if (!inRange) ++outside;
            }
        }
        // At most a quarter of the 280 draws per id, that is 70, may fall outside the band.
        EXPECT_LE(outside, 40 * 7 / 4) << "id " << c.id;
    }
}

TEST_F(PlayerTest, GivenSkillsStayAndTheHumanKeepsZeros) {
    // Player 120 keeps its given forehand of 5 while its zero backhand is drawn; the human 130
    // keeps all zeros.
    TVirodo_Player::Create(120, "Anna", "Berg", 1, 20, 1, 1, 1, 100, 5, 0, 5, 5, 5, 5, 5, 0, 120, Points{});
    TVirodo_Player::Create(130, "Anna", "Berg", 1, 20, 1, 1, 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 130, Points{});
    EXPECT_EQ(TVirodo_Player::GetPlayerById(120)->abForehand, 5);
    EXPECT_GT(TVirodo_Player::GetPlayerById(120)->abBackhand, 0);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(130)->GetSkill(), 0);
}

TEST_F(PlayerTest, ShortAndFullNames) {
    TVirodo_Player p;
    p.fname = "Anna";
    p.lname = "Abcdefghijklmno";
    // The short name is the first letter, a space and the last name cut to 12 characters in all: 1
    // + 1 + 10.
    EXPECT_EQ(p.GetShortName(), "A Abcdefghij");
    p.fname = "Al";
    p.lname = "Bo";
    EXPECT_EQ(p.GetShortName(), "A Bo");
    EXPECT_EQ(p.GetFullName(), "Al Bo");
    p.fname = "";
    p.lname = "Abcdefghijklmno";
    // With no initial, the last name gets 11 characters after the space.
    EXPECT_EQ(p.GetShortName(), " Abcdefghijk");
    p.fname = "\xc3\x89mile";   // counts characters, not bytes
    p.lname = "Abcdefghijklmno";
    // The two-byte first letter is kept whole and counts as one character.
    EXPECT_EQ(p.GetShortName(), "\xc3\x89 Abcdefghij");
}

TEST_F(PlayerTest, ValidateStatsClamps) {
    TVirodo_Player p;
    struct Case {
        float energy;
        float expected;
    };
    // Energy is clamped to 1..100 and NaN becomes 1; abilities are clamped to 0..20 and an
    // in-range value is left as it is.
    for (const Case& c : {Case{-12.5f, 1.0f}, Case{0.5f, 1.0f}, Case{50.0f, 50.0f}, Case{100.5f, 100.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
        p.energy = c.energy;
        p.abForehand = 23;
        p.abStamina = -1;
        p.abSpin = 7;
        p.ValidateStats();
        EXPECT_FLOAT_EQ(p.energy, c.expected);
        EXPECT_EQ(p.abForehand, 20);
        EXPECT_EQ(p.abStamina, 0);
        EXPECT_EQ(p.abSpin, 7);
    }
}

TEST_F(PlayerTest, TotalPointsCountWeeksOneToFortySix) {
    TVirodo_Player p;
    // points[i] holds week i + 1, so index 0 is week 1.
    for (int i = 0; i < 52; ++i) p.points[i] = i + 1;
    const int counted = 46 * 47 / 2;
    // The argument is clamped to 0..45 and indexes 0 through it are summed: 100 and 45 both give 1
    // + ... + 46 = 1081, 3 gives 1 + 2 + 3 + 4, and 0 or -7 give points[0] alone.
    EXPECT_EQ(p.GetTotalPoints(100), counted);
    EXPECT_EQ(p.GetTotalPoints(45), counted);
    EXPECT_EQ(p.GetTotalPoints(3), 1 + 2 + 3 + 4);
    EXPECT_EQ(p.GetTotalPoints(0), 1);
    EXPECT_EQ(p.GetTotalPoints(-7), 1);
    p.ResetPoints();
    EXPECT_EQ(p.GetTotalPoints(100), 0);
    EXPECT_EQ(p.points[46], 47);   // weeks 47..52 are left alone
    p.SetWeekPoints(0, 5);
    p.SetWeekPoints(53, 5);
    p.SetWeekPoints(-100000, 5);
    // Out-of-range weeks 0, 53 and -100000 change no counted week.
    EXPECT_EQ(p.GetTotalPoints(100), 0);
}

// Ranks follow total points from highest to lowest; b and c tie at 300 and keep their list order,
// and the human is ranked with the rest.
TEST_F(PlayerTest, RankingClearsTheWeekAndKeepsListOrderOnTies) {
    auto a = AddPlayer(1);
    auto b = AddPlayer(2);
    auto c = AddPlayer(3);
    auto human = AddPlayer(130);
    a->points[5] = 100;
    b->points[5] = 300;   // b and c tie
    c->points[5] = 300;
    for (auto& p : TVirodo_Player::list) p->points[0] = 999;   // week 1 is cleared by the update
    TVirodo_Player::UpdateRanking();
    EXPECT_EQ(b->rank, 1);
    EXPECT_EQ(c->rank, 2);
    EXPECT_EQ(a->rank, 3);
    EXPECT_EQ(human->rank, 4);
    for (auto& p : TVirodo_Player::list) EXPECT_EQ(p->points[0], 0);
}

TEST_F(PlayerTest, RankingWithoutProfileStillNumbers) {
    gMyProfile.reset();
    // Ranking still runs with no profile: 10 points ranks player 2 above player 1.
    AddPlayer(2)->points[3] = 10;
    AddPlayer(1);
    TVirodo_Player::UpdateRanking();
    EXPECT_EQ(TVirodo_Player::GetPlayerById(2)->rank, 1);
    EXPECT_EQ(TVirodo_Player::GetPlayerById(1)->rank, 2);
}

// The roster line's names come back changed ("Anne", "Birg"), the age 0 is replaced by one within
// 17..30, rank follows the id 12, and the total 1000 is spread over weeks 2..46 as 44 x 21 + 55.
// Index 0 and indexes 47..51 stay 0. The "//" line stops reading, so id 8 is not loaded.
TEST_F(PlayerTest, RosterLineIsFudgedAndPointsSpread) {
    const std::string root = cvtest::MakeTempDir("tour_roster") + "/";
    plat::CreateDir(root + "Media/Data", true);
    std::ofstream(root + "Media/Data/Players.csv")
        << "; comment\n12,Anna,Berg,5,0,1,2,2,100,15,14,13,12,11,10,9,1000\r\n7,Ola,Lund,5,22,1,2,2,100\n"
           "//\n8,After,End,5,22,1,2,2,100,1,1,1,1,1,1,1,5\n";
    gAppLoc = root;
    TVirodo_Player::LoadData(nullptr);
    ASSERT_EQ(TVirodo_Player::list.size(), 2u);
    const TVirodo_PlayerPtr p = TVirodo_Player::list.front();
    EXPECT_EQ(p->id, 12);
    EXPECT_EQ(p->fname, "Anne");
    EXPECT_EQ(p->lname, "Birg");
    EXPECT_GE(p->age, 17);
    EXPECT_LE(p->age, 30);
    EXPECT_EQ(p->rank, 12);
    EXPECT_EQ(p->tournament, 0);
    EXPECT_FLOAT_EQ(p->energy, 100.0f);
    EXPECT_EQ(p->abForehand, 15);
    EXPECT_EQ(p->abStamina, 9);
    EXPECT_EQ(p->points[0], 0);
    int big = 0;
    for (int i = 1; i <= 46; ++i) {
        EXPECT_TRUE(p->points[i] == 21 || p->points[i] == 55) << i;
        big += p->points[i] == 55;
    }
    EXPECT_EQ(big, 1);
    for (int i = 47; i < 52; ++i) EXPECT_EQ(p->points[i], 0);
    // A line cut after its ninth field: the text after the last "," is the total.
    const TVirodo_PlayerPtr q = TVirodo_Player::list.back();
    EXPECT_FLOAT_EQ(q->energy, 0.0f);
    int total = 0;
    for (int v : q->points) total += v;
    EXPECT_EQ(total, 100);
}

TEST_F(PlayerTest, RosterStopsAtOneHundredThirtyAndMissingRosterIsEmpty) {
    // A data root without a roster file leaves the list empty.
    gAppLoc = cvtest::MakeTempDir("tour_noroster") + "/";
    TVirodo_Player::LoadData(nullptr);
    EXPECT_TRUE(TVirodo_Player::list.empty());

    gAppLoc = CV_DATA_ROOT_DIR;
    TVirodo_Player::LoadData(nullptr);
    // The shipped roster yields 130 distinct players, ids 1 to 130.
    ASSERT_EQ(TVirodo_Player::list.size(), 130u);
    std::set<int> ids;
    for (const auto& p : TVirodo_Player::list) ids.insert(p->id);
    EXPECT_EQ(ids.size(), 130u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 130);
}

TEST_F(PlayerTest, SaveBlockRoundTrip) {
    gAppLoc = CV_DATA_ROOT_DIR;
    TVirodo_Player::LoadData(nullptr);
    auto first = TVirodo_Player::GetPlayerById(1);
    first->points[47] = 77;   // weeks 47..52 are not kept
    first->points[45] = 45;
    first->tournament = 9;
    first->energy = 37.25f;
    TVirodo_Player::sortby = 10;
    // Sorting by key 10 first puts the list out of id order before the save.
    TVirodo_Player::SortList(TVirodo_Player::list, false);
    struct Snapshot {
        int id, nat, age, tour, rank, skill;
        std::string f, l;
        float energy;
        Points pts;
    };
    std::vector<Snapshot> before;
    TSaveBuffer out;
    TVirodo_Player::SaveData(out);
    int expectedId = 1;
    for (const auto& p : TVirodo_Player::list) {
        EXPECT_EQ(p->id, expectedId++);   // the save leaves the list in id order
        Snapshot s{p->id, p->nationality, p->age, p->tournament, p->rank, p->GetSkill(), p->fname, p->lname,
                   p->energy, p->points};
        // Indexes 46..51 are zeroed in the snapshot because those weeks are not saved; index 45 is
        // kept.
        for (int i = 46; i < 52; ++i) s.pts[i] = 0;
        before.push_back(s);
    }
    // Saving sets the human's age to the profile's age.
    EXPECT_EQ(TVirodo_Player::GetPlayerById(130)->age, gMyProfile->GetAge());

    // The extra line after the block checks that loading stops right after the block's end marker
    // and returns 0.
    TSaveBuffer in(out.Bytes() + "next block\r\n");
    EXPECT_EQ(TVirodo_Player::LoadData(&in), 0);
    ASSERT_EQ(TVirodo_Player::list.size(), before.size());
    size_t i = 0;
    for (const auto& p : TVirodo_Player::list) {
        const Snapshot& s = before[i++];
        EXPECT_EQ(p->id, s.id);
        EXPECT_EQ(p->fname, s.f);
        EXPECT_EQ(p->lname, s.l);
        EXPECT_EQ(p->nationality, s.nat);
        EXPECT_EQ(p->age, s.age);
        EXPECT_EQ(p->tournament, s.tour);
        EXPECT_EQ(p->rank, s.rank);
        EXPECT_EQ(p->GetSkill(), s.skill);
        EXPECT_FLOAT_EQ(p->energy, s.energy);
        EXPECT_EQ(p->points, s.pts);
    }
    EXPECT_EQ(plat::ReadLine(in), "next block");
}

TEST_F(PlayerTest, SaveBlockOfNobodyAndAnUnendedBlock) {
    TSaveBuffer out;
    TVirodo_Player::SaveData(out);
    TSaveBuffer in(out.Bytes());
    // An empty roster saves only the "//" end marker.
    EXPECT_EQ(MyReadLine(in), "//");

    TSaveBuffer cut;
    MyWriteLine(cut, "; a comment");
    MyWriteLine(cut, "4,Ola,Lund,5,22,1,2,2,100.000000,1,2,3,4,5,6,7,0,4");
    TSaveBuffer back(cut.Bytes());
    // A block with no "//" returns -1 but keeps the player it read, down to the seventh skill.
    EXPECT_EQ(TVirodo_Player::LoadData(&back), -1);
    ASSERT_EQ(TVirodo_Player::list.size(), 1u);
    EXPECT_EQ(TVirodo_Player::list.front()->abStamina, 7);
}

TEST_F(PlayerTest, EntryTakesFreeComputerPlayersInKeyOrder) {
    auto event = AddEvent(5, 500, 1, 4);
    // Keys are 100 - id, so id 6 has the smallest computer key (94) but is busy, and id 5 (95)
    // comes first.
    for (int id = 1; id <= 6; ++id) AddPlayer(id)->randnum = 100 - id;
    AddPlayer(130)->randnum = 1;
    TVirodo_Player::GetPlayerById(6)->tournament = 3;   // busy elsewhere
    const TVirodo_PlayerPtr first = TVirodo_Player::GetPlayerNotInATournament(5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 5);   // smallest key among free computer players; the human was not planned
    EXPECT_EQ(first->tournament, 5);
    // After a pick, sortby is 0 and the list is ordered by key, which puts the human's key 1
    // first.
    EXPECT_EQ(TVirodo_Player::sortby, 0);
    EXPECT_EQ(TVirodo_Player::list.front()->id, 130);
    // Four more picks take ids 4 to 1, so the next call finds nobody free.
    for (int i = 0; i < 4; ++i) TVirodo_Player::GetPlayerNotInATournament(5);
    CaptureLog();
    EXPECT_FALSE(TVirodo_Player::GetPlayerNotInATournament(5));
    EXPECT_TRUE(Logged("Could not find player!"));
    EXPECT_EQ(TVirodo_Player::GetPlayerById(130)->tournament, 0);
    (void)event;
}

TEST_F(PlayerTest, PlannedHumanIsEnteredOnlyWhenFreeAndOnlyFromTheFirstTwelveSlots) {
    AddEvent(5, 500, 1, 4);
    AddPlayer(1);
    auto human = AddPlayer(130);
    // Slot 12 lies past the first twelve, so this plan leaves the human out.
    gMyProfile->planner[12] = 105;
    for (int i = 0; i < 30; ++i) {
        auto p = TVirodo_Player::GetPlayerNotInATournament(5);
        if (p) p->tournament = 0;
        ASSERT_NE(p, human);
    }
    // A plan in slot 4 lets the human be picked, but only on some calls: between 10 and 50 of 60.
    gMyProfile->planner[4] = 105;
    int humanChosen = 0;
    for (int i = 0; i < 60; ++i) {
        auto p = TVirodo_Player::GetPlayerNotInATournament(5);
        ASSERT_TRUE(p);
        if (p == human) ++humanChosen;
        p->tournament = 0;
    }
    EXPECT_GT(humanChosen, 10);
    EXPECT_LT(humanChosen, 50);
    // While busy elsewhere, the human is never picked even though planned.
    human->tournament = 9;
    for (int i = 0; i < 20; ++i) {
        auto p = TVirodo_Player::GetPlayerNotInATournament(5);
        ASSERT_NE(p, human);
        p->tournament = 0;
    }
}

TEST_F(PlayerTest, TourFinalsTakeTheTopEightOrNine) {
    AddEvent(80, 2000, 47, 8);
    for (int id = 1; id <= 12; ++id) AddPlayer(id)->randnum = 200 - id;   // the worst ranked come first
    auto human = AddPlayer(130, 10, 5);
    // Moving player 5 to rank 13 leaves the human alone at rank 5.
    TVirodo_Player::GetPlayerById(5)->rank = 13;
    std::set<int> chosen;
    for (int i = 0; i < 9; ++i) {
        auto p = TVirodo_Player::GetPlayerNotInATournament(80);
        ASSERT_TRUE(p);
        chosen.insert(p->rank);
    }
    // Human ranked 5 and not planned: the limit is 9, so ranks 1..9 but the human's 5; the ninth place
    // goes through the second pass to the first free player in key order (rank 12).
    const std::set<int> expected{1, 2, 3, 4, 6, 7, 8, 9, 12};
    EXPECT_EQ(chosen, expected);
    (void)human;
}

// The top-ranked player has the smallest key but is picked first only by chance: between 5 and 50
// of 200 rounds.
TEST_F(PlayerTest, SmallEventsTakeTopTenOnlyByChance) {
    AddEvent(3, 250, 1, 32);
    auto top = AddPlayer(1, 10, 1);
    top->randnum = 1;
    AddPlayer(40, 10, 40)->randnum = 2;
    int topFirst = 0;
    for (int i = 0; i < 200; ++i) {
        auto p = TVirodo_Player::GetPlayerNotInATournament(3);
        if (p == top) ++topFirst;
        top->tournament = 0;
        TVirodo_Player::GetPlayerById(40)->tournament = 0;
    }
    EXPECT_GT(topFirst, 5);
    EXPECT_LT(topFirst, 50);
}

TEST_F(PlayerTest, DailyEnergy) {
    struct Case {
        int tournament;
        int stamina;
        float energy;
        float expected;
    };
    // A free player with stamina 20 gains 11 and a player in a tournament gains 1; results are
    // clamped to 1..100. The human's energy is not touched, even at -3.
    for (const Case& c : {Case{4, 20, 50.0f, 51.0f}, Case{0, 20, 50.0f, 61.0f}, Case{0, 1, 99.5f, 100.0f},
                          Case{0, 7, -15.0f, 1.0f}, Case{3, 7, -15.0f, 1.0f}}) {
        TVirodo_Player::list.clear();
        auto p = AddPlayer(1);
        p->tournament = c.tournament;
        p->abStamina = c.stamina;
        p->energy = c.energy;
        auto human = AddPlayer(130);
        human->energy = -3.0f;
        TVirodo_Player::DoDailyUpdate();
        EXPECT_FLOAT_EQ(p->energy, c.expected);
        EXPECT_FLOAT_EQ(human->energy, -3.0f);
    }
}

// Fifty weekly updates leave the human's skills at 7 x 10 = 70, yet its key is redrawn to at least
// 1.
TEST_F(PlayerTest, WeeklySkillsLeaveTheHumanButDrawHisKey) {
    auto human = AddPlayer(130, 10);
    human->randnum = 0;
    for (int week = 0; week < 50; ++week) TVirodo_Player::UpdateSkills();
    EXPECT_GE(human->randnum, 1);
    EXPECT_EQ(human->GetSkill(), 70);
}

TEST_F(PlayerTest, SkillChangeDirectionByAge) {
    struct Case {
        int age;
        double rise;
    };
    // One skill moves by exactly 1; the chance of a rise falls with age: always at 20, 2/3 at 21,
    // 1/2 at 26, 1/3 at 29 and 35.
    for (const Case& c : {Case{20, 1.0}, Case{21, 2.0 / 3}, Case{26, 0.5}, Case{29, 1.0 / 3}, Case{35, 1.0 / 3}}) {
        auto p = std::make_shared<TVirodo_Player>();
        p->age = c.age;
        int rises = 0;
        constexpr int N = 3000;
        for (int i = 0; i < N; ++i) {
            p->abForehand = p->abBackhand = p->abServe = p->abVolley = p->abSpin = p->abSpeed = p->abStamina = 10;
            p->ChangeRandomSkill(1);
            const int change = p->GetSkill() - 70;
            ASSERT_TRUE(change == 1 || change == -1);
            rises += change == 1;
        }
        EXPECT_NEAR(static_cast<double>(rises) / N, c.rise, 0.05) << "age " << c.age;
    }
    auto top = std::make_shared<TVirodo_Player>();
    top->age = 18;
    top->abForehand = top->abBackhand = top->abServe = top->abVolley = top->abSpin = top->abSpeed = top->abStamina = 20;
    top->energy = 50;
    top->ChangeRandomSkill(1);
    // A player at 20 in every skill stays at 140 at age 18.
    EXPECT_EQ(top->GetSkill(), 140);
}

TEST_F(PlayerTest, SeasonEndSkillDrop) {
    int s = 9;
    // Skills below 10 are left alone and 0 is returned; 10 drops to 9 and 1 is returned.
    EXPECT_EQ(TVirodo_Player::DropSkill(s), 0);
    EXPECT_EQ(s, 9);
    s = 10;
    EXPECT_EQ(TVirodo_Player::DropSkill(s), 1);
    EXPECT_EQ(s, 9);
    for (int i = 0; i < 50; ++i) {
        s = 20;
        TVirodo_Player::DropSkill(s);
        // From 20 the drop is 1 to 3; from 16 it is 1 or 2.
        EXPECT_TRUE(s >= 17 && s <= 19);
        s = 16;
        TVirodo_Player::DropSkill(s);
        EXPECT_TRUE(s == 14 || s == 15);
    }
}

TEST_F(PlayerTest, AddEnergyClamps) {
    TVirodo_Player p;
    p.energy = 50;
    p.abSpeed = 25;
    // Energy is clamped to 1..100 after each add, and even a zero add clamps abSpeed 25 to 20.
    p.AddEnergy(-200.0f);
    EXPECT_FLOAT_EQ(p.energy, 1.0f);
    p.AddEnergy(0.0f);
    EXPECT_EQ(p.abSpeed, 20);
    p.AddEnergy(500.0f);
    EXPECT_FLOAT_EQ(p.energy, 100.0f);
}

TEST_F(PlayerTest, RetirementsByAge) {
    SetCurrentLocale("en");
    AddLocaleText("CMESSAGE_RETIREDCOMPLAYER", "$item retires at $amount ($item)", "en", 0);
    // At 36 the player ages to 37, retires and is replaced in place by a newcomer with the same id
    // and rank.
    auto old = AddPlayer(1, 20, 1, 36);
    old->fname = "Oldname";
    old->lname = "Veteran";
    old->skin = 3;
    old->abForehand = 10;
    old->abBackhand = 15;
    old->abServe = 1;
    old->points[3] = 500;
    old->points[47] = 5;
    auto young = AddPlayer(2, 10, 2, 31);
    auto human = AddPlayer(130, 0, 130, 60);
    TVirodo_Player::CheckRetirements();
    EXPECT_EQ(young->age, 32);
    EXPECT_EQ(human->age, gMyProfile->GetAge());
    EXPECT_EQ(human->fname, "Tester");
    EXPECT_GE(old->age, 17);
    EXPECT_LE(old->age, 21);
    EXPECT_NE(old->hair, 2);
    EXPECT_GE(old->size, 1);
    EXPECT_LE(old->size, 3);
    EXPECT_GT(old->fname.size(), 2u);
    EXPECT_GT(old->lname.size(), 2u);
    // The newcomer's forehand and backhand come out 4 and 5 lower, and serve 1 goes to 0.
    EXPECT_EQ(old->abForehand, 6);
    EXPECT_EQ(old->abBackhand, 10);
    EXPECT_EQ(old->abServe, 0);
    EXPECT_EQ(old->abSpin, 13);
    EXPECT_FLOAT_EQ(old->energy, 100.0f);
    EXPECT_EQ(old->id, 1);
    EXPECT_EQ(old->rank, 1);
    int extra = 0;
    // The old week points are cleared; at most three new weeks within indexes 2..40 hold 20, 45 or
    // 90. Index 47 is kept.
    for (int i = 0; i <= 45; ++i) {
        if (old->points[i] != 0) {
            ++extra;
            EXPECT_TRUE(i >= 2 && i <= 40);
            EXPECT_TRUE(old->points[i] == 20 || old->points[i] == 45 || old->points[i] == 90);
        }
    }
    EXPECT_LE(extra, 3);
    EXPECT_EQ(old->points[47], 5);
    ASSERT_EQ(TNews::list.size(), 1u);
    // The news text fills $item with the full name and $amount with the age 37, dated with the
    // profile's current day.
    EXPECT_EQ(TNews::list.front()->news, "Oldname Veteran retires at 37 (Oldname Veteran)");
    EXPECT_EQ(TNews::list.front()->date, gMyProfile->dateGame.GetJulian());
}

TEST_F(PlayerTest, RetirementOddsFromThirtyThree) {
    int retired = 0;
    constexpr int N = 400;
    for (int i = 0; i < N; ++i) {
        TVirodo_Player::list.clear();
        auto p = AddPlayer(3, 10, 3, 32);
        TVirodo_Player::CheckRetirements();
        retired += p->age < 33;
    }
    // A 32-year-old ages to 33 and retires in about a quarter of runs, seen as an age reset below
    // 33.
    EXPECT_NEAR(static_cast<double>(retired) / N, 0.25, 0.07);
}

TEST_F(PlayerTest, NewcomerHairFollowsSkin) {
    for (int i = 0; i < 40; ++i) {
        TVirodo_Player::list.clear();
        auto a = AddPlayer(1, 10, 1, 40);
        a->skin = 4;
        a->hair = 5;
        auto b = AddPlayer(2, 10, 2, 40);
        b->skin = 7;
        b->hair = 4;
        TVirodo_Player::CheckRetirements();
        // A newcomer with skin 4 gets hair 1, while skin 7 keeps hair 4.
        EXPECT_EQ(a->hair, 1);
        EXPECT_EQ(b->hair, 4);
    }
}

// Name lists in a data root of their own.
class NameListTest : public TourWorld {
protected:
    std::string root;

    void SetUp() override {
        TourWorld::SetUp();
        root = cvtest::MakeTempDir("tour_names") + "/";
        plat::CreateDir(root + "Media/Data/Names", true);
        // Two nations, so lists are looked up as "Alpha Land..." and "Beta..." file names.
        std::ofstream(root + "Media/Data/Nations.txt") << "Id,Name,TLA,Nationality\n1,Alpha Land,ALP,Alphan\n2,Beta,BET,Betan\n";
        gAppLoc = root;
        TNation::LoadData();
    }

    void Write(const std::string& name, const std::string& text) {
        // Written in binary so the CRLF or LF line endings reach the reader as given.
        std::ofstream(root + "Media/Data/Names/" + name, std::ios::binary) << text;
    }

    // The own names "Own" and "Name" show when GetNewName keeps the current name.
    std::string Draw(int nation, int first) {
        TVirodo_Player p;
        p.nationality = nation;
        p.fname = "Own";
        p.lname = "Name";
        return p.GetNewName(first, 0);
    }
};

// A nation list needs a count of at least 10, otherwise the X fallback is used. A count of 12 with
// only one name still yields that name.
TEST_F(NameListTest, NationListThenFallbacks) {
    std::string ten = "10\r\n";
    for (int i = 0; i < 10; ++i) ten += "Alf\r\n";
    Write("Alpha LandFNames.dat", ten);
    Write("XFNames.dat", "10\nXa\nXa\nXa\nXa\nXa\nXa\nXa\nXa\nXa\nXa\n");
    Write("BetaFNames.dat", "9\nBe\nBe\nBe\nBe\nBe\nBe\nBe\nBe\nBe\n");
    Write("BetaLNames.dat", "many\nBe\n");
    Write("XLNames.dat", "12\nLx\n");
    EXPECT_EQ(Draw(1, 1), "Alf");
    EXPECT_EQ(Draw(1, 0), "Lx");   // no nation list; the fallback's count says 12 but holds one name
    EXPECT_EQ(Draw(2, 1), "Xa");   // a list of 9 is not used
    EXPECT_EQ(Draw(2, 0), "Lx");   // a count that is no number reads 0
}

// Apostrophes, spaces and dots are dropped, hyphens kept, and names are cut to 20 characters.
TEST_F(NameListTest, DrawnNamesAreCleaned) {
    Write("XFNames.dat", "10\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\n"
                         "O'Neil-Ray Jr.\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\nO'Neil-Ray Jr.\n");
    std::string longNames = "10\n";
    for (int i = 0; i < 10; ++i) longNames += "Abcdefghijklmnopqrstuvwxy\n";
    Write("XLNames.dat", longNames);
    EXPECT_EQ(Draw(2, 1), "ONeil-RayJr");
    EXPECT_EQ(Draw(2, 0), "Abcdefghijklmnopqrst");
}

// A list with only a count yields "X"; the fallback is used with as few as 3 names, while a count
// of 0 keeps the own name.
TEST_F(NameListTest, CountOnlyListGivesXAndMissingListsGiveOwnName) {
    Write("XFNames.dat", "10\n");
    EXPECT_EQ(Draw(1, 1), "X");
    EXPECT_EQ(Draw(1, 0), "Name");   // no last-name list anywhere
    Write("XLNames.dat", "3\nAb\nAb\nAb\n");   // a short fallback list still names while it has names
    EXPECT_EQ(Draw(1, 0), "Ab");
    Write("XLNames.dat", "0\n");
    EXPECT_EQ(Draw(1, 0), "Name");
}

// With only "X" available, retirement still ends with a first name longer than two letters and the
// last name "Number".
TEST_F(NameListTest, RetiringPlayerWithUnusableListsEndsWithAName) {
    Write("XFNames.dat", "10\n");   // only "X": always too short
    auto p = AddPlayer(4, 10, 4, 40);
    p->nationality = 2;
    p->fname = "Go";
    TVirodo_Player::CheckRetirements();
    EXPECT_GT(p->fname.size(), 2u);
    EXPECT_EQ(p->lname, "Number");
}

TEST_F(PlayerTest, DamagedSaveValuesComeBackInRange) {
    TSaveBuffer block;
    // Every field is out of range: age, skin, hair, size, energy, forehand, backhand and rank,
    // with week 2 at INT_MAX and the other weeks at -5.
    std::string line = "4,Ola,Lund,5,2147483647,9,-3,77,1e300,500,-9,20,0,5,5,5,3,999999";
    for (int i = 0; i < 52; ++i) line += i == 1 ? ",2147483647" : ",-5";
    MyWriteLine(block, line);
    MyWriteLine(block, "//");
    TSaveBuffer in(block.Bytes());
    TVirodo_Player::LoadData(&in);
    const auto p = TVirodo_Player::GetPlayerById(4);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->age, 120);
    EXPECT_EQ(p->skin, 4);
    EXPECT_EQ(p->hair, 1);
    EXPECT_EQ(p->size, 3);
    EXPECT_FLOAT_EQ(p->energy, 100.0f);
    EXPECT_EQ(p->abForehand, 20);
    EXPECT_EQ(p->abServe, 20);
    EXPECT_EQ(p->rank, 130);
    // Week points are capped at 2000 and negatives become 0.
    EXPECT_EQ(p->points[1], 2000);
    EXPECT_EQ(p->points[0], 0);
    EXPECT_EQ(p->GetTotalPoints(100), 2000);
    AddPlayer(5);
    TFixture f;
    f.PlaySimulated(*p, *TVirodo_Player::GetPlayerById(5), 3);
    // A simulated match with the repaired player still produces a result.
    EXPECT_NE(f.result, 0);
}
