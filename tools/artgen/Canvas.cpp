/*
 * Implements the drawing helpers every picture uses: colour mixing, a Canvas that owns one cairo
 * image surface and its context, rounded-rectangle and star paths, gradient fills, stacked soft
 * shadows, text placement and per-pixel grain. Path helpers such as roundRect and star only add to
 * the current path, and the fill helpers then consume it, so a caller builds a path first and
 * calls one fill afterwards. Every text helper calls selectFont, so the context keeps whatever
 * font the last text call chose. Font faces are cached per Font value for the whole run. grain
 * edits finished pixels directly, so it belongs after the cairo drawing on that canvas.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Rng.h"

namespace art {

// Per-channel linear blend with t unclamped: t 0 gives a, t 1 gives b, and t 0.25 from black to
// white gives 0.25 on each channel.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Moves c toward white by fraction t; darken below moves toward black, so darken(c, 0.35) keeps
// 65% of each channel.
Rgb lighten(Rgb c, double t) { return mix(c, pal::white, t); }
Rgb darken(Rgb c, double t) { return mix(c, Rgb{0, 0, 0}, t); }

// cairo clears a new image surface, so an ARGB canvas starts fully transparent and an RGB one
// starts black.
Canvas::Canvas(int w, int h, bool alpha) : w_(w), h_(h), alpha_(alpha) {
    surf_ = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    cr_ = cairo_create(surf_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// The context goes first because it draws onto the surface; copying is deleted in the header, so
// each pair is released once.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surf_);
}

void setColour(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so the corner arcs never cross: w 10, h 4, r 8
    // gives r 2.
    r = std::min(r, std::min(w, h) / 2);
    // Starts a fresh sub-path so the first arc is not joined by a line to any earlier current
    // point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c, double a) {
    roundRect(cr, x, y, w, h, r);
    setColour(cr, c, a);
    cairo_fill(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a) {
    // The gradient runs along y only, from y0 to y1, with the same alpha at both ends; the pattern
    // is released after the fill has used it.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.r, s.g, s.b, s.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double ai, double ao) {
    // Alpha ai applies at the centre and ao at radius r.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, ai);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, ao);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void shadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double a) {
    // Stacked translucent outlines read as a soft shadow without a blur pass.
    const int steps = 6;
    // Draws from the widest layer inward, each black at a / 6, so overlaps darken toward the
    // middle; for a 0.4 the centre reaches 1 - (1 - 0.0667)^6, about 0.34.
    for (int i = steps; i >= 1; --i) {
        double s = spread * i / steps;
        // Each layer is pushed down by half the spread so the shadow falls below the shape, and
        // even the smallest still reaches spread / 6 beyond the rectangle.
        roundRect(cr, x - s, y - s + spread * 0.5, w + 2 * s, h + 2 * s, r + s);
        cairo_set_source_rgba(cr, 0, 0, 0, a / steps);
        cairo_fill(cr);
    }
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate outer and inner radii every 180 / points degrees, starting at rot;
        // five points give ten vertices 36 degrees apart, and the default -90 puts the first tip
        // straight up because y grows downward.
        double ang = (rot + 180.0 * i / points) * M_PI / 180.0;
        double r = (i % 2) ? inner : outer;
        double x = cx + r * std::cos(ang), y = cy + r * std::sin(ang);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

namespace {

const char* fontFile(Font f) {
    switch (f) {
    case Font::Bold: return "DejaVuSans-Bold.ttf";
    case Font::Regular: return "DejaVuSans.ttf";
    case Font::CondBold: return "DejaVuSansCondensed-Bold.ttf";
    case Font::Cond: return "DejaVuSansCondensed.ttf";
    case Font::SerifBold: return "DejaVuSerif-Bold.ttf";
    case Font::Oblique: return "DejaVuSans-BoldOblique.ttf";
    }
    // Reached only by a value outside the enum's listed cases.
    return "DejaVuSans.ttf";
}

// Faces are opened from the font files directly, so the system's font configuration never changes a picture.
cairo_font_face_t* face(Font f) {
    // Both statics live for the whole run, so each font file is opened once and faces are never
    // released; any failure ends the program instead of falling back to another font.
    static FT_Library lib = nullptr;
    static std::map<Font, cairo_font_face_t*> faces;
    auto it = faces.find(f);
    if (it != faces.end()) return it->second;
    if (!lib && FT_Init_FreeType(&lib) != 0) {
        std::fprintf(stderr, "artgen: FreeType failed to start\n");
        std::exit(1);
    }
    // ARTGEN_FONT_DIR is a macro defined outside this file.
    std::string path = std::string(ARTGEN_FONT_DIR) + "/" + fontFile(f);
    FT_Face ft = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &ft) != 0) {
        std::fprintf(stderr, "artgen: cannot open font %s\n", path.c_str());
        std::exit(1);
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
    faces[f] = cf;
    return cf;
}

}  // namespace

void selectFont(cairo_t* cr, Font f, double size) {
    cairo_set_font_face(cr, face(f));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    // No hinting and unhinted metrics keep glyph shapes and advances scaling exactly with size
    // instead of snapping to pixels; grey antialiasing avoids coloured subpixel fringes.
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

// Returns the advance, how far the pen moves, rather than the inked width; it also leaves this
// font selected on cr.
double textWidth(cairo_t* cr, const std::string& s, double size, Font f) {
    selectFont(cr, f, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

double text(cairo_t* cr, const std::string& s, double x, double y, double size, Font f, Rgb c, Align al, double a) {
    selectFont(cr, f, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double tx = x;
    // Centre moves the start back by half the advance and Right by all of it, so the returned
    // advance lets callers set pieces of text in a row.
    if (al == Align::Centre) tx = x - e.x_advance / 2;
    if (al == Align::Right) tx = x - e.x_advance;
    setColour(cr, c, a);
    cairo_move_to(cr, tx, y);
    cairo_show_text(cr, s.c_str());
    // Clears the current point that show_text leaves, so the next path does not start from the end
    // of this text.
    cairo_new_path(cr);
    return e.x_advance;
}

void textCentred(cairo_t* cr, const std::string& s, double cx, double cy, double size, Font f, Rgb c, double a) {
    selectFont(cr, f, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    setColour(cr, c, a);
    // Centres the inked box rather than the advance: the bearings are the offsets from origin to
    // the box's top-left, so a box 20 wide with x_bearing 1 puts the origin at cx - 11.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, s.c_str());
    cairo_new_path(cr);
}

void textOutlined(cairo_t* cr, const std::string& s, double cx, double baseline, double size, Font f, Rgb fill,
                  Rgb outline, double lineW) {
    selectFont(cr, f, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cx - e.x_advance / 2, baseline);
    cairo_text_path(cr, s.c_str());
    setColour(cr, outline);
    cairo_set_line_width(cr, lineW);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking before filling lets the fill cover the inner half of the outline, so only about
    // lineW / 2 of border shows outside the letters.
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

void grain(Canvas& c, uint32_t seed, double amount) {
    // Flush before touching the bytes and mark dirty afterwards, so cairo neither has pending
    // drawing nor keeps stale cached pixels.
    cairo_surface_flush(c.surface());
    unsigned char* d = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    Rng rng(seed);
    for (int y = 0; y < c.h(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < c.w(); ++x) {
            uint32_t p = row[x];
            // Each pixel is one native 32-bit word with alpha in the top byte and red, green and
            // blue below it.
            uint32_t a = p >> 24;
            // Fully transparent pixels on alpha canvases are skipped, and they do not advance the
            // random sequence either.
            if (c.alpha() && a == 0) continue;
            int n = static_cast<int>(std::lround((rng.uniform() * 2 - 1) * amount));
            // The same offset n goes to all three channels, so the grain is grey rather than
            // coloured.
            auto ch = [&](int shift) {
                int v = static_cast<int>((p >> shift) & 255) + n;
                // ARGB32 stores colour premultiplied by alpha, so a channel is capped at the
                // pixel's alpha to stay valid.
                int lim = c.alpha() ? static_cast<int>(a) : 255;
                v = v < 0 ? 0 : (v > lim ? lim : v);
                return static_cast<uint32_t>(v) << shift;
            };
            row[x] = (p & 0xff000000u) | ch(16) | ch(8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(c.surface());
}

}  // namespace art
