// Strokes: the heading to the target, the upward speed from the shot and the hitter's skills, and the
// power (or upward speed) whose flight lands nearest the target, found by trying every candidate.
#include <cmath>
#include <cstdlib>

#include "career/TCareerLinks.h"
#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TBall_Physics.h"
#include "match/TEngine_Match.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"

namespace {

using M = TEngine_Match;

constexpr float kNoDistance = 100000000.0f;

// Flies a copy of the ball from (x, y, z) along the heading at the horizontal speed and upward speed,
// turning by `curl` degrees a step (0: straight), until it is no higher than `stop`; gives where it comes
// down. With a fall every flight comes down; without one it is judged where it stands after a bound.
void FlyToLanding(float x, float y, float z, float hitspeed, float direction, float speed, float up, float curl,
                  float stop, float& lx, float& lz) {
    const float rad = direction * ballphysics::kDegToRadF;
    float vx = std::cos(rad) * speed;
    float vz = std::sin(rad) * speed;
    float vy = up;
    const float gravity = TBall::gGravity;
    const float friction = TBall::gFriction;
    const long bound = gravity * hitspeed > 0.0f ? -1 : kStepsWithoutFall;
    for (long steps = 0; y > stop && steps != bound; ++steps) {
        if (curl != 0.0f) {
            ballphysics::CurlAndMove(x, y, z, vx, vy, vz, curl, hitspeed);
        } else {
            x += vx * hitspeed;
            y += vy * hitspeed;
            z += vz * hitspeed;
        }
        ballphysics::FrictionAndGravity(vx, vy, vz, friction, gravity, hitspeed);
    }
    lx = x;
    lz = z;
}

// The distance from a straight flight's landing to the target.
float LandingDistance(float x, float y, float z, float hitspeed, float direction, float speed, float up,
                      float stop, float tx, float tz) {
    float lx = 0.0f, lz = 0.0f;
    FlyToLanding(x, y, z, hitspeed, direction, speed, up, 0.0f, stop, lx, lz);
    return GetDistance(tx, tz, lx, lz);
}

float Skill(const TBall::Hitter* h, float TBall::Hitter::*skill) { return h ? h->*skill : 0.0f; }

}  // namespace

float TBall::GetRequiredPower(float direction, float tx, float tz, float height) const {
    float best = kNoDistance;
    float result = 1.0f;
    for (int i = 0; i <= 240; ++i) {
        const float power = 10.0f + 0.5f * static_cast<float>(i);
        const float d = LandingDistance(x, y, z, hitspeed, direction, power, height, gBallSize, tx, tz);
        if (d < best) {   // strictly nearer: among equals the lowest power stays
            best = d;
            result = power;
        }
    }
    return result;
}

float TBall::GetRequiredAngle(float direction, float tx, float tz, float power) const {
    float best = kNoDistance;
    float result = 0.0f;
    for (int up = -50; up <= 50; ++up) {
        const float d = LandingDistance(x, y, z, hitspeed, direction, power, static_cast<float>(up), 0.0f, tx, tz);
        if (d < best) {
            best = d;
            result = static_cast<float>(up);
        }
    }
    return result;
}

