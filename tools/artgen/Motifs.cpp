/*
 * Shared drawing motifs used by the art groups: a full-canvas backdrop with a glow and light
 * beams, an edge vignette, a tennis court in perspective with its net, a tennis ball and a racket.
 * Each routine paints straight onto the given context or canvas, on top of what is already there.
 * Every cairo_save here is matched by a restore, so callers get their transform and clip back.
 * backdrop takes a seed, and the same seed always gives the same beams.
 */
#include <cmath>

#include "Groups.h"
#include "Rng.h"

namespace art {

void backdrop(Canvas& c, Rgb top, Rgb bottom, Rgb glow, uint32_t seed) {
    cairo_t* cr = c.cr();
    // The vertical gradient covers the whole canvas first. The glow is then laid over it, with
    // alpha falling from 0.35 at its centre to 0 at 0.7 of the width.
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fillVertical(cr, 0, c.h(), top, bottom);
    // A broad glow and a few soft diagonal light beams.
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    fillRadial(cr, c.w() * 0.5, c.h() * 0.35, c.w() * 0.7, glow, glow, 0.35, 0.0);
    // The seed fixes the beams, so rerunning with the same seed reproduces the picture.
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // A beam may start up to 0.2 of the width left of the canvas, so it can enter from the
        // edge. Each beam is 40 to 140 pixels wide and leans right by 0.6 of the height from top
        // to bottom.
        double x = rng.range(-0.2, 1.0) * c.w();
        double wdt = rng.range(40.0, 140.0);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + wdt, 0);
        cairo_line_to(cr, x + wdt + c.h() * 0.6, c.h());
        cairo_line_to(cr, x + c.h() * 0.6, c.h());
        cairo_close_path(cr);
        // Each beam fades from 3 to 7% white at the top to nothing at the bottom. The pattern is
        // destroyed after the fill that uses it.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.h());
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, rng.range(0.03, 0.07));
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void vignette(Canvas& c, double strength) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    // The darkening starts at 45% of r and reaches full strength at r, which is 0.6 of the
    // diagonal. For 640 x 480 the diagonal is 800, so the centre stays clear out to 216 pixels.
    // The corners, 400 out, get about 70% of the strength.
    double r = std::hypot(c.w(), c.h()) * 0.6;
    cairo_pattern_t* p = cairo_pattern_create_radial(c.w() / 2.0, c.h() / 2.0, r * 0.45, c.w() / 2.0, c.h() / 2.0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void courtPerspective(cairo_t* cr, double cx, double horizonY, double baseY, double topW, double baseW, Rgb surface,
                      Rgb lines, double alpha) {
    // Maps court coordinates to the screen. t = 0.6 v² + 0.4 v bends depth so that v = 0.5 lands
    // at t = 0.35, nearer the horizon, making the far half look shorter. Width and y both
    // interpolate by t.
    auto at = [&](double u, double v, double& x, double& y) {
        // u across (-1..1), v along (0 far .. 1 near), with foreshortening.
        double t = v * v * 0.6 + v * 0.4;
        double w = topW + (baseW - topW) * t;
        x = cx + u * w / 2;
        y = horizonY + (baseY - horizonY) * t;
    };
    double x, y;
    cairo_new_path(cr);
    // The surface reaches u = ±1.15, 15% past the outer lines at ±1, so there is run-off beside
    // them.
    at(-1.15, 0, x, y);
    cairo_move_to(cr, x, y);
    at(1.15, 0, x, y);
    cairo_line_to(cr, x, y);
    at(1.15, 1, x, y);
    cairo_line_to(cr, x, y);
    at(-1.15, 1, x, y);
    cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, horizonY, 0, baseY);
    Rgb far = darken(surface, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0, far.r, far.g, far.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, surface.r, surface.g, surface.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    setColour(cr, lines, alpha * 0.9);
    auto seg = [&](double u0, double v0, double u1, double v1, double wdt) {
        double x0, y0, x1, y1;
        at(u0, v0, x0, y0);
        at(u1, v1, x1, y1);
        cairo_set_line_width(cr, wdt);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    };
    // Line width scales with the near width: a base of 260 gives 1 pixel.
    double lw = baseW / 260.0;
    // The outer sidelines at ±1 and the inner ones at ±0.75 run the full length. The far baseline
    // is drawn at half width, then the near one. Two cross lines at v 0.22 and 0.78 span the inner
    // lines, joined by a centre line.
    for (double u : {-1.0, -0.75, 0.75, 1.0}) seg(u, 0, u, 1, lw);
    seg(-1, 0, 1, 0, lw * 0.5);
    seg(-1, 1, 1, 1, lw);
    seg(-0.75, 0.22, 0.75, 0.22, lw * 0.7);
    seg(-0.75, 0.78, 0.75, 0.78, lw);
    seg(0, 0.22, 0, 0.78, lw * 0.8);
    // The net across the middle: a dark mesh with a white tape and two posts.
    double nx0, ny0, nx1, ny1;
    at(-1.1, 0.5, nx0, ny0);
    at(1.1, 0.5, nx1, ny1);
    // The net is 6% of the horizon-to-base drop tall. It stands on the v = 0.5 line and spans u
    // ±1.1.
    double nh = (baseY - horizonY) * 0.06;
    cairo_rectangle(cr, nx0, ny0 - nh, nx1 - nx0, nh);
    cairo_set_source_rgba(cr, 0.03, 0.05, 0.08, alpha * 0.45);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(0.5, lw * 0.25));
    cairo_set_source_rgba(cr, 1, 1, 1, alpha * 0.18);
    // Mesh spacing is a fifth of the net height but at least 3 pixels. All mesh lines go into one
    // path and are stroked once.
    double step = std::max(3.0, nh / 5);
    for (double x = nx0; x <= nx1; x += step) {
        cairo_move_to(cr, x, ny0 - nh);
        cairo_line_to(cr, x, ny0);
    }
    for (double y = ny0 - nh; y <= ny0; y += step) {
        cairo_move_to(cr, nx0, y);
        cairo_line_to(cr, nx1, y);
    }
    cairo_stroke(cr);
    // The tape straddles the net's top edge and is 1.6 line widths tall.
    cairo_rectangle(cr, nx0, ny0 - nh - lw * 0.8, nx1 - nx0, lw * 1.6);
    setColour(cr, lines, alpha);
    cairo_fill(cr);
    for (double x : {nx0, nx1}) {
        // A post stands at each end of the net, 2.4 line widths wide, reaching from the net's foot
        // to 1.5 line widths above its top.
        cairo_rectangle(cr, x - lw * 1.2, ny0 - nh - lw * 1.5, lw * 2.4, nh + lw * 1.5);
        cairo_set_source_rgba(cr, 0.15, 0.17, 0.2, alpha);
        cairo_fill(cr);
    }
}

