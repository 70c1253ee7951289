#pragma once
// Crossing of segment (x1,y1)-(x2,y2) with segment (x3,y3)-(x4,y4): 1 and the point when they cross, else 0.
int qor_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3,
                         float x4, float y4);
