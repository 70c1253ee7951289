// The landing prediction: a copy of the ball flown to its second bounce.
#include <cmath>

#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TBall_Physics.h"
#include "match/TEngine_Match.h"

namespace {

// The most steps one prediction looks ahead, both arcs together, so that a logic step returns whatever the
// tuning. At 120 steps a second it is over four hours of flight: every flight that comes down within a million
// steps is predicted whole.
constexpr long kPredictionSteps = 2000000;

// The steps until a ball at height y, rising at vy, comes down to the ball size. The count follows from gravity
// and the vertical speed alone; the flight sums in floats, which drift from the real sums by up to a few parts in
// a hundred over a long arc, so the bound is an eighth more. With no fall, the fixed bound.
long StepsToGround(float y, float vy, float hitspeed) {
    const double a = static_cast<double>(TBall::gGravity) * hitspeed * hitspeed;   // fall per step, per step
    const double u = static_cast<double>(vy) * hitspeed;
    const double h = std::fmax(0.0, static_cast<double>(y) - TBall::gBallSize);
    if (!(a > 0.0) || !std::isfinite(u) || !std::isfinite(h)) return kStepsWithoutFall;
    const double n = 2.0 * std::fabs(u) / a + std::sqrt(2.0 * h / a);
    const double bound = n + n / 8.0 + 64.0;
    return bound < static_cast<double>(kPredictionSteps) ? static_cast<long>(bound) : kPredictionSteps;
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
    long left = kPredictionSteps;
    long arc = StepsToGround(py, vy, hitspeed);
    while (b < 2 && left-- > 0 && arc-- > 0) {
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
            arc = StepsToGround(py, vy, hitspeed);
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
