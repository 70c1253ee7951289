/*
 * Two-dimensional drawing over one global draw state and one vertex batch. Each draw turns its
 * local corners into screen points through the origin, the handle, and the matrix built from
 * rotation and scale. It then appends coloured, textured vertices to the batch, which groups them
 * by texture, blend and sampling. Calls that touch GL directly (Cls, DrawPixmap, GrabPixmap,
 * Begin2D) flush the batch first, so queued shapes land before or under them. Begin2D must run
 * once a context exists to set the projection and clear leftover GL state; without a context most
 * GL calls here return early.
 */
#include "platform/Draw2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/GfxInternal.h"
#include "platform/Graphics.h"
#include "platform/Incbin.h"
#include "platform/TBatch2D.h"
#include "platform/TImage.h"
#include "platform/TImageFont.h"

namespace plat {

namespace {

// Starts as opaque white, mask blend, no transform and a one-pixel line. Fields can change without
// a context and are applied as vertices are built.
struct DrawState {
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = MASKBLEND;
    float originX = 0, originY = 0;
    float handleX = 0, handleY = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    int vpX = 0, vpY = 0, vpW = 0, vpH = 0;
    float lineWidth = 1;
    int clsR = 0, clsG = 0, clsB = 0;
    // These also feed SamplingFor: only when they equal the display size can a texel match a
    // pixel.
    int virtualW = 0, virtualH = 0;   // the drawing area's size; the display's unless set otherwise
    // The rotation and scale as a matrix: screen = position + (lx * ix + ly * iy, lx * jx + ly * jy).
    float ix = 1, iy = 0, jx = 0, jy = 1;
};

DrawState gState;
ImageFontPtr gFont;
TBatch2D gBatch;

// Degrees become radians. Example: rotation 90 at scale 1 gives ix 0, iy -1, jx 1, jy 0, so local
// (1, 0) lands one pixel below the point, since y grows downward.
void UpdateMatrix() {
    const float rad = gState.rotation * float(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    gState.ix = c * gState.scaleX;
    gState.iy = -s * gState.scaleY;
    gState.jx = s * gState.scaleX;
    gState.jy = c * gState.scaleY;
}

// Alpha is stored unclamped and clamped only here. Example: 0.5 becomes lround(127.5), which is
// 128.
uint8_t AlphaByte() {
    return uint8_t(std::lround(std::clamp(gState.alpha, 0.0f, 1.0f) * 255.0f));
}

// Where the local point (lx, ly) of something drawn at (x, y) lands on the display.
inline void ToScreen(float x, float y, float lx, float ly, float& sx, float& sy) {
    sx = x + gState.originX + lx * gState.ix + ly * gState.iy;
    sy = y + gState.originY + lx * gState.jx + ly * gState.jy;
}

// The current colour goes into every vertex, so a later SetColor does not change shapes already
// queued.
inline void SetVertex(Vertex2D& v, float x, float y, float u, float t, uint8_t a) {
    v.x = x;
    v.y = y;
    v.u = u;
    v.v = t;
    v.r = uint8_t(gState.r);
    v.g = uint8_t(gState.g);
    v.b = uint8_t(gState.b);
    v.a = a;
}

// Defaults to nearest, for untextured shapes.
struct Sampling {
    GLint mag = GL_NEAREST;
    GLint min = GL_NEAREST;
};

// Filtering is skipped where a texel lands exactly on a pixel (unrotated, unscaled, whole-pixel position):
// the picture is the same and software GL fills such quads much faster.
Sampling SamplingFor(bool filtered, bool mipmapped, float x, float y, float lx, float ly, bool pixelSized) {
    // Exact needs the identity matrix, a virtual size equal to the display, and a whole-pixel
    // top-left corner. Example: x 10.5 is not exact, so a filtered image is still drawn linearly.
    const bool exact = pixelSized && gState.virtualW == GraphicsWidth() && gState.virtualH == GraphicsHeight() &&
                       gState.ix == 1 && gState.jy == 1 && gState.iy == 0 && gState.jx == 0 &&
                       std::floor(x + gState.originX + lx) == x + gState.originX + lx &&
                       std::floor(y + gState.originY + ly) == y + gState.originY + ly;
    Sampling s;
    s.mag = filtered && !exact ? GL_LINEAR : GL_NEAREST;
    // For a mipmapped image the min filter does not depend on exact.
    s.min = mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : s.mag;
    return s;
}

Sampling ImageSampling(const TImage& image, float x, float y, float lx, float ly, bool pixelSized) {
    return SamplingFor((image.flags() & FILTEREDIMAGE) != 0, (image.flags() & MIPMAPPEDIMAGE) != 0, x, y, lx, ly,
                       pixelSized);
}

// A quad from local (x0, y0) to (x1, y1) at (x, y), textured with u0..u1 / v0..v1, as two triangles.
void PushQuad(GLuint texture, float x, float y, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, Sampling sampling = {}) {
    // Corners are local to the drawn point, so rotation and scale turn the quad about (x, y). The
    // triangles are a-b-c and a-c-d.
    Vertex2D* v = gBatch.Reserve(GL_TRIANGLES, texture, gState.blend, 6, sampling.mag, sampling.min);
    const uint8_t a = AlphaByte();
    float ax, ay, bx, by, cx, cy, dx, dy;
    ToScreen(x, y, x0, y0, ax, ay);
    ToScreen(x, y, x1, y0, bx, by);
    ToScreen(x, y, x1, y1, cx, cy);
    ToScreen(x, y, x0, y1, dx, dy);
    SetVertex(v[0], ax, ay, u0, v0, a);
    SetVertex(v[1], bx, by, u1, v0, a);
    SetVertex(v[2], cx, cy, u1, v1, a);
    SetVertex(v[3], ax, ay, u0, v0, a);
    SetVertex(v[4], cx, cy, u1, v1, a);
    SetVertex(v[5], dx, dy, u0, v1, a);
}

const ImageFontPtr& DefaultFont() {
    // Computed on first use and kept. When the embedded font is absent or fails to load, the
    // built-in font is used instead.
    static ImageFontPtr font = [] {
        const unsigned char* data = nullptr;
        size_t size = 0;
        ImageFontPtr f;
        if (IncbinFind("Inc/trebucbd.ttf", &data, &size))
            f = LoadImageFont("incbin::Inc/trebucbd.ttf", 14, SMOOTHFONT);
        return f ? f : TImageFont::BuiltIn();
    }();
    return font;
}

TImageFont& CurrentFont() {
    // A null font set by SetImageFont means the default font.
    return gFont ? *gFont : *DefaultFont();
}

}  // namespace

namespace gfx {

void FlushBatch() { gBatch.Flush(); }
void DiscardBatch() { gBatch.Discard(); }
void InvalidateGLState() { gBatch.Invalidate(); }

// Restores every default except the current font, and sets the viewport and virtual size to the
// whole display.
void ResetDrawState() {
    const ImageFontPtr font = gFont;
    gState = DrawState{};
    gState.vpW = gState.virtualW = GraphicsWidth();
    gState.vpH = gState.virtualH = GraphicsHeight();
    gBatch.SetViewport(gState.vpX, gState.vpY, gState.vpW, gState.vpH);
    gBatch.SetPixelScale(1, 1);
    gBatch.SetLineWidth(gState.lineWidth);
    UpdateMatrix();
    gFont = font;
}

}  // namespace gfx

// Without a context this does nothing. Pending vertices are flushed before the GL state they
// depend on changes.
void Begin2D() {
    if (!gfx::ContextReady()) return;
    gBatch.Flush();
    const int w = GraphicsWidth(), h = GraphicsHeight();
    // When the display size differs from the virtual size, the virtual size and viewport return to
    // the whole display in pixels.
    if (gState.virtualW != w || gState.virtualH != h) {
        // A viewport in virtual coordinates means nothing in pixels.
        gState.virtualW = w;
        gState.virtualH = h;
        gState.vpX = gState.vpY = 0;
        gState.vpW = w;
        gState.vpH = h;
        gBatch.SetViewport(0, 0, w, h);
        gBatch.SetPixelScale(1, 1);
    }
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top and bottom are swapped, so y runs down from the top-left corner, as the draw calls
    // expect.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_FOG, GL_CULL_FACE, GL_STENCIL_TEST, GL_COLOR_MATERIAL,
                       GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q, GL_LINE_SMOOTH,
                       GL_POLYGON_SMOOTH, GL_POINT_SMOOTH})
        glDisable(cap);
    // The 3D engine may leave further texture units on.
    for (GLenum unit = GL_TEXTURE1; unit <= GL_TEXTURE3; ++unit) {
        glActiveTexture(unit);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_CUBE_MAP);
    }
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_CUBE_MAP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glDisableClientState(GL_NORMAL_ARRAY);
    glPointSize(1);
    glLineWidth(gState.lineWidth);
    // GL state here was changed behind the batch's back, so it forgets what it last set.
    gBatch.Invalidate();
    gBatch.ApplyViewport();
}

