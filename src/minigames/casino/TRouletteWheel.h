#pragma once
// The roulette wheel. For now only its pocket order: the number on each pocket, by pocket index counted
// clockwise on screen from just short of straight down; 37 is the double zero, shown as "00".
#include <array>

class TRouletteWheel {
public:
    static constexpr std::array<int, 38> PocketNum = {
        0, 1,  13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20, 7, 11, 30, 26, 9,  28,
        37, 2, 14, 35, 23, 4,  16, 33, 21, 6,  18, 31, 19, 8, 12, 29, 25, 10, 27};
};
