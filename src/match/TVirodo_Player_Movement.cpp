// One movement step of a player on court: the stick accelerates it, the speed is capped, a dive pushes it
// sideways, friction slows it, the bounds hold it on its half and in its serving or receiving area, the
// avatar turns toward its way and its shoes squeak on a hard court.
#include <cmath>

#include "career/TCareerLinks.h"
#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/EngineMath.h"
#include "engine3d/TEntity.h"
#include "gui/TQorPad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/Random.h"
#include "shell/Drawing.h"

float TVirodo_Player::GetSpeed() const { return std::sqrt(xvel * xvel + zvel * zvel); }

float TVirodo_Player::GetHittingDirection() const { return z >= 0.0f ? 0.0f : 180.0f; }

float TVirodo_Player::GetDistanceToBall() const {
    const TBallPtr ball = TBall::GetActiveBall();
    return ball ? GetDistance(x, z, ball->x, ball->z) : 0.0f;
}

std::shared_ptr<TVirodo_Player> TVirodo_Player::GetOpponent() const {
    for (int k = 0; k < TEngine_Match::noofplayers && k < 2; ++k) {
        const auto& p = TEngine_Match::player[k];
        if (p && p->id != id) return p;
    }
    return nullptr;
}

float TVirodo_Player::GetPadAngle(int raw) const {
    const float a = qorpad ? qorpad->StickAngle(0) : 0.0f;
    // The stick turns with the camera only while the human steers; once the match is over the computer's
    // walk to the net writes it in court terms.
    if (controller != 1 || state != 1 || TScreenMessage::Count() > 0 || raw != 0 ||
        TEngine_Match::state == TEngine_Match::OVER)
        return a;
    int c = static_cast<int>(TEngine_Match::camyaw);
    if (c == 999) c = facing == 2 ? 180 : 0;
    switch (c) {
        case 45: return a - 45.0f;
        case 90: return a - 90.0f;
        case 135: return a - 135.0f;
        case 180: return a + 180.0f;
        default: return a;
    }
}

int TVirodo_Player::UpdateMovement() {
    const float a = GetPadAngle(chasing);
    const float d = qorpad ? qorpad->StickDown(0, -1) : 0.0f;
    const float m = GetMatchAbility(static_cast<float>(abSpeed));
    const float acc = gAcceleration * 0.6f + gAcceleration * 0.4f / 20.0f * m;

    float cap = gMaximumSpeed;
    if (state == 0 && GetDistance(x, z, desx, desz) < 500.0f) cap = gRunSpeed;

    if (d > 0.2f && !PlayerHitting()) {
        xvel += static_cast<float>(CosDeg(a)) * d * acc;
        zvel -= static_cast<float>(SinDeg(a)) * d * acc;
    } else if (PlayerDiving() && mesh && mesh->AnimTime() < 22.0f) {
        const bool back = mesh->AnimSeq() == CANIM_BACKHAND_DIVE;
        const bool plus = (z >= 0.0f) == back;   // backhand on +z and forehand on -z push toward +x
        xvel += plus ? gDiveSpeed : -gDiveSpeed;
    }

    const float s = GetSpeed();
    // A zero cap with a player at rest would divide by a zero speed.
    if (s > 0.0f && s >= cap) {
        xvel += xvel / s * (cap - s);
        zvel += zvel / s * (cap - s);
    }

    oldx = x;
    oldy = y;
    oldz = z;

    if (shottype != 0 && !PlayerDiving()) {
        const TBallPtr ball = TBall::GetActiveBall();
        if (ball && ball->lasthitby != id) PlayerGroove(*ball);
    }

    x += xvel * TEngine_Match::gGameSpeed;
    z += zvel * TEngine_Match::gGameSpeed;

    if (state == 1 && TEngine_Match::state != TEngine_Match::OVER) CheckBoundaries();

    xvel *= gFriction;
    zvel *= gFriction;

    float h = GetHittingDirection();
    const int q = mesh ? mesh->AnimSeq() : 0;
    if (mesh && (q == CANIM_WALK || q == CANIM_RUN)) {
        h = static_cast<float>(std::atan2(zvel, xvel) / kDegToRad) + 90.0f;
    }
    const float diff = GetDiffBetweenTwoAngles(direction, h, 0);
    direction += diff * 0.3f;

    if (TEngine_Match::surface == 1 && std::fabs(diff) > 40.0f && mesh && q == CANIM_RUN &&
        !plat::ChannelPlaying(chn_Feet)) {
        const plat::SoundPtr& sound = snd_Feet[static_cast<size_t>(Rand(0, 3))];
        if (sound && chn_Feet) {
            plat::PlaySound(sound, chn_Feet);
            plat::SetChannelVolume(chn_Feet, TCareerLinks::Get().SoundFxVolume() / 100.0f);
        }
    }
    return 0;
}

int TVirodo_Player::CheckBoundaries() {
    if (facing == 1 && z > -200.0f) z = -200.0f;
    else if (facing == 2 && z < 200.0f) z = 200.0f;
    ValidateMinMaxFloat(z, TEngine_Match::gBaseLine2 - 800.0f, TEngine_Match::gBaseLine1 + 800.0f);

    const int st = TEngine_Match::state;
    if (st != TEngine_Match::SERVICE && st != TEngine_Match::PREMATCH) return 0;
    if (id == TEngine_Match::GetServerId()) {
        float px = 0.0f, pz = 0.0f;
        GetServicePosition(px, pz);
        z = pz;
        oldz = z;   // no sliding drawn
        if (TEngine_Match::serveside == 1) ValidateMinMaxFloat(x, TEngine_Match::gSideLine1 + 200.0f, -50.0f);
        else if (TEngine_Match::serveside == 2) ValidateMinMaxFloat(x, 50.0f, TEngine_Match::gSideLine2 - 200.0f);
    } else {
        ValidateMinMaxFloat(x, TEngine_Match::gSideLine1 - 200.0f, TEngine_Match::gSideLine2 + 200.0f);
        const float front1 = TEngine_Match::gServiceLine1 + 300.0f;
        const float front2 = TEngine_Match::gServiceLine2 - 300.0f;
        if (z > 0.0f && z < front1) z = front1;
        else if (z > front2 && z < 0.0f) z = front2;
    }
    return 0;
}
