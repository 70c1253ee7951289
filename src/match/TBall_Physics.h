#pragma once
// The one flight step shared by the real flight and the landing prediction, so that the two agree to
// the last bit as long as neither the net nor the stadium touches the ball.
#include <cmath>

namespace ballphysics {

// Degrees and radians in the float arithmetic the flight has always used.
inline constexpr float kDegToRadF = 3.14159265358979f / 180.0f;
inline constexpr float kRadToDegF = 180.0f / 3.14159265358979f;

// Curl then move: turns the horizontal heading by curl degrees (its speed unchanged) and moves by the
// velocity, all scaled by hitspeed.
inline void CurlAndMove(float& px, float& py, float& pz, float& vx, float vy, float& vz, float curl,
                        float hitspeed) {
    const float speed = std::sqrt(vx * vx + vz * vz);
    const float heading = std::atan2(vz, vx) * kRadToDegF + curl * hitspeed;
    const float rad = heading * kDegToRadF;
    vx = std::cos(rad) * speed;
    vz = std::sin(rad) * speed;
    px += vx * hitspeed;
    py += vy * hitspeed;
    pz += vz * hitspeed;
}

// Friction on the horizontal speed (every step, not scaled) and gravity on the vertical.
inline void FrictionAndGravity(float& vx, float& vy, float& vz, float friction, float gravity, float hitspeed) {
    vx *= friction;
    vz *= friction;
    vy -= gravity * hitspeed;
}

// A court position as the whole number the line and target tests take, held to what an int holds: a ball
// flung far off stays far off (and one that is no number at all is off every court).
inline int CourtInt(float v) {
    if (std::isnan(v)) return 2147483647;
    return static_cast<int>(std::fmax(-2.0e9f, std::fmin(v, 2.0e9f)));
}

}  // namespace ballphysics
