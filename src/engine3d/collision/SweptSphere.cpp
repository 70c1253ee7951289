#include "engine3d/collision/SweptSphere.h"

namespace collision {

namespace {

// Faces of a box by corner number, wound so that the plane of the first three has the outward normal.
constexpr int quads[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5}, {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};

// The entering root of |s + d t| = R (coefficients already formed); false when there is none or it comes
// after the best contact. The roots are taken in double to keep grazing contacts stable.
bool sweepRoot(float A, float B, float C, float best, float& t) {
    if (A == 0) return false;
    const float D = B * B + C * (A * -4.0f);
    if (D < 0) return false;
    const double sd = std::sqrt(double(D)), a2 = 2.0 * double(A);
    const float t1 = float((-double(B) + sd) / a2), t2 = float((-double(B) - sd) / a2);
    t = t1 < t2 ? t1 : t2;
    return !(t > best);
}

}  // namespace

bool Collision::update(const Line& line, float t, const Vector& n) {
    if (t > time) return false;
    if (n.dot(line.direction) >= 0) return false;
    const Vector p = line * t;
    if (n.dot(line.origin - p) < -COLLISION_EPSILON) return false;
    time = t;
    normal = n;
    return true;
}

bool Collision::sphereCollide(const Line& line, float radius, const Vector& centre, float targetRadius) {
    const Vector s = line.origin - centre, &d = line.direction;
    const float R = radius + targetRadius;
    float t;
    if (!sweepRoot(d.dot(d), 2 * d.dot(s), s.dot(s) - R * R, time, t)) return false;
    return update(line, t, (s + d * t).normalized());
}

bool Collision::triangleCollide(const Line& line, float radius, const Vector& c0, const Vector& c1,
                                const Vector& c2) {
    Plane p(c0, c1, c2);
    const Vector n = p.normal;
    if (!n.finite()) return false;
    if (n.dot(line.direction) >= 0) return false;
    p.offset -= radius;
    const float t = p.t_intersect(line);
    if (t > time) return false;
    const Plane e0(c0 + n, c1, c0), e1(c1 + n, c2, c1), e2(c2 + n, c0, c2);
    const Vector at = line * t;
    if (e0.distance(at) >= 0 && e1.distance(at) >= 0 && e2.distance(at) >= 0) return update(line, t, n);
    if (!(radius > 0)) return false;
    bool hit = edgeTest(c0, c1, n, e0.normal, line, radius, *this);
    hit |= edgeTest(c1, c2, n, e1.normal, line, radius, *this);
    hit |= edgeTest(c2, c0, n, e2.normal, line, radius, *this);
    return hit;
}

bool edgeTest(const Vector& a, const Vector& b, const Vector& n, const Vector& m, const Line& line, float radius,
              Collision& hit) {
    const Vector ab = b - a;
    const float len = ab.length();
    const Vector e = ab / len;
    // Local frame: x across the edge into the face, y along the edge, z along the face normal.
    const Matrix frame(Vector(m.x, e.x, n.x), Vector(m.y, e.y, n.y), Vector(m.z, e.z, n.z));
    const Vector s = frame * (line.origin - a);
    const Vector d = frame * (line.origin + line.direction - a) - s;
    float t;
    if (!sweepRoot(d.x * d.x + d.z * d.z, 2 * (d.x * s.x + d.z * s.z), s.x * s.x + s.z * s.z - radius * radius,
                   hit.time, t))
        return false;
    Vector q = s + d * t;
    if (q.y > len) return false;   // beyond b: the next edge's corner test covers it
    Vector w;
    if (q.y >= 0) {
        w = Vector(q.x, 0, q.z);
    } else {
        if (!sweepRoot(d.dot(d), 2 * d.dot(s), s.dot(s) - radius * radius, hit.time, t)) return false;
        w = s + d * t;
    }
    return hit.update(line, t, (m * w.x + e * w.y + n * w.z).normalized());
}

bool Collision::boxCollide(const Line& line, float radius, const Box& box) {
    bool found = false;
    for (const auto& row : quads) {
        const Vector c[4] = {box.corner(row[0]), box.corner(row[1]), box.corner(row[2]), box.corner(row[3])};
        Plane p(c[0], c[1], c[2]);
        const Vector n = p.normal;
        if (!n.finite()) continue;   // a flat box has faces without a normal
        if (n.dot(line.direction) >= 0) continue;
        p.offset -= radius;
        const float t = p.t_intersect(line);
        // Returning what earlier faces found keeps the caller's view in step with the record.
        if (t > time) return found;
        Plane edges[4];
        for (int k = 0; k < 4; ++k) edges[k] = Plane(c[k] + n, c[(k + 1) & 3], c[k]);
        const Vector at = line * t;
        if (edges[0].distance(at) >= 0 && edges[1].distance(at) >= 0 && edges[2].distance(at) >= 0 &&
            edges[3].distance(at) >= 0) {
            found |= update(line, t, n);
        } else if (radius > 0) {
            for (int k = 0; k < 4; ++k) found |= edgeTest(c[k], c[(k + 1) & 3], n, edges[k].normal, line, radius, *this);
        }
    }
    return found;
}

}  // namespace collision
