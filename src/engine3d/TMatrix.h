#pragma once
// 4x4 transform laid out as OpenGL's column-major matrix: grid[i][j] is column i, row j; column 3 is the
// translation. Every product appends on the right (this <- this x new), as glMultMatrixf does, and the
// in-place operations compute only the upper three rows, leaving grid[*][3] as it was.


struct TMatrix {
    float grid[4][4] = {};   // a new matrix is all zeros, not the identity

    void LoadIdentity();
    TMatrix Copy() const { return *this; }
    void Overwrite(const TMatrix& m) { *this = m; }
    // Inverse of a rotation-and-translation matrix (transposed 3x3, negated rotated translation).
    TMatrix Inverse() const;
    void Multiply(const TMatrix& m);
    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z);
    void Rotate(float pitch, float yaw, float roll);   // applies yaw, then pitch, then roll
    void RotatePitch(float angle);
    void RotateYaw(float angle);
    void RotateRoll(float angle);

    // Point (px, py, pz) through the matrix (w = 1); direction through the 3x3 block only.
    void TransformPoint(float& px, float& py, float& pz) const;
    void TransformDirection(float& dx, float& dy, float& dz) const;
    const float* Data() const { return &grid[0][0]; }
};

