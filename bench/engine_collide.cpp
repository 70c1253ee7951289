// Collision figures: tree builds, short ball sweeps against a stadium-like mesh on one core, the collision
// pass of UpdateWorld with 20 moving balls, and line picks against 10 pickable meshes.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <random>
#include <vector>

#include "StadiumMesh.h"
#include "engine3d/collision/CollisionKernel.h"
#include "engine3d/collision/MeshCollider.h"
#include "engine3d/collision/SweptSphere.h"
#include "engine3d/CollisionEntry.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/TEntity.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "engine3d/TPick.h"
#include "engine3d/TSurface.h"

namespace {

// The thread's own CPU time: on a shared machine wall time mostly measures the other programs.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

collision::MeshCollider* BuildTree(const benchmesh::Soup& s) {
    collision::MeshInfo* info = C_NewMeshInfo();
    C_AddSurface(info, s.triangles(), int(s.coords.size() / 3), s.tris.data(), s.coords.data(), 1);
    collision::MeshCollider* tree = C_CreateColTree(info);
    C_DeleteMeshInfo(info);
    return tree;
}

void TreeBuilds() {
    for (int n : {1000, 10000, 30000}) {
        const benchmesh::Soup s = benchmesh::Stadium(n);
        double best = 1e9;
        for (int rep = 0; rep < 5; ++rep) {
            const auto t0 = Clock::now();
            collision::MeshCollider* tree = BuildTree(s);
            best = std::min(best, Ms(Clock::now() - t0));
            C_DeleteColTree(tree);
        }
        std::printf("tree build, %6d triangles: %8.2f ms (best of 5)\n", s.triangles(), best);
    }
}

void Sweeps() {
    const benchmesh::Soup s = benchmesh::Stadium(20000);
    collision::MeshCollider* tree = BuildTree(s);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3900, 3900), h(0, 60), step(-12, 12);
    const collision::Transform id;
    const int n = 400000;
    std::vector<float> ns;
    ns.reserve(n);
    int hits = 0;
    std::vector<collision::Line> lines;
    lines.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Balls near the floor and walls, moving up to ~20 units per step (court units are centimetres).
        float x = pos(rng), z = pos(rng);
        if (i % 4 == 0) x = (i % 8 == 0 ? 1 : -1) * (3990 - h(rng));
        lines.push_back(collision::Line({x, h(rng), z}, {step(rng), step(rng) - 4, step(rng)}));
    }
    const auto all0 = Clock::now();
    for (int i = 0; i < n; ++i) {
        collision::Collision hit;
        const auto t0 = Clock::now();
        hits += tree->collide(lines[size_t(i)], 4, id, hit);
        ns.push_back(float(std::chrono::duration<double, std::nano>(Clock::now() - t0).count()));
    }
    const double total = Ms(Clock::now() - all0);
    std::sort(ns.begin(), ns.end());
    std::printf("ball sweeps vs %d triangles: %.0f per second, median %.0f ns, p99 %.0f ns (%d hits of %d)\n",
                s.triangles(), n / (total / 1000), ns[ns.size() / 2], ns[ns.size() * 99 / 100], hits, n);
    C_DeleteColTree(tree);
}

// The soup as an engine mesh (one surface: the soup stays under the surface's 65,536 vertices).
std::shared_ptr<TMesh> StadiumEntity(const benchmesh::Soup& s) {
    auto mesh = TMesh::CreateMesh();
    auto surf = mesh->CreateSurface();
    for (size_t v = 0; v < s.coords.size(); v += 3) surf->AddVertex(s.coords[v], s.coords[v + 1], s.coords[v + 2]);
    for (size_t t = 0; t < s.tris.size(); t += 3) surf->AddTriangle(s.tris[t], s.tris[t + 1], s.tris[t + 2]);
    return mesh;
}

