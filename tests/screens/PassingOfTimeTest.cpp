// The Proceed button driven through the real routes, headless: days, weeks, the human's tournament, the
// season's end and the end of a career.
#include <gtest/gtest.h>

#include "career/TFixture.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "screens/GuiRoutes.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Tournament.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "shell/Tuning.h"
#include "ScreenWorld.h"

namespace {

using cvtest::ScreenWorld;
using H = TScreen_HeaderNavDate;

class PassingOfTime : public ScreenWorld {
protected:
    int Weekday() const { return gMyProfile->dateGame.GetWeekday(); }
    int Week() const { return GetWeekOfTheYear(gMyProfile->dateGame); }
    float Energy() const { return gMyProfile->GetPlayer()->energy; }
};

TEST_F(PassingOfTime, RestDayPassesTwoDaysWithItsEffects) {
    NewCareer();
    ASSERT_EQ(Weekday(), 1);
    gMyProfile->GetPlayer()->energy = 50;
    gMyProfile->happiness = 50;
    const int day = gMyProfile->dateGame.GetJulian();
    H::ButtonPlay();
    EXPECT_EQ(gMyProfile->dateGame.GetJulian(), day + 2);
    EXPECT_FLOAT_EQ(Energy(), 50 + gRestEnergyRecovery);
    EXPECT_FLOAT_EQ(gMyProfile->happiness, 50 - gHappinessDrain);
    EXPECT_EQ(qor_ScreenName(), "screen_home");

    // Weekday 3 with shopping: two days, the daily energy, and the shop opens.
    gMyProfile->planner[1] = 6;
    H::ButtonPlay();
    EXPECT_EQ(Weekday(), 5);
    EXPECT_EQ(qor_ScreenName(), "screen_finances");
    // From the shop a press only goes home; nothing moves.
    const int before = gMyProfile->dateGame.GetJulian();
    H::ButtonPlay();
    EXPECT_EQ(gMyProfile->dateGame.GetJulian(), before);
    EXPECT_EQ(qor_ScreenName(), "screen_home");
}

TEST_F(PassingOfTime, TrainingWithoutTheEnergyBecomesARestDay) {
    NewCareer();
    gMyProfile->planner[0] = 5;
    gMyProfile->GetPlayer()->energy = 9;   // one below the first gym item's cost
    gMyProfile->happiness = 60;
    H::ButtonPlay();
    EXPECT_TRUE(Shown(MessageText("CMESSAGE_CANNNOTTRAIN", "", "")));
    EXPECT_EQ(gMyProfile->planner[0], 0);
    EXPECT_FLOAT_EQ(Energy(), 9 + gRestEnergyRecovery);
    EXPECT_FLOAT_EQ(gMyProfile->happiness, 60 - gHappinessDrain);
    EXPECT_EQ(qor_ScreenName(), "screen_home");
}

TEST_F(PassingOfTime, PlannerChoosesAndTheTournamentWeekRuns) {
    NewCareer();
    const auto events = TVirodo_Tournament::GetTournamentListByWeek(Week());
    ASSERT_FALSE(events.empty());
    const int code = events.front()->id + 100;
    cvtest::ScreenWorld::chooser.push_back(code);
    TScreen_Home::ButtonPlanner(1);
    EXPECT_EQ(gMyProfile->planner[0], code);
    EXPECT_EQ(gMyProfile->planner[1], code);
    EXPECT_EQ(gMyProfile->planner[2], code);

    // The first press draws the week; a match today opens the draw instead of moving on.
    const int day = gMyProfile->dateGame.GetJulian();
    H::ButtonPlay();
    bool drawn = false;
    for (const auto& f : TFixture::list) drawn = drawn || f->tid == code - 100;
    EXPECT_TRUE(drawn);
    if (TVirodo_Tournament::MatchToday() == 1) {
        EXPECT_EQ(gMyProfile->dateGame.GetJulian(), day);
        EXPECT_EQ(qor_ScreenName(), "screen_tournament");
        ASSERT_TRUE(TScreen_Tournament::viewtournament);
        EXPECT_EQ(TScreen_Tournament::viewtournament->id, code - 100);
        H::ButtonPlay();   // plays the day: the match forfeits until the match engine exists
    }
    EXPECT_EQ(gMyProfile->dateGame.GetJulian(), day + 1);
    // Lost: the later days of the week became rest days.
    EXPECT_EQ(gMyProfile->planner[1], 0);
    EXPECT_EQ(gMyProfile->planner[2], 0);
}

TEST_F(PassingOfTime, AWholeSeasonIntoTheNext) {
    NewCareer();
    const int startYear = gMyProfile->dateGame.GetYear();
    const int startAge = gMyProfile->GetAge();
    // Enter the first tournament of every planned week the chooser offers, rest otherwise.
    int presses = 0;
    int weeksSeen = 0;
    int lastWeek = Week();
    while (!(gMyProfile->dateGame.GetYear() > startYear && Week() >= 2) && presses < 2000) {
        if (Weekday() == 1 && qor_ScreenName() == "screen_home" && gMyProfile->planner[0] == 0) {
            const auto events = TVirodo_Tournament::GetTournamentListByWeek(Week());
            if (!events.empty() && events.front()->id != gTourFinalsId) {
                cvtest::ScreenWorld::chooser.push_back(events.front()->id + 100);
                TScreen_Home::ButtonPlanner(0);
            }
        }
        const int cashBefore = gMyProfile->cash;
        const int yearBefore = gMyProfile->dateGame.GetYear();
        H::ButtonPlay();
        ++presses;
        EXPECT_GE(gMyProfile->cash, cashBefore);   // rest and tournaments never cost money
        const float e = Energy();
        EXPECT_GE(e, 1.0f);
        EXPECT_LE(e, 100.0f);
        EXPECT_GE(gMyProfile->happiness, 0.0f);
        EXPECT_LE(gMyProfile->happiness, 100.0f);
        if (Week() != lastWeek) {
            ++weeksSeen;
            lastWeek = Week();
            // Every week starts on the home screen, with the career saved.
            EXPECT_EQ(qor_ScreenName(), "screen_home");
            EXPECT_EQ(plat::FileType(TProfile::SavePath("career")), 1);
        }
        if (gMyProfile->dateGame.GetYear() > yearBefore && Weekday() == 1) {
            // The first day of the new season: fresh energy, gym dates reset, the draws gone.
            EXPECT_EQ(gMyProfile->lastgym_speed, gMyProfile->dateGame.GetJulian());
            EXPECT_TRUE(TFixture::list.empty());
        }
    }
    ASSERT_LT(presses, 2000);
    EXPECT_GE(weeksSeen, 48);
    EXPECT_TRUE(Shown(MessageText("CMESSAGE_SEASONEND", "", std::to_string(gMyProfile->GetPlayer()->rank))) ||
                Shown(MessageText("CMESSAGE_SEASONSTART", "", "")));
    EXPECT_TRUE(Shown(MessageText("CMESSAGE_SEASONSTART", "", "")));
    EXPECT_EQ(gMyProfile->GetAge(), startAge + 1);
    const int rank = gMyProfile->GetPlayer()->rank;
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 130);
}