namespace {

struct Launch {
    float direction = 0.0f;   // heading, kept even where the volley moves the search's point
    float up = 0.0f;          // upward speed
    float power = 0.0f;       // horizontal speed
};

// The stroke's launch toward the target (tx, tz): its rules read the target, while the heading and the
// searches aim at it moved by (sx, sz), the allowance for the stroke's curl. Sets the ball's time factor
// for normal, slice, topspin and serve strokes.
Launch LaunchToward(TBall& ball, float tx, float tz, float sx, float sz, int shot, const TBall::Hitter* hitter) {
    Launch l;
    l.direction = GetDirection(ball.x, ball.z, tx + sx, tz + sz);
    const float direction = l.direction;
    float& h = l.up;
    float& p = l.power;
    h = TBall::gShotHeight_Normal;
    const float volley = Skill(hitter, &TBall::Hitter::volley);
    const float serve = Skill(hitter, &TBall::Hitter::serve);
    switch (shot) {
        case 2:
            h = TBall::gShotHeight_Lob;
            p = ball.GetRequiredPower(direction, tx + sx, tz + sz, h);
            break;
        case 3:
            // Deep, or below half the player's height: a plain volley.
            if (std::fabs(ball.z) > M::gServiceLine1 || ball.y < TVirodo_Player::PlayerHeight() * 0.5f) {
                h += 5.0f - volley / 8.0f;
                p = ball.GetRequiredPower(direction, tx + sx, tz + sz, h);
            } else {
                // A high ball near the net: flatter and faster, brought down onto the target.
                float ax = tx, az = tz;
                if (ball.CheckBouncePositionIn(static_cast<int>(tx), static_cast<int>(tz)) == 0) {
                    ax *= 0.75f;
                    az *= 0.75f;
                }
                p = ball.GetRequiredPower(direction, ax + sx, az + sz, h) + volley * 2.0f;
                h = ball.GetRequiredAngle(direction, ax + sx, az + sz, p);
            }
            break;
        case 6:
            ball.hitspeed = M::gGameSpeed * TBall::gServeSpeed + TBall::servepower / TBall::maxservepower / 4.0f;
            h = TBall::gShotHeight_Serve + 5.0f - serve / 4.0f;
            if (hitter && std::fabs(hitter->z) > M::gBaseLine1 + 100.0f) h += 1.5f;
            p = ball.GetRequiredPower(direction, tx + sx, tz + sz, h);
            if (std::fabs(tz) > M::gServiceLine1 && ball.state != TBall::SERVED) {
                p += serve * 2.0f;
                h = ball.GetRequiredAngle(direction, tx + sx, tz + sz, p);
            }
            break;
        default:
            if (shot == 1) ball.hitspeed = M::gGameSpeed;
            else if (shot == 4) ball.hitspeed = M::gGameSpeed * TBall::gSliceSpeed;
            else if (shot == 5) ball.hitspeed = M::gGameSpeed * TBall::gTopSpinSpeed;
            h = shot == 4 ? TBall::gShotHeight_Slice : shot == 5 ? TBall::gShotHeight_TopSpin : TBall::gShotHeight_Normal;
            if (std::fabs(tz) < M::gServiceLine1) h += 3.5f;
            if (hitter) {
                if (hitter->hand == 1) h += 5.0f - hitter->backhand / 4.0f;
                else if (hitter->hand == 0) h += 5.0f - hitter->forehand / 4.0f;
                p = ball.GetRequiredPower(direction, tx + sx, tz + sz, h);
            }
            break;
    }
    return l;
}

// Passes of the curl allowance; each shrinks the miss left by the one before several times over.
constexpr int kCurlPasses = 4;

}  // namespace

void TBall::CurlLanding(float direction, float power, float up, float curlPerStep, float& lx, float& lz) const {
    FlyToLanding(x, y, z, hitspeed, direction, power, up, curlPerStep, gBallSize, lx, lz);
}

int TBall::Hit(float tx, float tz, int shot, float curlIn, const Hitter* hitter) {
    shottype = shot;
    if (y < 2.0f * gBallSize) y = 2.0f * gBallSize;
    if (shot == 6 && M::servenum == 0) M::AddStatServeCount(1);
    Launch l = LaunchToward(*this, tx, tz, 0.0f, 0.0f, shot, hitter);
    if (hitter && hitter->allowsForCurl && curlIn != 0.0f) {
        // The searches fly the ball straight; this stroke aims off by what its curl does to that flight,
        // so that it comes down where the straight one would.
        float wantx = 0.0f, wantz = 0.0f;
        CurlLanding(l.direction, l.power, l.up, 0.0f, wantx, wantz);
        float sx = 0.0f, sz = 0.0f;
        for (int pass = 0; pass < kCurlPasses; ++pass) {
            float lx = 0.0f, lz = 0.0f;
            CurlLanding(l.direction, l.power, l.up, curlIn, lx, lz);
            // A flight sped past what a float holds lands nowhere: there is no miss to allow for.
            if (!std::isfinite(wantx - lx) || !std::isfinite(wantz - lz)) break;
            sx += wantx - lx;
            sz += wantz - lz;
            l = LaunchToward(*this, tx, tz, sx, sz, shot, hitter);
        }
    }
    float h = l.up;
    float p = l.power;
    if (hitter) {
        // A diving stroke keeps its search and loses pace, so it falls short.
        if (hitter->diving == 1) {
            p *= (hitter->controller == 1 || TCareerLinks::Get().Difficulty() < 3) ? 0.75f : 0.85f;
        }
    } else {
        h += 2.5f;
        p = GetRequiredPower(l.direction, tx, tz, h);
    }
    const float rad = l.direction * ballphysics::kDegToRadF;
    xvel = std::cos(rad) * p;
    zvel = std::sin(rad) * p;
    yvel = h;
    curl = curlIn;
    lasthitby = hitter ? hitter->id : 0;
    lasthittime = gGameTime;
    bouncecount = 0;
    hitcount += 1;
    netcrossed = 0;
    return 0;
}