// UpdateCollisions with 20 balls (type 2, radius 4) falling, bouncing and rolling on the stadium (type 1)
// under the match's rule; the balls' own bounce code runs outside the timed part.
void Pass() {
    auto stadium = StadiumEntity(benchmesh::Stadium(20000));
    EntityType(stadium, 1);
    Collisions(2, 1, 2, 2);
    struct Ball {
        std::shared_ptr<TPivot> e;
        float vx, vy, vz;
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-3800, 3800), v(-15, 15);
    std::vector<Ball> balls;
    for (int i = 0; i < 20; ++i) {
        Ball b{TPivot::CreatePivot(), v(rng), 0, v(rng)};
        b.e->PositionEntity(pos(rng), 50 + float(i) * 10, pos(rng), 1);
        EntityRadius(b.e, 4);
        EntityType(b.e, 2);
        balls.push_back(b);
    }
    const int steps = 3000;
    std::vector<float> us;
    us.reserve(steps);
    int impacts = 0;
    for (int step = 0; step < steps; ++step) {
        for (auto& b : balls) {
            b.vy -= 0.5f;
            b.e->TranslateEntity(b.vx, b.vy, b.vz, 1);
        }
        const auto t0 = Clock::now();
        UpdateCollisions();
        us.push_back(float(std::chrono::duration<double, std::micro>(Clock::now() - t0).count()));
        for (auto& b : balls) {
            const int n = CountCollisions(b.e);
            impacts += n;
            for (int i = 1; i <= n; ++i) {
                const float nx = CollisionNX(b.e, i), ny = CollisionNY(b.e, i), nz = CollisionNZ(b.e, i);
                const float d = b.vx * nx + b.vy * ny + b.vz * nz;
                if (d < 0) b.vx -= 1.7f * d * nx, b.vy -= 1.7f * d * ny, b.vz -= 1.7f * d * nz;
            }
            // Kick a ball that has come to rest, so the pass keeps sweeping 20 moving balls.
            if (std::fabs(b.vy) < 1 && b.e->EntityY(1) < 10) b.vy = 20;
        }
    }
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (float u : us) sum += u;
    std::printf("collision pass, 20 balls vs %d triangles: mean %.1f us, median %.1f us, p99 %.1f us (%d impacts in %d "
                "steps)\n",
                stadium->GetSurface(1)->no_tris, sum / steps, us[us.size() / 2], us[us.size() * 99 / 100], impacts,
                steps);
    for (auto& b : balls) b.e->FreeEntity();
    stadium->FreeEntity();
}

// LinePick through a row of 10 pickable meshes (spheres in polygon mode, cubes in box and sphere mode).
void Picks() {
    std::vector<std::shared_ptr<TMesh>> meshes;
    for (int i = 0; i < 10; ++i) {
        auto m = i % 2 ? TMesh::CreateSphere(16) : TMesh::CreateCube();
        m->PositionEntity(float(i % 5) * 30 - 60, float(i / 5) * 30, 100 + float(i) * 20, 1);
        m->ScaleEntity(8, 8, 8);
        EntityRadius(m, 8);
        EntityBox(m, -1, -1, -1, 2, 2, 2);
        EntityPickMode(m, i % 2 ? 2 : (i % 4 ? 1 : 3));
        meshes.push_back(m);
    }
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> aim(-90, 90);
    const int n = 200000;
    std::vector<float> dx(n), dy(n);
    for (int i = 0; i < n; ++i) dx[size_t(i)] = aim(rng), dy[size_t(i)] = aim(rng) / 2 + 15;
    int hits = 0;
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) hits += LinePick(0, 0, 0, dx[size_t(i)], dy[size_t(i)], 400) != nullptr;
    const double total = Ms(Clock::now() - t0);
    std::printf("LinePick vs 10 pickable meshes: %.0f per second, %.2f us each (%d hits of %d)\n", n / (total / 1000),
                total * 1000 / n, hits, n);
    for (auto& m : meshes) m->FreeEntity();
}

}  // namespace

int main() {
    TreeBuilds();
    Sweeps();
    Pass();
    Picks();
    return 0;
}
