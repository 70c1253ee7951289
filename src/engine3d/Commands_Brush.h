/*
 * Declares the brush and texture commands, which take handles from EngineHandles.h by const
 * reference. The defaults let short calls work: colour channels start at 255, load flags at 1, UV
 * scales at 1, and frame, index and mip level at 0. With them, LoadTexture(file) and
 * CreateTexture(w, h) need no more arguments.
 */
#pragma once
// The command layer for brushes and textures. Null arguments do nothing and return 0 or null.
#include "engine3d/EngineHandles.h"

#include <string>

TBrushPtr CreateBrush(float red = 255, float green = 255, float blue = 255);
TBrushPtr LoadBrush(const std::string& file, int flags = 1, float u_scale = 1, float v_scale = 1);
int FreeBrush(const TBrushPtr& brush);
int BrushColor(const TBrushPtr& brush, float red, float green, float blue);
int BrushAlpha(const TBrushPtr& brush, float alpha);
int BrushShininess(const TBrushPtr& brush, float shininess);
int BrushTexture(const TBrushPtr& brush, const TTexturePtr& tex, int frame = 0, int index = 0);
int BrushBlend(const TBrushPtr& brush, int blend);
int BrushFX(const TBrushPtr& brush, int fx);
TTexturePtr GetBrushTexture(const TBrushPtr& brush, int index = 0);
TBrushPtr GetEntityBrush(const TEntityPtr& ent);
TBrushPtr GetSurfaceBrush(const TSurfacePtr& surf);

TTexturePtr LoadTexture(const std::string& file, int flags = 1);
// LoadAnimTexture has no defaults, so frame size, first frame and frame count must all be given.
TTexturePtr LoadAnimTexture(const std::string& file, int flags, int frame_width, int frame_height, int first_frame,
                            int frame_count);
TTexturePtr CreateTexture(int width, int height, int flags = 1, int frames = 1);
int FreeTexture(const TTexturePtr& tex);
// With no extra arguments, the copy goes to mip level 0 and frame 0 of the texture.
int BackBufferToTex(const TTexturePtr& tex, int mipmap_level = 0, int frame = 0);
int TextureBlend(const TTexturePtr& tex, int blend);
int TextureCoords(const TTexturePtr& tex, int coord_set);
int ScaleTexture(const TTexturePtr& tex, float u_scale, float v_scale);
int PositionTexture(const TTexturePtr& tex, float u_pos, float v_pos);
int RotateTexture(const TTexturePtr& tex, float angle);
int TextureWidth(const TTexturePtr& tex);
int TextureHeight(const TTexturePtr& tex);
std::string TextureName(const TTexturePtr& tex);
int SetCubeFace(const TTexturePtr& tex, int face);
int SetCubeMode(const TTexturePtr& tex, int mode);
// Filters take no texture handle; the text and flags are passed on as given.
int ClearTextureFilters();
int TextureFilter(const std::string& text, int flags);
