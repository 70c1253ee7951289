// Counts heap allocations: the collision pass allocates only its pass states and hit records, and the
// kernel's detection and response nothing at all.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine3d/CollisionEntry.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/Commands_Display.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(CollisionAllocationTest, UpdateStepsAllocateOnlyPassStatesAndHitRecords) {
    auto floor = TMesh::CreateMesh();
    auto s = floor->CreateSurface();
    const int a = s->AddVertex(-1000, 0, -1000), b = s->AddVertex(-1000, 0, 1000), c = s->AddVertex(1000, 0, 1000),
              d = s->AddVertex(1000, 0, -1000);
    s->AddTriangle(a, b, c), s->AddTriangle(a, c, d);
    EntityType(floor, 11);
    std::vector<std::shared_ptr<TPivot>> balls;
    for (int i = 0; i < 20; ++i) {
        balls.push_back(TPivot::CreatePivot());
        balls.back()->PositionEntity(float(i) * 20 - 200, 100, 0, 1);
        EntityRadius(balls.back(), 4);
        EntityType(balls.back(), 12);
    }
    Collisions(12, 11, 2, 2);
    TGlobal::UpdateWorld();   // builds the floor's tree and the pass's handles
    // In flight: each ball's pass is one state and one sweep's record.
    long counted = 0;
    for (int step = 0; step < 50; ++step) {
        for (auto& ball : balls) ball->TranslateEntity(1, 0.5f, 0, 1);
        const long before = gAllocations;
        UpdateCollisions();
        counted += gAllocations - before;
    }
    EXPECT_EQ(counted, 50 * 20 * 2);
    // Bouncing on the floor: at most ten sweeps per pass, each with its record.
    for (auto& ball : balls) ball->PositionEntity(ball->EntityX(1), 4.5f, 0, 1);
    TGlobal::UpdateWorld();
    counted = 0;
    for (int step = 0; step < 50; ++step) {
        for (auto& ball : balls) ball->TranslateEntity(1, -1, 0, 1);
        const long before = gAllocations;
        UpdateCollisions();
        counted += gAllocations - before;
    }
    EXPECT_GE(counted, 50 * 20 * 2);
    EXPECT_LE(counted, 50 * 20 * 11);
    for (auto& ball : balls) EXPECT_NEAR(ball->EntityY(1), 4.001f, 2e-3);
    for (auto& ball : balls) FreeEntity(ball);
    FreeEntity(floor);
}
