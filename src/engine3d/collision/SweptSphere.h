#pragma once
// Narrow-phase tests of a sphere swept along a segment (origin at t = 0, origin + direction at t = 1) against
// one obstacle. Every test offers its first contact to a hit record, which keeps the nearest contact so far.
#include "engine3d/collision/CollisionGeometry.h"

namespace collision {

struct Collision {
    float time = 1;      // parameter of the best contact; a contact is accepted only at or before it
    Vector normal;       // unit normal of that contact, from the obstacle toward the moving sphere
    int surface = 0;     // written by the mesh collider only
    int index = 0;

    // Records a contact unless it is later than the best, faces along the motion, or the sweep starts more
    // than COLLISION_EPSILON behind it. A contact at exactly the best time replaces it.
    bool update(const Line& line, float t, const Vector& n);
    bool sphereCollide(const Line& line, float radius, const Vector& centre, float targetRadius);
    // Only the front side (normal of c0, c1, c2 in that order) is solid; a face whose normal is not finite
    // is skipped so that a degenerate triangle cannot poison the time.
    bool triangleCollide(const Line& line, float radius, const Vector& c0, const Vector& c1, const Vector& c2);
    bool boxCollide(const Line& line, float radius, const Box& box);
};

// The sphere against the edge a..b and its start corner a; n is the face normal, m the edge plane's normal
// pointing into the face.
bool edgeTest(const Vector& a, const Vector& b, const Vector& n, const Vector& m, const Line& line, float radius,
              Collision& hit);

}  // namespace collision
