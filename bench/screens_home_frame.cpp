// Frames per second of the home screen's full frame at 800x600 offscreen, drawn by the management frame
// itself: clear, the screen's background, qor_Refresh of the header, navigation and date bars, the planner with a
// tournament week and a training day, the profile and a full news table, then the flip. The career is a
// fresh one from the real data root; run with SDL_VIDEODRIVER=offscreen.
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "career/TVirodo_Tournament.h"
#include "gui/GuiTheme.h"
#include "gui/SharedGadgets.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/FileSystem.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ScreenSetUps.h"
#include "screens/TScreenLinks.h"
#include "screens/TScreen_Home.h"
#include "services/QorDate.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/KeyNames.h"
#include "shell/LanguageSetup.h"
#include "shell/MainLoop.h"
#include "shell/Panel.h"
#include "shell/SharedImages.h"
#include "shell/TCipher.h"
#include "shell/Tuning.h"

namespace {

bool StartScreens(const std::string& saveRoot) {
    RegisterEmbeddedFiles();
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = saveRoot + "/";
    plat::CreateDir(gSaveLoc + "Save");
    plat::CreateDir(gSaveLoc + "Settings");
    std::ofstream(gSaveLoc + "Settings/Settings.ini", std::ios::binary) << "language=en\r\n";
    gSaveCipher = TCipher::Create(CSAVECIPHERSEED);
    ReadTuningValues();
    gScreenW = 800;
    gScreenH = 600;
    SetDesignOffsets();
    LoadSharedImages();
    imgPanel.assign(9, nullptr);
    plat::GraphicsSettings s;
    s.width = 800;
    s.height = 600;
    s.wantAccum = false;
    if (!plat::OpenGraphics(s)) return false;
    plat::Begin2D();
    plat::SetMaskColor(255, 0, 255);
    SetUpPanel();
    SetUpLanguage();
    qor_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    qor_SetGuiResolution(800, 600);
    BindSharedGadgets();
    SetUpKeyNames();
    RunScreenSetUps();
    return true;
}

double Cpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
    SeedRnd(12345);
    char pattern[] = "/tmp/cv_bench_homeXXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return 1;
    if (!StartScreens(dir)) {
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
    auto run = [](const char* what, const auto& body, int frames) {
        for (int i = 0; i < 30; ++i) body();
        const double c0 = Cpu();
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) body();
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpus = Cpu() - c0;
        std::printf("  %-34s %7.1f fps (%.3f ms/frame wall, %.3f ms/frame CPU over all threads)\n", what,
                    frames / secs, 1000.0 * secs / frames, 1000.0 * cpus / frames);
    };
    std::printf("screens_home_frame: home screen (header, planner, profile, 40 news), 800x600 offscreen\n");
    run("clear + flip only:", empty, 300);
    run("full frame (background + GUI):", frame, 600);
    gMyProfile.reset();
    plat::CloseGraphics();
    std::filesystem::remove_all(dir);
    return 0;
}