TEST_F(PassingOfTime, AfterRetirementEveryPressShowsTheNextGameOverMessage) {
    NewCareer();
    gMyProfile->dateDOB.ChangeDate(0, 0, -(gRetirementAge + 2));
    ASSERT_EQ(Week(), 1);
    ASSERT_GT(gMyProfile->GetAge(), gRetirementAge);
    H::gameOverMessageNo = 1;
    const int day = gMyProfile->dateGame.GetJulian();
    for (int press = 1; press <= 10; ++press) {
        shown.clear();
        H::ButtonPlay();
        const int n = press == 10 ? 1 : press;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], MessageText("CMESSAGE_GAMEOVER" + std::to_string(n), "", ""));
    }
    EXPECT_EQ(gMyProfile->dateGame.GetJulian(), day);
}

TEST_F(PassingOfTime, TheCalendarStopsWhereACareersDatesEnd) {
    NewCareer();
    // The Sunday before week 48 of 9998: the next press ends the season and opens the last year.
    QorDate day = TProfile::FirstGameDay(9998);
    while (!(GetWeekOfTheYear(day) == 48 && day.GetWeekday() == 1)) day.ChangeDate(1, 0, 0);
    day.ChangeDate(-1, 0, 0);
    gMyProfile->dateGame = day;
    gMyProfile->dateDOB = QorDate::Create(1, 1, 9998 - 20);
    H::ButtonPlay();
    ASSERT_EQ(gMyProfile->dateGame.GetYear(), 9999);
    const int last = gMyProfile->dateGame.GetJulian();
    for (int press = 0; press < 3; ++press) {
        shown.clear();
        H::ButtonPlay();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], MessageText("CMESSAGE_CALENDAREND", "", ""));
        EXPECT_EQ(gMyProfile->dateGame.GetJulian(), last);
    }
    // The career saved there loads on the same day, the birth date kept.
    TProfile::WaitForSaves();
    ASSERT_EQ(gMyProfile->SaveProfile(), 0);
    TProfile loaded;
    ASSERT_TRUE(loaded.TryLoadProfile("career"));
    EXPECT_EQ(loaded.dateGame.GetJulian(), last);
    EXPECT_EQ(loaded.dateDOB.GetJulian(), gMyProfile->dateDOB.GetJulian());
}

TEST_F(PassingOfTime, RoutesReachTheirHandlers) {
    NewCareer();
    ASSERT_EQ(qor_ScreenName(), "screen_home");
    // Gadgets of no layout (headless) are null: a null source routes nowhere and asks nobody to quit.
    EXPECT_EQ(RouteSelection(nullptr), 0);
    TScreen_Tournament::SetUpScreen_Calendar();
    EXPECT_EQ(qor_ScreenName(), "screen_calendar");
    H::ButtonPlay();   // off the home and draw screens a press only goes home
    EXPECT_EQ(qor_ScreenName(), "screen_home");
}

}  // namespace
