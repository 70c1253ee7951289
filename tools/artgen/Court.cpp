// The court's pictures: the line overlay, the wear overlay, the net's mesh and the surface textures (clay,
// grass and four hard-court colours). The line overlay is laid over x and z -1600..1600 of the court, so its
// lines sit where "baseline", "serviceline" and "sideline" of Settings/Engine.ini put the rules; keep the
// three numbers below equal to those keys (a test compares them).
#include <cmath>
#include <string>

#include "Groups.h"
#include "Rng.h"

namespace art {
namespace {

constexpr double kBaseLine = 1190, kServiceLine = 640, kSideLine = 412;
constexpr double kSpan = 1600;        // the overlay covers -kSpan..kSpan on both axes
constexpr int kLinesPx = 1024;
constexpr double kLineWidth = 9;      // court units

double toPx(double units) {
    return (units + kSpan) / (2 * kSpan) * kLinesPx;
}

void lineRect(cairo_t* cr, double x0, double z0, double x1, double z1) {
    const double h = kLineWidth / 2;
    const double a = toPx(std::fmin(x0, x1) - h), b = toPx(std::fmax(x0, x1) + h);
    const double c = toPx(std::fmin(z0, z1) - h), d = toPx(std::fmax(z0, z1) + h);
    cairo_rectangle(cr, a, c, b - a, d - c);
}

// White lines on a clear ground: x across the picture, z down it.
void courtLines(Output& out) {
    Canvas c(kLinesPx, kLinesPx, true);
    cairo_t* cr = c.cr();
    for (double z : {-kBaseLine, kBaseLine, -kServiceLine, kServiceLine}) lineRect(cr, -kSideLine, z, kSideLine, z);
    for (double x : {-kSideLine, kSideLine}) lineRect(cr, x, -kBaseLine, x, kBaseLine);
    lineRect(cr, 0, -kServiceLine, 0, kServiceLine);   // centre service line
    for (double z : {-kBaseLine, kBaseLine}) {
        const double dir = z < 0 ? 1 : -1;   // centre marks point into the court
        lineRect(cr, 0, z, 0, z + dir * 30);
    }
    setColour(cr, hex(0xfbfbf6));
    cairo_fill(cr);
    out.data(c, "Media/Models/Court/Court_V.png");
}

// Worn patches where the players stand and run: behind each baseline and along the middle of the court.
// White with alpha; the game tints it for the surface.
void wear(Output& out) {
    const int n = 512;
    Canvas c(n, n, true);
    cairo_t* cr = c.cr();
    const double px = n / 6400.0;   // the overlay covers -3200..3200
    auto at = [&](double units) { return (units + 3200) * px; };
    Rng rng(71);
    for (double z : {-kBaseLine - 40, kBaseLine + 40}) {
        for (int k = 0; k < 60; ++k) {
            const double x = rng.range(-520.0, 520.0), dz = rng.range(-170.0, 170.0);
            const double r = rng.range(50.0, 130.0) * px;
            cairo_pattern_t* p = cairo_pattern_create_radial(at(x), at(z + dz), 0, at(x), at(z + dz), r);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, at(x), at(z + dz), r, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    }
    for (int k = 0; k < 40; ++k) {
        const double x = rng.range(-250.0, 250.0), z = rng.range(-kBaseLine, kBaseLine);
        const double r = rng.range(40.0, 90.0) * px;
        cairo_pattern_t* p = cairo_pattern_create_radial(at(x), at(z), 0, at(x), at(z), r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, at(x), at(z), r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    out.data(c, "Media/Models/Court/Rub.png");
}

// One cell of the net's mesh: light cord along two edges on a dark ground (the net modulates it).
void netting(Output& out) {
    Canvas c(32, 32, false);
    cairo_t* cr = c.cr();
    setColour(cr, hex(0x1c1c1c));
    cairo_paint(cr);
    setColour(cr, hex(0xf0f0f0));
    cairo_rectangle(cr, 0, 0, 32, 3);
    cairo_rectangle(cr, 0, 0, 3, 32);
    cairo_fill(cr);
    out.data(c, "Media/Models/Court/Netting.png");
}

// A tileable surface: a base colour with fine grain, seamless because every speck wraps around the edges.
void surface(Output& out, const std::string& file, Rgb base, double grain, uint64_t seed, bool stripes) {
    const int n = 256;
    Canvas c(n, n, false);
    cairo_t* cr = c.cr();
    setColour(cr, base);
    cairo_paint(cr);
    if (stripes) {
        // Mowing bands along the court, four per tile.
        for (int k = 0; k < 4; k += 2) {
            cairo_rectangle(cr, k * n / 4.0, 0, n / 4.0, n);
        }
        setColour(cr, lighten(base, 0.12), 0.6);
        cairo_fill(cr);
    }
    Rng rng(seed);
    for (int k = 0; k < 2600; ++k) {
        const double x = rng.range(0.0, double(n)), y = rng.range(0.0, double(n));
        const double r = rng.range(0.6, 1.8);
        const bool light = rng.uniform() < 0.5;
        setColour(cr, light ? lighten(base, grain) : darken(base, grain), rng.range(0.25, 0.7));
        for (int dx : {-n, 0, n})
            for (int dy : {-n, 0, n}) {
                cairo_arc(cr, x + dx, y + dy, r, 0, 2 * M_PI);
                cairo_fill(cr);
            }
    }
    out.data(c, "Media/Models/Court/" + file);
}

}  // namespace

void drawCourt(Output& out) {
    courtLines(out);
    wear(out);
    netting(out);
    surface(out, "Clay.png", pal::clay, 0.18, 11, false);
    surface(out, "Grass.png", hex(0x3f8f3a), 0.16, 12, true);
    surface(out, "Hard1.png", pal::hard, 0.10, 13, false);
    surface(out, "Hard2.png", hex(0x3d7f58), 0.10, 14, false);
    surface(out, "Hard3.png", hex(0x6a4f8f), 0.10, 15, false);
    surface(out, "Hard4.png", hex(0x9a4a3c), 0.10, 16, false);
}

}  // namespace art
