#pragma once
// The 2D drawing layer over the current GL context. State (colour, alpha, blend, origin, handle, rotation,
// scale, viewport, font) is global, as the game expects. Draws are queued and reach GL in batches: before its
// own GL calls, code must call Flush2D (Flip, Cls, grabs and viewport changes flush by themselves).
#include <string>

#include "platform/Image.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"

namespace plat {

enum BlendMode { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };

// Sets up the projection and GL state for 2D drawing in display pixels (call after 3D rendering).
void Begin2D();
void Flush2D();
// Drawing coordinates 0..width x 0..height (y down) cover the whole display from now on. The viewport is
// given in these coordinates too and becomes the whole display. Begin2D and a new display go back to display
// pixels (Begin2D resets the viewport only when it was in other coordinates).
void SetVirtualResolution(int width, int height);
void GetVirtualResolution(int& width, int& height);

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetHandle(float x, float y);   // handle of rectangles, ovals and text
void GetHandle(float& x, float& y);
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetTransform(float degrees, float sx, float sy);
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetLineWidth(float width);
void SetClsColor(int r, int g, int b);
void Cls();

void Plot(float x, float y);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawRect(float x, float y, float width, float height);
void DrawOval(float x, float y, float width, float height);

// Text in the current image font, or the built-in font when none is set. UTF-8.
void SetImageFont(const ImageFontPtr& font);
ImageFontPtr GetImageFont();
void DrawText(const std::string& text, float x, float y);
float TextWidth(const std::string& text);
float TextHeight(const std::string& text);

void DrawImage(const ImagePtr& image, float x, float y, int frame = 0);
void DrawImageRect(const ImagePtr& image, float x, float y, float width, float height, int frame = 0);
// Part of an image (sx, sy, sw, sh in image pixels) drawn into x, y, width, height; hx, hy is the handle.
void DrawSubImageRect(const ImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, float hx = 0, float hy = 0, int frame = 0);
// Copies of a frame at its own size over the whole viewport, unrotated and unscaled, the pattern shifted to x, y.
void TileImage(const ImagePtr& image, float x = 0, float y = 0, int frame = 0);
void DrawPixmap(const TPixmap& pixmap, int x, int y);

// Copies a rectangle of the back buffer into an image frame (its size) or a new pixmap.
void GrabImage(const ImagePtr& image, int x, int y, int frame = 0);
PixmapPtr GrabPixmap(int x, int y, int width, int height);

}  // namespace plat