// Rejects zero or negative sizes with a log message and changes nothing.
void SetVirtualResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        gfx::LogError("virtual resolution must be positive: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    // Queued draws were made in the old coordinates.
    gBatch.Flush();
    gState.virtualW = width;
    gState.virtualH = height;
    // Example: a 1280×720 display with 640×360 virtual gives a pixel scale of 2 on each axis.
    gBatch.SetPixelScale(double(GraphicsWidth()) / width, double(GraphicsHeight()) / height);
    gState.vpX = gState.vpY = 0;
    gState.vpW = width;
    gState.vpH = height;
    gBatch.SetViewport(0, 0, width, height);
    // The state and batch change even with no context; only the GL matrices wait for one.
    if (!gfx::ContextReady()) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gBatch.ApplyViewport();
}

void GetVirtualResolution(int& width, int& height) {
    width = gState.virtualW, height = gState.virtualH;
}

void Flush2D() {
    gBatch.Flush();
    // Code that goes on with GL calls of its own finds the scissor on the viewport.
    gBatch.ApplyViewport();
}

void SetColor(int r, int g, int b) {
    gState.r = std::clamp(r, 0, 255);
    gState.g = std::clamp(g, 0, 255);
    gState.b = std::clamp(b, 0, 255);
}

void GetColor(int& r, int& g, int& b) {
    r = gState.r, g = gState.g, b = gState.b;
}

