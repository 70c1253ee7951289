/*
 * Sets up drawing from a camera entity and answers view queries with its last matrices. Creation
 * registers the camera in both the entity list and cam_list. Update sets GL viewport, scissor,
 * clearing and fog, builds projection and view in ComputeMatrices, loads them and derives frustum
 * planes. EntityInFrustum, EntityInView and CameraProject read those stored matrices and planes,
 * so their answers reflect the camera's last Update. Colours are taken as 0..255 and kept as 0..1.
 */
#include "engine3d/TCamera.h"

#include "engine3d/CollisionEntry.h"
#include "engine3d/EngineMath.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "platform/Graphics.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <cmath>


// One list of all live cameras, shared by every TCamera.
TEntity::EntityList TCamera::cam_list;
// Results of the latest CameraProject on any camera; every call overwrites them.
float TCamera::projected_x = 0.0f;
float TCamera::projected_y = 0.0f;
float TCamera::projected_z = 0.0f;

std::shared_ptr<TCamera> TCamera::CreateCamera(const EntityPtr& parent) {
    auto cam = std::make_shared<TCamera>();
    // A new camera covers the whole display until CameraViewport is called again.
    cam->CameraViewport(0, 0, TGlobal::width, TGlobal::height);
    cam->class_name = "Camera";
    cam->AddParent(parent.get());
    cam->EntityListAdd(entity_list);
    cam->EntityListAdd(cam_list);
    if (parent) {
        cam->mat.Overwrite(parent->mat);
        cam->UpdateMat(0);
    } else {
        cam->UpdateMat(1);
    }
    return cam;
}

TEntity::EntityPtr TCamera::CopyEntity(const EntityPtr& parent) {
    auto copy = std::make_shared<TCamera>();
    CopyBaseInto(*copy, parent);
    // CopyBaseInto does not add the copy to cam_list, so it is added here.
    copy->EntityListAdd(cam_list);
    copy->vx = vx; copy->vy = vy; copy->vwidth = vwidth; copy->vheight = vheight;
    copy->cls_r = cls_r; copy->cls_g = cls_g; copy->cls_b = cls_b;
    copy->cls_color = cls_color; copy->cls_zbuffer = cls_zbuffer;
    copy->range_near = range_near; copy->range_far = range_far;
    copy->zoom = zoom; copy->proj_mode = proj_mode; copy->fog_mode = fog_mode;
    copy->fog_r = fog_r; copy->fog_g = fog_g; copy->fog_b = fog_b;
    copy->fog_range_near = fog_range_near; copy->fog_range_far = fog_range_far;
    return copy;
}

void TCamera::FreeEntity() {
    if (freed) return;
    // The local reference keeps the camera alive through the base teardown until it is taken out
    // of cam_list.
    auto self = shared_from_this();
    TEntity::FreeEntity();
    cam_list.remove(self);
}

int TCamera::CameraViewport(int x, int y, int w, int h) {
    vx = x;
    // Callers give y from the top, GL counts from the bottom. On a 600-high display, a 200-high
    // viewport at y 100 gets vy 600-200-100 = 300.
    vy = TGlobal::height - h - y;
    vwidth = w;
    vheight = h;
    return 0;
}

namespace {

// Colours come in as 0..255 per channel and are kept as GL's 0..1.
void StoreColour(float r, float g, float b, float& out_r, float& out_g, float& out_b) {
    out_r = r / 255.0f;
    out_g = g / 255.0f;
    out_b = b / 255.0f;
}

}  // namespace

int TCamera::CameraClsColor(float r, float g, float b) {
    StoreColour(r, g, b, cls_r, cls_g, cls_b);
    return 0;
}

int TCamera::CameraFogColor(float r, float g, float b) {
    StoreColour(r, g, b, fog_r, fog_g, fog_b);
    return 0;
}

