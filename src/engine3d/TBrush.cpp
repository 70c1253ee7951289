/*
 * Creates, edits, copies and compares materials. Copy, GetEntityBrush and GetSurfaceBrush give a
 * new brush with the same values, whose texture layers point at the same textures as the source.
 * Colour setters turn 0..255 into 0..1. CompareBrushes returns 1 when two brushes agree in every
 * value and every layer's image, blend and coords, else 0. PaintFrom copies a whole brush but
 * keeps the target's texture frame.
 */
#include "engine3d/TBrush.h"

#include <algorithm>

#include "engine3d/TEntity.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"


std::shared_ptr<TBrush> TBrush::Copy() const {
    return std::make_shared<TBrush>(*this);
}

std::shared_ptr<TBrush> TBrush::CreateBrush(float r, float g, float b) {
    auto brush = std::make_shared<TBrush>();
    brush->BrushColor(r, g, b);
    return brush;
}

std::shared_ptr<TBrush> TBrush::LoadBrush(const std::string& file, int flags, float, float) {
    auto brush = std::make_shared<TBrush>();
    brush->tex[0] = TTexture::LoadTexture(file, flags);
    // Only layer 0 is filled, so the layer count is 1. The scale arguments are not read.
    brush->no_texs = 1;
    return brush;
}

int TBrush::BrushColor(float r, float g, float b) {
    // 255 maps to 1.0: BrushColor(255, 128, 0) stores 1.0, about 0.502, and 0.
    red = r / 255.0f;
    green = g / 255.0f;
    blue = b / 255.0f;
    return 0;
}

int TBrush::BrushTexture(const std::shared_ptr<TTexture>& texture, int frame, int index) {
    if (index < 0 || index >= kLayers) return 0;
    tex[index] = texture;
    // no_texs covers the highest layer ever set and never shrinks. Setting layer 3 on an empty
    // brush makes it 4, even when the texture is null.
    if (index + 1 > no_texs) no_texs = index + 1;
    if (!texture || texture->no_frames < 1) return 0;
    // The frame is clamped into 0..no_frames-1. With 4 frames, 9 becomes 3 and -1 becomes 0.
    if (frame < 0) frame = 0;
    if (frame > texture->no_frames - 1) frame = texture->no_frames - 1;
    tex_frame = frame;
    return 0;
}

std::shared_ptr<TBrush> TBrush::GetEntityBrush(const TEntity& ent) {
    // Without a brush, a fresh default brush is returned, so callers always get an object they can
    // change without touching the entity's own.
    return ent.brush ? ent.brush->Copy() : std::make_shared<TBrush>();
}

std::shared_ptr<TBrush> TBrush::GetSurfaceBrush(const TSurface& surf) {
    return surf.brush ? surf.brush->Copy() : std::make_shared<TBrush>();
}

int TBrush::CompareBrushes(const TBrush* a, const TBrush* b) {
    // Two nulls count as equal; exactly one null counts as different.
    if (!a || !b) return (!a && !b) ? 1 : 0;
    if (a->no_texs != b->no_texs || a->red != b->red || a->green != b->green || a->blue != b->blue ||
        a->alpha != b->alpha || a->shine != b->shine || a->blend != b->blend || a->fx != b->fx)
        return 0;
    for (int i = 0; i < kLayers; ++i) {
        const TTexture* ta = a->tex[i].get();
        const TTexture* tb = b->tex[i].get();
        if (!ta && !tb) continue;
        if (!ta || !tb) return 0;
        // Copies of one image share its GL names; without a display every name is 0, and only the same
        // texture is the same image.
        const bool sameImage = ta == tb || (ta->gltex == tb->gltex &&
                                            std::any_of(ta->gltex.begin(), ta->gltex.end(), [](auto n) { return n != 0; }));
        // Layers must match one by one, so the same texture in layer 0 of one brush and layer 1 of
        // the other counts as different.
        if (!sameImage || ta->blend != tb->blend || ta->coords != tb->coords) return 0;
    }
    return 1;
}

void TBrush::PaintFrom(const TBrush& other) {
    const int frame = tex_frame;
    *this = other;
    tex_frame = frame;
}

bool TBrush::WantsTranslucency() const {
    if (alpha < 1.0f || blend == 2 || blend == 3 || (fx & 32)) return true;
    // Only layer 0's flag bit 2 is consulted; the same flag on other layers does not make the
    // brush translucent.
    return tex[0] && (tex[0]->flags & 2);
}