void SetAlpha(float alpha) { gState.alpha = alpha; }
float GetAlpha() { return gState.alpha; }

void SetBlend(int mode) {
    // Out-of-range modes are ignored and the previous mode stays.
    if (mode >= MASKBLEND && mode <= SHADEBLEND) gState.blend = mode;
}

int GetBlend() { return gState.blend; }

void SetOrigin(float x, float y) { gState.originX = x, gState.originY = y; }
void GetOrigin(float& x, float& y) { x = gState.originX, y = gState.originY; }
void SetHandle(float x, float y) { gState.handleX = x, gState.handleY = y; }
void GetHandle(float& x, float& y) { x = gState.handleX, y = gState.handleY; }

void SetRotation(float degrees) {
    gState.rotation = degrees;
    UpdateMatrix();
}

float GetRotation() { return gState.rotation; }

void SetScale(float sx, float sy) {
    gState.scaleX = sx;
    gState.scaleY = sy;
    UpdateMatrix();
}

void GetScale(float& sx, float& sy) { sx = gState.scaleX, sy = gState.scaleY; }

void SetTransform(float degrees, float sx, float sy) {
    gState.rotation = degrees;
    gState.scaleX = sx;
    gState.scaleY = sy;
    UpdateMatrix();
}

// Queued draws keep the viewport they were made in, so a change needs no flush.
void SetViewport(int x, int y, int width, int height) {
    gState.vpX = x;
    gState.vpY = y;
    gState.vpW = std::max(0, width);
    gState.vpH = std::max(0, height);
    gBatch.SetViewport(gState.vpX, gState.vpY, gState.vpW, gState.vpH);
}

void GetViewport(int& x, int& y, int& width, int& height) {
    x = gState.vpX, y = gState.vpY, width = gState.vpW, height = gState.vpH;
}

void SetLineWidth(float width) {
    // Non-positive widths and the current width are ignored. Otherwise the flush is needed because
    // the width applies to everything the batch draws next.
    if (width <= 0 || width == gState.lineWidth) return;
    gBatch.Flush();
    gState.lineWidth = width;
    gBatch.SetLineWidth(width);
    if (gfx::ContextReady()) glLineWidth(width);
}

