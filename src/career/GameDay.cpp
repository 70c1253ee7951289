/*
 * Runs one tour day in a fixed order and closes a season, calling each optional watch hook at its
 * point.
 */
#include "career/GameDay.h"

#include "career/TFixture.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "shell/Formatting.h"

namespace {

constexpr int SEASONENDWEEK = 48;

// Empty hooks are skipped, so callers set only the points they need.
void Call(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

void EndGameSeason(const TGameDayWatch& watch) {
    Call(watch.seasonEnding);
    TVirodo_Player::CheckRetirements();
    Call(watch.retired);
    TFixture::list.clear();
    gMyProfile->dateGame = TProfile::FirstGameDay(gMyProfile->dateGame.GetYear() + 1);
}

void PlayGameDay(const TGameDayWatch& watch) {
    // Without a profile, or with the calendar at its end, the day does nothing.
    if (!gMyProfile || gMyProfile->CalendarAtEnd()) return;
    if (gMyProfile->dateGame.GetWeekday() == 1) {
        TVirodo_Tournament::SetUpNewTournaments();
        Call(watch.drawn);
    }
    TVirodo_Tournament::PlayTournaments();
    // The date moves on before the second Monday check, so the weekly drift and ranking run at the
    // start of the new week.
    gMyProfile->dateGame.ChangeDate(1, 0, 0);
    if (gMyProfile->dateGame.GetWeekday() == 1) {
        TVirodo_Player::UpdateSkills();
        TVirodo_Player::UpdateRanking();
        Call(watch.ranked);
        // The check runs only on Mondays, so the season ends on the first Monday of week 48 or
        // later.
        if (GetWeekOfTheYear(gMyProfile->dateGame) >= SEASONENDWEEK) EndGameSeason(watch);
    }
    TVirodo_Player::DoDailyUpdate();
}
