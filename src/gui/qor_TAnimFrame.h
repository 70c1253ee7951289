#pragma once
// One entry of an animation: the cell shown and its time.
class qor_TAnimFrame {
public:
    int gFrame = 0;
    float gTime = 0;
};