void TCamera::ComputeMatrices(float pixdx, float pixdy) {
    // A zero-size viewport has no aspect: draw it as square rather than dividing by zero.
    const float aspect = (vwidth > 0 && vheight > 0) ? float(vwidth) / float(vheight) : 1.0f;
    // Zoom 0 would divide by zero in the field-of-view formula, so it is taken as 1.
    const float z = zoom != 0.0f ? zoom : 1.0f;
    // Zoom fixes the horizontal view. With aspect 4/3 and zoom 1, atan(0.75) is about 36.87
    // degrees, so fovy is about 73.74. That gives top = 0.75·near and right = 1.0·near, which is a
    // 90-degree horizontal view. Zoom 2 narrows it to about 53 degrees.
    const double fovy = 2.0 * std::atan(1.0 / (double(aspect) * z)) * kRadToDeg;
    const double half = fovy / 2.0;
    const double top = range_near * TanDeg(half), bottom = -top;
    const double right = top * aspect, left = -right;
    const double w = vwidth > 0 ? vwidth : 1, h = vheight > 0 ? vheight : 1;
    // The jitter offset is in pixels and is scaled to near-plane units. With right-left = 2 and a
    // 800-wide viewport, a 0.5-pixel offset shifts the frustum by 0.00125.
    const double dx = -(pixdx * (right - left) / w), dy = -(pixdy * (top - bottom) / h);
    const double l = left + dx, r = right + dx, b = bottom + dy, t = top + dy, n = range_near, f = range_far;
    proj_mat.fill(0.0);
    // A zero-width, zero-height or zero-depth frustum would divide by zero, so such a frustum
    // falls through to identity.
    const bool usable = r != l && t != b && f != n;
    // Mode 1 fills a perspective matrix with glFrustum's layout. It also needs positive near and
    // far; otherwise identity is used.
    if (proj_mode == 1 && usable && n > 0 && f > 0) {
        proj_mat[0] = 2 * n / (r - l);
        proj_mat[5] = 2 * n / (t - b);
        proj_mat[8] = (r + l) / (r - l);
        proj_mat[9] = (t + b) / (t - b);
        proj_mat[10] = -(f + n) / (f - n);
        proj_mat[11] = -1;
        proj_mat[14] = -2 * f * n / (f - n);
    } else if (proj_mode == 2 && usable) {
        proj_mat[0] = 2 / (r - l);
        proj_mat[5] = 2 / (t - b);
        proj_mat[10] = -2 / (f - n);
        proj_mat[12] = -(r + l) / (r - l);
        proj_mat[13] = -(t + b) / (t - b);
        proj_mat[14] = -(f + n) / (f - n);
        proj_mat[15] = 1;
    } else {
        proj_mat[0] = proj_mat[5] = proj_mat[10] = proj_mat[15] = 1;
    }
    const TMatrix view = mat.Inverse();
    // The view is the inverse of the camera's world matrix. grid's first index is taken as the
    // column, giving GL's column-major order.
    for (int i = 0; i < 16; ++i) mod_mat[size_t(i)] = view.grid[i / 4][i % 4];
    viewport = {vx, vy, vwidth, vheight};
}

void TCamera::Update() {
    glViewport(vx, vy, vwidth, vheight);
    glScissor(vx, vy, vwidth, vheight);
    glClearColor(cls_r, cls_g, cls_b, 1.0f);
    // The depth mask must be on for a depth clear to take effect, since clearing obeys the mask.
    if (cls_color == 1 && cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cls_color == 1) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (fog_mode > 0) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, fog_range_near);
        glFogf(GL_FOG_END, fog_range_far);
        const float colour[4] = {fog_r, fog_g, fog_b, 1.0f};
        glFogfv(GL_FOG_COLOR, colour);
    } else {
        glDisable(GL_FOG);
    }
    // The offset comes from TGlobal::j at the current jitter index, one sample position per
    // accumulated pass.
    float pixdx = 0.0f, pixdy = 0.0f;
    // Only the accumulated passes take a sample offset; without an accumulation buffer the one plain pass
    // stays where a frame without anti-aliasing is.
    if (TGlobal::aa && plat::HasAccumBuffer()) {
        pixdx = TGlobal::j[TGlobal::jitter][0];
        pixdy = TGlobal::j[TGlobal::jitter][1];
    }
    // The matrices go into GL and the frustum planes are derived from the same stored values, so
    // culling matches what is drawn.
    ComputeMatrices(pixdx, pixdy);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(proj_mat.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(mod_mat.data());
    ExtractFrustum();
}

