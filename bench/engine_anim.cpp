// The benchmark scene plus two animated test figures, 800x600 offscreen; and the pose step of one figure
// alone (keys, bone matrices, skinning) with its heap allocations counted.
#include "../tests/engine3d/TestFigure.h"
#include "EngineBenchScene.h"
#include "engine3d/TAnimation.h"

#include <time.h>

#include <atomic>
#include <new>

namespace {

std::atomic<long> gAllocations{0};

// CPU time of this thread: on a loaded machine the wall clock also counts the time other programs ran.
double ThreadCpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

}  // namespace

// The counting allocator hands out malloc memory, so free is its matching release (the compiler cannot see
// the pairing once it inlines the replacement).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    if (!enginebench::OpenDisplay(800, 600)) return 1;
    auto scene = enginebench::Build();
    auto a = testfigure::Build();
    auto b = testfigure::Build();
    for (auto* f : {&a, &b}) {
        f->mesh->ScaleEntity(3, 3, 3);
        f->mesh->EntityColor(230, 200, 160);
    }
    a.mesh->PositionEntity(-3, 0, 2);
    b.mesh->PositionEntity(3, 0, 2);
    a.mesh->Animate(1, 0.5f, 1, 0);
    b.mesh->Animate(2, 0.7f, 2, 0);
    const double fps = enginebench::MeasureFps(frames, [] {
        TGlobal::UpdateWorld(1.0f);
        enginebench::RenderFrame();
    });
    std::printf("engine_anim: scene (%d triangles) + 2 figures of %d vertices, %zu bones, 800x600: %.1f fps\n",
                scene.triangles, a.mesh->CountVertices(), a.bones.size(), fps);

    // The pose step alone, one figure, this thread.
    const int steps = 5000;
    float t = 0;
    TAnimation::AnimateMesh(*a.mesh, 0, 0, 30);
    const long before = gAllocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = ThreadCpuMicroseconds();
    for (int i = 0; i < steps; ++i) {
        TAnimation::AnimateMesh(*a.mesh, t, 0, 30);
        t += 0.37f;
        if (t > 30) t -= 30;
    }
    const double cpu_us = (ThreadCpuMicroseconds() - cpu0) / steps;
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / steps;
    const long allocs = gAllocations.load() - before;
    std::printf("engine_anim: pose step of one figure: %.1f us/step wall, %.1f us/step CPU, %ld heap allocations in "
                "%d steps\n", us, cpu_us, allocs, steps);
    TGlobal::ClearWorld(1, 1, 1);
    plat::CloseGraphics();
    return 0;
}
