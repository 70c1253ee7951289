// Frames per second of the match court at 800x600 offscreen: one logic step and one drawn frame (scene,
// scoreboard, flip) per frame, with a ball in flight that is served again whenever it has bounced twice.
// Usage: bench_match_court [frames [last-frame.png]] (run with taskset to pin cores).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "MatchCourtDisplay.h"
#include "career/TVirodo_Player.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TZarn2D.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "platform/Graphics.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"
#include "platform/Draw2D.h"
#include "platform/System.h"
#include "services/Random.h"
#include "shell/EmbeddedFiles.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"

namespace {
void Serve(TBall& b) {
    b.x = 100, b.y = 250, b.z = -1150;
    b.xvel = -2.0f, b.yvel = 6.0f, b.zvel = 30.0f;
    b.state = TBall::INPLAY;
    b.bouncecount = 0;
    b.netcrossed = 0;
    b.hitspeed = 1.0f;
}
}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    if (!benchmatch::OpenCourtDisplay(3)) return 1;
    TEngine_Match::SetUp();

    std::shared_ptr<TVirodo_Player> p[2];
    for (int k = 0; k < 2; ++k) {
        p[k] = std::make_shared<TVirodo_Player>();
        p[k]->id = 1 + k;
        p[k]->fname = "Bench";
        p[k]->lname = k ? "Two" : "One";
        p[k]->energy = 70;
    }
    TEngine_Match::SetUpMatch(p[0], 1, p[1], 0, 2, nullptr, 0, 0);
    p[0]->controller = 1;
    p[0]->z = -1300;
    p[1]->z = 1300;
    TEngine_Match::state = TEngine_Match::INPLAY;
    TEngine_Match::camview = 1;
    TEngine_Match::LoadCamSettings(1);
    TBallPtr ball = TBall::Create(100, 250, -1150, TBall::INPLAY);
    Serve(*ball);

    auto frame = [&] {
        if (ball->bouncecount >= 2 || ball->state == TBall::DEAD) {
            ball = TBall::Create(100, 250, -1150, TBall::INPLAY);
            Serve(*ball);
        }
        TEngine_Match::Update();   // the balls' step flies the ball and predicts its landing
        TEngine_Match::Render(1.0f);
        plat::Flip(0);
    };
    for (int k = 0; k < 30; ++k) frame();   // warm up: textures uploaded, caches filled
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < frames; ++k) frame();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double fps = frames / secs;
    if (argc > 2) {
        TEngine_Match::Render(1.0f);
        if (const plat::PixmapPtr shot = plat::GrabPixmap(0, 0, 800, 600)) plat::SavePixmapPNG(*shot, argv[2]);
    }
    std::printf("match_court: clay court, 800x600, ball in flight, %d frames: %.1f fps (%.2f ms/frame)\n", frames,
                fps, 1000.0 / fps);

    benchmatch::CloseCourtDisplay();
    return 0;
}