void SetClsColor(int r, int g, int b) {
    gState.clsR = std::clamp(r, 0, 255);
    gState.clsG = std::clamp(g, 0, 255);
    gState.clsB = std::clamp(b, 0, 255);
}

void Cls() {
    if (!gfx::ContextReady()) return;
    gBatch.Flush();
    gBatch.ApplyViewport();
    glClearColor(float(gState.clsR) / 255.0f, float(gState.clsG) / 255.0f, float(gState.clsB) / 255.0f, 1.0f);
    // Clears depth as well, for code that draws 3D around this.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);   // the scissor keeps it inside the viewport
}

// A point is snapped to its pixel centre. Only the origin moves it: handle, rotation and scale are
// not applied.
void Plot(float x, float y) {
    Vertex2D* v = gBatch.Reserve(GL_POINTS, 0, gState.blend, 1);
    SetVertex(v[0], std::floor(x + gState.originX) + 0.5f, std::floor(y + gState.originY) + 0.5f, 0, 0, AlphaByte());
}

// The handle is subtracted and the line turns about its first point.
void DrawLine(float x1, float y1, float x2, float y2) {
    float ax, ay, bx, by;
    ToScreen(x1, y1, -gState.handleX, -gState.handleY, ax, ay);
    ToScreen(x1, y1, x2 - x1 - gState.handleX, y2 - y1 - gState.handleY, bx, by);
    // Lines run between pixel centres; GL leaves out the last pixel, so the line goes one pixel further along
    // its major axis to include it.
    ax += 0.5f, ay += 0.5f, bx += 0.5f, by += 0.5f;
    // Example: (0, 0) to (10, 0) becomes 0.5 to 10.5, then is extended to 11.5, so it covers
    // pixels 0 through 10. A zero-length line becomes one pixel to the right.
    const float dx = bx - ax, dy = by - ay;
    const float major = std::max(std::fabs(dx), std::fabs(dy));
    if (major < 1e-6f) {
        bx += 1.0f;
    } else {
        bx += dx / major;
        by += dy / major;
    }
    Vertex2D* v = gBatch.Reserve(GL_LINES, 0, gState.blend, 2);
    const uint8_t a = AlphaByte();
    SetVertex(v[0], ax, ay, 0, 0, a);
    SetVertex(v[1], bx, by, 0, 0, a);
}

void DrawRect(float x, float y, float width, float height) {
    PushQuad(0, x, y, -gState.handleX, -gState.handleY, width - gState.handleX, height - gState.handleY, 0, 0, 0, 0);
}

// The handle is measured from the top-left of the bounding box, so with no handle (x, y) is that
// corner.
void DrawOval(float x, float y, float width, float height) {
    const float rx = width / 2.0f, ry = height / 2.0f;
    const float cx = rx - gState.handleX, cy = ry - gState.handleY;
    const float size = (std::fabs(rx * gState.scaleX) + std::fabs(ry * gState.scaleY));
    // Segment count follows the scaled radii. Example: a 40×20 oval at scale 1 has radii 20 and
    // 10, which gives 30 segments, within the 12..180 range.
    const int segments = std::clamp(int(size), 12, 180);
    Vertex2D* v = gBatch.Reserve(GL_TRIANGLES, 0, gState.blend, segments * 3);
    const uint8_t a = AlphaByte();
    float sx0, sy0;
    ToScreen(x, y, cx, cy, sx0, sy0);
    float px, py;
    ToScreen(x, y, cx + rx, cy, px, py);
    // Each segment is a separate triangle from the centre to two points on the rim, so all of it
    // goes into the one reserved block.
    for (int i = 1; i <= segments; ++i) {
        const float t = float(i) * 2.0f * float(M_PI) / float(segments);
        float qx, qy;
        ToScreen(x, y, cx + rx * std::cos(t), cy + ry * std::sin(t), qx, qy);
        SetVertex(v[0], sx0, sy0, 0, 0, a);
        SetVertex(v[1], px, py, 0, 0, a);
        SetVertex(v[2], qx, qy, 0, 0, a);
        v += 3;
        px = qx, py = qy;
    }
}

