// Frames per second of the darts screen at 800x600 offscreen (background, board, crosshair, darts on the
// board, the GUI), and computer legs of 501 simulated per second (logic only, every dart flown).
// Usage: bench_darts_match [frames] [legs]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "OffscreenFrames.h"
#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "minigames/darts/TDart.h"
#include "minigames/darts/TDart_Outs.h"
#include "minigames/darts/TEngine_Darts.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "shell/Drawing.h"
#include "shell/EmbeddedFiles.h"
#include "shell/Globals.h"
#include "services/Random.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int legs = argc > 2 ? std::atoi(argv[2]) : 2000;
    if (!benchframes::OpenOffscreen()) return 1;
    RegisterEmbeddedFiles();
    gMyProfile = std::make_shared<TProfile>();
    // A fixed seed makes every run throw the same darts.
    SeedRnd(1);
    TEngine_Darts::SetUp();
    TEngine_Darts::SetUpDarts();
    TEngine_Darts::doinstrucs = 0;
    // Two darts on the board, the third in hand.
    TDart::GetDart(1)->ThrowIt(400, 214);
    TDart::GetDart(2)->ThrowIt(420, 230);
    // Advances the two thrown darts 40 updates before timing starts.
    for (int i = 0; i < 40; ++i) TDart::UpdateAll();
    TEngine_Darts::currentdart = 3;
    // Clears the messages the setup throws raised, so they are not drawn in the timed frames.
    TScreenMessage::ClearAll();

    // FramesPerSecond clears the screen and flips around each call. Each frame moves the aim and
    // draws the whole screen.
    const double fps = benchframes::FramesPerSecond(frames, [] {
        TEngine_Darts::WobbleMouse();
        TEngine_Darts::Render(0);
    });
    std::printf("darts screen: %.0f frames per second\n", fps);

    // Computer-only legs: the computer throws every turn from 501 until it checks out.
    gMyProfile.reset();
    const auto legStart = std::chrono::steady_clock::now();
    long darts = 0;
    for (int leg = 0; leg < legs; ++leg) {
        // Each leg restarts the computer's score at 501, with the computer, player 2, to throw.
        TEngine_Darts::oppscore = 501;
        TEngine_Darts::currentplayer = 2;
        while (TEngine_Darts::currentplayer == 2) {
            TDart::ResetAll();
            for (TEngine_Darts::currentdart = 1; TEngine_Darts::currentdart <= 3;) {
                // Asks for the target for the score left after this turn's darts so far, with the
                // dart's number in the turn.
                const std::string target = TDart_Outs::GetOut(TEngine_Darts::oppscore - TDart::GetTotalScore(),
                                                               TEngine_Darts::currentdart);
                int number = 0, type = 0;
                // Parses the target into a board number and a type, which GetBoardPosition turns
                // into x and y.
                TDart_Outs::ParseOutString(target, number, type);
                float x = 0, y = 0;
                TDart::GetBoardPosition(x, y, number, type);
                auto dart = TDart::GetDart(TEngine_Darts::currentdart);
                dart->ThrowIt(x, y);
                ++TEngine_Darts::currentdart;
                ++darts;
                while (dart->state == 1) dart->Update();
            }
            if (TEngine_Darts::currentplayer == 2) {
                // TurnEnd gets the score before the turn and the turn's total, and returns the
                // computer's new score.
                TEngine_Darts::oppscore = TEngine_Darts::TurnEnd(TEngine_Darts::oppscore, TDart::GetTotalScore());
            }
            TScreenMessage::ClearAll();
        }
    }
    const double ls = std::chrono::duration<double>(std::chrono::steady_clock::now() - legStart).count();
    // Darts a leg is the total darts divided by the legs played: 30,000 darts over 2,000 legs
    // gives 15.0.
    std::printf("computer legs: %.0f per second (%.1f darts a leg)\n", legs / ls, static_cast<double>(darts) / legs);
    plat::CloseGraphics();
    return 0;
}
