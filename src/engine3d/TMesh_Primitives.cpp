/*
 * Builds the cube, sphere, cylinder and cone primitives on fresh surfaces, spanning -1 to 1 on
 * each axis. The cube comes from fixed vertex and triangle tables. The other shapes place vertices
 * on circles through CircleX and CircleZ and leave their normals to UpdateNormals. Vertices at
 * texture seams and poles are duplicated, so each copy can carry its own UV.
 */
#include "engine3d/EngineMath.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"


namespace {

struct CubeVertex {
    float x, y, z, nx, ny, nz, u, v;
};

// Four corners per face, so each face carries its own normal and UVs.
const CubeVertex kCube[24] = {
    {-1, -1, -1, 0, 0, -1, 0, 1}, {-1, 1, -1, 0, 0, -1, 0, 0}, {1, 1, -1, 0, 0, -1, 1, 0}, {1, -1, -1, 0, 0, -1, 1, 1},
    {-1, -1, 1, 0, 0, 1, 1, 1},   {-1, 1, 1, 0, 0, 1, 1, 0},   {1, 1, 1, 0, 0, 1, 0, 0},   {1, -1, 1, 0, 0, 1, 0, 1},
    {-1, -1, 1, 0, -1, 0, 0, 1},  {-1, 1, 1, 0, 1, 0, 0, 0},   {1, 1, 1, 0, 1, 0, 1, 0},   {1, -1, 1, 0, -1, 0, 1, 1},
    {-1, -1, -1, 0, -1, 0, 0, 0}, {-1, 1, -1, 0, 1, 0, 0, 1},  {1, 1, -1, 0, 1, 0, 1, 1},  {1, -1, -1, 0, -1, 0, 1, 0},
    {-1, -1, 1, -1, 0, 0, 0, 1},  {-1, 1, 1, -1, 0, 0, 0, 0},  {1, 1, 1, 1, 0, 0, 1, 0},   {1, -1, 1, 1, 0, 0, 1, 1},
    {-1, -1, -1, -1, 0, 0, 1, 1}, {-1, 1, -1, -1, 0, 0, 1, 0}, {1, 1, -1, 1, 0, 0, 0, 0},  {1, -1, -1, 1, 0, 0, 0, 1},
};

// Two triangles per face, indexing kCube.
const int kCubeTris[12][3] = {{0, 1, 2},    {0, 2, 3},    {6, 5, 4},    {7, 6, 4},   {14, 13, 9},  {10, 14, 9},
                              {8, 12, 15},  {8, 15, 11},  {22, 18, 19}, {23, 22, 19}, {16, 17, 21}, {16, 21, 20}};

// Angle 90 gives (0, 1) in x–z and 180 gives (1, 0).
float CircleX(double a) { return float(-CosDeg(a)); }
float CircleZ(double a) { return float(SinDeg(a)); }

// The sphere's surface for a group of `count` new vertices: a new one once 16-bit corners would wrap.
std::shared_ptr<TSurface> Room(TMesh& mesh, std::shared_ptr<TSurface> surf, int count) {
    // The check runs before a group of vertices is added, so a group and its triangles always stay
    // in one surface.
    if (surf->no_verts + count > kMaxSurfaceVertices) return mesh.CreateSurface();
    return surf;
}

}  // namespace

// Normals come from the table rather than UpdateNormals, and both UV sets get the same
// coordinates.
std::shared_ptr<TMesh> TMesh::CreateCube(const EntityPtr& parent) {
    auto mesh = CreateMesh(parent);
    auto s = mesh->CreateSurface();
    for (const auto& v : kCube) s->AddVertex(v.x, v.y, v.z, 0, 0, 0);
    for (int i = 0; i < 24; ++i) s->VertexNormal(i, kCube[i].nx, kCube[i].ny, kCube[i].nz);
    for (int i = 0; i < 24; ++i) s->VertexTexCoords(i, kCube[i].u, kCube[i].v, 0, 0);
    for (int i = 0; i < 24; ++i) s->VertexTexCoords(i, kCube[i].u, kCube[i].v, 0, 1);
    for (const auto& t : kCubeTris) s->AddTriangle(t[0], t[1], t[2]);
    return mesh;
}

