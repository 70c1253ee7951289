/*
 * Draws the shared icon pieces: tile paints a glossy rounded button face and glyph paints one
 * symbol on top of it. glyph maps a 100-unit box centred on the origin onto a square of side s at
 * (cx, cy), so every shape below is written in those units. Its save and restore undo the
 * transform, colour, operator and line settings that a case changes. strokeW is the shared
 * round-ended pen.
 */
#include "Icons.h"

#include <cmath>

#include "Groups.h"

namespace art {

void tile(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
    roundRect(cr, x, y, w, h, r);
    // The face blends from a lighter top to a darker bottom of the base colour.
    fillVertical(cr, y, y + h, lighten(c, 0.25), darken(c, 0.25));
    // A 14% white gloss covers the upper 48%, inset 1.5 units so the outline stays clear.
    roundRect(cr, x + 1.5, y + 1.5, w - 3, h * 0.48, r - 1);
    fillVertical(cr, y, y + h * 0.5, pal::white, pal::white, 0.14);
    // The outline is inset half a unit so a 1-wide stroke falls on whole pixels at unit scale.
    roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    cairo_set_line_width(cr, 1);
    setColour(cr, darken(c, 0.5), 0.9);
    cairo_stroke(cr);
}

namespace {

// Strokes and clears the current path with round caps and joins; the caps and joins stay set until
// glyph restores.
void strokeW(cairo_t* cr, double w) {
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void glyph(cairo_t* cr, Glyph g, double cx, double cy, double s, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // With s = 40, the 100-unit box becomes 40 pixels, so a 10-unit stroke is 4 pixels wide.
    cairo_scale(cr, s / 100.0, s / 100.0);  // draw in a 100-unit box centred on 0
    setColour(cr, c);
    switch (g) {
    case Glyph::Home:
        cairo_move_to(cr, -42, -2);
        cairo_line_to(cr, 0, -40);
        cairo_line_to(cr, 42, -2);
        strokeW(cr, 10);
        cairo_rectangle(cr, -28, -8, 56, 46);
        cairo_fill(cr);
        setColour(cr, darken(c, 0.6), 0.0);
        // CLEAR cuts the door out of the filled body, leaving transparent pixels whatever lies
        // beneath.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, -9, 12, 18, 26);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        break;
    case Glyph::Sponsors:  // a rosette ribbon
        cairo_move_to(cr, -18, 10);
        cairo_line_to(cr, -28, 44);
        cairo_line_to(cr, -12, 36);
        cairo_line_to(cr, -4, 48);
        cairo_line_to(cr, 2, 14);
        cairo_close_path(cr);
        cairo_move_to(cr, 18, 10);
        cairo_line_to(cr, 28, 44);
        cairo_line_to(cr, 12, 36);
        cairo_line_to(cr, 4, 48);
        cairo_line_to(cr, -2, 14);
        cairo_close_path(cr);
        cairo_fill(cr);
        // A many-pointed rosette is filled over the ribbon tails, and a small cleared star punches
        // its centre.
        star(cr, 0, -10, 34, 26, 12, 0);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        star(cr, 0, -10, 14, 6, 5);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        break;
    case Glyph::Calendar:
        roundRect(cr, -38, -30, 76, 70, 8);
        strokeW(cr, 8);
        // The filled header bar and two binder posts sit on the stroked outline, with six day
        // squares below.
        cairo_rectangle(cr, -38, -30, 76, 18);
        cairo_fill(cr);
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, i * 20, -44);
            cairo_line_to(cr, i * 20, -26);
            strokeW(cr, 8);
        }
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) {
                cairo_rectangle(cr, -26 + k * 20, 0 + r * 18, 12, 10);
                cairo_fill(cr);
            }
        break;
    case Glyph::Trophy: {
        cairo_move_to(cr, -30, -40);
        cairo_line_to(cr, 30, -40);
        cairo_curve_to(cr, 30, 0, 14, 10, 6, 12);
        cairo_line_to(cr, 6, 26);
        cairo_line_to(cr, 20, 34);
        cairo_line_to(cr, 20, 42);
        cairo_line_to(cr, -20, 42);
        cairo_line_to(cr, -20, 34);
        cairo_line_to(cr, -6, 26);
        cairo_line_to(cr, -6, 12);
        cairo_curve_to(cr, -14, 10, -30, 0, -30, -40);
        cairo_close_path(cr);
        cairo_fill(cr);
        // Each handle is a half circle on the cup's side, stroked separately.
        cairo_arc(cr, -30, -22, 13, M_PI / 2, 3 * M_PI / 2);
        strokeW(cr, 7);
        cairo_arc(cr, 30, -22, 13, -M_PI / 2, M_PI / 2);
        strokeW(cr, 7);
        break;
    }
    case Glyph::Play:
        cairo_move_to(cr, -26, -38);
        cairo_line_to(cr, 38, 0);
        cairo_line_to(cr, -26, 38);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 10);
        // Stroking with a round join and then filling gives the triangle rounded corners.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        break;
    case Glyph::Quit:
        // The arc leaves a 1.5-radian gap at the top, where the vertical bar goes.
        cairo_arc(cr, 0, 4, 34, -M_PI / 2 + 0.75, 3 * M_PI / 2 - 0.75);
        strokeW(cr, 11);
        cairo_move_to(cr, 0, -42);
        cairo_line_to(cr, 0, 2);
        strokeW(cr, 11);
        break;
    case Glyph::Gear:
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 4);
            cairo_rectangle(cr, -9, -46, 18, 20);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_arc(cr, 0, 0, 32, 0, 2 * M_PI);
        // The inner circle runs the other way, so the default winding fill leaves it as a hole.
        cairo_arc_negative(cr, 0, 0, 13, 2 * M_PI, 0);
        cairo_fill(cr);
        break;
    case Glyph::Help:
        selectFont(cr, Font::Bold, 92);
        textCentred(cr, "?", 0, 2, 92, Font::Bold, c);
        break;
    case Glyph::Cards:
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            // The two cards tilt ±0.22 rad and shift ±10. The second card is drawn on top and gets
            // a spade, suit 3.
            cairo_rotate(cr, i ? 0.22 : -0.22);
            cairo_translate(cr, i ? 10 : -10, 0);
            roundRect(cr, -22, -34, 44, 64, 6);
            setColour(cr, c);
            cairo_fill_preserve(cr);
            setColour(cr, darken(c, 0.55));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            if (i) {
                suitShape(cr, 3, 0, -2, 28);
                setColour(cr, pal::ink);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        break;
    case Glyph::Wheel:
        cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
        strokeW(cr, 9);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            cairo_move_to(cr, 12 * std::cos(a), 12 * std::sin(a));
            cairo_line_to(cr, 36 * std::cos(a), 36 * std::sin(a));
        }
        strokeW(cr, 5);
        cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 24, -24, 8, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case Glyph::Seven:
        textCentred(cr, "7", 0, 2, 100, Font::Oblique, c);
        break;
    case Glyph::Horseshoe:
        // In cairo's downward y the arc from 0.82π to 2.18π runs over the top, leaving the open
        // end at the bottom.
        cairo_arc(cr, 0, -2, 32, M_PI * 0.82, M_PI * 2.18);
        strokeW(cr, 16);
        setColour(cr, darken(c, 0.6));
        for (int i = 0; i < 6; ++i) {
            // The six holes sit at 0.95π, 1.17π, 1.39π, 1.71π, 1.93π and 2.15π. The extra 0.1π
            // leaves a gap around the top, 1.5π, and keeps the two sets of three symmetric about
            // 1.55π.
            double a = M_PI * (0.95 + i * 0.22 + (i >= 3 ? 0.1 : 0));
            cairo_arc(cr, 32 * std::cos(a), -2 + 32 * std::sin(a), 3.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        setColour(cr, c);
        break;
    case Glyph::Flag:
        cairo_move_to(cr, -30, 44);
        cairo_line_to(cr, -30, -42);
        strokeW(cr, 8);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 5; ++k)
                if ((r + k) % 2 == 0) {
                    cairo_rectangle(cr, -26 + k * 12, -40 + r * 12, 12, 12);
                    cairo_fill(cr);
                }
        cairo_rectangle(cr, -26, -40, 60, 48);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    case Glyph::Moon:
        // The crescent is drawn in a separate group, so CLEAR erases only the group's own disc and
        // not what the target already holds.
        cairo_push_group(cr);
        cairo_arc(cr, -8, 6, 34, 0, 2 * M_PI);
        setColour(cr, c);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, 10, -8, 30, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The finished crescent becomes the source and is painted with OVER.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        textCentred(cr, "z", 26, -24, 30, Font::Bold, c);
        textCentred(cr, "z", 40, -42, 20, Font::Bold, c);
        break;
    case Glyph::Dumbbell:
        cairo_rectangle(cr, -30, -5, 60, 10);
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            // Big plates sit at ±30 and smaller outer plates at ±44 on the bar.
            roundRect(cr, side * 30 - 8, -26, 16, 52, 4);
            cairo_fill(cr);
            roundRect(cr, side * 44 - 5, -18, 10, 36, 3);
            cairo_fill(cr);
        }
        break;
    case Glyph::Bag:
        roundRect(cr, -32, -16, 64, 56, 8);
        cairo_fill(cr);
        // The angles π to 2π run across the top, which makes the handle.
        cairo_arc(cr, 0, -16, 16, M_PI, 2 * M_PI);
        strokeW(cr, 7);
        break;
    case Glyph::Chip:
        cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI);
        cairo_fill(cr);
        setColour(cr, darken(c, 0.55));
        for (int i = 0; i < 6; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 3);
            // Six darker notches, π/3 apart, touch the rim at radius 42.
            cairo_rectangle(cr, -6, -42, 12, 12);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        setColour(cr, c);
        break;
    case Glyph::Steering:
        cairo_arc(cr, 0, 0, 38, 0, 2 * M_PI);
        strokeW(cr, 10);
        cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, -36, 0);
        cairo_line_to(cr, 36, 0);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 36);
        strokeW(cr, 9);
        break;
    case Glyph::Dart:
        // The rings are filled largest first: radius 36 in c, 24 darkened and 12 in c, so each
        // smaller one covers the middle of the last.
        for (int r = 3; r >= 1; --r) {
            cairo_arc(cr, -8, 8, r * 12, 0, 2 * M_PI);
            setColour(cr, r % 2 ? c : darken(c, 0.6), 1.0);
            cairo_fill(cr);
        }
        setColour(cr, c);
        cairo_move_to(cr, -8, 8);
        cairo_line_to(cr, 34, -34);
        strokeW(cr, 5);
        cairo_move_to(cr, 34, -34);
        cairo_line_to(cr, 28, -46);
        cairo_line_to(cr, 46, -46);
        cairo_line_to(cr, 46, -28);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case Glyph::Keyboard:
        roundRect(cr, -46, -26, 92, 52, 8);
        strokeW(cr, 6);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < (r == 2 ? 1 : 7); ++k) {
                if (r == 2)
                    cairo_rectangle(cr, -22, 10, 44, 8);
                else
                    cairo_rectangle(cr, -36 + k * 10.5, -16 + r * 12, 7, 7);
                cairo_fill(cr);
            }
        break;
    case Glyph::Joystick:
        roundRect(cr, -40, 16, 80, 26, 8);
        cairo_fill(cr);
        cairo_move_to(cr, 0, 18);
        cairo_line_to(cr, 0, -20);
        strokeW(cr, 8);
        cairo_arc(cr, 0, -28, 15, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 26, 10, 7, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    case Glyph::Close:
        cairo_move_to(cr, -30, -30);
        cairo_line_to(cr, 30, 30);
        cairo_move_to(cr, 30, -30);
        cairo_line_to(cr, -30, 30);
        strokeW(cr, 14);
        break;
    case Glyph::Energy:
        cairo_move_to(cr, 10, -46);
        cairo_line_to(cr, -28, 6);
        cairo_line_to(cr, -2, 6);
        cairo_line_to(cr, -12, 46);
        cairo_line_to(cr, 28, -8);
        cairo_line_to(cr, 2, -8);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case Glyph::Skills:
        for (int i = 0; i < 4; ++i) {
            // The bar heights are 18, 36, 54 and 72, all standing on y = 40.
            double h = 18 + i * 18;
            cairo_rectangle(cr, -40 + i * 21, 40 - h, 15, h);
            cairo_fill(cr);
        }
        cairo_move_to(cr, -40, -6);
        cairo_line_to(cr, 22, -40);
        strokeW(cr, 5);
        cairo_move_to(cr, 26, -44);
        cairo_line_to(cr, 10, -42);
        cairo_line_to(cr, 20, -30);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case Glyph::Lifestyle:  // a diamond ring stone
        cairo_move_to(cr, -36, -14);
        cairo_line_to(cr, -20, -34);
        cairo_line_to(cr, 20, -34);
        cairo_line_to(cr, 36, -14);
        cairo_line_to(cr, 0, 40);
        cairo_close_path(cr);
        cairo_fill(cr);
        setColour(cr, darken(c, 0.35));
        // Darker facet lines mark the girdle and the cuts down to the point at (0, 40).
        cairo_move_to(cr, -36, -14);
        cairo_line_to(cr, 36, -14);
        cairo_move_to(cr, -10, -34);
        cairo_line_to(cr, -16, -14);
        cairo_line_to(cr, 0, 40);
        cairo_line_to(cr, 16, -14);
        cairo_line_to(cr, 10, -34);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        setColour(cr, c);
        break;
    case Glyph::Coin:
        cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI);
        cairo_fill(cr);
        textCentred(cr, "$", 0, 0, 60, Font::Bold, darken(c, 0.5));
        break;
    case Glyph::ArrowUp:
    case Glyph::ArrowDown: {
        // d = -1 flips the chevron: for ArrowUp its tip is at (0, -26) and its ends at y = 18.
        double d = g == Glyph::ArrowUp ? -1 : 1;
        cairo_move_to(cr, -38, -d * 18);
        cairo_line_to(cr, 0, d * 26);
        cairo_line_to(cr, 38, -d * 18);
        strokeW(cr, 16);
        break;
    }
    }
    // This undoes the translate and scale, so the caller's coordinates and source are as they
    // were.
    cairo_restore(cr);
}

}  // namespace art
