#pragma once
// Drawing helpers shared by every picture: one palette, one set of fonts, a few designed shapes.
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighten(Rgb c, double t);
Rgb darken(Rgb c, double t);

// The house palette.
namespace pal {
constexpr Rgb ink = hex(0x101a2e);      // deep navy, the darkest tone
constexpr Rgb navy = hex(0x1b2a4a);
constexpr Rgb slate = hex(0x2e4470);
constexpr Rgb sky = hex(0x4f8fd6);
constexpr Rgb ice = hex(0xcfe3f6);
constexpr Rgb cream = hex(0xf7f1e1);
constexpr Rgb white = hex(0xffffff);
constexpr Rgb gold = hex(0xf4b53f);
constexpr Rgb amber = hex(0xe8862a);
constexpr Rgb coral = hex(0xe4574b);
constexpr Rgb berry = hex(0xa4315a);
constexpr Rgb lime = hex(0x8cc63f);
constexpr Rgb court = hex(0x2f8f5b);   // grass green
constexpr Rgb clay = hex(0xc9683b);
constexpr Rgb hard = hex(0x3b6fb5);
constexpr Rgb felt = hex(0x1f6b4a);    // casino table
constexpr Rgb wine = hex(0x5a1f2e);
constexpr Rgb steel = hex(0x8a97ab);
constexpr Rgb charcoal = hex(0x2b2f36);
}  // namespace pal

enum class Font { Bold, Regular, CondBold, Cond, SerifBold, Oblique };

// A drawing surface with its cairo context; ARGB when alpha is wanted, else RGB.
class Canvas {
public:
    Canvas(int w, int h, bool alpha);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surf_; }
    int w() const { return w_; }
    int h() const { return h_; }
    bool alpha() const { return alpha_; }

private:
    int w_, h_;
    bool alpha_;
    cairo_surface_t* surf_;
    cairo_t* cr_;
};

void setColour(cairo_t* cr, Rgb c, double a = 1.0);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c, double a = 1.0);
// Vertical gradient from top colour to bottom colour over the rectangle, filling the current path.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a = 1.0);
// One stop of a gradient: its place from 0 to 1, red, green, blue and alpha.
struct Stop {
    double at, r, g, b, a;
};
// Linear gradient along (x0, y0)-(x1, y1) through the stops, filling the current path.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double ai = 1.0, double ao = 1.0);
// A soft drop shadow under a rounded rectangle.
void shadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread, double a);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double rot = -90);

enum class Align { Left, Centre, Right };
// Text with its baseline at y (Left/Centre/Right by x). Returns the advance width.
double text(cairo_t* cr, const std::string& s, double x, double y, double size, Font f, Rgb c, Align al = Align::Left,
            double a = 1.0);
// Text centred on (cx, cy) both ways.
void textCentred(cairo_t* cr, const std::string& s, double cx, double cy, double size, Font f, Rgb c, double a = 1.0);
double textWidth(cairo_t* cr, const std::string& s, double size, Font f);
// Outlined text for titles.
void textOutlined(cairo_t* cr, const std::string& s, double cx, double baseline, double size, Font f, Rgb fill,
                  Rgb outline, double lineW);
void selectFont(cairo_t* cr, Font f, double size);

// Gentle film grain so large gradients do not band; deterministic by seed.
void grain(Canvas& c, uint32_t seed, double amount);

}  // namespace art
