// The computer opponent: each step it writes to its own pad what a player would do, pushing the stick
// toward where the avatar should stand and pressing shot buttons to serve and to strike. The same walk
// takes the human's avatar to its place between points.
#include <cmath>

#include "career/TCareerLinks.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "gui/TQorPad.h"
#include "match/TBall.h"
#include "match/TBall_Physics.h"
#include "match/TEngine_Match.h"
#include "services/LineIntersection.h"
#include "services/Random.h"
#include "services/TInterceptPoint.h"
#include "shell/Drawing.h"

namespace {

// Marks one hit on the button, as if it had been pressed this step. A null pad or a missing button
// is ignored.
void Press(TQorPad* pad, int button) {
    if (!pad) return;
    if (TQorPadButton* b = pad->GetButton(button)) b->gHits = 1;
}

}  // namespace

// Picks a destination by match state, then presses buttons for the serve or the stroke. The stick
// steers only on steps with no press. The player becomes ready (state 1) within 150 of the
// destination on its own half.
int TVirodo_Player::UpdateJoypadInputCPU() {
    using M = TEngine_Match;
    const TBallPtr ball = TBall::GetActiveBall();
    TQorPad* pad = qorpad.get();

    if (M::state == M::OVER) {
        GetMatchOverPosition(desx, desz);
    } else if (M::state == M::PREMATCH) {
        GetServicePosition(desx, desz);
    } else if (M::state == M::SERVICE) {
        GetServicePosition(desx, desz);
        // Only a computer server serves, and only once every player is ready.
        if (controller == 0 && M::CheckPlayersReady() == 1 && id == M::GetServerId() && mesh) {
            if (!mesh->Animating()) {
                int button = 0;
                // First serve: Rand(1, 4) gives button 3 or button 2 one time in four each, and
                // button 1 otherwise. Second serve: buttons 3 and 2 one time in twenty each, so
                // button 1 eighteen times in twenty.
                if (M::servenum == 0) {
                    const int r = Rand(1, 4);
                    button = r == 1 ? 3 : r == 2 ? 2 : 1;
                } else if (M::servenum == 1) {
                    const int r = Rand(1, 20);
                    button = r == 1 ? 3 : r == 2 ? 2 : 1;
                }
                if (button) Press(pad, button);
                // The power the toss must reach. Any other difficulty keeps the previous serve's
                // value.
                switch (TEngine_Match::GetOptions().difficulty) {
                    case 1: cpuservepower = static_cast<float>(Rnd(0.5, 1.4)); break;
                    case 2: cpuservepower = static_cast<float>(Rnd(0.7, 1.2)); break;
                    case 3: cpuservepower = static_cast<float>(Rnd(0.8, 1.1)); break;
                    default: break;
                }
            } else if (mesh->AnimSeq() == CANIM_SERVE && TBall::servepower == 0.0f) {
                // Without the toss ball in play there is no toss time to measure: no press.
                if (ball && ball->mesh) {
                    // The measure grows with both the toss ball's and the serve's animation time.
                    // Button 1 fires on the first step it reaches the chosen power.
                    const float v = ball->mesh->AnimTime() * mesh->AnimTime() / 10.0f / TBall::maxservepower;
                    if (v >= cpuservepower) Press(pad, 1);
                }
            }
        }
    } else if (!ball || ball->lasthitby == id || ball->lasthitby == 0) {
        // Recovery.
        desx = 0.0f;
        // A player already forward of 450 before its service line holds 200 past it. Any other
        // player goes back to the baseline.
        if (facing == 1) desz = z >= M::gServiceLine2 - 450.0f ? M::gServiceLine2 + 200.0f : M::gBaseLine2;
        else if (facing == 2) desz = z <= M::gServiceLine1 + 450.0f ? M::gServiceLine1 - 200.0f : M::gBaseLine1;
        // Drill type 1 always holds near the service line.
        if (M::trainingtype == 1) desz = M::gServiceLine2 + 200.0f;
        // Dropping any hits keeps a stroke from firing while recovering.
        ClearHits();
    } else {
        // Chase the opponent's shot.
        GetHittingPositionCPU(ball.get());
        // The computer only shapes a stroke for a ball whose predicted first bounce is in.
        if (ball->state != TBall::DEAD &&
            ball->CheckBouncePositionIn(ballphysics::CourtInt(ball->firstbouncex),
                                        ballphysics::CourtInt(ball->firstbouncez)) == 1) {
            // The reach is 3 swing widths each side. The default of 130 gives 390. The stroke
            // fires when the ball's path over the next gBallAnticipation steps crosses that reach.
            const float sw = static_cast<float>(3 * gSwingWidth);
            const TInterceptPoint cross =
                GetLineIntercept(x - sw, z, x + sw, z, ball->x, ball->z, ball->x + ball->xvel * gBallAnticipation,
                                 ball->z + ball->zvel * gBallAnticipation);
            if (cross.intercept == 1) {
                const auto opponent = GetOpponent();
                const int oq = opponent && opponent->mesh ? opponent->mesh->AnimSeq() : 0;
                // With no opponent (never in a drill's chase) the dive test simply does not hold.
                if (opponent && opponent->mesh && (oq == CANIM_FOREHAND_DIVE || oq == CANIM_BACKHAND_DIVE))
                    Press(pad, 1);
                else if (CheckLobCPU()) Press(pad, 4);
                else if (CheckTopSpinCPU()) Press(pad, 2);
                else if (CheckSliceCPU()) Press(pad, 3);
                else Press(pad, 1);
            }
        }
    }

    if (ButtonHits() == 0) GetRunningInputCPU();

    // z < 0 is the home half for facing 1 and z > 0 for facing 2. The human's pad is flushed here
    // so the walk's stick values are cleared.
    if (GetDistance(x, z, desx, desz) < 150.0f && M::state != M::OVER &&
        ((facing == 1 && z < 0.0f) || (facing == 2 && z > 0.0f))) {
        state = 1;
        if (controller == 1 && pad) pad->Flush();
    }
    return 0;
}

