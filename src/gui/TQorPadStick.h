#pragma once
// A virtual stick. Directions: 0 up, 1 right, 2 down, 3 left; y grows downward; angles in degrees.
// Each axis takes the mapped value of largest magnitude, the earlier mapping keeping it on a tie.
#include <array>
#include <memory>

#include "gui/TQorControl.h"

class TQorPadStick : public TQorControl {
public:
    enum { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

    float gX = 0.0f;
    float gY = 0.0f;
    std::array<int, 4> gHits{};   // presses per direction

    int Poll(int port) override;
    int Flush() override;
    virtual int Axes(float& x, float& y) const;
    virtual int Hit(int direction);
    virtual float Angle() const;
    virtual float Down() const;

    static std::unique_ptr<TQorPadStick> Create(int analogue);
};
