#pragma once
// Loose-float axis-aligned boxes (min x, y, z, then max x, y, z) and an easing helper. Nothing in the engine
// calls them; they are part of its public function set.

namespace e3d {

int BoxFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float& minX, float& minY,
                  float& minZ, float& maxX, float& maxY, float& maxZ);
// Bounded at +-1,000,000: coordinates beyond leave the start value in place.
int BoxFromTri(float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2, float z2,
               float& minX, float& minY, float& minZ, float& maxX, float& maxY, float& maxZ);
// Closed intervals: boxes sharing a face, edge or corner intersect.
int BoxBoxIntersection(float aMinX, float aMinY, float aMinZ, float aMaxX, float aMaxY, float aMaxZ, float bMinX,
                       float bMinY, float bMinZ, float bMaxX, float bMaxY, float bMaxZ);
int BoxSphereIntersection(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, float cx,
                          float cy, float cz, float radius);

struct TUtility {
    // current moved rate of the way toward target; nothing is clamped.
    static float UpdateValue(float current, float target, float rate) { return current + (target - current) * rate; }
};

}  // namespace e3d
