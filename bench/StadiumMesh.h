#pragma once
// A stadium-like triangle soup for the collision benchmarks: a floor grid, four walls and four raked stands
// around an 8,000-unit surround, in the command frame (front faces toward the playing area).
#include <cmath>
#include <vector>

namespace benchmesh {

struct Soup {
    std::vector<float> coords;     // x, y, z per vertex
    std::vector<int> tris;         // three indices per triangle, corners in AddTriangle order
    int triangles() const { return int(tris.size() / 3); }
    int vertex(float x, float y, float z) {
        coords.insert(coords.end(), {x, y, z});
        return int(coords.size() / 3) - 1;
    }
    // A grid of nu by nv quads spanning origin + u*[0,1] + v*[0,1]; front along u x v.
    void grid(const float o[3], const float u[3], const float v[3], int nu, int nv) {
        const int base = int(coords.size() / 3);
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const float a = float(i) / float(nu), b = float(j) / float(nv);
                // A slight unevenness so that neighbouring triangles are not all coplanar.
                const float bump = 0.05f * std::sin(float(i) * 1.7f + float(j) * 0.9f);
                vertex(o[0] + u[0] * a + v[0] * b, o[1] + u[1] * a + v[1] * b + bump, o[2] + u[2] * a + v[2] * b);
            }
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const int p = base + j * (nu + 1) + i;
                tris.insert(tris.end(), {p, p + 1, p + nu + 2, p, p + nu + 2, p + nu + 1});
            }
    }
};

// About n triangles: a 4,000-unit half-width floor, walls 400 high, stands rising 3,000 outward.
inline Soup Stadium(int target = 20000) {
    Soup s;
    const int floorCells = int(std::sqrt(float(target) * 0.36f / 2));
    const int ringCells = std::max(2, int(float(target) * 0.32f / 8 / 20));
    const float h = 4000;
    const float fo[3] = {-h, 0, -h}, fu[3] = {0, 0, 2 * h}, fv[3] = {2 * h, 0, 0};
    s.grid(fo, fu, fv, floorCells, floorCells);
    for (int side = 0; side < 4; ++side) {
        const float c = std::cos(float(side) * 1.5707964f), sn = std::sin(float(side) * 1.5707964f);
        // Wall along the side, facing the centre; then the stand sloping up and back from its top.
        const float wo[3] = {h * c - h * sn, 0, h * sn + h * c}, wu[3] = {0, 400, 0}, wv[3] = {2 * h * sn, 0, -2 * h * c};
        s.grid(wo, wu, wv, 20, ringCells);
        const float so[3] = {wo[0], 400, wo[2]}, su[3] = {3000 * c, 2000, 3000 * sn};
        s.grid(so, su, wv, 20, ringCells);
    }
    return s;
}

}  // namespace benchmesh
