// The Proceed button: one press moves the career on by the day's activity, through the weekly processing
// and the season's end.
#include <string>

#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_GUI.h"
#include "platform/Audio.h"
#include "screens/MessageBox.h"
#include "screens/ScreenSetUps.h"
#include "screens/TScreen_Finances.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "screens/TScreen_Tournament.h"
#include "screens/TScreen_Training.h"
#include "services/AppLog.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/SoundBank.h"
#include "shell/Tuning.h"

// Static initialisation starts every run at message 1. ButtonPlay shows this number and then moves
// it on, wrapping from 9 back to 1.
int TScreen_HeaderNavDate::gameOverMessageNo = 1;

namespace {

// Energy and happiness of a day's activity, then its screen or game.
void ApplyActivity(int code) {
    // Null when there is no profile or no player record. The lambda below then skips every energy
    // change, but happiness and the screens still apply.
    const auto player = gMyProfile ? gMyProfile->GetPlayer() : nullptr;
    auto addEnergy = [&](float amount) {
        if (player) player->AddEnergy(amount);
    };
    // Planner codes: 0 is rest, 1..4 are the leisure games, 5 is training and 6 is shopping.
    // Anything else, such as 100 + tournament id, takes the default branch. Training adds no
    // energy, and only the leisure codes raise happiness.
    switch (code) {
        case 0:
            if (snd_Rest) plat::PlaySound(snd_Rest, chn_FX);
            addEnergy(gRestEnergyRecovery);
            gMyProfile->AddHappiness(-gHappinessDrain);
            TScreen_Home::SetUpScreen();
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            addEnergy(gDailyEnergyRecovery);
            gMyProfile->AddHappiness(gHappinessFromActivity);
            StartLeisureActivity(code);
            break;
        case 5:
            gMyProfile->AddHappiness(-gHappinessDrain);
            OpenTrainingScreen();
            break;
        case 6:
            addEnergy(gDailyEnergyRecovery);
            TScreen_Finances::SetUpScreen();
            break;
        default:   // a tournament day, or a code no row names
            addEnergy(gDailyEnergyRecovery);
            gMyProfile->AddHappiness(-gHappinessDrain);
            break;
    }
}

}  // namespace

int TScreen_HeaderNavDate::ButtonPlay() {
    // Proceed from any other screen only returns home and passes no time.
    const std::string screen = qor_ScreenName();
    if (screen != "screen_home" && screen != "screen_tournament") {
        if (gMyProfile) TScreen_Home::SetUpScreen();
        return 0;
    }
    if (!gMyProfile) return 0;
    if (gMyProfile->CalendarAtEnd()) {
        // The career's dates end with that year: the date stays rather than running past what a save holds.
        DoMessage("CMESSAGE_CALENDAREND", 0);
        return 0;
    }
    // Weekday 0..6, where 1 starts the week. Odd days 1, 3 and 5 begin one of the week's three
    // planner blocks.
    const int w = gMyProfile->dateGame.GetWeekday();
    const int n = GetWeekOfTheYear(gMyProfile->dateGame);

    // Past retirement age, the first week of a year stops the career: a message shows and the date
    // never moves again.
    if (n == 1 && gMyProfile->GetAge() > gRetirementAge) {
        DoMessage("CMESSAGE_GAMEOVER" + std::to_string(gameOverMessageNo), 0);
        ++gameOverMessageNo;
        if (gameOverMessageNo > 9) gameOverMessageNo = 1;
        return 0;
    }

    // Monday's tournaments are set up before MatchToday looks for a match on this day.
    if (w == 1) TVirodo_Tournament::SetUpNewTournaments();

    // On a match day the first press only opens the tournament screen and passes no time. A press
    // made from that screen goes on.
    if (TVirodo_Tournament::MatchToday() == 1) {
        AppLog("Match Today!");
        if (qor_ScreenName() != "screen_tournament") {
            TScreen_Tournament::SetUpScreen_Tournament(gMyProfile->planner[0] - 100);
            return 0;
        }
    }

    // Even weekdays are the second day of a block, or Sunday, so one day passes and no activity
    // runs.
    if (w == 0 || w == 2 || w == 4 || w == 6) {
        AddDay();
        return 0;
    }
    // Block index: Monday 1 gives 0, Wednesday 3 gives 1, Friday 5 gives 2. These are the current
    // week's planner slots 0..2.
    const int d = (w - 1) / 2;
    int a = gMyProfile->planner[static_cast<size_t>(d)];
    AddDay();
    // An activity takes both days of its block. A tournament code (100 and up) moves one day per
    // press, so each match day gets its own press. Example: Wednesday with training in slot 1 runs
    // Thursday and Friday.
    if (a < 100) AddDay();
    if (!gMyProfile) return 0;

    // Training with less energy than the first gym cost turns the block into rest. The slot is
    // reset too, so the planner shows rest.
    if (a == 5) {
        const auto player = gMyProfile->GetPlayer();
        if (player && player->energy < static_cast<float>(TScreen_Training::gymEnergyCost[0])) {
            DoMessage("CMESSAGE_CANNNOTTRAIN", 0);
            gMyProfile->planner[static_cast<size_t>(d)] = 0;
            a = 0;
        }
    }
    ApplyActivity(a);
    return 0;
}

