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

void* Counted(std::size_t n) noexcept {
    ++gAllocations;
    return std::malloc(n ? n : 1);
}
}  // namespace

// Every plain form is replaced together, so nothing allocated here is released by another allocator
// (the library's sorts take their scratch through the nothrow form).
void* operator new(std::size_t n) {
    if (void* p = Counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Counted(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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
    // Every typed entity gets a pass state and a first sweep's hit record each pass, the floor included
    // (it has no rule of its own, so it never sweeps again); each further sweep adds one hit record.
    const long typed = 21;
    auto step = [&](float dy) {
        for (auto& ball : balls) ball->TranslateEntity(1, dy, 0, 1);
        const long before = gAllocations;
        UpdateCollisions();
        return gAllocations - before;
    };
    step(0.5f);   // the first test against the floor builds its tree
    // In flight: nothing is hit, so each entity costs its state and one record.
    long counted = 0;
    for (int i = 0; i < 50; ++i) counted += step(0.5f);
    EXPECT_EQ(counted, 50 * typed * 2);
    // Bouncing on the floor: a sweep per impact, and at most one more that finds nothing.
    for (auto& ball : balls) ball->PositionEntity(ball->EntityX(1), 4.5f, 0, 1);
    TGlobal::UpdateWorld();
    step(-1);   // the impact lists reach their size
    for (int i = 0; i < 50; ++i) {
        const long n = step(-1);
        long impacts = 0;
        for (auto& ball : balls) {
            ASSERT_GE(CountCollisions(ball), 1) << i;
            impacts += CountCollisions(ball);
        }
        EXPECT_GE(n, typed * 2 + impacts - 20) << i;
        EXPECT_LE(n, typed * 2 + impacts) << i;
    }
    for (auto& ball : balls) EXPECT_NEAR(ball->EntityY(1), 4.001f, 2e-3);
    for (auto& ball : balls) FreeEntity(ball);
    FreeEntity(floor);
}
