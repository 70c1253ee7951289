// The umpire: bounces in or out, the net, lets, aces and second bounces, reported to the scoring.
#include <algorithm>
#include <cmath>
#include <limits>

#include "career/TCareerLinks.h"
#include "career/TScreenMessage.h"
#include "gui/qorpad.h"
#include "match/TBall.h"
#include "match/TBall_Physics.h"
#include "match/TEngine_Match.h"
#include "match/TTarget.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/Random.h"
#include "shell/Globals.h"

namespace {

using M = TEngine_Match;

float Tolerance() { return 2.0f * TBall::gBallSize; }

float FxVolume() { return TCareerLinks::Get().SoundFxVolume() / 100.0f; }

void WhiteNotice(int x, int y, const char* key, int ms) {
    TScreenMessage::Create(x, y, GetLocaleText(key), ms, 1.0f, 255, 255, 255);
}

}  // namespace

int TBall::CheckBounce() {
    SoundBounce(bouncecount);
    if (bouncecount >= 2) {
        SecondBounce();
        return 0;
    }
    const float t = Tolerance();
    if (state != SERVED && state != INPLAY) return 0;
    TTarget::CheckTargetHitAll(ballphysics::CourtInt(x), ballphysics::CourtInt(z));
    // A first bounce on the hitter's own half never crossed the net: out, whatever the lines say. The
    // crossing may fall in this very step, before the net check has run.
    const bool crossed = netcrossed != 0 || (oldz < 0.0f && z > 0.0f) || (oldz > 0.0f && z < 0.0f);
    if (state == SERVED) {
        if (!crossed) return Out(1);
        if (M::serveside == 1) {
            if (x > M::gSideLine2 + t) return Out(1);
            if (x < -t) return Out(1);
        } else {
            if (x > t) return Out(1);
            if (x < M::gSideLine1 - t) return Out(1);
        }
        if (std::fabs(z) > M::gServiceLine1 + t) return Out(1);
        if (let == 1) {
            if (M::servenum == 0) M::AddStatServeCount(0);
            PlayALet();
            return 0;
        }
        if (M::servenum == 0) M::AddStatFirstServeIn();
        state = INPLAY;
        return 0;
    }
    if (!crossed) return Out(1);
    // Out leaves the ball dead or the point over, so only the first test that holds acts.
    if (z > M::gBaseLine1 + t) Out(1);
    if (z < M::gBaseLine2 - t) Out(1);
    if (x > M::gSideLine2 + t) Out(1);
    if (x < M::gSideLine1 - t) Out(1);
    return 0;
}

int TBall::Out(int show) {
    if (M::state != M::INPLAY) {
        state = DEAD;
        return 0;
    }
    if (state == SERVED) {
        state = DEAD;
        if (show == 1) M::SoundFault();
        if (M::servenum == 1) {
            if (show == 1) DoOutMessage();
            M::AddScore(lasthitby, 1);
        } else if (M::trainingtype > 0) {
            M::SetUpServe(-2);
        } else {
            WhiteNotice(0, 0, "SECOND SERVE", 1500);
            M::SetUpServe(-1);
        }
    } else if (state == INPLAY) {
        if (show == 1) {
            DoOutMessage();
            M::SoundFault();
        }
        M::AddStatUnforcedError(lasthitby);
        M::AddScore(lasthitby, 1);
        state = DEAD;
    }
    FlushQorPads();
    return 0;
}

int TBall::PlayALet() {
    state = DEAD;
    WhiteNotice(0, 0, "LET", 1000);
    M::SetUpServe(-2);
    FlushQorPads();
    return 0;
}

int TBall::SecondBounce() {
    if (state != INPLAY) return 0;
    if (M::trainingtype == 0 && M::state == M::INPLAY) {
        if (hitcount == 1) {
            WhiteNotice(gScreenW / 2, gScreenH / 4, "ACE!", 2000);
            M::AddStatAce();
        }
        M::AddStatWinners(lasthitby);
        M::AddScore(lasthitby, 0);
        FlushQorPads();
    }
    state = DEAD;
    return 0;
}

