/*
 * Builds axis-aligned boxes from two corner points or from a triangle's three vertices, and tests
 * a box against another box or a sphere. The builders write through their float references and
 * return 0; the tests return 1 for overlap and 0 otherwise.
 */
#include "engine3d/BoxMath.h"

#include <algorithm>

namespace e3d {

int BoxFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float& minX, float& minY,
                  float& minZ, float& maxX, float& maxY, float& maxZ) {
    // Each axis is sorted on its own, so any two opposite corners give the same box: (3, 0, 5) and
    // (1, 2, 4) give min (1, 0, 4) and max (3, 2, 5).
    minX = std::min(x1, x2), maxX = std::max(x1, x2);
    minY = std::min(y1, y2), maxY = std::max(y1, y2);
    minZ = std::min(z1, z2), maxZ = std::max(z1, z2);
    return 0;
}

int BoxFromTri(float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2, float z2,
               float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ) {
    minX = minY = minZ = 1000000.0f;
    maxX = maxY = maxZ = -1000000.0f;
    const float xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2}, zs[3] = {z0, z1, z2};
    // Each vertex can only widen the box: x values 2, -1 and 4 leave minX at -1 and maxX at 4.
    for (int i = 0; i < 3; ++i) {
        if (xs[i] < minX) minX = xs[i];
        if (xs[i] > maxX) maxX = xs[i];
        if (ys[i] < minY) minY = ys[i];
        if (ys[i] > maxY) maxY = ys[i];
        if (zs[i] < minZ) minZ = zs[i];
        if (zs[i] > maxZ) maxZ = zs[i];
    }
    return 0;
}

int BoxBoxIntersection(float aMinX, float aMinY, float aMinZ, float aMaxX, float aMaxY, float aMaxZ, float bMinX,
                       float bMinY, float bMinZ, float bMaxX, float bMaxY, float bMaxZ) {
    // One axis with a gap is enough to rule out overlap, so the checks stop at the first such
    // axis.
    if (aMaxX < bMinX || aMinX > bMaxX) return 0;
    if (aMaxY < bMinY || aMinY > bMaxY) return 0;
    if (aMaxZ < bMinZ || aMinZ > bMaxZ) return 0;
    return 1;
}

int BoxSphereIntersection(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, float cx,
                          float cy, float cz, float radius) {
    float d = 0;
    const float c[3] = {cx, cy, cz}, lo[3] = {minX, minY, minZ}, hi[3] = {maxX, maxY, maxZ};
    // d builds the squared distance from the centre to the nearest point of the box, and an axis
    // where the centre lies inside the span adds nothing. For centre (5, 0, 0) and a box 0..3 on
    // every axis, d = 4, so radius 2 touches and 1.9 misses.
    for (int i = 0; i < 3; ++i) {
        if (c[i] < lo[i])
            d += (c[i] - lo[i]) * (c[i] - lo[i]);
        else if (c[i] > hi[i])
            d += (c[i] - hi[i]) * (c[i] - hi[i]);
    }
    // The comparison uses squared values, so no square root is taken, and a negative radius acts
    // like its positive value.
    const float r2 = radius * radius;
    return d <= r2 ? 1 : 0;
}

}  // namespace e3d
