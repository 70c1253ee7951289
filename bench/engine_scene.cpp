// Frames per second of the benchmark scene at 800x600 offscreen (run with taskset to pin cores).
#include "EngineBenchScene.h"

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    if (!enginebench::OpenDisplay(800, 600)) return 1;
    auto scene = enginebench::Build();
    const double fps = enginebench::MeasureFps(frames, enginebench::RenderFrame);
    std::printf("engine_scene: %d meshes' triangles %d, 800x600, %d frames: %.1f fps (%.2f ms/frame)\n",
                20, scene.triangles, frames, fps, 1000.0 / fps);
    TGlobal::ClearWorld(1, 1, 1);
    plat::CloseGraphics();
    return 0;
}