int TBall::DoOutMessage() {
    // The notice stands over the ball on the screen; without the match camera there is nowhere to put it.
    float sx = 0.0f, sy = 0.0f;
    if (!ProjectWithMatchCamera(x, y, z, sx, sy)) return 0;
    // Where the ball projects, off the screen too. A far-off projection is held to half of what an int holds, so
    // that the notice's x + y still adds up; one that is no number at all stands at the middle of the screen.
    const auto place = [](float v, int size) {
        if (std::isnan(v)) return size / 2;
        constexpr double kHalfInt = std::numeric_limits<int>::max() / 2;
        return static_cast<int>(std::clamp(static_cast<double>(v), -kHalfInt, kHalfInt));
    };
    TScreenMessage::Create(place(sx, gScreenW), place(sy - 30.0f, gScreenH), GetLocaleText("OUT"), 1000,
                           0.2f, 255, 255, 255);
    return 0;
}

int TBall::CheckNet() {
    const bool crossed = (oldz < 0.0f && z > 0.0f) || (oldz > 0.0f && z < 0.0f);
    if (!crossed) return 0;
    if (y < M::netheight) {
        if (snd_Net) {
            chn_Net = plat::PlaySound(snd_Net, chn_Net);
            plat::SetChannelVolume(chn_Net, FxVolume());
        }
        AppLog("Net:" + std::to_string(y));
        z = oldz;
        xvel *= 0.5f;
        zvel = -zvel * 0.01f;
        Out(0);
        return 0;
    }
    netcrossed = 1;
    if (y < M::netheight + gBallSize * 0.5f) {
        if (snd_Net) {
            chn_Net = plat::PlaySound(snd_Net, chn_Net);
            plat::SetChannelVolume(chn_Net, FxVolume());
        }
        xvel += static_cast<float>(Rnd(-0.01, 0.01));
        zvel *= static_cast<float>(Rnd(0.3, 0.4));
        if (yvel < 0.0f) yvel = std::fabs(yvel * 0.5f) + static_cast<float>(Rnd(0.025, 0.05));
        else yvel += static_cast<float>(Rnd(0.025, 0.05));
        shottype = 1;
        if (M::trainingtype == 0) {
            if (state == SERVED) let = 1;
            else M::SoundOh();
        }
    }
    return 0;
}

int TBall::CheckBouncePositionIn(int px, int pz) const {
    const float t = Tolerance();
    if (px < M::gSideLine1 - t) return 0;
    if (px > M::gSideLine2 + t) return 0;
    if (pz > M::gBaseLine1 + t) return 0;
    if (pz < M::gBaseLine2 - t) return 0;
    return 1;
}

float TBall::GetSpeed() const { return std::sqrt(xvel * xvel + zvel * zvel); }

int TBall::SoundBounce(int n) {
    if (n > 4 || n < 1) return 0;
    const plat::SoundPtr& sound = snd_Bounce[M::surface == 1 ? 0 : 1];
    if (!sound) return 0;
    if (!chn_Bounce) chn_Bounce = plat::AllocChannel();
    plat::SetChannelVolume(chn_Bounce, (1.0f / static_cast<float>(n)) * FxVolume());
    plat::PlaySound(sound, chn_Bounce);
    return 0;
}

TBallPtr TBall::GetActiveBall() {
    if (!list) return nullptr;
    for (const auto& ball : *list) {
        if (ball->state != DEAD) return ball;
    }
    return nullptr;
}

int TBall::CountLiveBalls() {
    if (!list) return 0;
    int count = 0;
    for (const auto& ball : *list) {
        if (ball->bouncecount < 2 && ball->state != SERVEBOUNCE) ++count;
    }
    return count;
}
