// The ball's flat court sprites: the soft shadow (tinted black in the game) and the landing-spot ring
// (tinted by the tuning's colour), both white on transparent so the tint is the only colour; and the serve
// ball's skin.
#include <cmath>
#include <cstdint>

#include "Groups.h"

namespace art {
namespace {

constexpr int SIZE = 64;

void shadow(Output& out) {
    Canvas cv(SIZE, SIZE, true);
    cairo_t* cr = cv.cr();
    const double c = SIZE / 2.0;
    cairo_arc(cr, c, c, c - 1, 0, 2 * M_PI);
    fillRadial(cr, c, c, c - 1, pal::white, pal::white, 0.85, 0.0);
    out.data(cv, "Media/Models/Ball/Shadow.png");
}

void landSpot(Output& out) {
    Canvas cv(SIZE, SIZE, true);
    cairo_t* cr = cv.cr();
    const double c = SIZE / 2.0;
    // A bright ring with a faint fill, and a small dot where the ball will touch down.
    cairo_arc(cr, c, c, c - 4, 0, 2 * M_PI);
    setColour(cr, pal::white, 0.18);
    cairo_fill_preserve(cr);
    setColour(cr, pal::white, 0.95);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, 5, 0, 2 * M_PI);
    setColour(cr, pal::white, 0.95);
    cairo_fill(cr);
    out.data(cv, "Media/Models/Ball/Land.png");
}

// The serve ball's skin, wrapped round the model's sphere (u around, v from pole to pole): near-white felt,
// which the game tints, and the seam's two lobes in a lighter grey.
void skin(Output& out) {
    constexpr int W = 128, H = 64;
    Canvas cv(W, H, false);
    cairo_t* cr = cv.cr();
    cairo_rectangle(cr, 0, 0, W, H);
    setColour(cr, hex(0xf6f6f2));
    cairo_fill(cr);
    // A faint fuzz so the felt is not flat.
    uint32_t seed = 0x5eed;
    for (int i = 0; i < 600; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) % W, y = (seed >> 20) % H;
        cairo_rectangle(cr, x, y, 1, 1);
        setColour(cr, hex(0xe2e2dc), 0.6);
        cairo_fill(cr);
    }
    // The seam: a wave that crosses the equator four times around the ball.
    cairo_set_line_width(cr, 2.5);
    setColour(cr, hex(0xd4d4cc));
    for (int x = 0; x <= W; ++x) {
        const double y = H * (0.5 + 0.3 * std::sin(2.0 * 2.0 * M_PI * x / W));
        if (x == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    out.data(cv, "Media/Models/ball-tex.png");
}

}  // namespace

void drawBall(Output& out) {
    shadow(out);
    landSpot(out);
    skin(out);
}

}  // namespace art
