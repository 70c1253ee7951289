// The computer's aim point: a fresh random point on the opponent's half every step, by the phase of the
// point, the difficulty and where the opponent stands. The ranges pass the lines by the computer's error
// margin, so some shots go out.
#include <cmath>

#include "career/TCareerLinks.h"
#include "career/TVirodo_Player.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/Random.h"

// Picks a fresh target each call. A toss gives a serve target, and the ball's state just after the
// serve gives a full-width shot. Otherwise the difficulty sets the range of r, and an r of 1 gives
// a full-width shot. Any other r aims at the x half away from the opponent. At difficulty 3, an
// opponent past gSideLine2 on either side forces r to 0, so the shot goes away from them.
int TVirodo_Player::UpdateTargetCPU() {
    const TBallPtr ball = TBall::GetActiveBall();
    if (ball && ball->state == TBall::TOSS) return GetRandomTargetPosition_Serve();
    if (ball && ball->state == TBall::SERVED) return GetRandomTargetPosition_Shot(0);

    const auto opponent = GetOpponent();
    int r = 0;
    switch (TEngine_Match::GetOptions().difficulty) {
        case 1: r = Rand(1, 3); break;
        case 2: r = Rand(1, 4); break;
        case 3:
            r = Rand(1, 6);
            if (opponent && std::fabs(opponent->x) > TEngine_Match::gSideLine2) r = 0;
            break;
        default: break;
    }
    if (r == 1) return GetRandomTargetPosition_Shot(0);
    // With no opponent and r not 1, targetx and targetz keep their previous values.
    if (opponent) {
        int side = 0;
        // An opponent within 200 of the centre leaves side 0, full width; an opponent at x -250
        // gives side 2, so targetx is drawn from 0 up to gSideLine2 plus the margin.
        if (opponent->x < -200.0f) side = 2;
        else if (opponent->x > 200.0f) side = 1;
        GetRandomTargetPosition_Shot(side);
    }
    return 0;
}

int TVirodo_Player::GetRandomTargetPosition_Shot(int side) {
    using M = TEngine_Match;
    const float e = static_cast<float>(gComMaxError);
    if (side == 0)
        targetx = static_cast<float>(Rand(static_cast<int>(M::gSideLine1 - e), static_cast<int>(M::gSideLine2 + e)));
    else if (side == 1)
        targetx = static_cast<float>(Rand(static_cast<int>(M::gSideLine1 - e), 0));
    else if (side == 2)
        targetx = static_cast<float>(Rand(0, static_cast<int>(M::gSideLine2 + e)));
    // Depth starts at 500 and may pass the baseline by twice the error margin; facing 2 mirrors
    // it.
    targetz = static_cast<float>(Rand(500, static_cast<int>(M::gBaseLine1 + 2.0f * e)));
    if (facing == 2) targetz = -targetz;

    const int difficulty = TEngine_Match::GetOptions().difficulty;
    if (shottype == 4 || shottype == 5) targetx *= difficulty == 3 ? 0.85f : 0.9f;

    // Only targets already inside the lines get the difficulty scaling, so a target that is out
    // stays out.
    const bool inside = M::gSideLine1 < targetx && targetx < M::gSideLine2 && M::gBaseLine2 < targetz &&
                        targetz < M::gBaseLine1;
    if (inside) {
        if (difficulty == 1) {
            targetx *= 0.65f;
            targetz *= 0.9f;
        } else if (difficulty == 2) {
            targetx *= 0.9f;
        } else if (difficulty == 3) {
            // When the player stands inside the service line and the target lies deeper, the
            // target is drawn short; a depth of 1000 becomes 600.
            if (std::fabs(z) < M::gServiceLine1 && std::fabs(targetz) > M::gServiceLine1) targetz *= 0.6f;
        }
    }
    return 0;
}

int TVirodo_Player::GetRandomTargetPosition_Serve() {
    using M = TEngine_Match;
    const float e = static_cast<float>(gComMaxError);
    // Serve x runs from minus the margin to the right sideline plus half the margin, and serveside
    // 2 mirrors it.
    targetx = static_cast<float>(Rand(static_cast<int>(-e), static_cast<int>(M::gSideLine2 + e * 0.5f)));
    targetz = static_cast<float>(Rand(500, static_cast<int>(M::gServiceLine1 + e)));
    if (M::serveside == 2) targetx = -targetx;
    if (facing == 2) targetz = -targetz;
    return 0;
}
