// The darts match's own pictures: the two crosshair rings and the three darts in the human's blue and the
// computer's red. Each dart's tip sits where the game places it on the board: (55, 115), (46, 118) and
// (32, 115) of its picture.
#include <cmath>
#include <string>

#include "Groups.h"

namespace art {
namespace {

void aim(Output& out, const std::string& file, bool second) {
    Canvas c(48, 48, true);
    cairo_t* cr = c.cr();
    const double cx = 24, cy = 24;
    const Rgb colour = second ? hex(0xffd23f) : hex(0x5cf07a);
    cairo_set_line_width(cr, 2.5);
    if (second) {
        // Three arcs with gaps, so the turning shows.
        for (int k = 0; k < 3; ++k) {
            const double a = k * 2 * M_PI / 3;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 14, a + 0.25, a + 2 * M_PI / 3 - 0.25);
            setColour(cr, pal::ink, 0.6);
            cairo_set_line_width(cr, 4.5);
            cairo_stroke_preserve(cr);
            setColour(cr, colour);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 20, 0, 2 * M_PI);
        setColour(cr, pal::ink, 0.6);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke_preserve(cr);
        setColour(cr, colour);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2;
            cairo_move_to(cr, cx + std::cos(a) * 12, cy + std::sin(a) * 12);
            cairo_line_to(cr, cx + std::cos(a) * 23, cy + std::sin(a) * 23);
        }
        setColour(cr, colour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    out.data(c, "Media/Images/Darts/" + file);
}

// A dart seen from behind the thrower: the tip low in the picture, the flights up and away.
void dart(Output& out, const std::string& file, double tipX, double tipY, double angleDeg, Rgb colour) {
    Canvas c(96, 128, true);
    cairo_t* cr = c.cr();
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    // Along -y from the tip: point, barrel, shaft, flights.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -1.2, -14);
    cairo_line_to(cr, 1.2, -14);
    cairo_close_path(cr);
    setColour(cr, hex(0xd8dde4));
    cairo_fill(cr);
    roundRect(cr, -3.5, -44, 7, 30, 3);
    fillLinear(cr, -3.5, 0, 3.5, 0, {{0, 0.45, 0.48, 0.52, 1}, {0.5, 0.85, 0.87, 0.9, 1}, {1, 0.35, 0.37, 0.4, 1}});
    for (int k = 0; k < 5; ++k) {
        cairo_rectangle(cr, -3.5, -40 + k * 5, 7, 1.2);
        setColour(cr, hex(0x30343a), 0.7);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -1.5, -72, 3, 28);
    setColour(cr, darken(colour, 0.3));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 0, -70);
        cairo_line_to(cr, side * 16, -96);
        cairo_line_to(cr, side * 13, -106);
        cairo_line_to(cr, 0, -100);
        cairo_close_path(cr);
        setColour(cr, colour);
        cairo_fill_preserve(cr);
        setColour(cr, pal::white, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    out.data(c, "Media/Images/Darts/" + file);
}

}  // namespace

void drawDarts(Output& out) {
    aim(out, "Aim1.png", false);
    aim(out, "Aim2.png", true);
    const double tips[3][3] = {{55, 115, 18}, {46, 118, 8}, {32, 115, 26}};
    const Rgb blue = hex(0x2f7fe0), red = hex(0xd8323a);
    for (int i = 0; i < 3; ++i) {
        dart(out, "DartBlue" + std::to_string(i + 1) + ".png", tips[i][0], tips[i][1], tips[i][2], blue);
        dart(out, "DartRed" + std::to_string(i + 1) + ".png", tips[i][0], tips[i][1], tips[i][2], red);
    }
}

}  // namespace art
