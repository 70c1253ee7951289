/*
 * Appearance setters write straight into the entity's own brush, except auto-fade, which sets
 * fields on the entity.
 */
#include "engine3d/TBrush.h"
#include "engine3d/TEntity.h"


int TEntity::EntityColor(float r, float g, float b) {
    return brush->BrushColor(r, g, b);
}

int TEntity::EntityAlpha(float a) {
    brush->alpha = a;
    return 0;
}

int TEntity::EntityShininess(float s) {
    brush->shine = s;
    return 0;
}

// The texture goes to the brush's slot given by index, with the chosen frame.
int TEntity::EntityTexture(const std::shared_ptr<TTexture>& tex, int frame, int index) {
    if (!tex) return 0;   // a null texture changes nothing
    return brush->BrushTexture(tex, frame, index);
}

int TEntity::EntityBlend(int blend) {
    brush->blend = blend;
    return 0;
}

int TEntity::EntityFX(int fx) {
    brush->fx = fx;
    return 0;
}

// Only stores the distances and turns fading on. fade_alpha is not set here.
int TEntity::EntityAutoFade(float near_dist, float far_dist) {
    auto_fade = 1;
    fade_near = near_dist;
    fade_far = far_dist;
    return 0;
}

int TEntity::PaintEntity(const TBrush& b) {
    brush->PaintFrom(b);
    return 0;
}