void TCamera::ExtractFrustum() {
    double c[4][4];   // c[r][col] = (P * M)(r, col)
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) {
            double s = 0;
            // proj_mat and mod_mat are column-major: element (row r, column k) sits at index 4·k +
            // r.
            for (int k = 0; k < 4; ++k) s += proj_mat[size_t(4 * k + r)] * mod_mat[size_t(4 * col + k)];
            c[r][col] = s;
        }
    // Each plane is the fourth row of P·M plus or minus another row: right, left, bottom, top, far
    // and near, in that order. Near (row 3 + row 2) comes last.
    const int rows[6][2] = {{0, -1}, {0, 1}, {1, 1}, {1, -1}, {2, -1}, {2, 1}};
    for (int p = 0; p < 6; ++p) {
        double plane[4];
        for (int col = 0; col < 4; ++col) plane[col] = c[3][col] + rows[p][1] * c[rows[p][0]][col];
        const double len = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // Normalising makes plane values distances in world units; a plane with zero normal is
        // stored as all zeros.
        for (int col = 0; col < 4; ++col) frustum[p][col] = len > 0 ? float(plane[col] / len) : 0.0f;
    }
}

float TCamera::EntityInFrustum(TEntity& ent) {
    float x = ent.EntityX(1), y = ent.EntityY(1), z = ent.EntityZ(1);
    float radius = std::fabs(ent.cull_radius);
    // For a mesh, the test uses the world-space centre of its bounding box instead of the entity
    // origin.
    if (auto* mesh = dynamic_cast<TMesh*>(&ent)) {
        TFormPoint(mesh->min_x + (mesh->max_x - mesh->min_x) / 2, mesh->min_y + (mesh->max_y - mesh->min_y) / 2,
                   mesh->min_z + (mesh->max_z - mesh->min_z) / 2, mesh, nullptr);
        x = tformed_x;
        y = tformed_y;
        z = tformed_z;
        // Absolute products, so a mirrored axis cannot shrink the sphere.
        const float r = radius;
        const float sx_ = std::fabs(r * ent.EntityScaleX(1)), sy_ = std::fabs(r * ent.EntityScaleY(1)),
                    sz_ = std::fabs(r * ent.EntityScaleZ(1));
        // The radius is scaled by the largest absolute axis scale. cull_radius 3 with scale (1,
        // -4, 2) gives 12.
        radius = std::max(sx_, std::max(sy_, sz_));
    }
    float d = 0.0f;
    for (const auto& p : frustum) {
        // Entity z is negated into GL's convention, as CameraProject does too.
        d = p[0] * x + p[1] * y + p[2] * -z + p[3];
        // Outside any plane by at least the radius means out of view, and 0 is returned.
        if (d <= -radius) return 0.0f;
    }
    // After the loop, d holds the distance to the near plane, which was tested last. A sphere of
    // radius 2 whose centre lies 10 units past the near plane returns 12.
    return d + radius;
}

float TCamera::EntityInView(TEntity& ent) {
    // The mesh's box is refreshed first, so the centre used for culling reflects its current
    // vertices.
    if (auto* mesh = dynamic_cast<TMesh*>(&ent)) mesh->GetBounds();
    return EntityInFrustum(ent);
}

int TCamera::CameraProject(float x, float y, float z) {
    double wx = 0, wy = 0, wz = 0;
    // z is negated into GL's convention. The camera's stored matrices and viewport are used, not
    // whatever GL currently holds.
    gluProject(x, y, -z, mod_mat.data(), proj_mat.data(), viewport.data(), &wx, &wy, &wz);
    projected_x = float(wx - vx);
    // Window y counts from the bottom, so it is flipped to count from the viewport's top edge.
    // With vy 300, vheight 200 and wy 450, the result is 50.
    projected_y = float((vy + vheight) - wy);
    projected_z = float(wz);
    return 0;
}

TEntity::EntityPtr TCamera::CameraPick(float x, float y) {
    return PickFromCamera(*this, x, y);
}

