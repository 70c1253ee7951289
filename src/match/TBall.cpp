// The ball record: creation in each state with its scene objects, removal, and the list's logic step.
#include "match/TBall.h"

#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Camera.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "engine3d/TSprite.h"
#include "match/TEngine_Match.h"
#include "services/AppLog.h"
#include "shell/ResourceLoaders.h"

std::unique_ptr<TBall::List> TBall::list;
float TBall::gBallSize = 0.0f;
float TBall::gFriction = 0.0f;
float TBall::gGravity = 0.0f;
float TBall::gBounce = 0.0f;
float TBall::gShotHeight_Normal = 0.0f;
float TBall::gShotHeight_TopSpin = 0.0f;
float TBall::gShotHeight_Slice = 0.0f;
float TBall::gShotHeight_Lob = 0.0f;
float TBall::gShotHeight_Serve = 0.0f;
float TBall::gServeSpeed = 1.0f;
float TBall::gSliceSpeed = 1.0f;
float TBall::gTopSpinSpeed = 1.0f;
int TBall::servetype = 1;
float TBall::servepower = 0.0f;
float TBall::servemeteralpha = 0.0f;
TEntityPtr TBall::ballmesh;
TSpritePtr TBall::landspot;
TSpritePtr TBall::shadowmaster;
int TBall::CANIMBOUNCE = 0;
int TBall::CANIMTHROW = 0;
std::array<plat::SoundPtr, 2> TBall::snd_Bounce;
plat::SoundPtr TBall::snd_Net;
plat::ChannelPtr TBall::chn_Bounce;
plat::ChannelPtr TBall::chn_Net;

namespace {

using M = TEngine_Match;

// A flat black sprite on the court, copied from the master that the tuning's load made once.
TSpritePtr FlatShadow() {
    if (!TBall::shadowmaster) return nullptr;
    TSpritePtr s = std::dynamic_pointer_cast<TSprite>(CopyEntity(TBall::shadowmaster));
    if (s) ShowEntity(s);
    return s;
}

}  // namespace

TBallPtr TBall::New() {
    if (!list) list = std::make_unique<List>();
    auto ball = std::make_shared<TBall>();
    list->push_back(ball);
    if (!chn_Bounce) chn_Bounce = plat::AllocChannel();
    if (!chn_Net) chn_Net = plat::AllocChannel();
    return ball;
}

TBallPtr TBall::Create(float x, float y, float z, int state) {
    if (gGravity == 0.0f) LoadEngine();
    // Serve balls replace one another; a ball-machine or rally ball leaves them alone.
    if (state == SERVEBOUNCE || state == TOSS || state == SERVED) ClearAllServeBalls();
    auto ball = New();
    if (state == SERVEBOUNCE || state == TOSS) {
        ball->mesh = CopyEntity(ballmesh);
        if (ball->mesh) {
            ShowEntity(ball->mesh);
            ball->mesh->Animate(3, TVirodo_Player::gAnimSpeed, state == SERVEBOUNCE ? CANIMBOUNCE : CANIMTHROW, 0);
        }
        AppLog(state == SERVEBOUNCE ? "Ball: ServeBounce" : "Ball: ServeThrow");
    } else {
        ball->mesh = CreateSphere(8);
        ScaleEntity(ball->mesh, gBallSize, gBallSize, gBallSize);
        EntityColor(ball->mesh, 255, 255, 0);
    }
    if (ball->mesh) {
        ball->mesh->EntityType(CTYPE_BALL);
        ball->mesh->EntityRadius(gBallSize);
    }
    // Renewing the rule steps the world once: every animation, the new ball's own included, moves on a frame.
    M::SetUpCollisions();
    ball->state = state;
    ball->hitspeed = M::gGameSpeed;
    ball->oldx = ball->x = x;
    ball->oldy = ball->y = y;
    ball->oldz = ball->z = z;
    PositionEntity(ball->mesh, x, y, z);
    ball->shadow = FlatShadow();
    ball->bounce = FlatShadow();
    EntityAlpha(ball->bounce, ball->bouncealpha);
    if (state == SERVEBOUNCE || state == TOSS) {
        HideEntity(ball->shadow);
        HideEntity(ball->bounce);
    }
    ball->bouncehi = BounceFor(M::surface);
    return ball;
}

