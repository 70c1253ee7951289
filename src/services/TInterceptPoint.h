#pragma once
// Where two lines cross, how far along each segment, and whether the segments themselves cross.

struct TInterceptPoint {
    float x = 0.0f;
    float y = 0.0f;
    float intercept_AB = 0.0f;   // 0 at A, 1 at B
    float intercept_CD = 0.0f;   // 0 at C, 1 at D
    int intercept = 0;           // 1 when both positions lie in 0..1
};
