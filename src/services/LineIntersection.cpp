#include "services/LineIntersection.h"

int qor_LineIntersection(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                         float y4) {
    const double a = double(x2) - x1, b = double(y2) - y1, c = double(x4) - x3, d = double(y4) - y3;
    // Segment 2 without horizontal extent would divide by zero: no crossing is reported.
    if (c == 0.0) return 0;
    const double denominator = b - a * d / c;
    if (denominator == 0.0) return 0;   // parallel, collinear included
    const double t = ((double(y3) - y1) + (double(x1) - x3) * d / c) / denominator;
    const double u = (x1 + a * t - x3) / c;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return 0;
    x = static_cast<float>(x1 + a * t);
    y = static_cast<float>(y1 + b * t);
    return 1;
}
