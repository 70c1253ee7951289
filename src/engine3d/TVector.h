#pragma once
// The engine's three-component vector (OpenGL's right-handed frame; callers convert the command frame).
// A value type: every operation that gives a vector returns a new one and leaves its operands alone.


struct TVector {
    static constexpr int EPSILON = 0;   // tolerance of Compare: exact lexicographic order

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static TVector Create(float x, float y, float z) { return TVector{x, y, z}; }

    // 1, -1 or 0 by x, then y, then z; a pair involving NaN decides nothing.
    int Compare(const TVector& other) const;
    TVector Copy() const { return *this; }
    TVector Add(const TVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    TVector Subtract(const TVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    TVector Multiply(float f) const { return {x * f, y * f, z * f}; }
    TVector Divide(float f) const { return {x / f, y / f, z / f}; }
    float Dot(const TVector& v) const { return x * v.x + y * v.y + z * v.z; }
    TVector Cross(const TVector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    int Normalize();                 // in place; the zero vector becomes NaN
    float Length() const;
    float SquaredLength() const { return x * x + y * y + z * z; }
    float SetLength(float length);   // in place; returns 0

    // Yaw and pitch in degrees of a direction (0 for +z; straight up is pitch -90).
    static float VectorYaw(float x, float y, float z);
    static float VectorPitch(float x, float y, float z);
};

