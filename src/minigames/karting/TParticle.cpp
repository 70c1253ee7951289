/*
 * Loads the spark and the four-frame bits images, spawns collision bits into the shared static
 * list, steps each bit every logic update and draws them in track space. Collision appends a few
 * bits; UpdateParticlesAll moves, slows and fades each one and drops the faded ones;
 * DrawParticlesAll draws what is left and then restores rotation, alpha and colour. ClearAll
 * empties the list, and TTrack::LoadTrack calls it at each race start.
 */
#include "minigames/karting/TParticle.h"

#include <cmath>

#include "minigames/karting/KartMath.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"

std::list<TParticlePtr> TParticle::list;
plat::ImagePtr TParticle::img;
plat::ImagePtr TParticle::imgBits;

int TParticle::SetUpParticleImage() {
    img = LoadMyImage("Driving/Media/Cars/Spark.png", -1);
    // Only a loaded spark gets its handle centred; a missing file leaves img null.
    if (img) plat::MidHandleImage(img);
    imgBits = LoadMyAnimImage("Driving/Media/Cars/Bits.png", 4, 4, 0, 4, -1);
    return 0;
}

TParticlePtr TParticle::CreateParticle(int x, int y, float xvel, float yvel, float a, float scale, int r, int g, int b,
                                       int im, const plat::ImagePtr& myimg) {
    auto p = std::make_shared<TParticle>();
    p->x = static_cast<float>(x);
    p->y = static_cast<float>(y);
    p->xvel = xvel;
    p->yvel = yvel;
    p->a = a;
    p->scale = scale;
    p->r = r;
    p->g = g;
    p->b = b;
    p->im = im;
    p->myimg = myimg;
    // The birth time; UpdateParticle starts fading a bit 1000 game-time units after it.
    p->life = gGameTime;
    return p;
}

int TParticle::Collision(int x, int y, float direction, float speed, const std::string& colour) {
    const int n = Rand(2, 5);
    for (int i = 0; i < n; ++i) {
        // The kart's heading times its speed, plus up to 2 of jitter on each axis, so the bits
        // scatter around the line of travel.
        const float xv = static_cast<float>(CosD(direction)) * speed + static_cast<float>(Rnd(-2.0, 2.0));
        const float yv = static_cast<float>(SinD(direction)) * speed + static_cast<float>(Rnd(-2.0, 2.0));
        int r = 205, g = 205, b = 205;
        // About half the bits take the kart's colour from its hex string; the rest stay light
        // grey.
        if (Rand(1, 2) == 1) HexColour(colour, r, g, b);
        // Picks one of the four frames of imgBits, 0..3.
        const int im = Rand(1, 4) - 1;
        list.push_back(CreateParticle(x, y, xv, yv, 1.0f, 1.0f, r, g, b, im, nullptr));
    }
    return 0;
}

bool TParticle::UpdateParticle() {
    // The spin follows the horizontal speed, so it slows as the bit slows.
    rot += 10.0f * xvel;
    x += xvel;
    y += yvel;
    // 3% drag per step: after 30 steps a bit moves at about 0.4 of its start speed.
    xvel *= 0.97f;
    yvel *= 0.97f;
    if (gGameTime > life + 1000) {
        // Alpha drops 5% per step, so a bit at full alpha falls below 0.1 on its 45th fading step
        // and is removed.
        a *= 0.95f;
        if (a < 0.1f) return false;
    }
    return true;
}

int TParticle::UpdateParticlesAll() {
    for (auto it = list.begin(); it != list.end();) {
        // erase hands back the following element, so removing a bit during the walk skips nothing.
        it = (*it)->UpdateParticle() ? std::next(it) : list.erase(it);
    }
    return 0;
}

int TParticle::DrawParticle(float) const {
    // Positions are in track units, and the scale multiplies both the size and the offset from the
    // camera origin, so the bits stay on the track when the view is zoomed.
    const float s = gTrack ? gTrack->scale : 1.0f;
    plat::SetScale(s, s);
    plat::SetRotation(rot);
    plat::SetAlpha(a);
    plat::SetColor(r, g, b);
    if (imgBits) plat::DrawImage(imgBits, TEngine_Driving::originx + x * s, TEngine_Driving::originy + y * s, im);
    return 0;
}

int TParticle::DrawParticlesAll(float tween) {
    for (const TParticlePtr& p : list) p->DrawParticle(tween);
    // Resets the shared draw state so that later drawing is not rotated, faded or tinted.
    plat::SetRotation(0.0f);
    plat::SetAlpha(1.0f);
    plat::SetColor(255, 255, 255);
    return 0;
}

int TParticle::ClearAll() {
    list.clear();
    return 0;
}

std::shared_ptr<TBlur> TBlur::CreateBlur(int x, int y, float a, float r) {
    auto b = std::make_shared<TBlur>();
    b->x = static_cast<float>(x);
    b->y = static_cast<float>(y);
    b->a = a;
    b->r = r;
    b->s = 1.0f;
    return b;
}
