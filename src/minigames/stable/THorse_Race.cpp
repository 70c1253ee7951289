// A runner's part in the 2D race: one step of its speed and energy, its drawing, and its form and condition
// after the race.
#include <algorithm>

#include "career/TCareerLinks.h"
#include "minigames/stable/THorse.h"
#include "minigames/stable/TScreen_Stable.h"
#include "platform/Draw2D.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/Random.h"

int THorse::frameClock = 0;

namespace {
// These constants split the course into bands: band i holds x above 11479 − 1920·i, and band 7
// holds everything behind.
constexpr float FINISHPOST = 11479.0f;
constexpr float POSTGAP = 1920.0f;
struct Band {
    float minimum;
    float maximum;
};
// The xvel range per band widens toward the finish, from 11..12 far back to 9..15 past the finish
// post.
constexpr Band BANDS[8] = {{9.0f, 15.0f},  {9.0f, 14.5f},  {9.0f, 14.0f},  {9.5f, 13.5f},
                           {10.0f, 13.0f}, {10.5f, 12.5f}, {11.0f, 12.0f}, {11.0f, 12.0f}};
bool frameClockStarted = false;
}  // namespace

int THorse::SpeedBand(float px) {
    for (int i = 0; i <= 6; ++i) {
        // For example, x 9000 is not above 11479 or 9559 but is above 7639, so it is in band 2, as
        // is the starting x of 8000.
        if (px > FINISHPOST - POSTGAP * static_cast<float>(i)) return i;
    }
    return 7;
}

void THorse::BandRange(int band, float& minimum, float& maximum) {
    const Band& b = BANDS[std::clamp(band, 0, 7)];
    minimum = b.minimum;
    maximum = b.maximum;
}

int THorse::Update(int advanceFrame) {
    oldx = x;
    oldy = y;
    if (advanceFrame) ++frame;
    if (frame > 19) frame = 0;
    // The chance of a 0.1 energy loss grows with strength, so stronger horses tire more often.
    // Energy is then floored at 1.
    if (Rand(1, 100) < m_Strength) m_Energy -= 0.1f;
    if (m_Energy < 1.0f) m_Energy = 1.0f;
    // At floor energy, a draw of 1 from Rand(1,100) slows the horse by strength/200. Otherwise,
    // four of 150 draws speed it up and two slow it down: strength 60 with case 1 adds 0.4. The
    // result is then clamped to the band's range.
    if (m_Energy <= 1.0f) {
        if (Rand(1, 100) == 1) xvel -= m_Strength / 200.0f;
    } else {
        switch (Rand(1, 150)) {
            case 1: xvel += m_Strength / 150.0f; break;
            case 2: xvel += m_Strength / 200.0f; break;
            case 3: xvel += m_Strength / 250.0f; break;
            case 4: xvel += m_Strength / 300.0f; break;
            case 5: xvel -= m_Strength / 150.0f; break;
            case 6: xvel -= m_Strength / 200.0f; break;
            default: break;
        }
    }
    float minimum = 0.0f;
    float maximum = 0.0f;
    BandRange(SpeedBand(x), minimum, maximum);
    ValidateMinMaxFloat(xvel, minimum, maximum);
    x += xvel;
    return 0;
}

int THorse::UpdateAllRunners() {
    int advance = 0;
    if (!frameClockStarted) {
        frameClockStarted = true;
        frameClock = gGameTime;
    }
    // The animation cell advances only after more than 16 units of gGameTime since the last
    // advance, whatever the update rate. The first call only starts the clock.
    if (gGameTime - frameClock > 16) {
        advance = 1;
        frameClock = gGameTime;
    }
    for (const THorsePtr& h : runners) h->Update(advance);
    return 0;
}

THorsePtr THorse::GetLeadingHorse() {
    THorsePtr lead;
    for (const THorsePtr& h : runners) {
        // The strict > keeps the earlier runner on ties, and an empty field returns null.
        if (!lead || h->x > lead->x) lead = h;
    }
    return lead;
}

int THorse::PostRaceUpdate(int place) {
    // Drops the oldest place and appends the newest: {1,2,3,4,5} with place 6 becomes {2,3,4,5,6}.
    std::rotate(m_Form.begin(), m_Form.begin() + 1, m_Form.end());
    m_Form[4] = place;
    // Only the player's horses gain 0.5..2.5 strength. If one ends below 20 energy, it loses
    // 25..75 health and the career shows a message. All horses are then clamped to their ranges.
    if (m_Owned == 1) {
        m_Strength += static_cast<float>(Rnd(0.5, 2.5));
        if (m_Energy < 20.0f) {
            m_Health -= static_cast<float>(Rnd(25.0, 75.0));
            TCareerLinks::Get().Message("CMESSAGE_HORSEEXHAUSTED", 0, m_Name);
        }
    }
    ValidateMinMaxFloat(m_Strength, 30.0f, 100.0f);
    ValidateMinMaxFloat(m_Health, 1.0f, 100.0f);
    ValidateMinMaxFloat(m_Energy, 1.0f, 100.0f);
    return 0;
}

namespace {
float Tween(float now, float before, float tween) {
    return now * tween + before * (1.0f - tween);
}
float OriginX(float tween) {
    return Tween(static_cast<float>(gStableOriginX), static_cast<float>(gStableOldOriginX), tween);
}
float OriginY(float tween) {
    return Tween(static_cast<float>(gStableOriginY), static_cast<float>(gStableOldOriginY), tween);
}
}  // namespace

int THorse::Render(float tween) const {
    const float ox = OriginX(tween);
    const float oy = OriginY(tween);
    const float ix = Tween(x, oldx, tween);
    const float iy = Tween(y, oldy, tween);
    // A horse whose colour picked no strip still shows its jockey.
    if (image) plat::DrawImage(image, ox + ix, gOffSetY + oy + iy, frame);
    if (img_myjockey) plat::DrawImage(img_myjockey, ox + ix, gOffSetY + oy + iy + 2.0f, frame);
    return 0;
}

int THorse::RenderAllShadows(float tween) {
    const float ox = OriginX(tween);
    const float oy = OriginY(tween);
    for (const THorsePtr& h : runners) {
        // Any non-zero m_Owned tints the shadow yellow, a horse with a bet gets green and the rest
        // are dark. White is restored afterwards for later draws.
        if (h->m_Owned != 0) {
            plat::SetColor(255, 255, 0);
        } else if (h->m_BetAmount != 0) {
            plat::SetColor(0, 200, 0);
        } else {
            plat::SetColor(0, 32, 0);
        }
        const float ix = Tween(h->x, h->oldx, tween);
        const float iy = Tween(h->y, h->oldy, tween);
        if (img_shadow) plat::DrawImage(img_shadow, ox + ix + 30.0f, gOffSetY + oy + iy + 70.0f, 0);
    }
    plat::SetColor(255, 255, 255);
    return 0;
}

int THorse::RenderAllRunners(float tween) {
    for (const THorsePtr& h : runners) h->Render(tween);
    return 0;
}
