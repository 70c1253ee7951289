/*
 * Draws a per-frame debug overlay for an entity tree through TZarn2D text and two translucent
 * helper meshes in the scene. DebugEntity reads the keypad to step through the root and its
 * descendants, step through a mesh's surfaces, toggle the helper meshes and choose an info page.
 * It then refreshes the bounding sphere, the surface copy and the projected markers before
 * printing the page. Selection, page and toggle are static, so they persist between calls, and the
 * helper meshes are rebuilt if the scene freed them.
 */
#include "engine3d/TDebug.h"

#include "engine3d/TBone.h"
#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TLight.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"
#include "engine3d/TZarn2D.h"
#include "platform/Input.h"

#include <cmath>
#include <cstdio>

// Position in the flattened descendant list; 0 is the root itself.
int TDebug::cno = 0;
// 1-based surface index of the selected mesh; 0 when the selection is not a mesh.
int TDebug::surf_no = 0;
int TDebug::info = 1;
int TDebug::show_ents = 1;
TMeshPtr TDebug::bounding_sphere;
TMeshPtr TDebug::debug_mesh;
TSurfacePtr TDebug::debug_surf;

namespace {

constexpr int kKeypad0 = 96, kKeypad1 = 97, kKeypadMul = 106, kKeypadAdd = 107, kKeypadSub = 109, kKeypadDiv = 111;

void Line(int x, int y, const std::string& text) {
    TZarn2D::Text(x, y, text);
}

// The middle of the mesh's box in world space (the entity's position for other kinds).
void BoxCentre(TEntity& ent, float& x, float& y, float& z) {
    if (auto* mesh = dynamic_cast<TMesh*>(&ent)) {
        TEntity::TFormPoint(mesh->min_x + (mesh->max_x - mesh->min_x) / 2, mesh->min_y + (mesh->max_y - mesh->min_y) / 2,
                            mesh->min_z + (mesh->max_z - mesh->min_z) / 2, mesh, nullptr);
        x = TEntity::tformed_x;
        y = TEntity::tformed_y;
        z = TEntity::tformed_z;
        return;
    }
    x = ent.EntityX(1);
    y = ent.EntityY(1);
    z = ent.EntityZ(1);
}

// A revived marker if the scene was cleared under it.
void Revive(TMeshPtr& marker) {
    // Dropping a freed mesh makes the next update create a new one rather than using a dead
    // entity.
    if (marker && marker->freed) marker.reset();
}

void BrushLines(int x, const TBrush& b) {
    Line(x, 100, "Name: " + b.name);
    Line(x, 120, "Red: " + TDebug::Real(b.red));
    Line(x, 140, "Green: " + TDebug::Real(b.green));
    Line(x, 160, "Blue: " + TDebug::Real(b.blue));
    Line(x, 180, "Alpha: " + TDebug::Real(b.alpha));
    Line(x, 200, "Blend: " + std::to_string(b.blend));
    Line(x, 220, "FX: " + std::to_string(b.fx));
    // Only layers 0..3 are listed, 60 pixels apiece, so layer 2 starts at y 360.
    for (int slot = 0; slot < 4; ++slot) {
        const auto& t = b.tex[size_t(slot)];
        if (!t) continue;
        const std::string tag = "Tex" + std::to_string(slot);
        const int y = 240 + slot * 60;
        Line(x, y, tag + " Name: " + t->file);
        Line(x, y + 20, tag + " Flags: " + std::to_string(t->flags));
        Line(x, y + 40, tag + " Blend: " + std::to_string(t->blend));
    }
}

}  // namespace

std::string TDebug::Real(float v) {
    char buf[64];
    // %#.9g keeps the decimal point and nine significant digits. 1 prints as 1.00000000, and 0.1f
    // shows its float error as 0.100000001.
    std::snprintf(buf, sizeof buf, "%#.9g", double(v));
    return buf;
}

int TDebug::DebugWorld() {
    int total = 0, cams = 0, lights = 0, pivots = 0, meshes = 0, sprites = 0, bones = 0;
    // Every entity adds one to the total but is counted under each listed class it casts to, so a
    // class deriving from another listed class appears twice.
    for (const auto& e : TEntity::entity_list) {
        ++total;
        if (dynamic_cast<TCamera*>(e.get())) ++cams;
        if (dynamic_cast<TLight*>(e.get())) ++lights;
        if (dynamic_cast<TPivot*>(e.get())) ++pivots;
        if (dynamic_cast<TMesh*>(e.get())) ++meshes;
        if (dynamic_cast<TSprite*>(e.get())) ++sprites;
        if (dynamic_cast<TBone*>(e.get())) ++bones;
    }
    Line(0, 120, "Entities: " + std::to_string(total));
    Line(0, 140, "Cameras: " + std::to_string(cams));
    Line(0, 160, "Lights: " + std::to_string(lights));
    Line(0, 180, "Pivots: " + std::to_string(pivots));
    Line(0, 200, "Meshes: " + std::to_string(meshes));
    Line(0, 220, "Sprites: " + std::to_string(sprites));
    Line(0, 240, "Bones: " + std::to_string(bones));
    return 0;
}