int TBall::ClearAll() {
    if (!list) return 0;
    for (const auto& ball : *list) ball->Free3D();
    list->clear();
    return 0;
}

int TBall::ClearAllServeBalls() {
    if (!list) return 0;
    List serveBalls;
    for (const auto& ball : *list) {
        if (ball->state != INPLAY && ball->state != DEAD) serveBalls.push_back(ball);
    }
    for (const auto& ball : serveBalls) ball->Kill();
    return 0;
}

int TBall::Kill() {
    Free3D();
    if (list) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == this) {
                list->erase(it);   // may drop the last reference: nothing of this ball is touched after
                break;
            }
        }
    }
    return 0;
}

int TBall::Free3D() {
    if (mesh) FreeEntity(mesh);
    if (shadow) FreeEntity(shadow);
    if (bounce) FreeEntity(bounce);
    mesh = nullptr;
    shadow = nullptr;
    bounce = nullptr;
    return 0;
}

int TBall::UpdateAll() {
    if (!list) return 0;
    if (list->size() > static_cast<size_t>(MAXBALLS)) list->front()->Kill();
    // A ball's step can create balls (the served ball at the end of the toss, appended to the end) and
    // kill balls (serve balls, or itself): walk a snapshot and skip whatever has left the list.
    const List snapshot = *list;
    for (const auto& ball : snapshot) {
        bool present = false;
        for (const auto& b : *list) present = present || b == ball;
        if (!present) continue;
        ball->Update();
        if (ball->ballalpha <= 0.0f) {
            for (const auto& b : *list) {
                if (b == ball) {
                    ball->Kill();
                    break;
                }
            }
        }
    }
    return 0;
}

int TBall::Update() {
    // Keeps the ball alive through its own step, which may take it off the list.
    const TBallPtr self = [this]() -> TBallPtr {
        if (list) {
            for (const auto& b : *list) if (b.get() == this) return b;
        }
        return nullptr;
    }();
    UpdateMovement();
    UpdatePrediction(TVirodo_Player::PlayerHeight());
    if (state == SERVEBOUNCE && mesh && !plat::ChannelPlaying(chn_Bounce)) {
        const float t = mesh->AnimTime();
        if (t >= 16.0f && t <= 18.0f) {
            SoundBounce(2);
            AppLog("SoundBounce1");
        } else if (t >= 33.0f && t <= 35.0f) {
            SoundBounce(2);
            AppLog("SoundBounce2");
        }
    }
    if (state == DEAD) {
        ballalpha -= 0.004f;
        if (M::state == M::SERVICE && M::noofplayers > 1) ballalpha -= 0.006f;
        if (ballalpha < 0.0f) Kill();
    }
    bouncealpha -= 0.025f;
    if (bouncealpha < 0.0f) bouncealpha = 0.0f;
    if (bouncecount > 2) bouncealpha = 0.0f;
    return 0;
}

int TBall::UpdateMovement() {
    oldx = x;
    oldy = y;
    oldz = z;
    if (state != SERVEBOUNCE && state != TOSS) return UpdateFlight();
    const auto server = M::GetServer();
    if (!server) return 0;
    x = server->x;
    y = server->y;
    z = server->z;
    PositionEntity(mesh, x, y, z);
    RotateEntity(mesh, 0, server->direction, 0);
    // Without the ball's model there is no toss to wait for: the serve goes at once.
    if (state == TOSS && (!mesh || mesh->Animating() == 0)) {
        const float zs = server->facing == 1 ? z + 20.0f : z - 20.0f;
        const TBallPtr served = Create(x + 20.0f, 300.0f, zs, SERVED);   // kills this toss ball
        if (served) server->HitBall(*served, 6);
        M::state = M::INPLAY;
    }
    return 0;
}
