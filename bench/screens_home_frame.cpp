// Frames per second of the home screen's full frame at 800x600 offscreen, drawn by the management frame
// itself: clear, the screen's background, qor_Refresh of the header, navigation and date bars, the planner with a
// tournament week and a training day, the profile and a full news table, then the flip. The career is a
// fresh one from the real data root; run with SDL_VIDEODRIVER=offscreen.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/TScreenLinks.h"
#include "screens/TScreen_Home.h"
#include "services/QorDate.h"
#include "services/Random.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/MainLoop.h"
#include "screens/gl/ScreensOffscreen.h"
#include "OffscreenFrames.h"

int main() {
    SeedRnd(12345);
    char pattern[] = "/tmp/cv_bench_homeXXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return 1;
    if (!screensgl::StartScreensAt(dir, 800, 600)) {
        std::fprintf(stderr, "no graphics (set SDL_VIDEODRIVER=offscreen)\n");
        return 1;
    }
    TCareerLinks::Set(std::make_unique<TScreenLinks>());
    SetMessageResponder([](const std::string&, int) { return 1; });
    gMyProfile = TProfile::Create("Bench", "Mark", 14, 3, 61, "bench");
    TVirodo_Player::UpdateRanking();
    const int week = GetWeekOfTheYear(gMyProfile->dateGame);
    if (const auto t = TVirodo_Tournament::GetTournamentByWeek(week + 1, 1)) {
        for (size_t s = 3; s < 6; ++s) gMyProfile->planner[s] = t->id + 100;
    }
    gMyProfile->planner[1] = 5;
    gMyProfile->planner[7] = 6;
    for (int i = 0; i < 40; ++i) {
        TNews::Create(gMyProfile->dateGame.GetJulian(), "News line " + std::to_string(i) + " of the bench career", 0);
    }
    TScreen_Home::SetUpScreen();
    plat::InjectMouseMove(400, 300);

    gFlip = 0;
    auto frame = [] {
        DrawGuiFrame();
        while (qor_PollEvent() != 0) {
        }
    };
    auto empty = [] {
        plat::Cls();
        plat::Flip(0);
    };
    std::printf("screens_home_frame: home screen (header, planner, profile, 40 news), 800x600 offscreen\n");
    benchframes::TimeFrames("clear + flip only:", empty, 300);
    benchframes::TimeFrames("full frame (background + GUI):", frame, 600);
    gMyProfile.reset();
    plat::CloseGraphics();
    std::filesystem::remove_all(dir);
    return 0;
}
