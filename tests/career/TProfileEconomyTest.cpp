/*
 * Tests TProfile money, age and rating rules on the CareerWorld fixture, whose links object
 * records shown messages and title refreshes. UpdateCash is driven by a table of cases that covers
 * refusal, forgiveness and saturation at the int limits. GetAge is checked at birthdays, including
 * one on 29 February. FirstGameDay and NewCareer fix the start date and starting values.
 * GetSkillTotal, GetLifestyle and AddHappiness are checked for their scales and clamps.
 */
#include <gtest/gtest.h>

#include <climits>

#include "career/TScreenMessage.h"
#include "career/TShopItem.h"
#include "career/TVirodo_Player.h"
#include "CareerTestWorld.h"
#include "shell/EngineMode.h"

namespace {

using cvtest::CareerWorld;

class ProfileEconomy : public CareerWorld {};

// One UpdateCash scenario: starting cash, amount, check flag, expected return, expected cash, and
// whether CMESSAGE_NOFUNDS appears first among the shown messages.
struct CashCase {
    const char* what;
    int cash;
    int amount;
    int check;
    int result;
    int cashAfter;
    bool refused;
};

TEST_F(ProfileEconomy, UpdateCashRules) {
    // With check 1, a payment above the cash is refused: it returns 0, leaves the cash and shows
    // the message. With check 0 the cash falls to 0 instead. Credits saturate, so INT_MAX - 5 plus
    // 100 gives INT_MAX. INT_MIN unchecked also ends at 0 without wrapping.
    const CashCase cases[] = {
        {"payment equal to the cash", 500, -500, 1, 1, 0, false},
        {"payment one larger", 500, -501, 1, 0, 500, true},
        {"unchecked payment forgives the rest", 500, -800, 0, 1, 0, false},
        {"credit never refused", 0, 250, 1, 1, 250, false},
        {"credit saturates", INT_MAX - 5, 100, 1, 1, INT_MAX, false},
        {"lowest payment without check", 10, INT_MIN, 0, 1, 0, false},
        {"zero amount", 42, 0, 1, 1, 42, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TProfile p;
        p.cash = c.cash;
        // Cleared for each case, so only this call's messages are judged.
        links->shown.clear();
        EXPECT_EQ(p.UpdateCash(c.amount, c.check), c.result);
        EXPECT_EQ(p.cash, c.cashAfter);
        EXPECT_EQ(!links->shown.empty() && links->shown[0].key == "CMESSAGE_NOFUNDS", c.refused);
    }
}

TEST_F(ProfileEconomy, CashNoticeOnlyOnTheManagementScreens) {
    TScreenMessage::ClearAll();
    TProfile p;
    const int before = links->titleRefreshes;
    // A zero change adds no screen notice, while a credit adds one. After gEngineMode is set to 5,
    // a credit adds none. Cash goes from 1000 to 1200, so a fresh TProfile starts at 1000. The
    // header is refreshed even for the zero change.
    p.UpdateCash(0, 1);
    EXPECT_EQ(TScreenMessage::Count(), 0);
    p.UpdateCash(100, 1);
    EXPECT_EQ(TScreenMessage::Count(), 1);
    gEngineMode = 5;
    p.UpdateCash(100, 1);
    EXPECT_EQ(TScreenMessage::Count(), 1);
    EXPECT_EQ(p.cash, 1200);
    EXPECT_EQ(links->titleRefreshes, before + 3);   // the header is refreshed for every change
    TScreenMessage::ClearAll();
}

TEST_F(ProfileEconomy, AgeCountsTheBirthdayAsReached) {
    TProfile p;
    p.dateGame = QorDate::Create(14, 3, 2030);
    p.dateDOB = QorDate::Create(14, 3, 2010);
    // The birthday itself counts as reached: 14 March gives 20 and 13 March gives 19. Someone born
    // on 29 February 2012 is 18 on 28 February 2031 and 19 on 1 March, so in a common year the
    // birthday is reached on 1 March.
    EXPECT_EQ(p.GetAge(), 20);
    p.dateGame = QorDate::Create(13, 3, 2030);
    EXPECT_EQ(p.GetAge(), 19);
    p.dateDOB = QorDate::Create(29, 2, 2012);
    p.dateGame = QorDate::Create(28, 2, 2031);
    EXPECT_EQ(p.GetAge(), 18);
    p.dateGame = QorDate::Create(1, 3, 2031);
    EXPECT_EQ(p.GetAge(), 19);
}

TEST_F(ProfileEconomy, CareerStartsOnTheFirstWeekdayOneAfterNewYear) {
    struct Case {
        int year;
        int day;
    };
    // 1 January 2030 is itself a weekday-1 day: the start is a week later.
    for (const Case& c : {Case{2027, 5}, Case{2030, 8}, Case{2029, 2}}) {
        const QorDate start = TProfile::FirstGameDay(c.year);
        int day = 0, month = 0, year = 0;
        start.GetDate(day, month, year);
        EXPECT_EQ(day, c.day) << c.year;
        EXPECT_EQ(month, 1);
        EXPECT_EQ(start.GetWeekday(), 1);
    }
    // Born on the start day (or before it in January): 16; any later birthday: 15.
    TProfile p;
    p.dateGame = TProfile::FirstGameDay(2027);
    p.dateDOB = QorDate::Create(5, 1, 2011);
    // With the start on 5 January 2027, a birth date of 5 January 2011 gives 16 and 6 January
    // gives 15.
    EXPECT_EQ(p.GetAge(), 16);
    p.dateDOB = QorDate::Create(6, 1, 2011);
    EXPECT_EQ(p.GetAge(), 15);
}

TEST_F(ProfileEconomy, NewCareerStartsAsDescribed) {
    auto p = NewCareer();
    // "gamestartyear" 2027: 1 January 2027 is a Friday, the first weekday-1 day after it is 5 January.
    int day = 0, month = 0, year = 0;
    p->dateGame.GetDate(day, month, year);
    EXPECT_EQ(p->dateGame.GetWeekday(), 1);
    EXPECT_EQ(year, 2027);
    EXPECT_EQ(month, 1);
    // A range of 2 to 8 holds for any start year, since the first weekday-1 day after 1 January
    // always falls in that span.
    EXPECT_GE(day, 2);
    EXPECT_LE(day, 8);
    EXPECT_EQ(p->GetAge(), 15);   // born 14 March, sixteen years before the start year
    EXPECT_EQ(p->cash, 1000);
    EXPECT_EQ(p->othermoney, 1000);
    EXPECT_EQ(p->happiness, 50.0f);
    // Both gym timers start on the first game day, so decay is counted from the start of the
    // career.
    EXPECT_EQ(p->lastgym_speed, p->dateGame.GetJulian());
    EXPECT_EQ(p->lastgym_stamina, p->dateGame.GetJulian());
    EXPECT_EQ(p->id, 130);
    auto human = p->GetPlayer();
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->fname, "Ada");
    EXPECT_EQ(human->abForehand + human->abBackhand + human->abServe + human->abVolley + human->abSpin +
                  human->abSpeed + human->abStamina,
              0);
    EXPECT_EQ(p->GetSkillTotal(), 0.0);
    EXPECT_EQ(TShopItem::CountItemsOwned(1), 0);
}

TEST_F(ProfileEconomy, SkillTotalLifestyleAndHappiness) {
    auto p = NewCareer();
    auto human = p->GetPlayer();
    ASSERT_NE(human, nullptr);
    human->abForehand = human->abBackhand = human->abServe = human->abVolley = 10;
    human->abSpin = human->abSpeed = human->abStamina = 10;
    // The total is proportional to the skill sum: seven skills at 10 (sum 70) give 50, and at 20
    // (sum 140) give 100.
    EXPECT_DOUBLE_EQ(p->GetSkillTotal(), 50.0);
    human->abForehand = human->abBackhand = human->abServe = human->abVolley = 20;
    human->abSpin = human->abSpeed = human->abStamina = 20;
    EXPECT_DOUBLE_EQ(p->GetSkillTotal(), 100.0);

    for (int id = 21; id <= 30; ++id) TShopItem::GetItemById(id)->m_Owned = 1;
    // Items 21 to 30 add nothing to lifestyle. Items 19 and 20 give 20 together, and an item owned
    // 3 times counts like one owned once. All of items 1 to 20 owned give 100.
    EXPECT_EQ(p->GetLifestyle(), 0.0);
    TShopItem::GetItemById(19)->m_Owned = 3;   // counts once
    TShopItem::GetItemById(20)->m_Owned = 1;
    EXPECT_EQ(p->GetLifestyle(), 20.0);
    for (int id = 1; id <= 20; ++id) TShopItem::GetItemById(id)->m_Owned = 1;
    EXPECT_EQ(p->GetLifestyle(), 100.0);

    p->happiness = 80.0f;
    // AddHappiness clamps the result to 0..100: 80 + 30 gives 100 and 50 − 70 gives 0.
    p->AddHappiness(30.0f);
    EXPECT_EQ(p->happiness, 100.0f);
    p->happiness = 50.0f;
    p->AddHappiness(-70.0f);
    EXPECT_EQ(p->happiness, 0.0f);
}

}  // namespace