TEntityPtr TDebug::DebugEntity(const TEntityPtr& ent, const TCameraPtr& cam) {
    if (!ent || ent->freed) return nullptr;
    // The child chosen on the previous call is painted white before the keys move the selection.
    if (cno >= 1) {
        int counter = 0;
        if (auto sel = ent->GetChildFromAll(cno, counter)) sel->EntityColor(255, 255, 255);
    }
    cno += plat::KeyHit(kKeypadAdd) > 0 ? 1 : 0;
    cno -= plat::KeyHit(kKeypadSub) > 0 ? 1 : 0;
    // The clamp keeps cno within 0..n. With 5 descendants and cno at 5, pressing + gives 6, which
    // is pulled back to 5.
    const int n = TEntity::CountAllChildren(*ent, 0);
    if (cno < 0) cno = 0;
    if (cno > n) cno = n;
    TEntityPtr sel = ent;
    if (cno > 0) {
        int counter = 0;
        sel = ent->GetChildFromAll(cno, counter);
    }
    TSurfacePtr surf;
    if (auto mesh = std::dynamic_pointer_cast<TMesh>(sel)) {
        surf_no -= plat::KeyHit(kKeypadDiv) > 0 ? 1 : 0;
        surf_no += plat::KeyHit(kKeypadMul) > 0 ? 1 : 0;
        if (surf_no < 1) surf_no = 1;
        // The upper clamp runs last, so a mesh with no surfaces leaves surf_no at 0.
        if (surf_no > mesh->CountSurfaces()) surf_no = mesh->CountSurfaces();
        surf = mesh->GetSurface(surf_no);
    } else {
        // Leaving a mesh resets the surface index, so the next mesh selected starts at its first
        // surface after the clamp.
        surf_no = 0;
    }
    if (plat::KeyHit(kKeypad0) > 0) show_ents = 1 - show_ents;
    // The helpers are updated before any text, so the drawn frame and the printed page describe
    // the same selection.
    UpdateBoundingSphere(sel);
    UpdateSurface(sel, surf);
    UpdateMarker(sel, cam);
    // Keypad 1..5 choose pages 1..5; the switch sends 4, 5 and any other value to the camera page.
    for (int page = 1; page <= 5; ++page)
        if (plat::KeyHit(kKeypad1 + page - 1) > 0) info = page;
    Line(0, 0, "Entity: " + std::to_string(cno) + "/" + std::to_string(n) + ". Name: " + sel->name +
                   ". Class: " + sel->class_name);
    switch (info) {
        case 1: EntityInfo1(sel); break;
        case 2: EntityInfo2(sel, surf); break;
        case 3: EntityInfo3(sel, surf); break;
        default: EntityInfo4(sel, cam); break;
    }
    return sel;
}

int TDebug::UpdateBoundingSphere(const TEntityPtr& ent) {
    Revive(bounding_sphere);
    if (!bounding_sphere) {
        bounding_sphere = TMesh::CreateSphere(16);
        bounding_sphere->EntityAlpha(0.25f);
        bounding_sphere->EntityColor(255, 0, 0);
    }
    auto* mesh = dynamic_cast<TMesh*>(ent.get());
    if (show_ents == 0 || !mesh) {
        bounding_sphere->HideEntity();
        return 0;
    }
    bounding_sphere->ShowEntity();
    float x, y, z;
    BoxCentre(*mesh, x, y, z);
    // Same centre and scaled radius as the frustum test, so the sphere shows what culling tests.
    const float r = std::fabs(mesh->cull_radius);
    const float sx = r * mesh->EntityScaleX(1), sy = r * mesh->EntityScaleY(1), sz = r * mesh->EntityScaleZ(1);
    // The largest product is chosen with ties going to x, then y. cull_radius 2 with scales (1, 3,
    // 2) gives 6.
    const float pick = (sx >= sy && sx >= sz) ? sx : ((sy >= sx && sy >= sz) ? sy : sz);
    const float radius = std::fabs(pick);
    bounding_sphere->PositionEntity(x, y, z, 1);
    bounding_sphere->ScaleEntity(radius, radius, radius, 0);
    return 0;
}

int TDebug::UpdateSurface(const TEntityPtr& ent, const TSurfacePtr& surf) {
    Revive(debug_mesh);
    if (!debug_mesh) {
        debug_mesh = TMesh::CreateMesh();
        debug_surf = debug_mesh->CreateSurface();
        debug_mesh->EntityColor(255, 0, 0);
        debug_mesh->EntityAlpha(0.5f);
        debug_mesh->EntityOrder(-99);
    } else {
        // Later calls empty the surface first, so it never keeps triangles of a previous
        // selection.
        debug_surf->ClearSurface(1, 1);
    }
    if (show_ents == 0 || !surf || !ent) {
        debug_mesh->HideEntity();
        return 0;
    }
    debug_mesh->ShowEntity();
    // Each triangle gets three new vertices in world space, transformed from the entity, so no
    // vertices are shared between triangles.
    for (int t = 0; t < surf->no_tris; ++t) {
        int idx[3];
        for (int c = 0; c < 3; ++c) {
            const int v = surf->TriangleVertex(t, c);
            TEntity::TFormPoint(surf->VertexX(v), surf->VertexY(v), surf->VertexZ(v), ent.get(), nullptr);
            idx[c] = debug_surf->AddVertex(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z, 0, 0);
        }
        debug_surf->AddTriangle(idx[0], idx[1], idx[2]);
    }
    debug_mesh->PositionMesh(0, 0, 0);
    return 0;
}

