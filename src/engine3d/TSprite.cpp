/*
 * Builds a sprite as a mesh holding one two-triangle quad, optionally textured from a file, and
 * copies the sprite's own settings onto copies.
 */
#include "engine3d/TSprite.h"

#include "engine3d/TBrush.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"

std::shared_ptr<TSprite> TSprite::CreateSprite(const EntityPtr& parent) {
    auto spr = std::make_shared<TSprite>();
    spr->class_name = "Sprite";
    spr->FinishCreation(parent);
    spr->mat_sp.LoadIdentity();
    auto s = spr->CreateSurface();
    // The quad is 2 by 2 around the origin, with v equal to 1 along the bottom edge and 0 along
    // the top.
    s->AddVertex(-1, -1, 0, 0, 1);
    s->AddVertex(-1, 1, 0, 0, 0);
    s->AddVertex(1, 1, 0, 1, 0);
    s->AddVertex(1, -1, 0, 1, 1);
    s->AddTriangle(0, 1, 2);
    s->AddTriangle(0, 2, 3);
    spr->EntityFX(1);   // full-bright
    return spr;
}

std::shared_ptr<TSprite> TSprite::LoadSprite(const std::string& file, int flags, const EntityPtr& parent) {
    auto spr = CreateSprite(parent);
    // A failed texture load leaves the sprite untextured but still returns it.
    if (auto tex = TTexture::LoadTexture(file, flags)) spr->EntityTexture(tex, 0, 0);
    // Drawn additively unless the image carries alpha or a mask.
    if (!(flags & (2 | 4))) spr->EntityBlend(3);
    return spr;
}

TEntity::EntityPtr TSprite::CopyEntity(const EntityPtr& parent) {
    auto copy = std::make_shared<TSprite>();
    CopyShapeInto(*copy, parent);
    copy->mat_sp = mat_sp;
    copy->angle = angle;
    copy->scale_x = scale_x; copy->scale_y = scale_y;
    copy->handle_x = handle_x; copy->handle_y = handle_y;
    copy->view_mode = view_mode;
    copy->render_mode = render_mode;
    return copy;
}
