// The landing prediction: a copy of the ball flown to its second bounce.
#include <cmath>

#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TBall_Physics.h"
#include "match/TEngine_Match.h"

namespace {

// An upper bound on the steps until a ball at height y, rising at vy, comes down to the ball size. The
// vertical motion depends on gravity alone, so the bound is exact up to its margin; it is never more than the
// fixed bound, which no flight of a playable court comes near.
long StepsToGround(float y, float vy, float hitspeed) {
    const double a = static_cast<double>(TBall::gGravity) * hitspeed * hitspeed;   // fall per step, per step
    const double u = static_cast<double>(vy) * hitspeed;
    const double h = std::fmax(0.0, static_cast<double>(y) - TBall::gBallSize);
    if (!(a > 0.0) || !std::isfinite(u) || !std::isfinite(h)) return kStepsWithoutFall;
    const double n = 2.0 * std::fabs(u) / a + std::sqrt(2.0 * h / a) + 8.0;
    return n < static_cast<double>(kStepsWithoutFall) ? static_cast<long>(n) : kStepsWithoutFall;
}

}  // namespace

void TBall::UpdatePrediction(float playerHeight) {
    const auto hitter = TEngine_Match::GetNextHitter(*this);
    const float h = playerHeight;
    int b = bouncecount;
    if (b == 0) firstbouncex = firstbouncez = 0.0f;
    smashx = smashy = smashz = 0.0f;
    peakx1 = peaky1 = peakz1 = 0.0f;
    peakx2 = peaky2 = peakz2 = 0.0f;
    predictedY = 0.0f;
    float px = x, py = y, pz = z;
    float vx = xvel, vy = yvel, vz = zvel;
    long budget = StepsToGround(py, vy, hitspeed);
    while (b < 2) {
        if (budget-- <= 0) break;
        const float prevY = py, prevVY = vy, prevZ = pz;
        ballphysics::CurlAndMove(px, py, pz, vx, vy, vz, curl, hitspeed);
        // A copy sped past what a float holds comes down nowhere.
        if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pz)) break;
        if (py <= gBallSize) {
            py = gBallSize;
            vy = -vy * bouncehi;
            if (b == 0) {
                firstbouncex = px;
                firstbouncez = pz;
            }
            b += 1;
            budget = StepsToGround(py, vy, hitspeed);
        }
        ballphysics::FrictionAndGravity(vx, vy, vz, gFriction, gGravity, hitspeed);
        if (prevVY > 0.0f && vy <= 0.0f) {
            if (b == 0) peakx1 = px, peaky1 = py, peakz1 = pz;
            else if (b == 1) peakx2 = px, peaky2 = py, peakz2 = pz;
        }
        if (hitter) {
            const float hz = hitter->z;
            if (prevY < h && py > h && ((hz < 0.0f && pz < 0.0f) || (hz > 0.0f && pz > 0.0f))) {
                smashx = px, smashy = py, smashz = pz;
            }
            if ((hz >= prevZ && hz <= pz) || (hz >= pz && hz <= prevZ)) predictedY = py;
        }
    }
}
