/*
 * Converts degrees to radians before each std call and radians back after the inverse ones:
 * ACosDeg(0.5) gives 60 and ATan2Deg(1, 1) gives 45.
 */
#pragma once
// Degree-based trigonometry of the engine, evaluated in double precision.
#include <cmath>


inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kDegToRad = kPi / 180.0;
inline constexpr double kRadToDeg = 180.0 / kPi;

inline double SinDeg(double a) { return std::sin(a * kDegToRad); }
inline double CosDeg(double a) { return std::cos(a * kDegToRad); }
inline double TanDeg(double a) { return std::tan(a * kDegToRad); }
inline double ACosDeg(double v) { return std::acos(v) * kRadToDeg; }
inline double ATan2Deg(double y, double x) { return std::atan2(y, x) * kRadToDeg; }

