#pragma once
// The state of one moving entity's pass. An ellipsoid is turned into a sphere of its x radius by scaling every
// height of the pass (its own and, through scale, the targets') by x radius / y radius.
#include "engine3d/collision/CollisionGeometry.h"

namespace collision {

struct CollisionInfo {
    Vector dst;          // destination of the current move, y scaled
    Vector src;          // start of the current move, y scaled
    Vector radii;        // x and y radius
    Vector start;        // start of the whole pass, unscaled
    Transform scale;     // (1, y_scale, 1)
    float radius = 0;    // the sweep radius
    float y_unscale = 1;
    float y_scale = 1;
    int plane_count = 0; // remembered slide planes, 0 to 2
    Plane planes[2];
    Line line;           // the current move
    Vector dir;          // the whole move as it was when the pass began, y scaled
    float travel = 0;    // remaining 3D travel, scaled space
    float travel_xz = 0; // remaining horizontal travel
    int hits = 0;        // responses applied
    float dst_radius = 1;
    Box dst_box{Vector(1, 1, 1), Vector(1, 1, 1)};

    CollisionInfo(const Vector& destination, const Vector& from, const Vector& radii_);
};

// What the last detection, response, final placement or pick published (read by the C_Collision... getters).
struct KernelResults {
    Vector pos;       // final position of the last pass
    Vector coords;    // last contact point
    Vector normal;
    float time = 0;
    int surface = 0;
    int index = 0;
};
extern KernelResults results;

}  // namespace collision
