/*
 * Opens the engine's offscreen display, builds a fixed test scene through the engine's entity
 * calls, and times frames of it. OpenDisplay comes first and leaves the 2D mode begun. RenderFrame
 * ends that mode, renders the world, begins it again and flips, so each frame leaves the display
 * as OpenDisplay did. Build reads the engine's global entity list for its triangle count.
 * MeasureFps times any step the caller passes, with the GPU drained at both ends of the timed
 * loop.
 */
#pragma once
// The benchmark scene: 20 meshes of about 20,000 lit, textured, mipmapped triangles in all, one directional
// light, fog, a textured ground and two full-screen translucent layers, drawn offscreen.
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"
#include "engine3d/TZarn2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <GL/glew.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace enginebench {

// Squares 32 pixels wide alternate because (x/32 + y/32) is odd on every other square: at x=40,
// y=10 the sum is 1, giving the light colour.
inline std::shared_ptr<TTexture> CheckerTexture() {
    auto p = plat::CreatePixmap(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) p->WritePixel(x, y, ((x / 32 + y / 32) % 2) ? 0xffd0d0c0 : 0xff406080);
    auto t = std::make_shared<TTexture>();
    t->pixmap = p;
    t->frame_images = {p};
    t->width = t->height = 256;
    t->flags = 9;   // colour, mipmapped
    t->no_mipmaps = 8;
    t->Upload();
    // The engine's texture list holds its own shared pointer, so the texture stays alive after the
    // scene's meshes stop using it.
    TTexture::tex_list.push_back(t);
    return t;
}

// A flat grid of quads in the x-z plane, facing up.
inline std::shared_ptr<TMesh> Ground(int cells, float size) {
    // The (cells+1)^2 vertices are stored row by row with x fastest. The texture coordinates are
    // x/4 and z/4, so the texture repeats every 4 cells.
    auto m = TMesh::CreateMesh();
    auto s = m->CreateSurface();
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            // Maps 0..cells onto -size/2..size/2: with 30 cells over 60 units, x=0 gives -30, x=30
            // gives 30, and each cell is 2 units wide.
            const float fx = size * (float(x) / cells - 0.5f), fz = size * (float(z) / cells - 0.5f);
            const int v = s->AddVertex(fx, 0, fz, float(x) / 4, float(z) / 4);
            s->VertexNormal(v, 0, 1, 0);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // a is a cell's corner, b is the next x, c is the same x one row on, and d is diagonal
            // from a: at cells=30 and z=x=0 they are 0, 1, 31 and 32.
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            s->AddTriangle(a, c, d);
            s->AddTriangle(a, d, b);
        }
    return m;
}

struct Scene {
    std::shared_ptr<TCamera> cam;
    // Counts the triangles of every mesh in the entity list when Build ends, including meshes made
    // before Build.
    int triangles = 0;
};

inline bool OpenDisplay(int w, int h) {
    // The last argument 0 keeps any driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (TGlobal::Graphics3D(w, h, 0, 2, 60) != 0) {
        std::fprintf(stderr, "no display\n");
        return false;
    }
    // RenderFrame expects the 2D mode begun here.
    TZarn2D::BeginVelt2D();
    return true;
}

inline Scene Build() {
    Scene sc;
    sc.cam = TCamera::CreateCamera();
    sc.cam->CameraClsColor(90, 110, 140);
    // Fog runs from 10 to 60 in the clear colour, so distant geometry fades into the background.
    sc.cam->CameraFogMode(1);
    sc.cam->CameraFogColor(90, 110, 140);
    sc.cam->CameraFogRange(10, 60);
    sc.cam->PositionEntity(0, 6, -18);
    sc.cam->RotateEntity(15, 0, 0);
    auto sun = TLight::CreateLight(1);
    sun->RotateEntity(45, 30, 0);
    auto tex = CheckerTexture();
    auto ground = Ground(30, 60);   // 1,800 triangles
    ground->EntityTexture(tex);
    for (int i = 0; i < 19; ++i) {   // 19 spheres of 960 triangles
        auto s = TMesh::CreateSphere(16);
        // i%5 gives the columns x = -8, -4, 0, 4, 8, and i/5 gives the rows z = 0, 5, 10, 15; 19
        // spheres fill three rows and four places of the fourth.
        s->PositionEntity(float(i % 5) * 4 - 8, 1.0f, float(i / 5) * 5);
        s->EntityTexture(tex);
        s->EntityShininess(0.3f);
    }
    // Two full-screen translucent layers in front of the camera.
    for (int k = 0; k < 2; ++k) {
        auto q = TMesh::CreateMesh(sc.cam);
        auto s = q->CreateSurface();
        s->AddVertex(-3, -3, 0);
        s->AddVertex(-3, 3, 0);
        s->AddVertex(3, 3, 0);
        s->AddVertex(3, -3, 0);
        s->AddTriangle(0, 1, 2);
        s->AddTriangle(0, 2, 3);
        // The two layers sit at z 1.5 and 1.6, one bluish (40, 120, 255) and one orange (255, 120,
        // 40).
        q->PositionEntity(0, 0, 1.5f + 0.1f * k);
        q->EntityColor(k ? 255.0f : 40.0f, 120, k ? 40.0f : 255.0f);
        q->EntityAlpha(0.15f);
        q->EntityFX(1 | 8);
        q->EntityOrder(-1 - k);
    }
    // The dynamic_cast skips the camera, the light and any other entity that is not a mesh.
    for (const auto& e : TEntity::entity_list)
        if (auto* m = dynamic_cast<TMesh*>(e.get())) sc.triangles += m->CountTriangles();
    return sc;
}

// Frames per second over `frames` frames (after a warm-up), each finished on the GPU.
template <class Step>
double MeasureFps(int frames, Step step) {
    // Ten untimed steps come first, then glFinish, so their queued GPU work is not charged to the
    // timed loop.
    for (int i = 0; i < 10; ++i) step();
    glFinish();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step();
    // Draining the GPU before reading the clock makes the last frames' rendering count.
    glFinish();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return frames / s;
}

inline void RenderFrame() {
    // Ending 2D before RenderWorld and beginning it again afterwards restores the state
    // OpenDisplay left.
    TZarn2D::EndVelt2D();
    TGlobal::RenderWorld();
    TZarn2D::BeginVelt2D();
    plat::Flip(0);
}

}  // namespace enginebench
