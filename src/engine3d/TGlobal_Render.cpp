// The render pipeline: cameras in list order, lights, culling, fading, the render list and sprite matrices.
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "platform/Graphics.h"

#include <GL/glew.h>

#include <vector>

namespace {

// Sample offsets within the unit pixel square, the standard well-spread jitter tables for each count.
struct Offset {
    float x, y;
};
constexpr Offset kJitter2[] = {{0.25f, 0.75f}, {0.75f, 0.25f}};
constexpr Offset kJitter3[] = {{0.5033922635f, 0.8317967229f}, {0.7806016275f, 0.2504380877f},
                               {0.2261828938f, 0.4131553612f}};
constexpr Offset kJitter4[] = {{0.375f, 0.25f}, {0.125f, 0.75f}, {0.875f, 0.25f}, {0.625f, 0.75f}};
constexpr Offset kJitter5[] = {{0.5f, 0.5f}, {0.3f, 0.1f}, {0.7f, 0.9f}, {0.9f, 0.3f}, {0.1f, 0.7f}};
constexpr Offset kJitter6[] = {{0.4646464646f, 0.4646464646f}, {0.1313131313f, 0.7979797979f},
                               {0.5353535353f, 0.8686868686f}, {0.8686868686f, 0.5353535353f},
                               {0.7979797979f, 0.1313131313f}, {0.2020202020f, 0.2020202020f}};
constexpr Offset kJitter8[] = {{0.5625f, 0.4375f}, {0.0625f, 0.9375f}, {0.3125f, 0.6875f}, {0.6875f, 0.8125f},
                               {0.8125f, 0.1875f}, {0.9375f, 0.5625f}, {0.4375f, 0.0625f}, {0.1875f, 0.3125f}};
constexpr Offset kJitter9[] = {{0.5f, 0.5f}, {0.1666666666f, 0.9444444444f}, {0.5f, 0.1666666666f},
                               {0.5f, 0.8333333333f}, {0.1666666666f, 0.2777777777f},
                               {0.8333333333f, 0.3888888888f}, {0.1666666666f, 0.6111111111f},
                               {0.8333333333f, 0.7222222222f}, {0.8333333333f, 0.0555555555f}};
constexpr Offset kJitter12[] = {{0.4166666666f, 0.625f}, {0.9166666666f, 0.875f}, {0.25f, 0.375f},
                                {0.4166666666f, 0.125f}, {0.75f, 0.125f},         {0.0833333333f, 0.125f},
                                {0.75f, 0.625f},         {0.25f, 0.875f},         {0.5833333333f, 0.375f},
                                {0.9166666666f, 0.375f}, {0.0833333333f, 0.625f}, {0.583333333f, 0.875f}};
constexpr Offset kJitter16[] = {{0.375f, 0.4375f}, {0.625f, 0.0625f}, {0.875f, 0.1875f}, {0.125f, 0.0625f},
                                {0.375f, 0.6875f}, {0.875f, 0.4375f}, {0.625f, 0.5625f}, {0.375f, 0.9375f},
                                {0.625f, 0.3125f}, {0.125f, 0.5625f}, {0.125f, 0.8125f}, {0.375f, 0.1875f},
                                {0.875f, 0.9375f}, {0.875f, 0.6875f}, {0.125f, 0.3125f}, {0.625f, 0.8125f}};

// The table of n samples (1 takes the two-sample one); null for a count without a table.
const Offset* JitterTable(int n) {
    switch (n) {
        case 1: case 2: return kJitter2;
        case 3: return kJitter3;
        case 4: return kJitter4;
        case 5: return kJitter5;
        case 6: return kJitter6;
        case 8: return kJitter8;
        case 9: return kJitter9;
        case 12: return kJitter12;
        case 16: return kJitter16;
        // Counts 7, 10, 11, 13 to 15, above 16, and any negative value land here, and AntiAlias
        // then turns anti-aliasing off.
        default: return nullptr;
    }
}

}  // namespace

