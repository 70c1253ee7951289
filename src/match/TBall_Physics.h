#pragma once
// The one flight step shared by the real flight and the landing prediction, so that the two agree to
// the last bit as long as neither the net nor the stadium touches the ball.
#include <cmath>

namespace ballphysics {

// Curl then move: turns the horizontal heading by curl degrees (its speed unchanged) and moves by the
// velocity, all scaled by hitspeed.
inline void CurlAndMove(float& px, float& py, float& pz, float& vx, float vy, float& vz, float curl,
                        float hitspeed) {
    const float speed = std::sqrt(vx * vx + vz * vz);
    const float heading = std::atan2(vz, vx) * (180.0f / 3.14159265358979f) + curl * hitspeed;
    const float rad = heading * (3.14159265358979f / 180.0f);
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

}  // namespace ballphysics
