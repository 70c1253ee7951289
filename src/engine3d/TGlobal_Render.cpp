// The render pipeline: cameras in list order, lights, culling, fading, the render list and sprite matrices.
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "platform/Graphics.h"

#include <GL/glew.h>

#include <cmath>
#include <vector>

namespace {

// Sample offsets within the unit pixel square: the two-sample pair as given, the larger counts a
// well-spread low-discrepancy pattern of our own.
void JitterTable(int n, float out[16][2]) {
    if (n == 2) {
        out[0][0] = 0.25f; out[0][1] = 0.75f;
        out[1][0] = 0.75f; out[1][1] = 0.25f;
        return;
    }
    const double a1 = 0.7548776662466927, a2 = 0.5698402909980532;
    for (int i = 0; i < n; ++i) {
        out[i][0] = float(std::fmod(0.5 + a1 * i, 1.0));
        out[i][1] = float(std::fmod(0.5 + a2 * i, 1.0));
    }
}

}  // namespace

int TGlobal::AntiAlias(int samples) {
    if (samples == 0) {
        aa = 0;
        return 0;
    }
    int n = 0;
    switch (samples) {
        case 1:
        case 2: n = 2; break;
        case 3: case 4: case 5: case 6: case 8: case 9: case 12: case 16: n = samples; break;
        default: n = 0; break;
    }
    if (n == 0) {
        aa = 0;
        ACSIZE = 0;
        return 0;
    }
    aa = 1;
    ACSIZE = n;
    float table[16][2] = {};
    JitterTable(n, table);
    const int rows = samples == 1 ? 1 : n;   // 1 keeps the two passes but loads only the first offset
    for (int i = 0; i < rows; ++i) {
        j[i][0] = table[i][0];
        j[i][1] = table[i][1];
    }
    return 0;
}

int TGlobal::RenderWorld() {
    if (!plat::GraphicsOpen()) return 0;
    // Accumulation passes only where the context has an accumulation buffer.
    if (aa == 1 && plat::HasAccumBuffer()) return RenderWorldAA();
    const std::vector<std::shared_ptr<TEntity>> cams(TCamera::cam_list.begin(), TCamera::cam_list.end());
    for (const auto& c : cams)
        if (c->Hidden() != 1) RenderCamera(static_cast<TCamera&>(*c));
    return 0;
}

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
    cam.Update();
    TLight::BeginPass();
    for (const auto& l : std::vector<std::shared_ptr<TEntity>>(TLight::light_list.begin(), TLight::light_list.end()))
        l->Update();
    TLight::EndPass();
    RenderList list;
    for (const auto& e : TEntity::entity_list) {
        auto* mesh = dynamic_cast<TMesh*>(e.get());
        if (!mesh || mesh->Hidden() == 1) continue;
        if (mesh->brush->alpha == 0.0f) continue;
        mesh->GetBounds();
        if (cam.EntityInFrustum(*mesh) == 0.0f) continue;
        if (mesh->auto_fade == 1) AutoFade(cam, *mesh);
        mesh->alpha_order = mesh->Alpha() != 0 ? cam.EntityDistanceSquared(*mesh) : 0.0f;
        RenderListAdd(*mesh, list);
    }
    UpdateSprites(cam, list);
    for (TMesh* mesh : list) mesh->Update();
    return 0;
}

int TGlobal::AutoFade(TCamera& cam, TMesh& mesh) {
    const float d = cam.EntityDistance(mesh);
    if (d <= mesh.fade_near) mesh.fade_alpha = 0.0f;
    else if (d < mesh.fade_far) mesh.fade_alpha = (d - mesh.fade_near) / (mesh.fade_far - mesh.fade_near);
    else mesh.fade_alpha = 1.0f;
    return 0;
}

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
        if (spr->view_mode == 2) {
            spr->mat_sp = spr->mat;
            if (spr->scale_x != 1.0f || spr->scale_y != 1.0f) spr->mat_sp.Scale(spr->scale_x, spr->scale_y, 1.0f);
            continue;
        }
        const float x = spr->mat.grid[3][0], y = spr->mat.grid[3][1], z = spr->mat.grid[3][2];
        spr->mat = cam.mat;
        spr->mat.grid[3][0] = x;
        spr->mat.grid[3][1] = y;
        spr->mat.grid[3][2] = z;
        spr->mat_sp = spr->mat;
        if (spr->angle != 0.0f) spr->mat_sp.RotateRoll(spr->angle);
        if (spr->scale_x != 1.0f || spr->scale_y != 1.0f) spr->mat_sp.Scale(spr->scale_x, spr->scale_y, 1.0f);
        if (spr->handle_x != 0.0f || spr->handle_y != 0.0f)
            spr->mat_sp.Translate(-spr->handle_x, -spr->handle_y, 0.0f);
    }
    return 0;
}