void ball(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // Lit from the upper left: the gradient's centre is 0.35 r up and left of the ball's centre.
    fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.4, hex(0xf6ff9a), hex(0xa8c81e));
    // The seam: two facing arcs.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    // Each seam arc has radius 0.95 r around a centre 1.25 r out to one side, so it bulges in to
    // 0.3 r from the ball's centre. The clip trims its ends to the ball.
    cairo_arc(cr, cx - r * 1.25, cy, r * 0.95, -M_PI / 2.6, M_PI / 2.6);
    cairo_stroke(cr);
    cairo_arc(cr, cx + r * 1.25, cy, r * 0.95, M_PI - M_PI / 2.6, M_PI + M_PI / 2.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void racket(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgb frame, Rgb grip) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDeg * M_PI / 180.0);
    // The head is an ellipse with half-width 0.32 and half-height 0.4 of size, centred 0.18 of
    // size above the pivot.
    double hw = size * 0.32, hh = size * 0.4;
    // Strings.
    cairo_save(cr);
    cairo_translate(cr, 0, -size * 0.18);
    // The scale applies only while the arc is added. After the restore, the path keeps its ellipse
    // shape but line widths are no longer scaled.
    cairo_scale(cr, hw, hh);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    // Clips to the head, then strokes 13 strings each way across ±size, so the clip alone sets
    // their ends. The outermost strings, at 6/6.5 of the half-axis, stay inside the frame.
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, std::max(0.6, size * 0.008));
    for (int i = -6; i <= 6; ++i) {
        double x = i * hw / 6.5;
        cairo_move_to(cr, x, -size);
        cairo_line_to(cr, x, size);
        double y = -size * 0.18 + i * hh / 6.5;
        cairo_move_to(cr, -size, y);
        cairo_line_to(cr, size, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Frame.
    cairo_save(cr);
    cairo_translate(cr, 0, -size * 0.18);
    cairo_scale(cr, hw, hh);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, frame);
    cairo_set_line_width(cr, size * 0.05);
    cairo_stroke(cr);
    // Throat and handle.
    cairo_move_to(cr, -hw * 0.45, -size * 0.18 + hh * 0.93);
    cairo_line_to(cr, 0, size * 0.36);
    cairo_line_to(cr, hw * 0.45, -size * 0.18 + hh * 0.93);
    cairo_set_line_width(cr, size * 0.04);
    cairo_stroke(cr);
    roundRect(cr, -size * 0.045, size * 0.3, size * 0.09, size * 0.32, size * 0.03);
    setColour(cr, grip);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace art