void SetImageFont(const ImageFontPtr& font) { gFont = font; }
ImageFontPtr GetImageFont() { return gFont; }

void DrawText(const std::string& text, float x, float y) {
    TImageFont& font = CurrentFont();
    // Glyphs first: rendering new ones may grow the atlas, which changes every texture coordinate.
    thread_local std::vector<const TImageFont::Glyph*> glyphs;
    glyphs.clear();
    for (size_t pos = 0; pos < text.size();)
        glyphs.push_back(font.GetGlyph(TImageFont::NextCodepoint(text, pos)));
    const GLuint texture = font.Texture();
    const float aw = float(font.atlasWidth()), ah = float(font.atlasHeight());
    float pen = 0;
    for (const TImageFont::Glyph* g : glyphs) {
        // A null glyph is skipped without moving the pen.
        if (!g) continue;
        if (g->w > 0 && g->h > 0) {
            // left and top place the bitmap relative to the pen, so glyphs share the handle and
            // transform of the whole string.
            const float lx = pen + float(g->left) - gState.handleX;
            const float ly = float(g->top) - gState.handleY;
            // Text is always sampled as filtered, falling back to nearest when glyph texels land
            // exactly on pixels.
            PushQuad(texture, x, y, lx, ly, lx + float(g->w), ly + float(g->h), float(g->x) / aw, float(g->y) / ah,
                     float(g->x + g->w) / aw, float(g->y + g->h) / ah, SamplingFor(true, false, x, y, lx, ly, true));
        }
        pen += g->advance;
    }
}

float TextWidth(const std::string& text) {
    return CurrentFont().TextWidth(text);
}

// The argument is ignored: every string gets the font's height.
float TextHeight(const std::string&) {
    return float(CurrentFont().height());
}

void DrawImage(const ImagePtr& image, float x, float y, int frame) {
    if (!image || !image->validFrame(frame)) return;
    float u0, v0, u1, v1;
    image->TexCoords(frame, u0, v0, u1, v1);
    const float w = float(image->width()), h = float(image->height());
    const GLuint texture = image->Texture(frame);
    // A frame with custom texture coordinates never counts as pixel-sized, so it keeps filtering.
    PushQuad(texture, x, y, -image->handleX, -image->handleY, w - image->handleX, h - image->handleY, u0, v0, u1, v1,
             ImageSampling(*image, x, y, -image->handleX, -image->handleY, !image->frame(frame).customUV));
}

void DrawImageRect(const ImagePtr& image, float x, float y, float width, float height, int frame) {
    if (!image || !image->validFrame(frame) || image->width() == 0 || image->height() == 0) return;
    float u0, v0, u1, v1;
    image->TexCoords(frame, u0, v0, u1, v1);
    // The handle scales with the drawn size. Example: a 64-pixel-wide image with handle 32, drawn
    // 128 wide, uses hx 64.
    const float hx = image->handleX * width / float(image->width());
    const float hy = image->handleY * height / float(image->height());
    const GLuint texture = image->Texture(frame);
    PushQuad(texture, x, y, -hx, -hy, width - hx, height - hy, u0, v0, u1, v1,
             ImageSampling(*image, x, y, -hx, -hy, false));
}

void DrawSubImageRect(const ImagePtr& image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, float hx, float hy, int frame) {
    // Zero source sizes are rejected, since they divide below.
    if (!image || !image->validFrame(frame) || sw == 0 || sh == 0) return;
    // Source pixels become texture coordinates over the power-of-two size from gfx::NextPow2, not
    // over the image's own size.
    const float tw = float(gfx::NextPow2(std::max(1, image->width())));
    const float th = float(gfx::NextPow2(std::max(1, image->height())));
    const float ox = hx * width / sw, oy = hy * height / sh;
    const GLuint texture = image->Texture(frame);
    PushQuad(texture, x, y, -ox, -oy, width - ox, height - oy, sx / tw, sy / th, (sx + sw) / tw, (sy + sh) / th,
             ImageSampling(*image, x, y, -ox, -oy, false));
}

