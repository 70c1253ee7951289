#pragma once
// Runs the tour day by day without a window through the program's game-day order (career/GameDay.h), for
// an idle human, and checks the tour's invariants as it goes. Shared by the season benchmark and the tour
// tests.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/GameDay.h"
#include "career/TFixture.h"
#include "career/TNation.h"
#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"

namespace toursim {

struct Stats {
    int days = 0;
    int seasons = 0;
    int drawsChecked = 0;
    int fixturesPlayed = 0;
    int retirements = 0;
    std::vector<std::string> problems;   // broken invariants, empty when all held

    void Problem(const std::string& text) {
        if (problems.size() < 50) problems.push_back(text);
    }
};

// A career with the human idle (empty planner) on the first game day of `year`.
inline void StartCareer(const std::string& dataRoot, int year) {
    gAppLoc = dataRoot;
    TNation::LoadData();
    gMyProfile = std::make_shared<TProfile>();
    gMyProfile->id = TProfile::playerId;
    gMyProfile->dateGame = QorDate::Create(1, 1, year);
    do {
        gMyProfile->dateGame.ChangeDate(1, 0, 0);
    } while (gMyProfile->dateGame.GetWeekday() != 1);
    gMyProfile->dateDOB = QorDate::Create(1, 1, year - 18);
    TVirodo_Player::LoadData(nullptr);
    TVirodo_Tournament::LoadData(nullptr);
    TFixture::list.clear();
    TNews::ClearNewsList();
    if (TVirodo_PlayerPtr human = TVirodo_Player::GetPlayerById(TProfile::playerId)) {
        human->ResetStats();
        human->ResetPoints();
    }
    TVirodo_Player::UpdateRanking();
}

inline int Week() {
    return GetWeekOfTheYear(gMyProfile->dateGame);
}

// Nobody may be alive (in an unplayed fixture, or through to a round not yet paired) in two events at once.
inline void CheckSingleEntry(Stats& stats) {
    std::map<int, std::set<int>> eventsOf;
    for (const TFixturePtr& f : TFixture::list) {
        if (f->result != 0) continue;
        for (int id : f->players) {
            if (id != 0) eventsOf[id].insert(f->tid);
        }
    }
    for (const auto& [player, events] : eventsOf) {
        if (events.size() > 1) {
            stats.Problem("player " + std::to_string(player) + " in " + std::to_string(events.size()) +
                          " events in week " + std::to_string(Week()));
        }
        const TVirodo_PlayerPtr p = TVirodo_Player::GetPlayerById(player);
        if (p && events.count(p->tournament) == 0) {
            stats.Problem("player " + std::to_string(player) + " drawn but entered in " +
                          std::to_string(p->tournament));
        }
    }
}

inline void CheckRanking(Stats& stats) {
    std::vector<TVirodo_PlayerPtr> byRank(TVirodo_Player::list.size() + 1);
    for (const TVirodo_PlayerPtr& p : TVirodo_Player::list) {
        if (p->rank < 1 || p->rank > static_cast<int>(TVirodo_Player::list.size()) || byRank[p->rank]) {
            stats.Problem("rank " + std::to_string(p->rank) + " not unique or out of 1..n");
            return;
        }
        byRank[p->rank] = p;
    }
    for (size_t r = 2; r < byRank.size(); ++r) {
        if (byRank[r]->GetTotalPoints(100) > byRank[r - 1]->GetTotalPoints(100)) {
            stats.Problem("rank " + std::to_string(r) + " has more points than rank " + std::to_string(r - 1));
        }
    }
}

// Every event of the season: a full first round (or walkovers), each round half the one before, every
// fixture decided, and exactly one final.
inline void CheckSeasonDraws(Stats& stats) {
    for (const TVirodo_TournamentPtr& t : TVirodo_Tournament::list) {
        const int stages = t->GetNumberOfStages();
        std::vector<int> perRound(stages + 2, 0);
        int entrants = 0;
        for (const TFixturePtr& f : TFixture::list) {
            if (f->tid != t->id) continue;
            if (f->stage < 1 || f->stage > stages) {
                stats.Problem("event " + std::to_string(t->id) + " has a fixture of round " + std::to_string(f->stage));
                continue;
            }
            ++perRound[f->stage];
            if (f->result != 1 && f->result != 2) stats.Problem("undecided fixture " + std::to_string(f->id));
            if (f->stage == 1) entrants += (f->players[0] != 0) + (f->players[1] != 0);
        }
        for (int s = 1; s <= stages; ++s) {
            if (perRound[s] != t->entrants >> s) {
                stats.Problem("event " + std::to_string(t->id) + " round " + std::to_string(s) + " has " +
                              std::to_string(perRound[s]) + " fixtures");
            }
        }
        if (entrants != t->entrants) {
            stats.Problem("event " + std::to_string(t->id) + " drew " + std::to_string(entrants) + " of " +
                          std::to_string(t->entrants) + " (walkovers)");
        }
        ++stats.drawsChecked;
        for (int s = 1; s <= stages; ++s) stats.fixturesPlayed += perRound[s];
    }
}

// One day as the play button passes it (the program's game-day order), with the checks between its steps.
inline void PlayDay(Stats& stats, bool check) {
    std::map<int, int> ageBefore;
    TGameDayWatch watch;
    if (check) {
        watch.drawn = [&] { CheckSingleEntry(stats); };
        watch.ranked = [&] { CheckRanking(stats); };
    }
    watch.seasonEnding = [&] {
        for (const TVirodo_PlayerPtr& p : TVirodo_Player::list) ageBefore[p->id] = p->age;
    };
    watch.retired = [&] {
        for (const TVirodo_PlayerPtr& p : TVirodo_Player::list) {
            if (p->age < ageBefore[p->id]) ++stats.retirements;
        }
        if (check) CheckSeasonDraws(stats);
        ++stats.seasons;
    };
    PlayGameDay(watch);
    ++stats.days;
}

inline void PlaySeason(Stats& stats, bool check) {
    const int seasons = stats.seasons;
    while (stats.seasons == seasons) PlayDay(stats, check);
}

}  // namespace toursim
