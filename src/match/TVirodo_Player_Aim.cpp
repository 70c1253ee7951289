// The human's aim point, steered by the stick around a default spot in the opponent's court and bounded
// by the lines widened by the human's error margin; and the groove that pulls a striking player sideways
// into line with the incoming ball.
#include <cmath>

#include "career/TVirodo_Player.h"
#include "engine3d/EngineMath.h"
#include "engine3d/TEntity.h"
#include "gui/TQorPad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/LineIntersection.h"
#include "services/TInterceptPoint.h"
#include "shell/Drawing.h"

// The goal (a, w) is a default spot plus the stick's direction scaled by how far it is pushed. The
// goal is clamped to the lines widened by the error margin, and targetx/targetz then ease toward
// it by rate × game speed each step.
int TVirodo_Player::UpdateTarget() {
    using M = TEngine_Match;
    TQorPadStick* stick = qorpad ? qorpad->GetStick(0) : nullptr;
    const float keptX = stick ? stick->gX : 0.0f;
    const float keptY = stick ? stick->gY : 0.0f;
    if (chasing && stick) {
        // The automatic run wrote the stick: read the human's own instead.
        stick->gX = 0.0f;
        stick->gY = 0.0f;
        qorpad->Poll();
    }
    const float d = GetPadAngle(0);
    const float m = qorpad ? qorpad->StickDown(0, -1) : 0.0f;
    const float e = static_cast<float>(gPlayerMaxError);
    float rate = gTargetGroove;
    // The pad angle is negated. Its cosine moves the aim across the court (x) and its sine moves
    // it along the court (z).
    const float cx = static_cast<float>(CosDeg(-d));
    const float sz = static_cast<float>(SinDeg(-d));
    float a = 0.0f;
    float w = 0.0f;
    bool frozen = false;

    if (M::GetServerId() == id) {
        w = facing == 1 ? M::gServiceLine1 * 0.75f : M::gServiceLine2 * 0.75f;
        if (M::serveside == 1) a = M::gSideLine2 / 2.0f;
        else if (M::serveside == 2) a = M::gSideLine1 / 2.0f;
        // Outside the serve animation a rate of 1 snaps the cursor onto the default spot. The
        // stick steers only during the serve, and only when pushed past 0.2.
        if (!mesh || mesh->AnimSeq() != CANIM_SERVE) {
            rate = 1.0f;
        } else if (m > 0.2f) {
            a += cx * M::gSideLine2 * m * 1.5f;
            w += sz * M::gSideLine2 * m * 1.5f;
        }
        if (M::serveside == 1) {
            if (a < -e) a = -e;
            if (a > M::gSideLine2 + e) a = M::gSideLine2 + e;
        } else if (M::serveside == 2) {
            if (a > e) a = e;
            if (a < M::gSideLine1 - e) a = M::gSideLine1 - e;
        }
        if (w > M::gServiceLine1 + 2.0f * e) w = M::gServiceLine1 + 2.0f * e;
        if (w < M::gServiceLine2 - 2.0f * e) w = M::gServiceLine2 - 2.0f * e;
        // Once serve power is building, the aim stops moving, so it is fixed for the strike.
        frozen = TBall::servepower > 0.0f;
    } else {
        a = 0.0f;
        // The receiver's default spot is the centre at 65 % of the far baseline's depth. The stick
        // moves it twice as far as a server's.
        w = facing == 1 ? M::gBaseLine1 * 0.65f : M::gBaseLine2 * 0.65f;
        if (m > 0.2f) {
            a += cx * M::gSideLine2 * m * 2.0f;
            w += sz * M::gSideLine2 * m * 2.0f;
        }
        if (a < M::gSideLine1 - e) a = M::gSideLine1 - e;
        if (a > M::gSideLine2 + e) a = M::gSideLine2 + e;
        if (w > M::gBaseLine1 + 3.0f * e) w = M::gBaseLine1 + 3.0f * e;
        if (w < M::gBaseLine2 - 3.0f * e) w = M::gBaseLine2 - 3.0f * e;
    }

    if (!frozen) {
        // This keeps the aim at least 200 into the opponent's half.
        if (facing == 1 && w < 200.0f) w = 200.0f;
        else if (facing == 2 && w > -200.0f) w = -200.0f;
        // A tired player's cursor follows more slowly. At energy 20 the factor is 0.875 + 0.05 =
        // 0.925.
        if (energy < 50.0f) rate *= 0.875f + energy / 400.0f;
        targetx += (a - targetx) * rate * M::gGameSpeed;
        targetz += (w - targetz) * rate * M::gGameSpeed;
    }

    if (chasing && stick) {
        stick->gX = keptX;
        stick->gY = keptY;
    }
    return 0;
}

// The ball's next move, scaled by its speed, is crossed with a line through the player along x.
// That crossing point is moved to the stroke's side. While the ball is in play and the point is
// within half the service line's depth, x is pulled toward it by the groove fraction and the run
// is stopped.
int TVirodo_Player::PlayerGroove(TBall& ball) {
    using M = TEngine_Match;
    const float s = ball.GetSpeed();
    const TInterceptPoint p = GetLineIntercept(x - 10000.0f, z, x + 10000.0f, z, ball.x, ball.z,
                                               ball.x + ball.xvel * s, ball.z + ball.zvel * s);
    float o = 100.0f;
    // A fast, curling ball leaves less room. Curl above 0.15 gives 20 and above 0.1 gives 50;
    // otherwise the offset is 100.
    if (ball.hitspeed > M::gGameSpeed) {
        if (ball.curl > 0.1f) o = 50.0f;
        if (ball.curl > 0.15f) o = 20.0f;
    }
    const int q = mesh ? mesh->AnimSeq() : 0;
    float offset = 0.0f;
    if (mesh) {
        // A dive is left to its own movement.
        if (q == CANIM_BACKHAND_DIVE || q == CANIM_FOREHAND_DIVE) return 0;
        if (q == CANIM_BACKHAND_FULL || q == CANIM_BACKHAND_SHORT || q == CANIM_BACKHAND_VOLLEY) offset = o;
        else if (q == CANIM_FOREHAND_FULL || q == CANIM_FOREHAND_SHORT || q == CANIM_FOREHAND_VOLLEY) offset = -o;
    }
    // The side is mirrored with facing, so the backhand offset points the same way for the player
    // at either end.
    const float g = facing == 1 ? p.x + offset : p.x - offset;
    if (ball.state == TBall::INPLAY && GetDistance(x, z, g, z) < M::gServiceLine1 * 0.5f) {
        x += (g - x) * gPlayerGroove * M::gGameSpeed;
        xvel = 0.0f;
        zvel = 0.0f;
    }
    return 0;
}