int TDebug::UpdateMarker(const TEntityPtr& ent, const TCameraPtr& cam) {
    if (!cam || cam->freed || !ent) return 0;
    float x, y, z;
    BoxCentre(*ent, x, y, z);
    // X marks the box centre and O the entity origin, each read from the shared projected values
    // straight after its own projection.
    cam->CameraProject(x, y, z);
    Line(int(TCamera::projected_x), int(TCamera::projected_y), "X");
    cam->CameraProject(ent->EntityX(1), ent->EntityY(1), ent->EntityZ(1));
    Line(int(TCamera::projected_x), int(TCamera::projected_y), "O");
    return 0;
}

int TDebug::EntityInfo1(const TEntityPtr& ent) {
    // Values within 0.0001 of zero print as 0, hiding noise such as -0.0 or 1e-8.
    auto shown = [](float v) { return Real((v > -0.0001f && v < 0.0001f) ? 0.0f : v); };
    Line(0, 40, "1. Entity Position Info");
    // Global values are listed first at y 80, local ones below at y 240.
    for (int global = 1; global >= 0; --global) {
        const int y0 = global ? 80 : 240;
        Line(0, y0, global ? "Global:" : "Local:");
        Line(0, y0 + 20, "X: " + shown(ent->EntityX(global)));
        Line(0, y0 + 40, "Y: " + shown(ent->EntityY(global)));
        Line(0, y0 + 60, "Z: " + shown(ent->EntityZ(global)));
        Line(0, y0 + 80, "Pitch: " + shown(ent->EntityPitch(global)));
        Line(0, y0 + 100, "Yaw: " + shown(ent->EntityYaw(global)));
        Line(0, y0 + 120, "Roll: " + shown(ent->EntityRoll(global)));
    }
    for (int j = 0; j < 4; ++j)
        for (int col = 0; col < 4; ++col) Line(col * 100, 400 + 20 * j, shown(ent->mat.grid[col][j]));
    return 0;
}

int TDebug::EntityInfo2(const TEntityPtr& ent, const TSurfacePtr& surf) {
    auto* mesh = dynamic_cast<TMesh*>(ent.get());
    if (!mesh) {
        Line(0, 80, "Entity is not a mesh!");
        return 0;
    }
    Line(0, 40, "2. Surface Info");
    if (!surf) {
        Line(0, 80, "No surface");
        return 0;
    }
    Line(0, 80, "Surface " + std::to_string(surf_no) + "/" + std::to_string(mesh->CountSurfaces()));
    Line(0, 100, "Vertices: " + std::to_string(surf->no_verts) + "/" + std::to_string(mesh->CountVertices()));
    Line(0, 120, "Triangles: " + std::to_string(surf->no_tris) + "/" + std::to_string(mesh->CountTriangles()));
    Line(0, 160, "Alpha Enabled: " + std::to_string(surf->alpha_enable));
    Line(0, 200, "Surf Vmin: " + std::to_string(surf->vmin));
    Line(0, 220, "Surf Vmax: " + std::to_string(surf->vmax));
    return 0;
}

int TDebug::EntityInfo3(const TEntityPtr& ent, const TSurfacePtr& surf) {
    Line(0, 40, "3. Brush Info");
    auto* mesh = dynamic_cast<TMesh*>(ent.get());
    if (!surf) {
        Line(0, 100, "No surface");
    } else {
        // Without a mesh, the surface count shows as 0.
        Line(0, 80, "Surface " + std::to_string(surf_no) + "/" + std::to_string(mesh ? mesh->CountSurfaces() : 0) +
                        " Brush:");
        if (!surf->brush) Line(0, 100, "No brush");
        else BrushLines(0, *surf->brush);
    }
    Line(200, 80, "Entity Brush:");
    if (!ent->brush) Line(200, 100, "No brush");
    else BrushLines(200, *ent->brush);
    return 0;
}

int TDebug::EntityInfo4(const TEntityPtr& ent, const TCameraPtr& cam) {
    Line(0, 40, "4. Camera Info");
    if (!cam || cam->freed) {
        Line(0, 80, "Camera entity not specified!");
        return 0;
    }
    // 0 means the entity is outside the frustum; otherwise the value is its distance past the near
    // plane plus its radius.
    Line(0, 80, "EntityInView: " + Real(cam->EntityInView(*ent)));
    return 0;
}
