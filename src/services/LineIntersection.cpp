/*
 * Finds where two segments cross by writing each as a start point plus a fraction of its direction
 * and solving for both fractions. A crossing counts only when both fractions lie in 0..1.
 */
#include "services/LineIntersection.h"

TInterceptPoint GetLineIntercept(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    TInterceptPoint p;
    // Cross product of the two directions; zero means parallel or collinear, so no single crossing
    // exists.
    const float d = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
    if (d == 0.0f) return p;
    p.intercept = 1;
    p.intercept_AB = ((ay - cy) * (dx - cx) - (ax - cx) * (dy - cy)) / d;
    p.intercept_CD = ((ay - cy) * (bx - ax) - (ax - cx) * (by - ay)) / d;
    // The point is filled in even when a fraction falls outside 0..1; only intercept tells whether
    // it lies on both segments, so read it first.
    p.x = ax + p.intercept_AB * (bx - ax);
    p.y = ay + p.intercept_AB * (by - ay);
    if (p.intercept_AB > 1.0f || p.intercept_AB < 0.0f || p.intercept_CD > 1.0f || p.intercept_CD < 0.0f) {
        p.intercept = 0;
    }
    return p;
}

int qor_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                         float y4) {
    if (x4 == x3) return 0;
    const TInterceptPoint p = GetLineIntercept(x1, y1, x2, y2, x3, y3, x4, y4);
    if (p.intercept == 0) return 0;
    x = p.x;
    y = p.y;
    return 1;
}
