#pragma once
// A textured quad drawn facing the camera (view mode 1) or with its own orientation (view mode 2).
#include "engine3d/TMesh.h"

class TSprite : public TMesh {
public:
    float angle = 0.0f;
    float scale_x = 1.0f, scale_y = 1.0f;
    float handle_x = 0.0f, handle_y = 0.0f;
    int view_mode = 1;
    int render_mode = 1;

    static std::shared_ptr<TSprite> CreateSprite(const EntityPtr& parent = nullptr);
    static std::shared_ptr<TSprite> LoadSprite(const std::string& file, int flags = 1, const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent) override;

    int RotateSprite(float ang) { angle = ang; return 0; }
    int ScaleSprite(float sx_, float sy_) { scale_x = sx_; scale_y = sy_; return 0; }
    int HandleSprite(float hx, float hy) { handle_x = hx; handle_y = hy; return 0; }
    int SpriteViewMode(int mode) { view_mode = mode; return 0; }
};
