/*
 * Converts quaternions to rotation matrices and to pitch, yaw and roll in degrees, and
 * interpolates between two quaternions.
 */
#include "engine3d/TQuaternion.h"

#include "engine3d/EngineMath.h"

#include <cmath>


int TQuaternion::QuatToMat(float w, float x, float y, float z, TMatrix& m) {
    // This is the usual unit-quaternion rotation formula: the input (1,0,0,0) gives the identity
    // block.
    m.grid[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m.grid[0][1] = 2.0f * (x * y - w * z);
    m.grid[0][2] = 2.0f * (w * y + x * z);
    m.grid[1][0] = 2.0f * (x * y + w * z);
    m.grid[1][1] = 1.0f - 2.0f * (z * z + x * x);
    m.grid[1][2] = 2.0f * (y * z - w * x);
    m.grid[2][0] = 2.0f * (x * z - w * y);
    m.grid[2][1] = 2.0f * (y * z + w * x);
    m.grid[2][2] = 1.0f - 2.0f * (y * y + x * x);
    m.grid[3][3] = 1.0f;
    for (auto& col : m.grid)
        for (float& v : col)
            if (v > -0.0001f && v < 0.0001f) v = 0.0f;
    return 0;
}

int TQuaternion::QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll) {
    TMatrix m;
    QuatToMat(w, x, y, z, m);
    const auto& g = m.grid;
    // The angles come from cells of the matrix through atan2, in degrees.
    pitch = float(ATan2Deg(g[2][1], std::sqrt(double(g[2][0]) * g[2][0] + double(g[2][2]) * g[2][2])));
    yaw = float(ATan2Deg(g[2][0], g[2][2]));
    roll = float(ATan2Deg(g[0][1], g[1][1]));
    return 0;
}

int TQuaternion::Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw, float& cx,
                       float& cy, float& cz, float& cw, float t) {
    const float eps = 0.001f;
    if (std::fabs(ax - bx) < eps && std::fabs(ay - by) < eps && std::fabs(az - bz) < eps &&
        std::fabs(aw - bw) < eps) {
        cx = ax;
        cy = ay;
        cz = az;
        cw = aw;
        return 1;
    }
    float d = ax * bx + ay * by + az * bz + aw * bw;
    // When the dot product is zero or below, b is negated; that is the same rotation, reached
    // along the shorter arc.
    if (!(d > 0.0f)) {   // take the shorter arc
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
        d = -d;
    }
    float s0, s1;
    // Nearly parallel inputs fall back to linear weights, which avoids dividing by a sine near
    // zero.
    if (1.0f - d <= 0.0001f) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        // The weights are worked in degrees: with d = 0 and t = 0.5, omega is 90 and sigma is 1,
        // so both weights are sin 45, about 0.707.
        const float omega = float(ACosDeg(d));
        const float sigma = float(SinDeg(omega));
        s0 = float(SinDeg((1.0 - t) * omega) / sigma);
        s1 = float(SinDeg(double(t) * omega) / sigma);
    }
    cx = s0 * ax + s1 * bx;
    cy = s0 * ay + s1 * by;
    cz = s0 * az + s1 * bz;
    cw = s0 * aw + s1 * bw;
    return 0;
}

