#pragma once
// Intersection of segment AB with segment CD; parallel lines give an all-zero result.
#include "shell/TInterceptPoint.h"

TInterceptPoint GetLineIntercept(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
