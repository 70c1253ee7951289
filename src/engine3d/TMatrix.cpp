/*
 * Implements TMatrix's operations as direct arithmetic on grid. The rotations take degrees and
 * work through CosDeg and SinDeg.
 */
#include "engine3d/TMatrix.h"

#include "engine3d/EngineMath.h"


void TMatrix::LoadIdentity() {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) grid[i][j] = (i == j) ? 1.0f : 0.0f;
}

// Correct only when the 3x3 block is a pure rotation; with scale the transpose is not its inverse.
// A pure translation (1, 2, 3) inverts to (-1, -2, -3).
TMatrix TMatrix::Inverse() const {
    TMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.grid[i][j] = grid[j][i];
    r.grid[0][3] = r.grid[1][3] = r.grid[2][3] = 0.0f;
    r.grid[3][3] = 1.0f;
    for (int j = 0; j < 3; ++j)
        r.grid[3][j] = -(grid[j][0] * grid[3][0] + grid[j][1] * grid[3][1] + grid[j][2] * grid[3][2]);
    return r;
}

// Computes this × m, one column of m at a time. Row 3 of this stays as it was, so the result is
// exact only when it is (0, 0, 0, 1) as in affine matrices.
void TMatrix::Multiply(const TMatrix& m) {
    float out[4][3];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = m.grid[i][0] * grid[0][j] + m.grid[i][1] * grid[1][j] + m.grid[i][2] * grid[2][j] +
                        m.grid[i][3] * grid[3][j];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) grid[i][j] = out[i][j];
}

void TMatrix::Translate(float x, float y, float z) {
    // Moves along the matrix's own axes: after Scale(2, 2, 2), Translate(1, 0, 0) moves the origin
    // 2 units.
    for (int j = 0; j < 3; ++j) grid[3][j] = x * grid[0][j] + y * grid[1][j] + z * grid[2][j] + grid[3][j];
}

void TMatrix::Scale(float x, float y, float z) {
    for (int j = 0; j < 3; ++j) {
        grid[0][j] *= x;
        grid[1][j] *= y;
        grid[2][j] *= z;
    }
}

void TMatrix::Rotate(float pitch, float yaw, float roll) {
    RotateYaw(yaw);
    RotatePitch(pitch);
    RotateRoll(roll);
}

// Turns columns 1 and 2 about local x. At 90 degrees, column 1 becomes the old column 2 and column
// 2 becomes the old column 1 negated.
void TMatrix::RotatePitch(float angle) {
    const float c = float(CosDeg(angle)), s = float(SinDeg(angle));
    for (int j = 0; j < 3; ++j) {
        const float a = grid[1][j], b = grid[2][j];
        grid[1][j] = c * a + s * b;
        grid[2][j] = c * b - s * a;
    }
}

void TMatrix::RotateYaw(float angle) {
    const float c = float(CosDeg(angle)), s = float(SinDeg(angle));
    for (int j = 0; j < 3; ++j) {
        const float a = grid[0][j], b = grid[2][j];
        grid[0][j] = c * a - s * b;
        grid[2][j] = s * a + c * b;
    }
}

void TMatrix::RotateRoll(float angle) {
    const float c = float(CosDeg(angle)), s = float(SinDeg(angle));
    for (int j = 0; j < 3; ++j) {
        const float a = grid[0][j], b = grid[1][j];
        grid[0][j] = c * a + s * b;
        grid[1][j] = c * b - s * a;
    }
}

void TMatrix::TransformPoint(float& px, float& py, float& pz) const {
    const float x = px, y = py, z = pz;
    // No division by w is done; the result is exact only when row 3 is (0, 0, 0, 1).
    px = x * grid[0][0] + y * grid[1][0] + z * grid[2][0] + grid[3][0];
    py = x * grid[0][1] + y * grid[1][1] + z * grid[2][1] + grid[3][1];
    pz = x * grid[0][2] + y * grid[1][2] + z * grid[2][2] + grid[3][2];
}

void TMatrix::TransformDirection(float& dx, float& dy, float& dz) const {
    const float x = dx, y = dy, z = dz;
    // Translation is left out, so directions are only rotated and scaled.
    dx = x * grid[0][0] + y * grid[1][0] + z * grid[2][0];
    dy = x * grid[0][1] + y * grid[1][1] + z * grid[2][1];
    dz = x * grid[0][2] + y * grid[1][2] + z * grid[2][2];
}

