// The player's logic step and its stroke and animation state machine: which of the avatar's sequences plays
// (stance, walking and running, the serve from bounce to toss and power, and the strokes), chosen from the
// pad's shot buttons and the ball's anticipated path. Human and computer drive the same pad.
#include "career/TVirodo_Player.h"
#include "engine3d/TEntity.h"
#include "gui/TQorPad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/LineIntersection.h"
#include "services/TInterceptPoint.h"
#include "shell/GameClock.h"

namespace {

constexpr int CNONE = -1;   // no sequence chosen

bool IsFree(int q) {
    return q == TVirodo_Player::CANIM_ALERT || q == TVirodo_Player::CANIM_WALK || q == TVirodo_Player::CANIM_RUN ||
           q == TVirodo_Player::CANIM_SERVE_RECEIVE;
}

bool IsStroke(int q) {
    using P = TVirodo_Player;
    return q == P::CANIM_BACKHAND_FULL || q == P::CANIM_BACKHAND_SHORT || q == P::CANIM_BACKHAND_VOLLEY ||
           q == P::CANIM_BACKHAND_DIVE || q == P::CANIM_FOREHAND_FULL || q == P::CANIM_FOREHAND_SHORT ||
           q == P::CANIM_FOREHAND_VOLLEY || q == P::CANIM_FOREHAND_DIVE;
}

}  // namespace

int TVirodo_Player::Update() {
    UpdateInput();
    UpdateAnimation();
    UpdateMovement();
    CheckBallContact();
    if (controller == 1) UpdateTarget();
    else if (controller == 0) UpdateTargetCPU();
    return 0;
}

int TVirodo_Player::UpdateInput() {
    if (controller == 1) {
        // Until everyone stands ready and no notice shows, the human's player is walked like the computer's
        // and whatever the human presses meanwhile is lost. Once the match is over he walks to the net on
        // his own whatever is pressed: the match ends only when both players meet there.
        if (TEngine_Match::CheckPlayersReady() == 0 || TEngine_Match::state == TEngine_Match::OVER) {
            if (qorpad) qorpad->Flush();
            UpdateJoypadInputCPU();
        }
    } else if (controller == 0) {
        UpdateJoypadInputCPU();
    }
    return 0;
}

int TVirodo_Player::PlayerHitting() const {
    if (!mesh || !mesh->Animating()) return 0;
    const int q = mesh->AnimSeq();
    return (IsStroke(q) || q == CANIM_SMASH || q == CANIM_SERVE) ? 1 : 0;
}

int TVirodo_Player::PlayerDiving() const {
    if (!mesh || !mesh->Animating()) return 0;
    const int q = mesh->AnimSeq();
    return (q == CANIM_BACKHAND_DIVE || q == CANIM_FOREHAND_DIVE) ? 1 : 0;
}

int TVirodo_Player::PlayerVolleying() const {
    if (!mesh || !mesh->Animating()) return 0;
    const int q = mesh->AnimSeq();
    return (q == CANIM_BACKHAND_VOLLEY || q == CANIM_FOREHAND_VOLLEY) ? 1 : 0;
}

int TVirodo_Player::ButtonHits() const {
    if (!qorpad) return 0;
    int hits = 0;
    for (int n = 1; n <= 4; ++n) {
        if (const TQorPadButton* b = qorpad->GetButton(n)) hits += b->gHits;
    }
    return hits;
}

int TVirodo_Player::ClearHits() {
    if (!qorpad) return 0;
    for (int n = 1; n <= 4; ++n) {
        if (TQorPadButton* b = qorpad->GetButton(n)) b->gHits = 0;
    }
    return 0;
}

std::string TVirodo_Player::GetStringState() const {
    if (state == 1) return "READY";
    if (state == 0) return "NOT READY";
    return std::string();
}

std::string TVirodo_Player::GetStringAnim() const {
    if (!mesh) return std::string();
    const int q = mesh->AnimSeq();
    const std::pair<int, const char*> names[] = {
        {CANIM_ALERT, "ALERT"},
        {CANIM_WALK, "WALK"},
        {CANIM_RUN, "RUN"},
        {CANIM_BACKHAND_FULL, "BACKHAND_FULL"},
        {CANIM_BACKHAND_SHORT, "BACKHAND_SHORT"},
        {CANIM_BACKHAND_DIVE, "BACKHAND_DIVE"},
        {CANIM_BACKHAND_VOLLEY, "BACKHAND_VOLLEY"},
        {CANIM_FOREHAND_FULL, "FOREHAND_FULL"},
        {CANIM_FOREHAND_SHORT, "FOREHAND_SHORT"},
        {CANIM_FOREHAND_DIVE, "FOREHAND_DIVE"},
        {CANIM_FOREHAND_VOLLEY, "FOREHAND_VOLLEY"},
        {CANIM_SMASH, "SMASH"},
        {CANIM_SERVE, "SERVE"},
        {CANIM_SERVE_BOUNCE, "SERVE_BOUNCE"},
        {CANIM_SERVE_RECEIVE, "SERVE_RECEIVE"},
    };
    for (const auto& [seq, name] : names) {
        if (seq == q) return name;
    }
    return std::string();
}

