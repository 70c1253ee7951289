// The ball's flat court sprites: the soft shadow (tinted black in the game) and the landing-spot ring
// (tinted by the tuning's colour). Both are white on transparent so the tint is the only colour.
#include <cmath>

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

}  // namespace

void drawBall(Output& out) {
    shadow(out);
    landSpot(out);
}

}  // namespace art