// segs outside 2 to 100 gives null. Longitude steps by d = 180/segs degrees across 2*segs columns,
// with u falling from 1 to 0. Latitude rings step by d from the top pole. segs 2 is a special
// case: four columns, each with its own pole vertices and two equator vertices.
std::shared_ptr<TMesh> TMesh::CreateSphere(int segs, const EntityPtr& parent) {
    if (segs < 2 || segs > 100) return nullptr;
    auto mesh = CreateMesh(parent);
    auto surf = mesh->CreateSurface();
    const double d = 360.0 / (2.0 * segs);
    const float du = 1.0f / float(2 * segs), dv = 1.0f / float(segs);
    if (segs == 2) {
        double a = 90.0;
        float u = 1.0f;
        for (int i = 0; i < 2 * segs; ++i) {
            const int top = surf->AddVertex(0, 1, 0, u - du / 2, 0);
            const int bot = surf->AddVertex(0, -1, 0, u - du / 2, 1);
            const int e1 = surf->AddVertex(CircleX(a), 0, CircleZ(a), u, 0.5f);
            a += d;
            u -= du;
            const int e2 = surf->AddVertex(CircleX(a), 0, CircleZ(a), u, 0.5f);
            surf->AddTriangle(top, e1, e2);
            surf->AddTriangle(e2, e1, bot);
        }
        mesh->UpdateNormals();
        return mesh;
    }
    // Ring k lies at polar angle k*d from +y: with segs=8, ring 1 sits at 22.5 degrees, with y
    // about 0.924.
    auto ring = [&](int k, double a, float& x, float& y, float& z) {
        const double p = k * d;
        x = float(-CosDeg(a) * SinDeg(p));
        y = float(CosDeg(p));
        z = float(SinDeg(a) * SinDeg(p));
    };
    double a = 90.0;
    float u = 1.0f;
    // Caps: each column gets its own pole vertices, with u at the column's middle, plus its
    // first-ring vertices and their mirror images below (y negated).
    for (int i = 0; i < 2 * segs; ++i) {
        surf = Room(*mesh, surf, 6);
        const int top = surf->AddVertex(0, 1, 0, u - du / 2, 0);
        const int bot = surf->AddVertex(0, -1, 0, u - du / 2, 1);
        float x, y, z;
        ring(1, a, x, y, z);
        const int t1 = surf->AddVertex(x, y, z, u, dv);
        const int w1 = surf->AddVertex(x, -y, z, u, 1 - dv);
        a += d;
        u -= du;
        ring(1, a, x, y, z);
        const int t2 = surf->AddVertex(x, y, z, u, dv);
        const int w2 = surf->AddVertex(x, -y, z, u, 1 - dv);
        surf->AddTriangle(top, t1, t2);
        surf->AddTriangle(w2, w1, bot);
    }
    a = 90.0;
    u = 1.0f;
    // Bands between rings j and j+1 for j from 1 to segs-2; with segs=8 they span 22.5 to 157.5
    // degrees and the caps cover the rest. Each quad takes four fresh vertices.
    for (int i = 0; i < 2 * segs; ++i) {
        for (int j = 1; j <= segs - 2; ++j) {
            surf = Room(*mesh, surf, 4);
            const float v = float(j) * dv;
            float x, y, z;
            ring(j, a, x, y, z);
            const int q1 = surf->AddVertex(x, y, z, u, v);
            surf->VertexTexCoords(q1, u, v, 0, 1);
            ring(j + 1, a, x, y, z);
            const int q2 = surf->AddVertex(x, y, z, u, v + dv);
            surf->VertexTexCoords(q2, u, v + dv, 0, 1);
            ring(j, a + d, x, y, z);
            const int q3 = surf->AddVertex(x, y, z, u - du, v);
            surf->VertexTexCoords(q3, u - du, v, 0, 1);
            ring(j + 1, a + d, x, y, z);
            const int q4 = surf->AddVertex(x, y, z, u - du, v + dv);
            surf->VertexTexCoords(q4, u - du, v + dv, 0, 1);
            surf->AddTriangle(q3, q1, q2);
            surf->AddTriangle(q4, q3, q2);
        }
        a += d;
        u -= du;
    }
    mesh->UpdateNormals();
    return mesh;
}

