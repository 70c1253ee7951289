#pragma once
// Degree trigonometry as the karts' motion computes it: the degrees times pi, then over 180.
#include <cmath>

inline double CosD(double d) { return std::cos(d * M_PI / 180.0); }
inline double SinD(double d) { return std::sin(d * M_PI / 180.0); }
