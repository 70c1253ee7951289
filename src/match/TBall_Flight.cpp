// The flight step of a struck ball.
#include "match/TBall.h"
#include "match/TBall_Physics.h"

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
    // The stadium rebound needs the ball's mesh in the collision pass; it comes with the ball's 3D objects.
    return 0;
}