// A count of 0 turns aa off but leaves ACSIZE and j as they were. A count without a table also
// zeroes ACSIZE. A supported count copies its table into j, and 1 is raised to 2. AntiAlias(4)
// gives aa 1, ACSIZE 4 and j[0..3] taken from kJitter4. The largest table, 16, exactly fills j.
int TGlobal::AntiAlias(int samples) {
    if (samples == 0) {
        aa = 0;
        return 0;
    }
    const Offset* table = JitterTable(samples);
    if (!table) {
        aa = 0;
        ACSIZE = 0;
        return 0;
    }
    aa = 1;
    ACSIZE = samples == 1 ? 2 : samples;
    for (int i = 0; i < ACSIZE; ++i) {
        j[i][0] = table[i].x;
        j[i][1] = table[i].y;
    }
    return 0;
}

int TGlobal::RenderWorld() {
    if (!plat::GraphicsOpen()) return 0;
    // Accumulation passes only where the context has an accumulation buffer.
    if (aa == 1 && plat::HasAccumBuffer()) return RenderWorldAA();
    // Cameras draw in list order, each over the frame the earlier ones left. Cameras whose
    // Hidden() returns 1 are skipped.
    const std::vector<std::shared_ptr<TEntity>> cams(TCamera::cam_list.begin(), TCamera::cam_list.end());
    for (const auto& c : cams)
        if (c->Hidden() != 1) RenderCamera(static_cast<TCamera&>(*c));
    return 0;
}

// Draws every visible camera ACSIZE times, with jitter set to the pass index, and adds each frame
// to the accumulation buffer at weight 1/ACSIZE. With ACSIZE 4 there are four passes at 0.25 each,
// a total weight of 1. GL_RETURN then writes the sum back. jitter goes back to 0 so that later
// plain renders see 0.
int TGlobal::RenderWorldAA() {
    glClear(GL_ACCUM_BUFFER_BIT);
    const std::vector<std::shared_ptr<TEntity>> cams(TCamera::cam_list.begin(), TCamera::cam_list.end());
    for (jitter = 0; jitter < ACSIZE; ++jitter) {
        for (const auto& c : cams)
            if (c->Hidden() != 1) RenderCamera(static_cast<TCamera&>(*c));
        glAccum(GL_ACCUM, 1.0f / float(ACSIZE));
    }
    jitter = 0;
    glAccum(GL_RETURN, 1.0f);
    glFlush();
    return 0;
}

int TGlobal::RenderCamera(TCamera& cam) {
    // The camera updates first, because the frustum test, the distances and the sprite facing
    // below all read its state.
    cam.Update();
    TLight::BeginPass();
    for (const auto& l : std::vector<std::shared_ptr<TEntity>>(TLight::light_list.begin(), TLight::light_list.end()))
        l->Update();
    TLight::EndPass();
    RenderList list;
    for (const auto& e : TEntity::entity_list) {
        auto* mesh = dynamic_cast<TMesh*>(e.get());
        if (!mesh || mesh->Hidden() == 1) continue;
        // A brush alpha of exactly 0 drops the mesh before any bounds or frustum work.
        if (mesh->brush->alpha == 0.0f) continue;
        // Bounds are refreshed before the frustum test uses them.
        mesh->GetBounds();
        if (cam.EntityInFrustum(*mesh) == 0.0f) continue;
        if (mesh->auto_fade == 1) AutoFade(cam, *mesh);
        // A mesh whose Alpha() is non-zero gets its squared distance to the camera as alpha_order,
        // and RenderListAdd sorts on it. All other meshes get 0.
        mesh->alpha_order = mesh->Alpha() != 0 ? cam.EntityDistanceSquared(*mesh) : 0.0f;
        RenderListAdd(*mesh, list);
    }
    // Sprites take their matrices before any mesh is drawn, so they match this camera.
    UpdateSprites(cam, list);
    for (TMesh* mesh : list) mesh->Update();
    return 0;
}

