/*
 * Holds the engine's program-wide display, lighting and anti-aliasing settings and opens the
 * display. Graphics3D works out the depth from the mode, records the request, then asks the
 * platform for a display, retrying with fewer demands, and on success reads back the real size and
 * runs GraphicsInit. GraphicsInit loads the GL entry points, probes the hardware and decides
 * whether vertex buffers are used. ClearWorld frees entities and textures by walking copies of
 * their global lists and drops all pick state.
 */
#include "engine3d/TGlobal.h"

#include "engine3d/TEntity.h"
#include "engine3d/THardwareInfo.h"
#include "engine3d/TPick.h"
#include "engine3d/TTexture.h"
#include "engine3d/TZarn2D.h"
#include "platform/Graphics.h"
#include "services/AppLog.h"

#include <GL/glew.h>

#include <vector>

int TGlobal::width = 0;
int TGlobal::height = 0;
int TGlobal::mode = 0;
int TGlobal::depth = 0;
int TGlobal::rate = 0;
float TGlobal::ambient_red = 0.5f;
float TGlobal::ambient_green = 0.5f;
float TGlobal::ambient_blue = 0.5f;
// Set by GraphicsInit: 1 only when the buffer-object extension is listed and its entry point was
// loaded.
int TGlobal::vbo_enabled = 0;
int TGlobal::aa = 0;
int TGlobal::ACSIZE = 0;
// Index of the accumulation pass in progress while RenderWorldAA draws; 0 at any other time.
int TGlobal::jitter = 0;
// Sub-pixel offsets, one (x, y) row per accumulation pass; AntiAlias fills the first ACSIZE rows.
float TGlobal::j[16][2] = {};
bool TGlobal::in_3d = false;

void TGlobal::InitTrivect() {
    // Every list is a static that exists from program start; there is nothing further to create, and a
    // second call must not empty what the first left.
}

int TGlobal::Graphics3D(int w, int h, int d, int m, int r) {
    // Modes 0 and 1 keep the depth, with 0 becoming 16, and a non-zero depth means full screen;
    // any other mode forces depth 0, a window at 32 bits. Graphics3D(800, 600, 0, 2) opens a
    // window, while Graphics3D(800, 600) asks for full screen at 16 bits.
    if (m == 0 || m == 1) {
        if (d == 0) d = 16;
    } else {
        d = 0;
    }
    width = w;
    height = h;
    depth = d;
    mode = m;
    rate = r;
    plat::GraphicsSettings settings;
    settings.width = w;
    settings.height = h;
    settings.fullscreen = d != 0;
    settings.depth = d != 0 ? d : 32;
    settings.hertz = r;
    settings.wantAccum = true;
    // Three attempts, in this order: as asked with an accumulation buffer, then without one, then,
    // for full screen only, as a window. The window attempt keeps wantAccum false from the second.
    bool open = plat::OpenGraphics(settings);
    if (!open) {
        AppLog("Graphics3D: display refused with an accumulation buffer, trying without");
        settings.wantAccum = false;
        open = plat::OpenGraphics(settings);
    }
    if (!open && settings.fullscreen) {
        AppLog("Graphics3D: full-screen display refused, trying a window");
        settings.fullscreen = false;
        open = plat::OpenGraphics(settings);
    }
    if (!open) {
        AppLog("Unable to create GL Context");
        return -1;
    }
    // The platform may give a size other than the one asked for, so the stored size is read back.
    // depth and mode keep the requested values.
    width = plat::GraphicsWidth();
    height = plat::GraphicsHeight();
    GraphicsInit();
    return 0;
}

void TGlobal::GraphicsInit() {
    TTexture::TextureFilter("", 9);
    glewExperimental = GL_TRUE;
    glewInit();
    glGetError();   // the loader may leave an error behind on core-less contexts
    THardwareInfo::GetInfo();
    // Both conditions must hold: the extension has to be listed and the loader has to have found
    // the function.
    vbo_enabled = THardwareInfo::VBOSupport && glGenBuffersARB ? 1 : 0;
    TZarn2D::SaveAndEnter3D();
}

int TGlobal::EnableStates() {
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE}) glEnable(cap);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    return 0;
}

int TGlobal::AmbientLight(float r, float g, float b) {
    // Inputs are 0–255 channel values stored as 0–1 fractions, e.g. 128 becomes about 0.502.
    ambient_red = r / 255.0f;
    ambient_green = g / 255.0f;
    ambient_blue = b / 255.0f;
    return 0;
}

int TGlobal::Wireframe(int enable) {
    // Does nothing before a display is open. Only front faces switch to lines.
    if (plat::GraphicsOpen()) glPolygonMode(GL_FRONT, enable ? GL_LINE : GL_FILL);
    return 0;
}

int TGlobal::ClearWorld(int entities, int, int textures) {
    if (entities) {
        // Freeing an entity removes it (and its subtree) from the list being walked: walk a snapshot.
        const std::vector<std::shared_ptr<TEntity>> all(TEntity::entity_list.begin(), TEntity::entity_list.end());
        for (const auto& e : all) e->FreeEntity();
        ClearCollisions();
        // Pick results are emptied so no stale pick result outlives the world.
        TPick::ent_list.clear();
        TPick::picked_ent.reset();
        TPick::picked_surface.reset();
    }
    if (textures) {
        // Walks a copy here too, so any change FreeTexture makes to tex_list cannot break the
        // loop.
        const std::vector<std::shared_ptr<TTexture>> all(TTexture::tex_list.begin(), TTexture::tex_list.end());
        for (const auto& t : all) t->FreeTexture();
    }
    return 0;
}