void TileImage(const ImagePtr& image, float x, float y, int frame) {
    if (!image || !image->validFrame(frame) || image->width() == 0 || image->height() == 0) return;
    float u0, v0, u1, v1;
    image->TexCoords(frame, u0, v0, u1, v1);
    const GLuint texture = image->Texture(frame);
    // Rotation, scale and origin are reset for the tiles and restored afterward. The origin is
    // folded into the start point.
    const float w = float(image->width()), h = float(image->height());
    // Tiles are drawn unrotated and unscaled over the viewport, the pattern anchored at (x, y).
    const DrawState saved = gState;
    gState.ix = 1, gState.iy = 0, gState.jx = 0, gState.jy = 1;
    gState.originX = 0, gState.originY = 0;
    float startX = x + saved.originX - image->handleX;
    float startY = y + saved.originY - image->handleY;
    // Moves back to the first tile at or left of the viewport's edge. Example: vpX 0, startX 50,
    // width 64 gives ceil(50/64) = 1, so the start is -14.
    startX -= std::ceil((startX - float(saved.vpX)) / w) * w;
    startY -= std::ceil((startY - float(saved.vpY)) / h) * h;
    // One sampling serves every tile, because tiles are spaced by whole image sizes.
    const Sampling sampling = ImageSampling(*image, startX, startY, 0, 0, !image->frame(frame).customUV);
    for (float ty = startY; ty < float(saved.vpY + saved.vpH); ty += h)
        for (float tx = startX; tx < float(saved.vpX + saved.vpW); tx += w)
            PushQuad(texture, tx, ty, 0, 0, w, h, u0, v0, u1, v1, sampling);
    gState = saved;
}

// Draws around the batch. Blending is off, so the pixmap's pixels, alpha included, replace what is
// there. Only the origin moves it.
void DrawPixmap(const TPixmap& pixmap, int x, int y) {
    if (!gfx::ContextReady() || pixmap.width() == 0 || pixmap.height() == 0) return;
    gBatch.Flush();
    gBatch.ApplyViewport();
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    // The batch forgets its GL state, because blend and texturing were just changed.
    gBatch.Invalidate();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The window position is never clipped, so a pixmap partly off the display draws its visible part.
    glWindowPos2i(x + int(gState.originX), GraphicsHeight() - (y + int(gState.originY)));
    glPixelZoom(1.0f, -1.0f);
    glDrawPixels(pixmap.width(), pixmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixmap.data());
    glPixelZoom(1.0f, 1.0f);
}

PixmapPtr GrabPixmap(int x, int y, int width, int height) {
    // The pixmap is returned even with no context or a size of zero or less; it is then not read
    // into.
    PixmapPtr pixmap = CreatePixmap(width, height);
    if (!gfx::ContextReady() || width <= 0 || height <= 0) return pixmap;
    gBatch.Flush();
    // Only the part inside the display is read; the rest stays transparent black.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Example: x -10, width 50 gives x0 0 and x1 40. Forty columns are read and copied starting at
    // column 10 of the pixmap.
    const int x1 = std::min(GraphicsWidth(), x + width), y1 = std::min(GraphicsHeight(), y + height);
    if (x1 <= x0 || y1 <= y0) return pixmap;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // The read starts at the bottom of the area: y1 counted from the bottom of the display.
    glReadPixels(x0, GraphicsHeight() - y1, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run bottom up.
    for (int row = 0; row < h; ++row)
        std::memcpy(pixmap->data() + (size_t(y0 - y + row) * size_t(width) + size_t(x0 - x)) * 4,
                    rows.data() + size_t(h - 1 - row) * size_t(w) * 4, size_t(w) * 4);
    return pixmap;
}

void GrabImage(const ImagePtr& image, int x, int y, int frame) {
    if (!image || !image->validFrame(frame)) return;
    // Grabs an area the size of the image at (x, y) into the frame's pixels, then flags the frame
    // as changed.
    PixmapPtr grabbed = GrabPixmap(x, y, image->width(), image->height());
    TPixmap& target = *image->frame(frame).pixels;
    std::memcpy(target.data(), grabbed->data(), size_t(target.width()) * size_t(target.height()) * 4);
    image->MarkDirty(frame);
}

}  // namespace plat
