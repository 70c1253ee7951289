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

}  // namespace

int main() {
    TreeBuilds();
    Sweeps();
    return 0;
}