// segs outside 3 to 100 gives null; solid 1 adds a separate cap surface.
std::shared_ptr<TMesh> TMesh::CreateCylinder(int segs, int solid, const EntityPtr& parent) {
    if (segs < 3 || segs > 100) return nullptr;
    auto mesh = CreateMesh(parent);
    auto side = mesh->CreateSurface();
    std::shared_ptr<TSurface> cap;
    if (solid == 1) cap = mesh->CreateSurface();
    const double d = 360.0 / segs;
    const float du = 1.0f / float(segs);
    // Cap vertices alternate between top (index 2k) and bottom (index 2k+1). From k=2 on, each
    // step adds one triangle to a fan around vertex 0 and one to a fan around vertex 1: k=2 adds
    // (0,2,4) on top and (5,3,1) below, wound the other way. The UVs map x and z from -1..1 to
    // 0..1.
    if (cap) {
        for (int k = 0; k < segs; ++k) {
            const double a = 90.0 + k * d;
            const float x = CircleX(a), z = CircleZ(a);
            const int top = cap->AddVertex(x, 1, z, x / 2 + 0.5f, z / 2 + 0.5f);
            cap->VertexTexCoords(top, x / 2 + 0.5f, z / 2 + 0.5f, 0, 1);
            const int bot = cap->AddVertex(x, -1, z, x / 2 + 0.5f, z / 2 + 0.5f);
            cap->VertexTexCoords(bot, x / 2 + 0.5f, z / 2 + 0.5f, 0, 1);
            if (k >= 2) {
                cap->AddTriangle(0, 2 * (k - 1), 2 * k);
                cap->AddTriangle(2 * k + 1, 2 * (k - 1) + 1, 1);
            }
        }
    }
    // Each row has segs+1 vertices: the last repeats the first position with u 0 instead of 1,
    // closing the texture seam.
    for (int k = 0; k <= segs; ++k) {
        const double a = 90.0 + k * d;
        const int i = side->AddVertex(CircleX(a), 1, CircleZ(a), 1 - k * du, 0);
        side->VertexTexCoords(i, 1 - k * du, 0, 0, 1);
    }
    for (int k = 0; k <= segs; ++k) {
        const double a = 90.0 + k * d;
        const int i = side->AddVertex(CircleX(a), -1, CircleZ(a), 1 - k * du, 1);
        side->VertexTexCoords(i, 1 - k * du, 1, 0, 1);
    }
    // The bottom row starts at index segs+1; with segs=3, k=1 adds (1,0,4) and (5,1,4).
    for (int k = 1; k <= segs; ++k) {
        const int lower = segs + 1;
        side->AddTriangle(k, k - 1, lower + k - 1);
        side->AddTriangle(lower + k, k, lower + k - 1);
    }
    mesh->UpdateNormals();
    return mesh;
}

// Each side triangle gets its own apex vertex, with u at its column's middle; rim vertices are
// shared between neighbouring triangles.
std::shared_ptr<TMesh> TMesh::CreateCone(int segs, int solid, const EntityPtr& parent) {
    if (segs < 3 || segs > 100) return nullptr;
    auto mesh = CreateMesh(parent);
    auto side = mesh->CreateSurface();
    std::shared_ptr<TSurface> base;
    if (solid == 1) base = mesh->CreateSurface();
    const double d = 360.0 / segs;
    const float du = 1.0f / float(segs);
    auto side_vertex = [&](float x, float y, float z, float u, float v) {
        const int i = side->AddVertex(x, y, z, u, v);
        side->VertexTexCoords(i, u, v, 0, 1);
        return i;
    };
    // Base vertices are added in order, so base_vertex(k) gets index k, which the fan triangles
    // (k+1, k, 0) rely on.
    auto base_vertex = [&](int k) {
        const double a = 90.0 + k * d;
        const float x = CircleX(a), z = CircleZ(a);
        const int i = base->AddVertex(x, -1, z, x / 2 + 0.5f, z / 2 + 0.5f);
        base->VertexTexCoords(i, x / 2 + 0.5f, z / 2 + 0.5f, 0, 1);
        return i;
    };
    const int apex0 = side_vertex(0, 1, 0, 1 - du / 2, 0);
    const int rim0 = side_vertex(CircleX(90.0), -1, CircleZ(90.0), 1, 1);
    if (base) base_vertex(0);
    int rim_prev = side_vertex(CircleX(90.0 + d), -1, CircleZ(90.0 + d), 1 - du, 1);
    if (base) base_vertex(1);
    side->AddTriangle(rim_prev, apex0, rim0);
    for (int k = 1; k <= segs - 1; ++k) {
        const int apex = side_vertex(0, 1, 0, 1 - k * du - du / 2, 0);
        const double a = 90.0 + (k + 1) * d;
        const int rim = side_vertex(CircleX(a), -1, CircleZ(a), 1 - (k + 1) * du, 1);
        if (base) base_vertex(k + 1);
        side->AddTriangle(rim, apex, rim_prev);
        if (base) base->AddTriangle(k + 1, k, 0);
        rim_prev = rim;
    }
    mesh->UpdateNormals();
    return mesh;
}

