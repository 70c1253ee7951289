// Headless tour: a career with the human idle, ten whole seasons played day by day, no window.
// Prints milliseconds per season, then plays the same seasons again checking the tour's invariants, and
// prints the state of the tour after the ten seasons.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "TourSeason.h"
#include "services/Random.h"

int main() {
    SeedRnd(12345);
    toursim::StartCareer(CV_DATA_ROOT_DIR, 2010);
    if (TVirodo_Player::list.size() != 130 || TVirodo_Tournament::list.empty()) {
        std::printf("tour data missing under %s\n", CV_DATA_ROOT_DIR);
        return 1;
    }
    toursim::Stats stats;
    constexpr int SEASONS = 10;
    std::vector<double> ms;
    for (int season = 0; season < SEASONS; ++season) {
        const auto start = std::chrono::steady_clock::now();
        toursim::PlaySeason(stats, false);
        const auto stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    // The same ten seasons again (same seed) with every invariant checked after each draw, week and
    // season; not timed.
    SeedRnd(12345);
    toursim::StartCareer(CV_DATA_ROOT_DIR, 2010);
    toursim::Stats checked;
    for (int season = 0; season < SEASONS; ++season) toursim::PlaySeason(checked, true);

    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double m : ms) total += m;
    std::printf("seasons: %d, days: %d\n", stats.seasons, stats.days);
    std::printf("ms per season: mean %.2f, median %.2f, min %.2f, max %.2f\n", total / SEASONS,
                sorted[SEASONS / 2], sorted.front(), sorted.back());

    TVirodo_Player::sortby = 10;
    TVirodo_Player::SortList(TVirodo_Player::list, false);
    std::vector<int> totals;
    int ages[3] = {0, 0, 0};
    for (const TVirodo_PlayerPtr& p : TVirodo_Player::list) {
        totals.push_back(p->GetTotalPoints(100));
        ages[p->age <= 22 ? 0 : p->age <= 30 ? 1 : 2]++;
    }
    std::printf("ranking totals: #1 %d, #8 %d, #32 %d, #64 %d, #100 %d, #130 %d\n", totals[0], totals[7], totals[31],
                totals[63], totals[99], totals.back());
    std::printf("top five after ten seasons:\n");
    int shown = 0;
    for (const TVirodo_PlayerPtr& p : TVirodo_Player::list) {
        if (shown++ == 5) break;
        std::printf("  %3d %-22s age %2d skill %3d points %d\n", p->rank, p->GetFullName().c_str(), p->age,
                    p->GetSkill(), p->GetTotalPoints(100));
    }
    std::printf("retirements in ten seasons: %d (timed run %d); ages <=22 / 23-30 / 31+: %d / %d / %d\n",
                checked.retirements, stats.retirements,
                ages[0], ages[1], ages[2]);
    std::printf("checked seasons: %d draws, %d fixtures, %zu broken invariants\n", checked.drawsChecked,
                checked.fixturesPlayed, checked.problems.size());
    for (const std::string& problem : checked.problems) std::printf("  %s\n", problem.c_str());
    return checked.problems.empty() ? 0 : 2;
}
