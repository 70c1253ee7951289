#pragma once
// A two-dimensional vector of 32-bit reals with in-place arithmetic, angles (degrees), reflection and
// normalisation. Operations that take another vector accept null and then leave this one as it is.
#include <cstdint>
#include <memory>

class TVec2;
using TVec2Ptr = std::shared_ptr<TVec2>;

class TVec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    static TVec2Ptr Create(float x, float y);
    float GetX() const { return x; }
    float GetY() const { return y; }
    void SetX(float v) { x = v; }
    void SetY(float v) { y = v; }
    // The heading of the vector, -180 to 180 degrees.
    float GetAngle() const;
    void Rotate(float degrees);
    void Add(float dx, float dy);
    void AddVec(const TVec2Ptr& v);
    void Subtract(float dx, float dy);
    void SubtractVec(const TVec2Ptr& v);
    void Multiply(float fx, float fy);
    void MultiplyVec(const TVec2Ptr& v);
    // Nothing when either factor is 0.
    void Divide(float fx, float fy);
    // Component by component with no test for 0 (a zero component gives an infinite or undefined value).
    void DivideVec(const TVec2Ptr& v);
    // 0 with a null vector.
    float DotProduct(const TVec2Ptr& v) const;
    // The angle between the two directions, 0 to 180 degrees; 0 with a null vector.
    float GetAngleDif(const TVec2Ptr& v) const;
    // This vector mirrored at a surface with the given normal; neither changes. A null normal gives a copy.
    TVec2Ptr Reflected(const TVec2Ptr& normal) const;
    // A copy of length 1; a zero vector gives a zero copy.
    TVec2Ptr Normalized() const;
    float GetMagnitude() const;
    // A new vector with the same components; null for null.
    static TVec2Ptr Copy(const TVec2Ptr& v);
};

// value wrapped into 0 up to period (the remainder of a truncated division, moved up when negative).
float WrapValue(float value, uint16_t period);