int TVirodo_Player::UpdateAnimation() {
    if (!mesh) return 0;
    TEntity& m = *mesh;
    const int q = m.AnimSeq();
    int c = CNONE;
    if (!m.Animating()) {
        shottype = 0;   // the last one-shot sequence has ended: no stroke is committed any more
    } else if (!IsFree(q)) {
        c = q;
    }

    const bool serving = TEngine_Match::GetServerId() == id;
    const bool service = TEngine_Match::state == TEngine_Match::SERVICE;

    // Locomotion.
    if (c == CNONE && (!serving || state == 0)) {
        const float v = GetSpeed();
        if (state == 0) {
            if (v >= gRunSpeed) c = CANIM_RUN;
            else if (v >= 0.35f * gRunSpeed) c = CANIM_WALK;
        } else if (v >= gRunSpeed) {
            c = CANIM_RUN;
            DepleteEnergy();
        }
    }

    // Stance.
    if (c == CNONE && state == 1) {
        if (service && serving) {
            c = CANIM_SERVE_BOUNCE;
            if (q == CANIM_SERVE_BOUNCE && gGameTime > lastballbounce + 4000) BounceBall();
        } else if (service) {
            c = CANIM_SERVE_RECEIVE;
        } else {
            c = CANIM_ALERT;
        }
    }

    // Ball phase.
    chasing = 0;
    const TBallPtr ball = TBall::GetActiveBall();
    if (ball && service && serving) {
        if (ButtonHits() > 0 && qorpad) {
            if (c == CANIM_SERVE_BOUNCE) {
                // Asked in this order, so of several buttons the last one asked wins.
                if (qorpad->ButtonHit(4)) TBall::servetype = 1;
                if (qorpad->ButtonHit(1)) TBall::servetype = 1;
                if (qorpad->ButtonHit(2)) TBall::servetype = 2;
                if (qorpad->ButtonHit(3)) TBall::servetype = 3;
                if (TEngine_Match::trainingtype == 0 || TEngine_Match::trainingballs > 0) {
                    qorpad->Flush();
                    c = CANIM_SERVE;
                    if (TEngine_Match::trainingtype > 0) --TEngine_Match::trainingballs;
                }
            } else if (c == CANIM_SERVE && TBall::servepower == 0.0f) {
                const float t = ball->mesh ? ball->mesh->AnimTime() : 0.0f;
                float power = t * t / 10.0f;
                if (power > TBall::maxservepower) power = TBall::maxservepower - (power - TBall::maxservepower);
                TBall::servepower = power;
                qorpad->Flush();
            }
        }
    } else if (ball) {
        const float sw = static_cast<float>(gSwingWidth);
        const TInterceptPoint cross =
            GetLineIntercept(x - sw, z, x + sw, z, ball->x, ball->z, ball->x + ball->xvel * gBallAnticipation,
                             ball->z + ball->zvel * gBallAnticipation);
        const float p = cross.intercept_AB;
        const float qd = cross.intercept_CD;
        if (qd < 1.25f && shottype == 0) {
            const bool fore = (facing == 1 && p > 0.5f) || (facing == 2 && p < 0.5f);
            const bool dive = qd > 0.4f && (p > 1.75f || p < -0.75f);
            if (qorpad) {
                // Top spin over slice over lob over normal: the button asked last wins.
                if (qorpad->ButtonHit(1)) shottype = 1;
                if (qorpad->ButtonHit(4)) shottype = 2;
                if (qorpad->ButtonHit(3)) shottype = 4;
                if (qorpad->ButtonHit(2)) shottype = 5;
            }
            if (shottype != 0) {
                const float h = PlayerHeight();
                if (qd > 1.0f) c = fore ? CANIM_FOREHAND_FULL : CANIM_BACKHAND_FULL;
                else c = fore ? CANIM_FOREHAND_SHORT : CANIM_BACKHAND_SHORT;
                if (ball->predictedY > h * gVolleyHeight) c = fore ? CANIM_FOREHAND_VOLLEY : CANIM_BACKHAND_VOLLEY;
                if (ball->predictedY > h * gSmashHeight) {
                    c = CANIM_SMASH;
                    shottype = 6;
                }
                if (dive && ball->state == TBall::INPLAY) c = fore ? CANIM_FOREHAND_DIVE : CANIM_BACKHAND_DIVE;
            }
        } else if (qd >= 1.25f && shottype == 0 && ButtonHits() > 0) {
            // Pressed early: run to the hitting point; the press stays pending for the window.
            GetHittingPositionCPU(nullptr);
            GetRunningInputCPU();
            chasing = 1;
        }
    }

    // Start.
    if (c == CNONE || c == q) return 0;
    const TBallPtr active = TBall::GetActiveBall();
    const float s = gAnimSpeed * (active ? active->hitspeed : TEngine_Match::gGameSpeed);
    if (c == CANIM_SERVE) ThrowBall();
    else if (c == CANIM_SERVE_BOUNCE) BounceBall();
    else if (c == CANIM_SMASH) m.Animate(3, 1.5f * s, c, 10);
    else if (IsStroke(c)) m.Animate(3, s, c, 10);
    else m.Animate(1, s, c, 10);
    return 0;
}
