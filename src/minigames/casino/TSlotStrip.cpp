#include "minigames/casino/TSlotStrip.h"

#include "minigames/casino/CasinoFrame.h"
#include "platform/Draw2D.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"
#include "shell/SoundBank.h"

const std::array<std::string, 8> TSlotStrip::FruitKeys = {"Orange", "Plum",     "Banana",    "Apple",
                                                          "Grapes", "Cherries", "Pineapple", "Strawberry"};

std::shared_ptr<TSlotStrip> TSlotStrip::Create() {
    auto strip = std::make_shared<TSlotStrip>();
    strip->imgStripCasino = LoadMyImage("Media/Images/Casino/Slots/Strip.png", -1);
    if (strip->imgStripCasino) plat::SetImageHandle(strip->imgStripCasino, 0, 0);
    return strip;
}

void TSlotStrip::SetUp(int x) {
    imgStrip = imgStripCasino;
    fruitCount = 8;
    reelH = imgStrip ? plat::ImageHeight(imgStrip) : 0;
    xPos = x;
    yPos1 = 0;
    yPos2 = static_cast<float>(-reelH);
    yVel = 0;
    reelstopped = 1;
    nudgedFrom = -1;
    Draw();
}

void TSlotStrip::Spin(int n) {
    static constexpr float lowSpeed[] = {22, 24, 26};
    static constexpr int base[] = {1500, 2000, 2500};
    const int i = n >= 1 && n <= 3 ? n - 1 : 0;
    spintime = CasinoMilliSecs();
    yVel = static_cast<float>(Rnd(lowSpeed[i], lowSpeed[i] + 2));
    spinlength = base[i] + Rand(1, 250);
    reelstopped = 0;
    nudgedFrom = -1;   // a paid spin may stop on any fruit
    PlayCasinoSound(snd_SlotsArm);
}

void TSlotStrip::Nudge() {
    // Only a reel at rest has a fruit to leave; one still running from Play may stop on any.
    nudgedFrom = reelstopped == 1 ? fruit : -1;
    yVel = 8;
    reelstopped = 0;
    spintime = CasinoMilliSecs();
    spinlength = 200;
}

void TSlotStrip::Settle(int i) {
    const int cell = fruitCount > 0 ? reelH / fruitCount : 0;
    yPos1 = static_cast<float>(i * cell);
    yPos2 = yPos1 - static_cast<float>(reelH);
    fruit = i >= 0 && i < 8 ? i : 0;
    nudgedFrom = -1;
    PlayCasinoSound(snd_SlotsStop);
    AppLog(GetLocaleText(FruitKeys[static_cast<size_t>(fruit)]));
    reelstopped = 1;
    yVel = 0;
}

void TSlotStrip::Update() {
    if (yVel > 0) {
        yVel -= 0.1f;
        yPos1 += yVel;
        yPos2 += yVel;
    }
    if (reelstopped == 0 && CasinoMilliSecs() > spintime + spinlength) {
        const int cell = fruitCount > 0 ? reelH / fruitCount : 0;
        if (cell <= 0) {
            // No strip to measure: nothing to line up, the reel rests on the first fruit.
            Settle(0);
        } else {
            int p = static_cast<int>(yPos1);
            if (p < 0) p += reelH;
            if (p > reelH) p -= reelH;
            bool settled = false;
            for (int i = 0; i <= fruitCount; ++i) {
                // On slow frames a nudge's short run can end in the first half of the cell it left.
                if (i % fruitCount == nudgedFrom) continue;
                if (i * cell <= p && p <= i * cell + cell / 2) {
                    Settle(i);
                    settled = true;
                    break;
                }
            }
            // A reel whose speed ran out in the second half of a cell would wait for ever: it clicks on to
            // the nearest cell instead.
            if (!settled && yVel <= 0) {
                int nearest = ((p + cell / 2) / cell) % fruitCount;
                if (nearest == nudgedFrom) nearest = (nearest + 1) % fruitCount;
                Settle(nearest);
            }
        }
    }
    if (yPos1 > static_cast<float>(reelH)) yPos1 = yPos2 - static_cast<float>(reelH);
    if (yPos2 > static_cast<float>(reelH)) yPos2 = yPos1 - static_cast<float>(reelH);
    Draw();
}

void TSlotStrip::Draw() {
    plat::SetViewport(static_cast<int>(static_cast<float>(xPos) + gOffSetX), static_cast<int>(WindowY + gOffSetY),
                      WindowW, WindowH);
    if (!imgStrip) return;
    const float x = static_cast<float>(xPos) + gOffSetX;
    plat::DrawImage(imgStrip, x, yPos1 + gOffSetY, 0);
    plat::DrawImage(imgStrip, x, yPos2 + gOffSetY, 0);
}
