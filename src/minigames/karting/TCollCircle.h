#pragma once
// A proximity sensor of a kart: a circle placed relative to the kart's centre and heading.
#include <memory>

class TCollCircle {
public:
    float distance = 0.0f;
    float angle = 0.0f;
    float size = 0.0f;
    int myx = 0;
    int myy = 0;
    float mysize = 0.0f;
    int mystate = 0;

    static std::shared_ptr<TCollCircle> Create(float distance, float angle, float size);
    // 1 when (ox, oy) lies inside the circle for a kart at (x, y) heading `direction`, at speed factor s.
    int CheckCollision(float x, float y, float ox, float oy, float s, float direction);
    int Draw() const;
};
using TCollCirclePtr = std::shared_ptr<TCollCircle>;