int TScreen_HeaderNavDate::AddDay() {
    AppLog("AddDay");
    // Today's matches are played before the date moves.
    TVirodo_Tournament::PlayTournaments();
    if (!gMyProfile) return 0;
    gMyProfile->dateGame.ChangeDate(1, 0, 0);
    // The date bar follows every day, also onto the screens an activity opens after its days have passed.
    SetUpPanel_Date();
    const int w = gMyProfile->dateGame.GetWeekday();
    // Reaching Monday shifts the planner and runs the weekly updates before the daily checks
    // below.
    if (w == 1) NewWeek();
    TScreen_Training::trainingdone = 0;
    gMyProfile->CheckPersonalAchievements();
    // The money grant is checked only on Wednesdays.
    if (w == 3) gMyProfile->CheckMoneyGrant();
    gMyProfile->CheckGymStats();
    StableDailyUpdate();
    TVirodo_Player::DoDailyUpdate();
    return 0;
}

int TScreen_HeaderNavDate::NewWeek() {
    AppLog("NewWeek");
    auto& planner = gMyProfile->planner;
    // Each week is three slots, so the whole planner moves one week earlier. Example: slot 3, next
    // week's first block, becomes slot 0. The fifth week, slots 12..14, comes back empty as rest.
    for (size_t i = 0; i < 12; ++i) planner[i] = planner[i + 3];
    planner[12] = planner[13] = planner[14] = 0;
    TVirodo_Player::UpdateSkills();
    TVirodo_Player::UpdateRanking();
    // Week 48 ends the season, before the save below.
    if (GetWeekOfTheYear(gMyProfile->dateGame) == 48) EndSeason();
    gMyProfile->SaveProfileInBackground();
    TScreen_Home::SetUpScreen();
    return 0;
}

int TScreen_HeaderNavDate::EndSeason() {
    // Retirements are settled before the player's rank is read for the messages.
    TVirodo_Player::CheckRetirements();
    const auto player = gMyProfile->GetPlayer();
    const std::string rank = player ? std::to_string(player->rank) : std::string();
    // At exactly retirement age the season closes with the retirement message and without the
    // end-of-season skill loss.
    if (gMyProfile->GetAge() == gRetirementAge) {
        DoMessage("CMESSAGE_RETIRED", 0, "", "", "", rank);
    } else {
        DoMessage("CMESSAGE_SEASONEND", 0, "", "", "", rank);
        gMyProfile->DoEndSeasonSkillLoss();
    }
    const int year = gMyProfile->dateGame.GetYear();
    // The rest of the year is skipped a day at a time until the first Monday of a later year.
    // These days run none of AddDay's tournaments or daily updates.
    while (gMyProfile->dateGame.GetYear() <= year || gMyProfile->dateGame.GetWeekday() != 1) {
        gMyProfile->dateGame.ChangeDate(1, 0, 0);
    }
    // Age is read again after the jump, since the new year may have raised it. An age already past
    // retirement gets no message here.
    const int age = gMyProfile->GetAge();
    if (age == gRetirementAge) {
        DoMessage("CMESSAGE_RETIREMENTTHISYEAR", 0);
    } else if (age < gRetirementAge) {
        DoMessage("CMESSAGE_SEASONSTART", 0);
    }
    if (player) player->energy = 100.0f;
    // Both gym dates are set to the new season's start date.
    gMyProfile->lastgym_speed = gMyProfile->dateGame.GetJulian();
    gMyProfile->lastgym_stamina = gMyProfile->dateGame.GetJulian();
    TFixture::list.clear();
    gMyProfile->SaveProfileInBackground();
    return 0;
}
