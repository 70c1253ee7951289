/*
 * Implements the vector operations on float components, converting between radians and degrees
 * with one constant. Operations that return a vector build a new one through Create and leave this
 * one unchanged; the rest change x and y in place. GetAngleDif relies on WrapValue: the heading
 * difference is shifted by 180, wrapped into 0..360 and then measured from 180.
 */
#include "shell/TVec2.h"

#include <cmath>

namespace {

// 180 divided by pi; every angle taken or returned is in degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

TVec2Ptr TVec2::Create(float x, float y) {
    auto v = std::make_shared<TVec2>();
    v->x = x;
    v->y = y;
    return v;
}

float TVec2::GetAngle() const {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) * kDegreesPerRadian);
}

void TVec2::Rotate(float degrees) {
    const double a = degrees / kDegreesPerRadian;
    const double c = std::cos(a), s = std::sin(a);
    // Both results come from the old x and y before either is stored; storing x first would rotate
    // y with the new x.
    const float nx = static_cast<float>(x * c - y * s);
    const float ny = static_cast<float>(x * s + y * c);
    x = nx;
    y = ny;
}

void TVec2::Add(float dx, float dy) {
    x += dx;
    y += dy;
}

void TVec2::AddVec(const TVec2Ptr& v) {
    if (v) Add(v->x, v->y);
}

void TVec2::Subtract(float dx, float dy) {
    x -= dx;
    y -= dy;
}

void TVec2::SubtractVec(const TVec2Ptr& v) {
    if (v) Subtract(v->x, v->y);
}

void TVec2::Multiply(float fx, float fy) {
    x *= fx;
    y *= fy;
}

void TVec2::MultiplyVec(const TVec2Ptr& v) {
    if (v) Multiply(v->x, v->y);
}

void TVec2::Divide(float fx, float fy) {
    if (fx == 0.0f || fy == 0.0f) return;
    x /= fx;
    y /= fy;
}

void TVec2::DivideVec(const TVec2Ptr& v) {
    if (!v) return;
    x /= v->x;
    y /= v->y;
}

float TVec2::DotProduct(const TVec2Ptr& v) const { return v ? x * v->x + y * v->y : 0.0f; }

float TVec2::GetAngleDif(const TVec2Ptr& v) const {
    if (!v) return 0.0f;
    // Headings 170 and -170: 170 + 180 + 170 = 520, wrapped to 160, and |160 - 180| = 20 degrees.
    const double sum = static_cast<double>(GetAngle()) + 180.0 - static_cast<double>(v->GetAngle());
    return std::fabs(WrapValue(static_cast<float>(sum), 360) - 180.0f);
}

TVec2Ptr TVec2::Reflected(const TVec2Ptr& normal) const {
    auto c = Create(x, y);
    if (!normal) return c;
    auto m = normal->Normalized();
    // With unit normal n, the result is v - 2(v·n)n; for v = (1,-1) and n = (0,1), d = -1, m
    // becomes (0,-2) and the result is (1,1).
    const float d = m->DotProduct(c);
    m->Multiply(2.0f * d, 2.0f * d);
    c->SubtractVec(m);
    return c;
}

TVec2Ptr TVec2::Normalized() const {
    const float m = GetMagnitude();
    auto c = Create(x, y);
    if (m != 0.0f) {
        c->x = x / m;
        c->y = y / m;
    }
    return c;
}

float TVec2::GetMagnitude() const { return std::sqrt(x * x + y * y); }

TVec2Ptr TVec2::Copy(const TVec2Ptr& v) { return v ? Create(v->x, v->y) : nullptr; }

float WrapValue(float value, uint16_t period) {
    // fmod keeps the sign of value, so -30 with period 360 gives -30, which is then moved up to
    // 330.
    const float r = std::fmod(value, static_cast<float>(period));
    return r < 0.0f ? r + static_cast<float>(period) : r;
}
