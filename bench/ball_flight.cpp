// The ball: flight steps per second, full landing predictions per second (a fresh rally shot flown to its
// second bounce, as every ball runs each logic step) and strokes per second (each runs the power search,
// and a high volley or a long serve the upward-speed search too). The game's own tuning, headless.
#include <chrono>
#include <cstdio>
#include <memory>

#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "shell/Globals.h"

namespace {

using M = TEngine_Match;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A rally ball struck from the far baseline toward the near court, as a dead ball so no rule scores it.
void Strike(TBall& ball, int k) {
    ball.x = static_cast<float>(k % 200) - 100.0f;
    ball.y = 80.0f;
    ball.z = -1150.0f;
    ball.xvel = 1.5f;
    ball.yvel = 7.5f;
    ball.zvel = 30.0f + static_cast<float>(k % 7);
    ball.curl = 0.2f;
    ball.bouncecount = 0;
}

}  // namespace

int main() {
    gAppLoc = CV_DATA_ROOT_DIR;
    gSaveLoc = "/nonexistent-user-root/";
    TBall::LoadEngine();
    M::gBaseLine1 = 1200.0f, M::gBaseLine2 = -1200.0f;
    M::gServiceLine1 = 640.0f, M::gServiceLine2 = -640.0f;
    M::gSideLine1 = -420.0f, M::gSideLine2 = 420.0f;
    M::gGameSpeed = 1.0f;
    M::noofplayers = 2;
    for (int k = 0; k < 2; ++k) {
        auto p = std::make_shared<TVirodo_Player>();
        p->id = 1 + k;
        p->facing = k + 1;
        p->z = k == 0 ? -1150.0f : 1150.0f;
        M::player[k] = p;
    }
    M::state = M::INPLAY;
    std::printf("tuning: ball size %.1f, gravity %.2f, friction %.3f, bounce %.2f\n", TBall::gBallSize,
                TBall::gGravity, TBall::gFriction, TBall::gBounce);

    auto ball = TBall::New();
    ball->state = TBall::DEAD;
    ball->hitspeed = 1.0f;
    ball->bouncehi = TBall::BounceFor(1);
    ball->lasthitby = 1;

    // Flight steps: strike, fly to the third bounce, again.
    long steps = 0;
    int k = 0;
    auto start = std::chrono::steady_clock::now();
    while (Seconds(start) < 2.0) {
        Strike(*ball, k++);
        for (int i = 0; i < 1000 && ball->bouncecount < 3; ++i, ++steps) ball->UpdateFlight();
    }
    double t = Seconds(start);
    std::printf("flight steps: %.0f steps/s\n", steps / t);

    // Full predictions from the moment of the stroke.
    long predictions = 0;
    start = std::chrono::steady_clock::now();
    float sink = 0.0f;
    while (Seconds(start) < 2.0) {
        for (int i = 0; i < 100; ++i) {
            Strike(*ball, k++);
            ball->UpdatePrediction(0.0f);
            sink += ball->firstbouncez;
        }
        predictions += 100;
    }
    t = Seconds(start);
    std::printf("full predictions: %.0f predictions/s (aim: 2000 or more)\n", predictions / t);

    // Strokes: a forehand drive (one power search) and a high volley near the net (power and upward speed).
    TBall::Hitter hitter;
    hitter.id = 1;
    hitter.z = -1150.0f;
    hitter.hand = 0;
    hitter.forehand = hitter.volley = 14.0f;
    long drives = 0, volleys = 0;
    start = std::chrono::steady_clock::now();
    while (Seconds(start) < 2.0) {
        Strike(*ball, k++);
        ball->Hit(static_cast<float>(k % 600) - 300.0f, 900.0f, 1, 0.0f, &hitter);
        ++drives;
        sink += ball->xvel;
    }
    const double td = Seconds(start);
    start = std::chrono::steady_clock::now();
    while (Seconds(start) < 2.0) {
        Strike(*ball, k++);
        ball->z = -300.0f;
        ball->y = 150.0f;
        ball->Hit(static_cast<float>(k % 600) - 300.0f, 900.0f, 3, 0.0f, &hitter);
        ++volleys;
        sink += ball->xvel;
    }
    const double tv = Seconds(start);
    std::printf("strokes: %.0f drives/s, %.0f high volleys/s\n", drives / td, volleys / tv);
    TBall::ClearAll();
    return sink == 12345.678f ? 1 : 0;
}
