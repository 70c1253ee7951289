// Stop and slide responses of a pass, and where the pass leaves its entity.
#include <cmath>

#include "engine3d/collision/CollisionInfo.h"
#include "engine3d/collision/CollisionKernel.h"
#include "engine3d/collision/SweptSphere.h"

using namespace collision;

namespace {

constexpr float SLIDE_EPSILON = 1e-6f;      // shortest slide worth another sweep
constexpr float PARALLEL = 0.999999f;       // planes this close to parallel make no crease
constexpr int MAX_HITS = 10;                // responses per pass before it gives up

int stop(CollisionInfo& ci) {
    ci.dst = ci.src;
    return 0;
}

}  // namespace

extern "C" {

int C_CollisionResponse(CollisionInfo* info, Collision* hit, int response) {
    CollisionInfo& ci = *info;
    const Vector n = hit->normal;
    const Vector p = ci.line * hit->time;
    results.coords = p - n * ci.radii.x;
    results.coords.y *= ci.y_unscale;

    if (++ci.hits == MAX_HITS) return 0;

    // The contact plane moved a little toward the sphere, so it rests just in front of the obstacle.
    const Plane h(n, -n.dot(p) - COLLISION_EPSILON);
    const float t = h.t_intersect(ci.line);
    hit->time = t;
    if (t > 0) {
        ci.src = ci.line * t;
        ci.travel *= 1 - t;
        ci.travel_xz *= 1 - t;
    }
    if (response == 1) return stop(ci);

    const Vector np = h.nearest(ci.dst);
    if (ci.plane_count == 0) {
        ci.dst = np;
    } else if (ci.plane_count == 1) {
        const Plane& p0 = ci.planes[0];
        if (p0.distance(np) >= 0) {
            ci.dst = np;
            ci.plane_count = 0;
        } else if (std::fabs(p0.normal.dot(n)) >= PARALLEL) {
            ci.hits = MAX_HITS;   // no crease between parallel planes: give up
            return 0;
        } else {
            ci.dst = h.intersect(p0).nearest(ci.dst);
        }
    } else {
        if (ci.planes[0].distance(np) < 0 || ci.planes[1].distance(np) < 0) return stop(ci);
        ci.dst = np;
        ci.plane_count = 0;
    }

    Vector v = ci.dst - ci.src;
    if (v.dot(ci.dir) <= 0) return stop(ci);
    if (response == 2) {
        const float l = v.length();
        if (l <= SLIDE_EPSILON) return stop(ci);
        if (l > ci.travel) v *= ci.travel / l;
    } else if (response == 3) {
        const float l = std::sqrt(v.x * v.x + v.z * v.z);
        if (l <= SLIDE_EPSILON) return stop(ci);
        if (l > ci.travel_xz) v *= ci.travel_xz / l;
    }
    ci.line = Line(ci.src, v);
    ci.dst = ci.src + v;
    ci.planes[ci.plane_count++] = h;
    return 1;
}

int C_CollisionFinal(CollisionInfo* ci) {
    if (ci->hits == 0) return 0;
    if (ci->hits >= MAX_HITS)
        results.pos = ci->start;
    else
        results.pos = Vector(ci->dst.x, ci->dst.y * ci->y_unscale, ci->dst.z);
    return 1;
}

}  // extern "C"
