/*
 * Places sensor circles relative to a kart and tests points against them. CheckCollision turns the
 * circle's distance and angle off the heading into a centre, and its size into a radius, both
 * scaled by s. It stores these with the hit flag, and Draw only shows what the last CheckCollision
 * stored.
 */
#include "minigames/karting/TCollCircle.h"

#include <cmath>

#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "shell/Drawing.h"

std::shared_ptr<TCollCircle> TCollCircle::Create(float distance, float angle, float size) {
    auto c = std::make_shared<TCollCircle>();
    c->distance = distance;
    c->angle = angle;
    c->size = size;
    return c;
}

int TCollCircle::CheckCollision(float x, float y, float ox, float oy, float s, float direction) {
    // Distance 10 at s 2 puts the centre 44 units out.
    const double reach = 24.0 + static_cast<double>(distance) * s;
    mysize = static_cast<float>(16.0 + static_cast<double>(size) * s);
    const double a = (static_cast<double>(direction) + angle) * M_PI / 180.0;
    myx = static_cast<int>(x + reach * std::cos(a));
    myy = static_cast<int>(y + reach * std::sin(a));
    mystate = GetDistance(static_cast<float>(myx), static_cast<float>(myy), ox, oy) < mysize ? 1 : 0;
    return mystate;
}

int TCollCircle::Draw() const {
    const float s = gTrack ? gTrack->scale : 1.0f;
    // The circle is white when clear and red when hit, at alpha 0.1.
    plat::SetColor(255, mystate ? 0 : 255, mystate ? 0 : 255);
    plat::SetAlpha(0.1f);
    plat::SetScale(s, s);
    const int sx = static_cast<int>(TEngine_Driving::originx + static_cast<float>(myx) * s);
    const int sy = static_cast<int>(TEngine_Driving::originy + static_cast<float>(myy) * s);
    plat::DrawOval(static_cast<float>(sx) - mysize / 2, static_cast<float>(sy) - mysize / 2, mysize, mysize);
    plat::SetAlpha(1.0f);
    plat::SetScale(1.0f, 1.0f);
    plat::SetColor(255, 255, 255);
    return 0;
}
