/*
 * Holds the collision kernel's out-of-line geometry: the general 3x3 inverse, the bounding box of
 * a transformed box, and quaternions built from Euler angles.
 */
#include "engine3d/collision/CollisionGeometry.h"

namespace collision {

Matrix Matrix::operator-() const {
    // Rows of the inverse are the cross products of the columns, over the determinant.
    const Vector r0 = y_axis.cross(z_axis), r1 = z_axis.cross(x_axis), r2 = x_axis.cross(y_axis);
    const float inv = 1.0f / x_axis.dot(r0);
    return Matrix(Vector(r0.x, r1.x, r2.x) * inv, Vector(r0.y, r1.y, r2.y) * inv, Vector(r0.z, r1.z, r2.z) * inv);
}

Box Transform::operator*(const Box& b) const {
    const Vector c0 = *this * b.corner(0);
    Box out(c0, c0);
    // All eight corners are transformed, because after a rotation any corner can become the new
    // extreme.
    for (int c = 1; c < 8; ++c) out.update(*this * b.corner(c));
    return out;
}

Quat yawQuat(float a) { return {std::cos(a / 2), 0, std::sin(a / 2), 0}; }
// Pitch and roll use negated half angles, so positive pitch and roll turn the opposite way about
// their axes.
Quat pitchQuat(float a) { return {std::cos(-a / 2), std::sin(-a / 2), 0, 0}; }
Quat rollQuat(float a) { return {std::cos(-a / 2), 0, 0, std::sin(-a / 2)}; }
Quat rotationQuat(float pitch, float yaw, float roll) { return (yawQuat(yaw) * pitchQuat(pitch)) * rollQuat(roll); }

}  // namespace collision