// fade_alpha rises linearly from 0 at fade_near to 1 at fade_far. With near 10, far 30 and
// distance 20 it is 0.5. When near equals far, the middle branch cannot run, so there is no
// division by zero.
int TGlobal::AutoFade(TCamera& cam, TMesh& mesh) {
    const float d = cam.EntityDistance(mesh);
    if (d <= mesh.fade_near) mesh.fade_alpha = 0.0f;
    else if (d < mesh.fade_far) mesh.fade_alpha = (d - mesh.fade_near) / (mesh.fade_far - mesh.fade_near);
    else mesh.fade_alpha = 1.0f;
    return 0;
}

// Positive orders go first, highest first, and a new one goes ahead of equal ones. Negative orders
// go last, highest first, and a new one goes after equal ones. Opaque order-0 meshes go right
// after the positive ones. Transparent meshes sit ahead of the negative ones, farthest first.
// Adding orders 2, 5, -1, -3, then an opaque 0, then alpha_order 100, then 400 gives 5, 2, 0, 400,
// 100, -1, -3.
int TGlobal::RenderListAdd(TMesh& mesh, RenderList& list) {
    if (mesh.order > 0) {
        auto it = list.begin();
        while (it != list.end() && (*it)->order > mesh.order) ++it;
        list.insert(it, &mesh);
    } else if (mesh.order < 0) {
        auto it = list.end();
        while (it != list.begin()) {
            auto prev = std::prev(it);
            if ((*prev)->order >= mesh.order) break;
            it = prev;
        }
        list.insert(it, &mesh);
    } else if (mesh.alpha_order > 0.0f) {
        auto it = list.end();
        while (it != list.begin()) {
            auto prev = std::prev(it);
            const TMesh* m = *prev;
            if (m->order < 0 || (m->alpha_order < mesh.alpha_order && m->alpha_order != 0.0f)) {
                it = prev;
                continue;
            }
            break;
        }
        list.insert(it, &mesh);
    } else {
        auto it = list.begin();
        while (it != list.end() && (*it)->order > 0) ++it;
        list.insert(it, &mesh);
    }
    return 0;
}

int TGlobal::UpdateSprites(TCamera& cam, RenderList& list) {
    for (TMesh* mesh : list) {
        auto* spr = dynamic_cast<TSprite*>(mesh);
        if (!spr) continue;
        // In view mode 2 the sprite keeps its own orientation, and only scale is added to mat_sp.
        if (spr->view_mode == 2) {
            spr->mat_sp = spr->mat;
            if (spr->scale_x != 1.0f || spr->scale_y != 1.0f) spr->mat_sp.Scale(spr->scale_x, spr->scale_y, 1.0f);
            continue;
        }
        const float x = spr->mat.grid[3][0], y = spr->mat.grid[3][1], z = spr->mat.grid[3][2];
        // Every other mode replaces the sprite's rotation in mat itself with the camera's, keeping
        // only its position. Any rotation set on the sprite is lost each pass.
        spr->mat = cam.mat;
        spr->mat.grid[3][0] = x;
        spr->mat.grid[3][1] = y;
        spr->mat.grid[3][2] = z;
        spr->mat_sp = spr->mat;
        // Roll, scale and handle shift are appended in that order, so the handle offset is in the
        // sprite's rolled, scaled local units.
        if (spr->angle != 0.0f) spr->mat_sp.RotateRoll(spr->angle);
        if (spr->scale_x != 1.0f || spr->scale_y != 1.0f) spr->mat_sp.Scale(spr->scale_x, spr->scale_y, 1.0f);
        if (spr->handle_x != 0.0f || spr->handle_y != 0.0f)
            spr->mat_sp.Translate(-spr->handle_x, -spr->handle_y, 0.0f);
    }
    return 0;
}
