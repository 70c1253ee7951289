// A tour week crowded with events: a career from the shipped data with N extra 32-player events in week 1,
// played day by day through the program's game-day order with the human idle. Prints the seconds for
// each count of events, so that the cost of a day can be compared across counts (it should grow with the
// events, not with their square). Arguments: counts of events, each optionally "count:days" (default
// 100:7 300:7 2000:30).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TourSeason.h"
#include "services/Random.h"

namespace {

double PlayCrowdedWeek(int events, int days) {
    SeedRnd(12345);
    toursim::StartCareer(CV_DATA_ROOT_DIR, 2010);
    // The career starts on the first game day of its year, in week 1.
    const int week = toursim::Week();
    for (int i = 0; i < events; ++i) {
        TVirodo_Tournament::Create(1000 + i, 250, week, "Crowd", "Town " + std::to_string(i), "Nowhere", "hard", 32,
                                   10000, 0);
    }
    toursim::Stats stats;
    const auto start = std::chrono::steady_clock::now();
    for (int d = 0; d < days; ++d) toursim::PlayDay(stats, false);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t colon = arg.find(':');
        runs.emplace_back(std::atoi(arg.substr(0, colon).c_str()),
                          colon == std::string::npos ? 7 : std::atoi(arg.substr(colon + 1).c_str()));
    }
    if (runs.empty()) runs = {{100, 7}, {300, 7}, {2000, 30}};
    for (const auto& [events, days] : runs) {
        const double seconds = PlayCrowdedWeek(events, days);
        std::printf("%5d events in week 1, %3d days: %8.3f s, %.3f ms per event-day\n", events, days, seconds,
                    1000.0 * seconds / (static_cast<double>(events) * days));
        std::fflush(stdout);
    }
    return 0;
}
