// The flight step of a struck ball and its rebound off the stadium.
#include <cmath>

#include "engine3d/Commands_Display.h"
#include "engine3d/TEntity.h"
#include "match/TBall.h"
#include "match/TBall_Physics.h"
#include "services/AppLog.h"
#include "shell/GraphicsSetup.h"

float TBall::BounceFor(int surface) {
    if (surface == 2) return gBounce - 0.05f;
    if (surface == 3) return gBounce - 0.02f;
    return gBounce;   // hard, and indoor courts (0) that play as hard
}

int TBall::UpdateFlight() {
    oldx = x;
    oldy = y;
    oldz = z;
    if (state != SERVED && state != INPLAY && state != DEAD) return 0;
    ballphysics::CurlAndMove(x, y, z, xvel, yvel, zvel, curl, hitspeed);
    if (!Finite()) return LeftEveryCourt();
    if (y <= gBallSize) {
        y = gBallSize;
        yvel = -yvel * bouncehi;
        bouncecount += 1;
        CheckBounce();
        if (bouncecount < 3) {
            bouncealpha = 1.0f;
            lastbouncex = x;
            lastbouncez = z;
        }
    }
    ballphysics::FrictionAndGravity(xvel, yvel, zvel, gFriction, gGravity, hitspeed);
    CheckNet();
    if (stadcollision == 0) CheckCollisions();
    if (!Finite()) return LeftEveryCourt();   // the speed may overflow here, or in the stadium's rebound
    return 0;
}

bool TBall::Finite() const {
    for (const float v : {x, y, z, xvel, yvel, zvel}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

int TBall::LeftEveryCourt() {
    // A ball sped up past what a float holds (a friction above 1 does that) is out, wherever the lines are; it
    // stops where it last was, so that nothing after reads a position or speed that is not a number.
    x = oldx;
    y = oldy;
    z = oldz;
    xvel = yvel = zvel = 0.0f;
    curl = 0.0f;
    AppLog("Ball left every court");
    if (state != DEAD) Out(1);   // a served or rally ball: out leaves it dead
    return 0;
}

int TBall::CheckCollisions() {
    if (gLowDetail != 0 || !mesh) return 0;   // low detail builds no stadium
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;
    bool stadium = false;
    const int n = mesh->CountCollisions();
    for (int i = 1; i <= n; ++i) {
        nx += mesh->CollisionNX(i);
        ny += mesh->CollisionNY(i);
        nz += mesh->CollisionNZ(i);
        const auto hit = mesh->CollisionEntity(i);
        if (hit && hit->GetEntityType() == CTYPE_STADIUM) {
            AppLog("COLLISION: STADIUM");
            stadium = true;
        }
    }
    if (!stadium) return 0;
    // A reflection about the summed normal (not normalised), losing most of its pace.
    constexpr float kRebound = 0.35f;
    const float d = xvel * nx + yvel * ny + zvel * nz;
    xvel = (xvel - 2.0f * nx * d) * kRebound;
    yvel = (yvel - 2.0f * ny * d) * kRebound;
    zvel = (zvel - 2.0f * nz * d) * kRebound;
    x = oldx;
    y = oldy;
    z = oldz;
    PositionEntity(mesh, x, y, z);
    bouncecount += 1;
    CheckBounce();   // the stadium counts as a ground contact where the ball stood
    stadcollision = 1;
    return 0;
}
