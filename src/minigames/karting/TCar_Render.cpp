// Drawing the karts, their blur trails and dust, and their minimap markers.
#include <cmath>

#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"

namespace {

// A 32-pixel margin lets sprites that are partly on screen still draw.
bool OnScreen(float sx, float sy) {
    return sx > -32.0f && sy > -32.0f && sx < static_cast<float>(gScreenW) + 32 && sy < static_cast<float>(gScreenH) + 32;
}

// Blends the previous and current camera origin: t 0.25 between old 100 and new 140 gives 110.
float OriginX(float t) { return TEngine_Driving::originx * t + TEngine_Driving::oldoriginx * (1.0f - t); }
float OriginY(float t) { return TEngine_Driving::originy * t + TEngine_Driving::oldoriginy * (1.0f - t); }

}  // namespace

int TCar::Draw(float t) const {
    const float s = gTrack ? gTrack->scale : 1.0f;
    // The position is tweened the same way between old and new, then scaled by the track scale.
    const float px = (x * t + oldx * (1.0f - t)) * s;
    const float py = (y * t + oldy * (1.0f - t)) * s;
    const float ox = OriginX(t), oy = OriginY(t);
    ResetDrawing(colour, s, 1.0f, direction, 3);
    if (OnScreen(ox + px, oy + py)) {
        if (img) plat::DrawImage(img, ox + px, oy + py, 0);
        plat::SetAlpha(1.0f);
        if (controller == 1 && img_HiLite) {
            // The highlight starts invisible. Track lights tint it yellow and slipstream tints it
            // blue; slipstream wins when both are set, since it is applied last.
            plat::SetAlpha(0.0f);
            if (gTrack && gTrack->lightsalpha > 0.0f) {
                plat::SetAlpha(gTrack->lightsalpha);
                plat::SetColor(255, 255, 0);
            }
            if (slipstream > 0.0f) {
                plat::SetAlpha(slipstream);
                plat::SetColor(40, 40, 255);
            }
            plat::SetScale(s, s);
            // The highlight sits 7 scaled units behind the kart's centre.
            const double back = (direction + 180.0) * M_PI / 180.0;
            plat::DrawImage(img_HiLite, ox + px + 7.0f * s * static_cast<float>(std::cos(back)),
                            oy + py + 7.0f * s * static_cast<float>(std::sin(back)), 0);
            plat::SetColor(255, 255, 255);
        }
        plat::SetRotation(0.0f);
    }
    // Resets the drawing state for whatever draws next.
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    return 0;
}

// Trails use the current camera origin with no tween. Each draws the kart's own image at the
// trail's alpha, rotation and scale.
int TCar::DrawBlur(float) const {
    const float s = gTrack ? gTrack->scale : 1.0f;
    plat::SetColor(255, 255, 255);
    for (const TBlurPtr& b : l_blur) {
        plat::SetAlpha(b->a);
        plat::SetRotation(b->r);
        plat::SetScale(b->s * s, b->s * s);
        const float sx = static_cast<float>(static_cast<int>(TEngine_Driving::originx + b->x * s));
        const float sy = static_cast<float>(static_cast<int>(TEngine_Driving::originy + b->y * s));
        if (OnScreen(sx, sy) && img) plat::DrawImage(img, sx, sy, 0);
    }
    return 0;
}

// Dust, unlike trails, follows the tweened origin, and positions snap to whole pixels.
int TCar::DrawParticles(float t) const {
    const float s = gTrack ? gTrack->scale : 1.0f;
    plat::SetRotation(0.0f);
    const float ox = OriginX(t), oy = OriginY(t);
    for (const TParticlePtr& p : l_particles) {
        plat::SetColor(p->r, p->g, p->b);
        plat::SetAlpha(p->a);
        plat::SetScale(p->scale * s, p->scale * s);
        const float sx = static_cast<float>(static_cast<int>(ox + p->x * s));
        const float sy = static_cast<float>(static_cast<int>(oy + p->y * s));
        if (OnScreen(sx, sy) && TParticle::img) plat::DrawImage(TParticle::img, sx, sy, 0);
    }
    return 0;
}

int TCar::DrawAll(float t) {
    // Every body is drawn before any trail or dust, so all trails and dust lie over all karts.
    for (const TCarPtr& car : list) car->Draw(t);
    for (const TCarPtr& car : list) {
        car->DrawBlur(t);
        car->DrawParticles(t);
    }
    plat::SetScale(1.0f, 1.0f);
    plat::SetRotation(0.0f);
    return 0;
}

int TCar::DrawMini() const {
    if (!gTrack) return 0;
    // The minimap is 1/16 of world size, so x 1600 puts the marker 100 right of mapoffsetx.
    const float mx = static_cast<float>(gTrack->mapoffsetx) + x / 16.0f;
    const float my = static_cast<float>(gTrack->mapoffsety) + y / 16.0f;
    ResetDrawing("FFFF00", 0.3f, 1.0f, 0.0f, 3);
    // The human kart's highlight is drawn first, 2 units behind the marker, so the marker covers
    // it.
    if (controller == 1 && img_HiLite) {
        const double d = direction * M_PI / 180.0;
        plat::DrawImage(img_HiLite, mx - 2.0f * static_cast<float>(std::cos(d)), my - 2.0f * static_cast<float>(std::sin(d)), 0);
    }
    ResetDrawing(colour, 0.4f, 1.0f, direction, 3);
    if (img) plat::DrawImage(img, mx, my, 0);
    return 0;
}

int TCar::DrawAllMini() {
    for (const TCarPtr& car : list) car->DrawMini();
    ResetDrawing("FFFFFF", 1.0f, 1.0f, 0.0f, 3);
    return 0;
}
