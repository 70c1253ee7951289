/*
 * Holds the vector operations that need a square root or a loop over components. These are a
 * lexicographic compare, in-place normalization and rescaling, length, and the yaw and pitch of a
 * direction in degrees through ATan2Deg. Normalize and SetLength change the vector itself; Length
 * and the angle helpers only read.
 */
#include "engine3d/TVector.h"

#include "engine3d/EngineMath.h"

#include <cmath>


int TVector::Compare(const TVector& other) const {
    const float a[3] = {x, y, z};
    const float b[3] = {other.x, other.y, other.z};
    for (int i = 0; i < 3; ++i) {
        // With EPSILON at 0 the first differing component decides: (1,5,0) against (1,2,9) returns
        // 1 at y without looking at z.
        if (a[i] - b[i] > EPSILON) return 1;
        if (b[i] - a[i] > EPSILON) return -1;
    }
    return 0;
}

int TVector::Normalize() {
    const double k = 1.0 / std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    x = float(x * k);
    y = float(y * k);
    z = float(z * k);
    return 0;
}

float TVector::Length() const {
    return float(std::sqrt(double(x) * x + double(y) * y + double(z) * z));
}

float TVector::SetLength(float length) {
    Normalize();
    x *= length;
    y *= length;
    z *= length;
    return 0.0f;
}

float TVector::VectorYaw(float x, float, float z) {
    return float(ATan2Deg(-x, z));
}

float TVector::VectorPitch(float x, float y, float z) {
    const float p = float(ATan2Deg(std::sqrt(double(x) * x + double(z) * z), y) - 90.0);
    // Results within 0.0001 of zero snap to exactly 0, so a level direction reports a clean 0
    // pitch.
    if (p >= -0.0001f && p <= 0.0001f) return 0.0f;
    return p;
}

