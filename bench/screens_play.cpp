// The Proceed button, headless: one press that passes a whole week (a rest week: four presses make the
// week, so a week is timed as those presses), and whole seasons passed week by week with the tour running.
// Message boxes are answered at once; the career is saved at every week start as in play.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <chrono>
#include <cstdio>
#include <vector>

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TScreen.h"
#include "platform/FileSystem.h"
#include "screens/MessageBox.h"
#include "screens/TScreenLinks.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "screens/TScreen_Home.h"
#include "services/QorDate.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"

namespace {

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Presses until the week of the year changes (a rest week is four presses).
void PassWeek() {
    const int week = GetWeekOfTheYear(gMyProfile->dateGame);
    for (int i = 0; i < 20 && GetWeekOfTheYear(gMyProfile->dateGame) == week; ++i) {
        TScreen_HeaderNavDate::ButtonPlay();
    }
}

}  // namespace

int main() {
    SeedRnd(12345);
    gAppLoc = CV_DATA_ROOT_DIR;
    char pattern[] = "/tmp/cv_bench_playXXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return 1;
    gSaveLoc = std::string(dir) + "/";
    plat::CreateDir(gSaveLoc);
    plat::CreateDir(gSaveLoc + "Save");
    gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
    ReadTuningValues();
    for (const char* name : {"screen_home", "screen_tournament", "screen_finances"}) qor_CreateScreen(name, "");
    TCareerLinks::Set(std::make_unique<TScreenLinks>());
    SetMessageResponder([](const std::string&, int) { return 1; });
    gMyProfile = TProfile::Create("Bench", "Mark", 1, 1, 61, "bench");
    TVirodo_Player::UpdateRanking();
    TScreen_Home::SetUpScreen();

    std::vector<double> weeks;
    std::vector<double> seasons;
    constexpr int SEASONS = 3;
    for (int s = 0; s < SEASONS; ++s) {
        const int year = gMyProfile->dateGame.GetYear();
        const auto seasonStart = std::chrono::steady_clock::now();
        while (gMyProfile->dateGame.GetYear() == year || GetWeekOfTheYear(gMyProfile->dateGame) < 2) {
            const auto a = std::chrono::steady_clock::now();
            PassWeek();
            weeks.push_back(Ms(a, std::chrono::steady_clock::now()));
            if (gMyProfile->GetAge() >= gRetirementAge) gMyProfile->dateDOB.ChangeDate(0, 0, 1);
        }
        seasons.push_back(Ms(seasonStart, std::chrono::steady_clock::now()));
    }
    std::sort(weeks.begin(), weeks.end());
    double total = 0;
    for (double w : weeks) total += w;
    std::printf("weeks: %zu, ms per week: mean %.3f, median %.3f, max %.3f\n", weeks.size(), total / weeks.size(),
                weeks[weeks.size() / 2], weeks.back());
    for (size_t i = 0; i < seasons.size(); ++i) std::printf("season %zu: %.1f ms\n", i + 1, seasons[i]);
    std::filesystem::remove_all(dir);
    return 0;
}
