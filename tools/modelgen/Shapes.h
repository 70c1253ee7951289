#pragma once
// Building blocks for the generator's meshes: every shape appends vertices and triangles (front side
// outward) to one surface of a mesh, optionally giving each vertex one bone.
#include <cmath>
#include <vector>

#include "ModelDesc.h"

namespace modelgen {

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float f) { return {a.x * f, a.y * f, a.z * f}; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Norm(V3 a) {
    const float l = std::sqrt(Dot(a, a));
    return l > 0 ? a * (1 / l) : V3{0, 1, 0};
}

class ShapeBuilder {
public:
    ShapeBuilder(MeshDesc& mesh, int surface) : mesh_(mesh), surface_(surface) {}
    // Vertices added from now on belong to this bone (its weight list gets them with weight 1); -1 none.
    void setBone(std::vector<std::pair<int, float>>* weights) { weights_ = weights; }
    int vertex(V3 p, V3 n, float u, float v);
    void tri(int a, int b, int c);   // front side: a, b, c clockwise seen from outside
    // A tube around the segment from a to b with radii ra, rb, sides around, rings along, capped.
    void tube(V3 a, V3 b, float ra, float rb, int sides, int rings, float u0 = 0, float u1 = 1, float v0 = 0,
              float v1 = 1);
    void sphere(V3 c, float r, int sides, int rings, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1);
    // A box from lo to hi, faces outward.
    void box(V3 lo, V3 hi, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1);
    // A flat quad p0..p3 (clockwise seen from its front), texture (0,0)..(1,1) mapped into [u0,u1]x[v0,v1].
    void quad(V3 p0, V3 p1, V3 p2, V3 p3, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1);

private:
    MeshDesc& mesh_;
    int surface_;
    std::vector<std::pair<int, float>>* weights_ = nullptr;
};

}  // namespace modelgen
