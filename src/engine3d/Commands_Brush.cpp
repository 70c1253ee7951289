/*
 * Forwards brush and texture commands to TBrush and TTexture, checking only that the handle
 * arguments are non-null. Setters return 0 whether or not they acted. Queries on a null handle
 * return 0, an empty string or null. Brush and texture handles are not checked for a freed flag;
 * only the entity passed to GetEntityBrush is.
 */
#include "engine3d/Commands_Brush.h"

#include "engine3d/TBrush.h"
#include "engine3d/TEntity.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"

TBrushPtr CreateBrush(float r, float g, float b) { return TBrush::CreateBrush(r, g, b); }
TBrushPtr LoadBrush(const std::string& file, int flags, float u, float v) { return TBrush::LoadBrush(file, flags, u, v); }
int FreeBrush(const TBrushPtr& b) { if (b) b->FreeBrush(); return 0; }
int BrushColor(const TBrushPtr& b, float r, float g, float bl) { if (b) b->BrushColor(r, g, bl); return 0; }
int BrushAlpha(const TBrushPtr& b, float a) { if (b) b->BrushAlpha(a); return 0; }
int BrushShininess(const TBrushPtr& b, float s) { if (b) b->BrushShininess(s); return 0; }
int BrushTexture(const TBrushPtr& b, const TTexturePtr& t, int frame, int index) {
    // Both the brush and the texture must be non-null; if either is missing, this call changes
    // nothing.
    if (b && t) b->BrushTexture(t, frame, index);
    return 0;
}
int BrushBlend(const TBrushPtr& b, int blend) { if (b) b->BrushBlend(blend); return 0; }
int BrushFX(const TBrushPtr& b, int fx) { if (b) b->BrushFX(fx); return 0; }
// A null brush gives null without calling TTexture at all.
TTexturePtr GetBrushTexture(const TBrushPtr& b, int index) { return b ? TTexture::GetBrushTexture(*b, index) : nullptr; }
// An entity whose freed flag is set is rejected like a null one, so it gives null instead of its
// brush.
TBrushPtr GetEntityBrush(const TEntityPtr& e) { return (e && !e->freed) ? TBrush::GetEntityBrush(*e) : nullptr; }
TBrushPtr GetSurfaceBrush(const TSurfacePtr& s) { return s ? TBrush::GetSurfaceBrush(*s) : nullptr; }

// The texture creators pass a trailing null to TTexture in every case and check none of their
// arguments, so file names, sizes and frame counts reach TTexture unchanged.
TTexturePtr LoadTexture(const std::string& file, int flags) { return TTexture::LoadTexture(file, flags, nullptr); }
TTexturePtr LoadAnimTexture(const std::string& file, int flags, int fw, int fh, int first, int count) {
    return TTexture::LoadAnimTexture(file, flags, fw, fh, first, count, nullptr);
}
TTexturePtr CreateTexture(int w, int h, int flags, int frames) { return TTexture::CreateTexture(w, h, flags, frames, nullptr); }
int FreeTexture(const TTexturePtr& t) { if (t) t->FreeTexture(); return 0; }
int BackBufferToTex(const TTexturePtr& t, int level, int frame) { if (t) t->BackBufferToTex(level, frame); return 0; }
int TextureBlend(const TTexturePtr& t, int blend) { if (t) t->TextureBlend(blend); return 0; }
int TextureCoords(const TTexturePtr& t, int set) { if (t) t->TextureCoords(set); return 0; }
int ScaleTexture(const TTexturePtr& t, float u, float v) { if (t) t->ScaleTexture(u, v); return 0; }
int PositionTexture(const TTexturePtr& t, float u, float v) { if (t) t->PositionTexture(u, v); return 0; }
int RotateTexture(const TTexturePtr& t, float a) { if (t) t->RotateTexture(a); return 0; }
// A null texture reads as 0 wide and 0 high, and TextureName gives it an empty string.
int TextureWidth(const TTexturePtr& t) { return t ? t->TextureWidth() : 0; }
int TextureHeight(const TTexturePtr& t) { return t ? t->TextureHeight() : 0; }
std::string TextureName(const TTexturePtr& t) { return t ? t->TextureName() : std::string(); }
int SetCubeFace(const TTexturePtr& t, int face) { if (t) t->SetCubeFace(face); return 0; }
int SetCubeMode(const TTexturePtr& t, int mode) { if (t) t->SetCubeMode(mode); return 0; }
// Texture filters take no handle, so these two forward without any check and return 0.
int ClearTextureFilters() { TTexture::ClearTextureFilters(); return 0; }
int TextureFilter(const std::string& text, int flags) { TTexture::TextureFilter(text, flags); return 0; }
