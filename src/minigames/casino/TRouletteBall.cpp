/*
 * Moves the roulette ball in polar coordinates around the wheel's centre. Reset puts it on the rim
 * running against the wheel; each Update advances its angle, computes the pocket under it relative
 * to the wheel, and, once the wheel is slow enough, lets it fall, bounce on the pocket ring and
 * creep into a pocket until bStopped is set. TRoulette reads bStopped and PocketIndex; Draw also
 * keeps the result label on the current pocket.
 */
#include "minigames/casino/TRouletteBall.h"

#include <cmath>
#include <string>

#include "gui/qor_TLabel.h"
#include "minigames/casino/CasinoFrame.h"
#include "platform/Draw2D.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"
#include "shell/SoundBank.h"

// These statics are shared by every ball object.
float TRouletteBall::fGrav = 0.35f;
int TRouletteBall::bDropped = 0;
plat::ChannelPtr TRouletteBall::chn_Spin;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

TRouletteBallPtr TRouletteBall::Create() {
    auto ball = std::make_shared<TRouletteBall>();
    ball->imBallIm = LoadMyImage("Media/Images/Casino/Roulette/Ball.png", -1);
    if (ball->imBallIm) plat::MidHandleImage(ball->imBallIm);
    return ball;
}

void TRouletteBall::Reset(const TRouletteWheel& wheel) {
    fLineRot = static_cast<float>(Rand(1, 360));
    fSpeed = -9.6f;
    // The ball starts on the rim's radius, 135 with the default 270 rim.
    fDist = static_cast<float>(wheel.iRimSize / 2);
    fVel = -0.1f;
    bDropped = 0;
    bStopped = 0;
    chn_Spin = PlayCasinoSound(snd_RouletteSpin);
}

void TRouletteBall::Update(const TRouletteWheel& wheel) {
    const float k = GetRouletteSpeed();
    // The wheel's Draw leaves the drawing rotated, and this reset keeps the ball's own Draw
    // unrotated.
    plat::SetRotation(0);
    fLineRot += fSpeed * k;
    if (fLineRot > 360) fLineRot -= 360;
    // The wrap keeps the angle in [1, 361) for the pocket sum below.
    if (fLineRot < 1) fLineRot += 360;
    // The ball's angle minus the wheel's, in pocket widths: ball at 100, wheel at 5 gives 95 /
    // 9.473 = 10.03, pocket 10.
    fPocket = fLineRot / TRouletteWheel::PocketWidth - wheel.fRot / TRouletteWheel::PocketWidth;
    if (fPocket < 0) fPocket += 38;
    // Wheel speed falls 0.0125 per frame from 6.1 to 7.1, so the ball stays on the rim for about
    // 168 to 248 frames.
    if (wheel.fSpeed < 4) {
        fVel -= fGrav * k;
        fDist += fVel * k;
        const float ring = static_cast<float>(wheel.iWheelSize / 2);
        if (fDist <= ring) {
            if (chn_Spin) {
                plat::StopChannel(chn_Spin);
                chn_Spin = nullptr;
            }
            if (bDropped == 0) PlayCasinoSound(snd_RouletteHit);
            fDist = ring;
            // Each bounce reverses the radial speed and keeps 60 percent of it: -2 becomes 1.2.
            fVel = -0.6f * fVel;
            // Once a bounce is small, the ball turns with the wheel and moves 0.1 degree per frame
            // until it is 0.58 to 0.62 of the way into its pocket, then stops.
            if (fVel > -0.5f && fVel < 0.5f) {
                if (bDropped == 0) {
                    PlayCasinoSound(snd_RouletteLand);
                    bDropped = 1;
                }
                fSpeed = wheel.fSpeed;
                const float f = fPocket - std::floor(fPocket);
                if (f > 0.62f) {
                    fLineRot -= 0.2f * k;
                } else if (f < 0.58f) {
                    fLineRot += 0.2f * k;
                } else {
                    bStopped = 1;
                }
            } else {
                // A bounce that is still large scatters the angular speed to a random value
                // between -0.1 and the wheel's speed plus the scaled old speed.
                fSpeed = static_cast<float>(Rnd(-0.1, wheel.fSpeed + fSpeed * k));
            }
        }
    }
    fX = wheel.fX + std::cos(fLineRot * kDegToRad) * fDist;
    fY = wheel.fY + std::sin(fLineRot * kDegToRad) * fDist;
}

int TRouletteBall::PocketIndex() const {
    // The comparison also turns away NaN, since it fails every test.
    if (!(fPocket >= 0 && fPocket < 38)) return -1;
    return static_cast<int>(fPocket);
}

void TRouletteBall::Draw() {
    if (imBallIm) plat::DrawImage(imBallIm, fX + gOffSetX, fY + gOffSetY, 0);
    const int i = PocketIndex();
    if (i < 0 || !lbl_RouletteBall) return;
    const int n = TRouletteWheel::PocketNum[static_cast<size_t>(i)];
    switch (TRouletteWheel::GetColour(n)) {
        case -1: lbl_RouletteBall->SetTextColour(66, 255, 66); break;
        case 1: lbl_RouletteBall->SetTextColour(255, 0, 0); break;
        default: lbl_RouletteBall->SetTextColour(0, 0, 0); break;
    }
    // Pocket value 37 is shown as "00".
    lbl_RouletteBall->SetText(n == 37 ? "00" : std::to_string(n));
}
