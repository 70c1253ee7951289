#pragma once
// Vector glyphs and the rounded tile they sit on, shared by buttons, activity pictures and icons.
#include "Canvas.h"

namespace art {

enum class Glyph {
    Home, Sponsors, Calendar, Trophy, Play, Quit, Gear, Help, Cards, Wheel, Seven, Horseshoe, Flag, Moon, Dumbbell,
    Bag, Chip, Steering, Dart, Keyboard, Joystick, Close, Energy, Skills, Lifestyle, Coin, ArrowUp, ArrowDown
};

// A rounded, lit tile in colour c filling (x, y, w, h).
void tile(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c);
// A glyph centred on (cx, cy) fitting a square of side s, in colour c.
void glyph(cairo_t* cr, Glyph g, double cx, double cy, double s, Rgb c);

}  // namespace art
