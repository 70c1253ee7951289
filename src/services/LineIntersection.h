#pragma once
// Where two segments cross: the one home of line intersection.
#include "services/TInterceptPoint.h"

// Intersection of segment AB with segment CD; parallel lines give an all-zero result.
TInterceptPoint GetLineIntercept(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);

// The toolkit's form: 1 and the point when segment (x1,y1)-(x2,y2) crosses (x3,y3)-(x4,y4), else 0. A second
// segment without horizontal extent never reports a crossing (the toolkit's callers rely on it).
int qor_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3,
                         float x4, float y4);
