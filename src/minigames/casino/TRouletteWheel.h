#pragma once
// The roulette wheel: a fixed outer ring and a turning pocket ring that slows by a fixed amount per frame.
// Pocket index k covers the wheel-relative angles 9.473 k to 9.473 (k + 1) degrees.
#include <array>
#include <memory>

#include "platform/Image.h"

class TRouletteWheel;
using TRouletteWheelPtr = std::shared_ptr<TRouletteWheel>;

class TRouletteWheel {
public:
    // The number on each pocket, by pocket index counted clockwise on screen from just short of straight
    // down; 37 is the double zero, shown as "00".
    static constexpr std::array<int, 38> PocketNum = {
        0, 1,  13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20, 7, 11, 30, 26, 9,  28,
        37, 2, 14, 35, 23, 4,  16, 33, 21, 6,  18, 31, 19, 8, 12, 29, 25, 10, 27};
    static constexpr float PocketWidth = 9.473f;   // degrees; the 38 pockets span 359.974
    static constexpr float InnerTurn = 280.0f;     // the inner picture is drawn turned by this much more

    int iWheelSize = 150;   // pocket ring diameter
    int iRimSize = 270;     // the ball's track on the rim
    plat::ImagePtr imageOuter;
    plat::ImagePtr imageInner;
    float fX = 200;
    float fY = 280;
    float fRot = 0;     // degrees turned, kept from spin to spin
    float fSpeed = 0;   // degrees per frame before the speed factor

    static TRouletteWheelPtr Create();
    void Reset();   // a new spin's speed, 6.1 up to 7.1
    void Update();
    void Draw();    // leaves the drawing rotation at the inner ring's turn
    // 1 red, 0 black, -1 green (0 and 00).
    static int GetColour(int number);
};

// The speed factor of the wheel and the ball.
float GetRouletteSpeed();
