// The benchmark scene plus two animated test figures, 800x600 offscreen; and the pose step of one figure
// alone (keys, bone matrices, skinning) with its heap allocations counted.
#include "../tests/engine3d/TestFigure.h"
#include "EngineBenchScene.h"
#include "engine3d/TAnimation.h"

#include <atomic>
#include <new>

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    for (int i = 0; i < steps; ++i) {
        TAnimation::AnimateMesh(*a.mesh, t, 0, 30);
        t += 0.37f;
        if (t > 30) t -= 30;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / steps;
    const long allocs = gAllocations.load() - before;
    std::printf("engine_anim: pose step of one figure: %.1f us/step, %ld heap allocations in %d steps\n", us, allocs,
                steps);
    TGlobal::ClearWorld(1, 1, 1);
    plat::CloseGraphics();
    return 0;
}
