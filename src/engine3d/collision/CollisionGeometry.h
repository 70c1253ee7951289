#pragma once
// The collision kernel's own single-precision value types. They are separate from the engine's TVector and
// TMatrix: the kernel works in the command frame and every operation here returns a plain value, so nothing
// a caller holds can be overwritten behind its back.
#include <cmath>
#include <limits>

namespace collision {

inline constexpr float TWOPI = 6.2831855f;
inline constexpr float HALFPI = 1.5707964f;
inline constexpr float QUARTERPI = 0.78539819f;
// Gap kept in front of a hit plane, and how far a sweep may start behind a contact plane.
inline constexpr float COLLISION_EPSILON = 0.001f;

struct Vector {
    float x = 0, y = 0, z = 0;
    Vector() = default;
    constexpr Vector(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    Vector operator+(const Vector& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector operator-(const Vector& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector operator-() const { return {-x, -y, -z}; }
    Vector operator*(float f) const { return {x * f, y * f, z * f}; }
    Vector operator/(float f) const { return {x / f, y / f, z / f}; }
    Vector& operator+=(const Vector& o) { x += o.x, y += o.y, z += o.z; return *this; }
    Vector& operator-=(const Vector& o) { x -= o.x, y -= o.y, z -= o.z; return *this; }
    Vector& operator*=(float f) { x *= f, y *= f, z *= f; return *this; }
    float dot(const Vector& o) const { return x * o.x + y * o.y + z * o.z; }
    Vector cross(const Vector& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector normalized() const { const float l = length(); return {x / l, y / l, z / l}; }
    void normalize() { *this = normalized(); }
    bool finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

struct Line {
    Vector origin, direction;
    Line() = default;
    Line(const Vector& o, const Vector& d) : origin(o), direction(d) {}
    Vector operator*(float t) const { return origin + direction * t; }
    // The point of the unbounded line nearest p.
    Vector nearest(const Vector& p) const {
        const float t = (p - origin).dot(direction) / direction.dot(direction);
        return origin + direction * t;
    }
};

struct Plane {
    Vector normal;
    float offset = 0;
    Plane() = default;
    Plane(const Vector& n, float d) : normal(n), offset(d) {}
    Plane(const Vector& a, const Vector& b, const Vector& c)
        : normal((b - a).cross(c - a).normalized()), offset(-normal.dot(a)) {}
    float distance(const Vector& p) const { return normal.dot(p) + offset; }
    float t_intersect(const Line& l) const {
        return -(normal.dot(l.origin) + offset) / normal.dot(l.direction);
    }
    Vector intersect(const Line& l) const { return l * t_intersect(l); }
    Vector nearest(const Vector& p) const { return p - normal * distance(p); }
    // The line where this plane meets the other.
    Line intersect(const Plane& o) const {
        const Vector d = normal.cross(o.normal).normalized();
        const Vector q = nearest(normal * -offset);
        const Vector x = o.intersect(Line(q, normal.cross(d)));
        return Line(x, d);
    }
};

struct Box {
    Vector min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
               std::numeric_limits<float>::infinity()};
    Vector max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
               -std::numeric_limits<float>::infinity()};
    Box() = default;
    Box(const Vector& lo, const Vector& hi) : min(lo), max(hi) {}
    // The box of a segment.
    explicit Box(const Line& l) : min(l.origin), max(l.origin) { update(l.origin + l.direction); }
    void update(const Vector& p) {
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
    }
    void update(const Box& b) { update(b.min), update(b.max); }
    // Corner c: x from max when bit 0 is set, y by bit 1, z by bit 2.
    Vector corner(int c) const {
        return {(c & 1) ? max.x : min.x, (c & 2) ? max.y : min.y, (c & 4) ? max.z : min.z};
    }
    // Boxes that only touch overlap too.
    bool overlaps(const Box& b) const {
        return std::fmin(max.x, b.max.x) >= std::fmax(min.x, b.min.x) &&
               std::fmin(max.y, b.max.y) >= std::fmax(min.y, b.min.y) &&
               std::fmin(max.z, b.max.z) >= std::fmax(min.z, b.min.z);
    }
};

// A 3x3 matrix kept as the images of the unit axes (its columns).
struct Matrix {
    Vector x_axis{1, 0, 0}, y_axis{0, 1, 0}, z_axis{0, 0, 1};
    Matrix() = default;
    Matrix(const Vector& x, const Vector& y, const Vector& z) : x_axis(x), y_axis(y), z_axis(z) {}
    Vector operator*(const Vector& v) const { return x_axis * v.x + y_axis * v.y + z_axis * v.z; }
    // Apply m, then this.
    Matrix operator*(const Matrix& m) const { return {*this * m.x_axis, *this * m.y_axis, *this * m.z_axis}; }
    Matrix transposed() const {
        return {{x_axis.x, y_axis.x, z_axis.x}, {x_axis.y, y_axis.y, z_axis.y}, {x_axis.z, y_axis.z, z_axis.z}};
    }
    // The general inverse: adjugate over determinant, singular matrices giving infinities.
    Matrix operator-() const;
};

struct Transform {
    Matrix basis;
    Vector translation;
    Transform() = default;
    Transform(const Matrix& b, const Vector& t) : basis(b), translation(t) {}
    Vector operator*(const Vector& v) const { return basis * v + translation; }
    Line operator*(const Line& l) const {
        const Vector o = *this * l.origin;
        return Line(o, *this * (l.origin + l.direction) - o);
    }
    Box operator*(const Box& b) const;
    Transform operator*(const Transform& t) const { return {basis * t.basis, basis * t.translation + translation}; }
    // Exact inverse of any invertible transform.
    Transform operator-() const {
        const Matrix inv = -basis;
        return {inv, inv * -translation};
    }
    // Inverse of a rigid transform (orthonormal basis).
    Transform operator~() const {
        const Matrix inv = basis.transposed();
        return {inv, inv * -translation};
    }
};

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    Quat() = default;
    Quat(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}
    // Hamilton product r q for q * r (scalar first).
    Quat operator*(const Quat& r) const {
        const Vector qv(x, y, z), rv(r.x, r.y, r.z);
        const Vector v = rv * w + qv * r.w + rv.cross(qv);
        return {w * r.w - qv.dot(rv), v.x, v.y, v.z};
    }
};

// Angles in radians.
Quat yawQuat(float a);
Quat pitchQuat(float a);
Quat rollQuat(float a);
Quat rotationQuat(float pitch, float yaw, float roll);

}  // namespace collision
