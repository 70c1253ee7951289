/*
 * Draws and turns the roulette wheel: Reset gives a spin its speed, and Update adds the scaled
 * speed to the angle and slows it by a fixed step. The ball reads fRot, fSpeed, the sizes and the
 * centre each frame to place itself and to find its pocket.
 */
#include "minigames/casino/TRouletteWheel.h"

#include "platform/Draw2D.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"

// A fixed factor that halves every per-frame step of the wheel and the ball.
float GetRouletteSpeed() {
    return 0.5f;
}

TRouletteWheelPtr TRouletteWheel::Create() {
    auto wheel = std::make_shared<TRouletteWheel>();
    wheel->imageOuter = LoadMyImage("Media/Images/Casino/Roulette/Wheel.png", -1);
    wheel->imageInner = LoadMyImage("Media/Images/Casino/Roulette/Wheel_Inner.png", -1);
    for (const auto& image : {wheel->imageOuter, wheel->imageInner}) {
        if (image) plat::MidHandleImage(image);
    }
    return wheel;
}

void TRouletteWheel::Reset() {
    fSpeed = 6.0f + static_cast<float>(Rnd(0.1, 1.1));
}

void TRouletteWheel::Update() {
    const float k = GetRouletteSpeed();
    fRot += fSpeed * k;
    if (fSpeed > 0) {
        // At 0.0125 per frame a spin from 6.1 takes about 488 frames to stop.
        fSpeed -= 0.025f * k;
    } else {
        fSpeed = 0;
    }
    // Past 360 the angle restarts at 1 instead of wrapping by 360.
    if (fRot > 360) fRot = 1;
}

void TRouletteWheel::Draw() {
    const float x = fX + gOffSetX, y = fY + gOffSetY;
    if (imageOuter) plat::DrawImage(imageOuter, x, y, 0);
    plat::SetRotation(fRot + InnerTurn);
    if (imageInner) plat::DrawImage(imageInner, x, y, 0);
}

// The listed numbers are red, 0 and 37 are green, and every other value counts as black.
int TRouletteWheel::GetColour(int number) {
    switch (number) {
        case 1: case 3: case 5: case 7: case 9: case 12: case 14: case 16: case 18:
        case 19: case 21: case 23: case 25: case 27: case 30: case 32: case 34: case 36:
            return 1;
        case 0: case 37:
            return -1;
        default:
            return 0;
    }
}
