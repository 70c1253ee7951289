#pragma once
// Quaternion helpers for bone rotations: to a matrix, to pitch/yaw/roll, and spherical interpolation.
// None normalises its input or output.
#include "engine3d/TMatrix.h"


struct TQuaternion {
    float w = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Writes the rotation into the 3x3 block and grid[3][3] = 1, then snaps every cell within 1e-4 of 0 to 0.
    static int QuatToMat(float w, float x, float y, float z, TMatrix& m);
    // Pitch comes back negated with respect to Rotate's pitch (the caller negates it).
    static int QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll);
    // Scalar last; returns 1 when a and b were nearly equal and c is a copy of a.
    static int Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw, float& cx,
                     float& cy, float& cz, float& cw, float t);
};

