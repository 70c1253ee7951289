/*
 * Tests sponsor offers, achievements, the money grant, gym decay, injuries and season-end skill
 * loss. Each runs on a new career whose human player SetUp fetches and whose message log SetUp
 * clears. CheckSponsorOffers takes the number of stages won, and its level-up, injury and
 * skill-loss rules draw from the shared random generator. Tests that need a given outcome
 * therefore search for a seed that yields the wanted draw, then reseed so the code under test sees
 * that draw first. The figures expected here come from tuning values such as the gym drop days and
 * the sponsor pay per level.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/TNation.h"
#include "career/TNews.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "CareerTestWorld.h"
#include "shell/Formatting.h"
#include "services/Random.h"
#include "shell/Tuning.h"

namespace {

using cvtest::CareerWorld;

class ProfileRewards : public CareerWorld {
protected:
    std::shared_ptr<TProfile> p;
    std::shared_ptr<TVirodo_Player> human;

    void SetUp() override {
        CareerWorld::SetUp();
        p = NewCareer();
        human = p->GetPlayer();
        ASSERT_NE(human, nullptr);
        links->shown.clear();
    }

    // Owning every item puts lifestyle at its maximum, so level-ups in these tests depend only on
    // the other rules.
    void OwnEverything() {
        for (const auto& item : *TShopItem::list) item->m_Owned = 1;
    }

    // Seeds the generator so that its next Rand(1, 2) gives `wanted`.
    static void NextCoinIs(int wanted) {
        // Draws once and then reseeds, so the generator is back at the seed's start and the next
        // Rand(1, 2) repeats the same value for the code under test.
        for (int32_t seed = 1;; ++seed) {
            SeedRnd(seed);
            const int draw = Rand(1, 2);
            SeedRnd(seed);
            if (draw == wanted) return;
        }
    }
};

TEST_F(ProfileRewards, FirstSixOffersSignEachCategoryInOrder) {
    // With argument 1, each of the first six calls signs the next category at level 1, in order 0
    // to 5, each paying 1000. That gives sponsorearnings of 6000 and cash of 1000 + 6000 = 7000,
    // plus achievement 32.
    for (int call = 0; call < 6; ++call) {
        p->CheckSponsorOffers(1);
        EXPECT_EQ(p->sponsor_Level[static_cast<size_t>(call)], 1);
    }
    EXPECT_EQ(p->sponsorearnings, 6000);
    EXPECT_EQ(p->cash, 7000);
    EXPECT_NE(p->achievements[32], 0);
    ASSERT_EQ(links->shown.size(), 6u);
    EXPECT_EQ(links->shown[0].key, "CMESSAGE_SPONSORNEW");
    EXPECT_EQ(links->shown[0].amount, GetStringCash(1000));
    EXPECT_EQ(links->shown[0].item, links->SponsorName(0));
    // The news item carries the text of the box.
    const auto& news = TNews::list;
    EXPECT_NE(std::find_if(news.begin(), news.end(),
                           [&](const TNewsPtr& n) { return n->news == links->LastMessageText(); }),
              news.end());

    links->shown.clear();
    // A call with 1 or 0 stages won neither raises a level nor shows a message once every category
    // is at level 1.
    p->CheckSponsorOffers(1);   // level 2 needs two stages won
    p->CheckSponsorOffers(0);
    EXPECT_TRUE(links->shown.empty());
    EXPECT_EQ(p->sponsor_Level, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

TEST_F(ProfileRewards, LevelUpTakesTheLowestLevelFirst) {
    OwnEverything();
    p->happiness = 100.0f;
    p->sponsor_Level = {3, 1, 1, 2, 6, 6};
    // Of the levels {3,1,1,2,6,6}, the lowest below 6 is 1, first held by category 1. That
    // category rises to 2 and pays 2000 for the new level.
    p->CheckSponsorOffers(7);
    EXPECT_EQ(p->sponsor_Level, (std::array<int, 6>{3, 2, 1, 2, 6, 6}));
    EXPECT_EQ(p->sponsorearnings, 2000);
    ASSERT_EQ(links->shown.size(), 1u);
    EXPECT_EQ(links->shown[0].key, "CMESSAGE_SPONSORUPDATE");
    EXPECT_EQ(links->shown[0].item, links->SponsorName(1));

    links->shown.clear();
    p->sponsor_Level = {2, 2, 2, 2, 2, 2};
    // With every category at 2, argument 2 raises nothing and argument 3 raises category 0: the
    // target level must not exceed the stages won.
    p->CheckSponsorOffers(2);
    EXPECT_TRUE(links->shown.empty());
    p->CheckSponsorOffers(3);
    EXPECT_EQ(p->sponsor_Level[0], 3);
}

TEST_F(ProfileRewards, LevelUpTestsAtTheirThresholds) {
    // Happiness test: exactly 50 passes, below fails.
    p->sponsor_Level = {1, 1, 1, 1, 1, 1};
    p->happiness = 50.0f;
    // Here a draw of 1 goes with the happiness test, and later a draw of 2 with the lifestyle
    // test.
    NextCoinIs(1);
    p->CheckSponsorOffers(2);
    EXPECT_EQ(p->sponsor_Level[0], 2);
    // 49.9 fails the happiness test, so category 1 stays at 1 and the happiness refusal is shown.
    p->happiness = 49.9f;
    NextCoinIs(1);
    p->CheckSponsorOffers(2);
    EXPECT_EQ(p->sponsor_Level[1], 1);
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_NOSPONSORHAPPINESS");

    // Lifestyle test for level 4: exactly 48 passes (properties 19 and 20: 20, 11 to 15: 25, car 3: 3).
    p->sponsor_Level = {3, 6, 6, 6, 6, 6};
    for (const auto& item : *TShopItem::list) item->m_Owned = 0;
    for (int id : {19, 20, 11, 12, 13, 14, 15, 3}) TShopItem::GetItemById(id)->m_Owned = 1;
    // Items 19 and 20 give 20, items 11 to 15 give 5 each (25), and item 3 gives 3: 20 + 25 + 3 =
    // 48, exactly the level-4 threshold.
    ASSERT_EQ(p->GetLifestyle(), 48.0);
    NextCoinIs(2);
    p->CheckSponsorOffers(4);
    EXPECT_EQ(p->sponsor_Level[0], 4);
    // Level 5 needs 60.
    NextCoinIs(2);
    // Lifestyle 48 is below the level-5 threshold of 60, so the level stays at 4 and the lifestyle
    // refusal is shown.
    p->CheckSponsorOffers(5);
    EXPECT_EQ(p->sponsor_Level[0], 4);
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_NOSPONSORLIFESTYLE");
}

TEST_F(ProfileRewards, LastSponsorToTopGrantsBothTopAchievements) {
    OwnEverything();
    p->happiness = 100.0f;
    p->sponsor_Level = {6, 6, 6, 6, 6, 5};
    // Raising the last category to 6 grants achievements 33 and 34 together. A further call with
    // everything at 6 adds no news.
    p->CheckSponsorOffers(7);
    EXPECT_EQ(p->sponsor_Level[5], 6);
    EXPECT_NE(p->achievements[33], 0);
    EXPECT_NE(p->achievements[34], 0);
    const size_t news = TNews::list.size();
    p->CheckSponsorOffers(7);   // everything at the top: nothing happens
    EXPECT_EQ(TNews::list.size(), news);
}

TEST_F(ProfileRewards, AchievementIsGrantedOnce) {
    const size_t news = TNews::list.size();
    // The first grant returns 1, records today's Julian day and adds one news item. A grant five
    // days later returns 0 and keeps the first day.
    EXPECT_EQ(p->CheckAchievement(3), 1);
    const int day = p->achievements[3];
    EXPECT_EQ(day, p->dateGame.GetJulian());
    p->dateGame.ChangeDate(5, 0, 0);
    EXPECT_EQ(p->CheckAchievement(3), 0);
    EXPECT_EQ(p->achievements[3], day);
    EXPECT_EQ(TNews::list.size(), news + 1);
}

TEST_F(ProfileRewards, RankOneGrantsAllRankAchievementsWithOneMessage) {
    human->rank = 1;
    // Rank 1 grants all four rank achievements, 10 to 13, but shows a single CMESSAGE_RANK1
    // message.
    p->CheckRankAchievements();
    for (int n : {10, 11, 12, 13}) EXPECT_NE(p->achievements[static_cast<size_t>(n)], 0) << n;
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_RANK1"});
}

TEST_F(ProfileRewards, RankSevenWithTopTenHeldShowsTheBestNewRank) {
    human->rank = 7;
    // With 12 already held, rank 7 grants 11 and 10. The one message carries "50", the best rank
    // level newly reached, rather than one message per achievement.
    p->achievements[12] = 1;
    p->CheckRankAchievements();
    EXPECT_NE(p->achievements[11], 0);
    EXPECT_NE(p->achievements[10], 0);
    ASSERT_EQ(links->shown.size(), 1u);
    EXPECT_EQ(links->shown[0].key, "CMESSAGE_NEWRANK");
    EXPECT_EQ(links->shown[0].amount, "50");
}

TEST_F(ProfileRewards, PersonalAchievements) {
    p->happiness = 100.0f;
    p->cash = 999999;
    // Happiness 100 grants 35. Cash of 999999 does not grant 37, but 1000000 does. Owning every
    // item grants 36.
    p->CheckPersonalAchievements();
    EXPECT_NE(p->achievements[35], 0);
    EXPECT_EQ(p->achievements[37], 0);
    p->cash = 1000000;
    OwnEverything();
    p->CheckPersonalAchievements();
    EXPECT_NE(p->achievements[36], 0);
    EXPECT_NE(p->achievements[37], 0);
}

// The first day of the year 2027 in the given week with game weekday 3.
QorDate WeekdayThreeOfWeek(int week) {
    // Steps forward one day at a time from 1 January 2027 until both the week number and the
    // weekday match.
    QorDate d = QorDate::Create(1, 1, 2027);
    while (!(GetWeekOfTheYear(d) == week && d.GetWeekday() == 3)) d.ChangeDate(1, 0, 0);
    return d;
}

TEST_F(ProfileRewards, MoneyGrantInWeeksTenTwentyThirty) {
    // The grant message names the human's nationality ("Corvantan"), which is looked up in the
    // nation table, so the table must be loaded first.
    TNation::LoadData();   // the new-player screen has loaded it in the game
    struct Case {
        int week;
        int cash;
        bool paid;
    };
    // Week 10 pays 1000 to both cash and othermoney when cash is 500, but not at 501. Week 11
    // never pays, and week 30 pays with cash at 0.
    for (const Case& c : {Case{10, 500, true}, Case{10, 501, false}, Case{11, 0, false}, Case{30, 0, true}}) {
        SCOPED_TRACE(c.week);
        p->dateGame = WeekdayThreeOfWeek(c.week);
        p->cash = c.cash;
        p->othermoney = 1000;
        links->shown.clear();
        p->CheckMoneyGrant();
        EXPECT_EQ(p->cash, c.paid ? c.cash + 1000 : c.cash);
        EXPECT_EQ(p->othermoney, c.paid ? 2000 : 1000);
        if (c.paid) {
            ASSERT_EQ(links->shown.size(), 1u);
            EXPECT_EQ(links->shown[0].key, "CMESSAGE_MONEYGRANT");
            EXPECT_EQ(links->shown[0].item, "Corvantan");
        }
    }
}

TEST_F(ProfileRewards, GymDecayAfterTheAllowance) {
    // Age 30 with "dropspeeddays" 100: speed fades on day D + 71, then again 71 days later.
    p->dateDOB = QorDate::Create(1, 1, 1997);
    ASSERT_EQ(p->GetAge(), 30);
    human->energy = 100.0f;
    human->abSpeed = 10;
    human->abStamina = 10;
    const int d = p->dateGame.GetJulian();
    p->lastgym_speed = d;
    p->lastgym_stamina = d + 1000;
    p->dateGame.SetJulian(d + 70);
    p->CheckGymStats();
    EXPECT_EQ(human->abSpeed, 10);
    p->dateGame.SetJulian(d + 71);
    p->CheckGymStats();
    EXPECT_EQ(human->abSpeed, 9);
    EXPECT_EQ(p->lastgym_speed, d + 71);
    ASSERT_EQ(links->shown.size(), 1u);
    EXPECT_EQ(links->shown[0].key, "CMESSAGE_DROPSPEED");
    EXPECT_EQ(links->shown[0].amount, "70");
}

TEST_F(ProfileRewards, SpeedBeforeStaminaAndNegativeAllowance) {
    // The allowance is the drop days minus the age: 20 − 30 = −10. Both skills are due on the very
    // day their timers were set.
    gDropSpeedDays = 20;
    gDropStaminaDays = 20;
    p->dateDOB = QorDate::Create(1, 1, 1997);   // age 30: the allowance is -10
    human->energy = 100.0f;
    human->abSpeed = 2;
    human->abStamina = 2;
    const int today = p->dateGame.GetJulian();
    p->lastgym_speed = today;
    p->lastgym_stamina = today;
    // One skill fades per call, speed before stamina. Once speed reaches 1 it no longer fades, so
    // the next call takes stamina instead.
    p->CheckGymStats();
    EXPECT_EQ(human->abSpeed, 1);
    EXPECT_EQ(human->abStamina, 2);
    EXPECT_EQ(links->shown.back().amount, "-10");
    p->CheckGymStats();   // speed 1 never fades; stamina goes next
    EXPECT_EQ(human->abSpeed, 1);
    EXPECT_EQ(human->abStamina, 1);
    EXPECT_EQ(links->shown.back().key, "CMESSAGE_DROPSTAMINA");
}

TEST_F(ProfileRewards, InjuryNeedsExhaustionAndASkillAboveEight) {
    human->abSpeed = 1;
    human->abStamina = 1;
    // A seed whose first draw is the 1-in-90 injury (difficulty 2); the second picks the skill.
    int32_t seed = 1;
    int skill = 0;
    for (;; ++seed) {
        SeedRnd(seed);
        if (Rand(1, 90) == 1) {
            skill = Rand(1, 7);
            if (skill <= 5) break;   // one of the five trained skills, which we set to 9
        }
    }
    int* skills[] = {&human->abForehand, &human->abBackhand, &human->abServe, &human->abVolley, &human->abSpin};
    const char* keys[] = {"CMESSAGE_INJURYFOREHAND", "CMESSAGE_INJURYBACKHAND", "CMESSAGE_INJURYSERVE",
                          "CMESSAGE_INJURYVOLLEY", "CMESSAGE_INJURYSPIN"};
    for (int* s : skills) *s = 9;
    // At energy exactly 5 neither the injury nor its draws happen. At 4.9 the reseeded draws
    // injure the chosen skill from 9 to 8 and show its own message. A skill at 8 is no longer
    // injured, so only skills above 8 are at risk.
    human->energy = 5.0f;   // exactly 5: no injury, no draw
    SeedRnd(seed);
    p->CheckGymStats();
    EXPECT_TRUE(links->shown.empty());
    human->energy = 4.9f;
    SeedRnd(seed);
    p->CheckGymStats();
    EXPECT_EQ(*skills[skill - 1], 8);
    EXPECT_EQ(links->Keys(), std::vector<std::string>{keys[skill - 1]});
    links->shown.clear();
    SeedRnd(seed);
    p->CheckGymStats();   // 8 cannot be injured
    EXPECT_EQ(*skills[skill - 1], 8);
    EXPECT_TRUE(links->shown.empty());
}

TEST_F(ProfileRewards, InjuryOddsByDifficulty) {
    // Difficulty 1 gives 1 in 120, 2 gives 1 in 90 and 3 gives 1 in 60. Difficulty 7, outside that
    // range, gives 120 as well.
    EXPECT_EQ(TProfile::InjuryOdds(1), 120);
    EXPECT_EQ(TProfile::InjuryOdds(2), 90);
    EXPECT_EQ(TProfile::InjuryOdds(3), 60);
    EXPECT_EQ(TProfile::InjuryOdds(7), 120);
}

TEST_F(ProfileRewards, SeasonEndSkillLoss) {
    human->abForehand = 20;
    human->abBackhand = 16;
    human->abServe = 12;
    human->abVolley = human->abSpin = human->abSpeed = human->abStamina = 9;
    // The loss depends on the skill's level. At 20 it loses 1 to 3, at 16 it loses 1 or 2, at 12
    // it loses exactly 1, and at 9 it loses nothing. One summary message is shown. With every
    // skill at 9 nothing changes and no message appears.
    p->DoEndSeasonSkillLoss();
    EXPECT_GE(human->abForehand, 17);
    EXPECT_LE(human->abForehand, 19);
    EXPECT_GE(human->abBackhand, 14);
    EXPECT_LE(human->abBackhand, 15);
    EXPECT_EQ(human->abServe, 11);
    EXPECT_EQ(human->abVolley + human->abSpin + human->abSpeed + human->abStamina, 36);
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_OFFSEASONSTATSFALL"});
    links->shown.clear();
    human->abForehand = human->abBackhand = human->abServe = 9;
    p->DoEndSeasonSkillLoss();
    EXPECT_TRUE(links->shown.empty());
}

}  // namespace
