#pragma once
// A light: directional, point or spot, driving one of the eight fixed-function GL lights in each pass.
#include "engine3d/TEntity.h"

#include <array>


class TLight : public TEntity {
public:
    int light_type = 0;
    float range = 0.001f;   // reciprocal of the range: the linear attenuation
    float red = 1.0f, green = 1.0f, blue = 1.0f;
    float inner_ang = 0.0f;
    float outer_ang = 45.0f;

    static constexpr int max_lights = 8;
    static int no_lights;
    static const std::array<unsigned, 8> gl_light;
    static int light_no;
    static EntityList light_list;

    static std::shared_ptr<TLight> CreateLight(int type = 1, const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent) override;
    void Update() override;
    void FreeEntity() override;

    // A range of 0 or below means no fall-off rather than an infinite or negative attenuation.
    int LightRange(float r);
    int LightColor(float r, float g, float b);
    int LightConeAngles(float inner, float outer);

    // Each camera pass hands the lights slots 1, 2, ... in list order; EndPass switches off the rest.
    static void BeginPass();
    static void EndPass();
};