// Goes to the nearer peak that is below the volley limit. Otherwise it tries the second peak, then
// the smash point, and last the second peak anyway.
int TVirodo_Player::GetHittingPositionCPU(TBall* given) {
    TBallPtr active;
    TBall* ball = given;
    if (!ball) {
        active = TBall::GetActiveBall();
        ball = active.get();
    }
    if (!ball) return 0;
    // With the default volley height of 0.6 and a player height of 180, the limit is 216.
    const float limit = 2.0f * gVolleyHeight * PlayerHeight();
    const float d1 = GetDistance(x, z, ball->peakx1, ball->peakz1);
    const float d2 = GetDistance(x, z, ball->peakx2, ball->peakz2);
    if (d1 < d2 && ball->peaky1 < limit) desx = ball->peakx1, desz = ball->peakz1;
    else if (ball->peaky2 < limit) desx = ball->peakx2, desz = ball->peakz2;
    else if (ball->smashx != 0.0f) desx = ball->smashx, desz = ball->smashz;
    else desx = ball->peakx2, desz = ball->peakz2;

    // The player stands to one side so that the ball passes at stroke distance. Slow or barely
    // curling balls get 100, curl below 0.15 gets 50, and anything faster gets 20.
    if (ball->predictedY < limit) {
        float offset = 20.0f;
        if (ball->curl < 0.1f || ball->hitspeed < TEngine_Match::gGameSpeed) offset = 100.0f;
        else if (ball->curl < 0.15f) offset = 50.0f;
        if (desx <= x) desx += offset;
        else desx -= offset;
    }
    // A zero coordinate, or a zero sum of the two, is taken as no prediction, and the player runs
    // at the ball itself.
    if (desx == 0.0f || desz == 0.0f || desx + desz == 0.0f) {
        desx = ball->x;
        desz = ball->z;
    }
    return 0;
}

// Each axis is pushed fully when the gap is more than 50, and within 50 it keeps its last value.
// Within 250 both axes are scaled down by distance, so 125 away gives half deflection. A positive
// stick y moves toward lower z.
int TVirodo_Player::GetRunningInputCPU() {
    TQorPadStick* stick = qorpad ? qorpad->GetStick(0) : nullptr;
    if (!stick) return 0;
    if (std::fabs(x - desx) > 50.0f) stick->gX = desx < x ? -1.0f : 1.0f;
    if (std::fabs(z - desz) > 50.0f) stick->gY = desz < z ? 1.0f : -1.0f;
    const float k = GetDistance(x, z, desx, desz) / 250.0f;
    if (k < 1.0f) {
        stick->gX *= k;
        stick->gY *= k;
    }
    return 0;
}

// The server stands at x −300, 40 behind the baseline. The receiver stands at the sideline, or 330
// beyond the server's |x| while the server bounces or serves. serveside 2 mirrors x, and facing 1
// moves everything to the −z end.
int TVirodo_Player::GetServicePosition(float& px, float& pz) const {
    using M = TEngine_Match;
    pz = M::gBaseLine1;
    if (id == M::GetServerId()) {
        px = -300.0f;
        pz = M::gBaseLine1 + 40.0f;
    } else {
        px = M::gSideLine2;
        const auto opponent = GetOpponent();
        if (opponent) {
            const int oq = opponent->mesh ? opponent->mesh->AnimSeq() : 0;
            if (oq == CANIM_SERVE_BOUNCE || oq == CANIM_SERVE || oq == 0) px = 330.0f + std::fabs(opponent->x);
        }
    }
    if (M::serveside == 2) px = -px;
    if (facing == 1) pz = -pz;
    // A player on the wrong end walks around the court. It first heads 250 or 350 beyond the
    // sideline while keeping to its own side at ±150, and only crosses once it is past sideline +
    // 100. The two x values keep both players' paths apart.
    if (z < 0.0f && pz > 0.0f) {
        px = M::gSideLine2 + 250.0f;
        if (x < M::gSideLine2 + 100.0f) pz = -150.0f;
    } else if (z > 0.0f && pz < 0.0f) {
        px = M::gSideLine2 + 350.0f;
        if (x < M::gSideLine2 + 100.0f) pz = 150.0f;
    }
    return 0;
}

int TVirodo_Player::GetMatchOverPosition(float& px, float& pz) const {
    px = 0.0f;
    // Both players meet at the centre, 70 from the net on their own sides.
    pz = z >= 0.0f ? 70.0f : -70.0f;
    return 0;
}

// The computer lobs when the opponent stands between the two service lines.
int TVirodo_Player::CheckLobCPU() const {
    const auto opponent = GetOpponent();
    return (opponent && opponent->z > TEngine_Match::gServiceLine2 && opponent->z < TEngine_Match::gServiceLine1) ? 1
                                                                                                                  : 0;
}

// One time in three.
int TVirodo_Player::CheckTopSpinCPU() const { return Rand(1, 3) == 1 ? 1 : 0; }

int TVirodo_Player::CheckSliceCPU() const {
    // When standing beyond the sideline the chance is 1/2 + 1/2 × 1/6 = 7/12; otherwise it is 1/6.
    if (std::fabs(x) > TEngine_Match::gSideLine2 && Rand(1, 2) == 1) return 1;
    return Rand(1, 6) == 1 ? 1 : 0;
}
