#pragma once
// A camera: a rectangle of the display, its clearing, fog and projection, and the view from its world matrix.
// The matrices and frustum planes of its last pass serve culling, point projection and picks.
#include "engine3d/TEntity.h"

#include <array>


class TCamera : public TEntity {
public:
    int vx = 0, vy = 0, vwidth = 0, vheight = 0;
    float cls_r = 0.0f, cls_g = 0.0f, cls_b = 0.0f;
    int cls_color = 1, cls_zbuffer = 1;
    float range_near = 1.0f, range_far = 1000.0f;
    float zoom = 1.0f;
    int proj_mode = 1;
    int fog_mode = 0;
    float fog_r = 0.0f, fog_g = 0.0f, fog_b = 0.0f;
    float fog_range_near = 1.0f, fog_range_far = 1000.0f;
    std::array<double, 16> mod_mat{};
    std::array<double, 16> proj_mat{};
    std::array<int, 4> viewport{};
    float frustum[6][4] = {};

    static EntityList cam_list;
    static float projected_x, projected_y, projected_z;

    static std::shared_ptr<TCamera> CreateCamera(const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent) override;
    void Update() override;
    void FreeEntity() override;

    int CameraViewport(int x, int y, int w, int h);
    int CameraClsColor(float r, float g, float b);
    int CameraClsMode(int color, int zbuffer) { cls_color = color; cls_zbuffer = zbuffer; return 0; }
    int CameraRange(float near_, float far_) { range_near = near_; range_far = far_; return 0; }
    int CameraZoom(float z) { zoom = z; return 0; }
    int CameraProjMode(int mode) { proj_mode = mode; return 0; }
    EntityPtr CameraPick(float x, float y);
    int CameraFogMode(int mode) { fog_mode = mode; return 0; }
    int CameraFogColor(float r, float g, float b);
    int CameraFogRange(float near_, float far_) { fog_range_near = near_; fog_range_far = far_; return 0; }
    int CameraProject(float x, float y, float z);
    static float ProjectedX() { return projected_x; }
    static float ProjectedY() { return projected_y; }
    static float ProjectedZ() { return projected_z; }
    float EntityInView(TEntity& ent);
    // Planes from the recorded projection and modelview matrices.
    void ExtractFrustum();
    float EntityInFrustum(TEntity& ent);

    // The projection and view this camera draws with, computed without GL (column-major).
    void ComputeMatrices(float pixdx = 0.0f, float pixdy = 0.0f);
};

