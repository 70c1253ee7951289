/*
 * Draws the shop, gym, training, sponsor and tournament-badge cards and hands each finished canvas
 * to Output::data. drawShop is the only entry point and fixes every level range. Each card
 * function builds its own Canvas, then paints in a set order: the backdrop, then the subject, then
 * the level stars, then the border. Later layers cover earlier ones, so that order matters. Levels
 * and categories are 1-based and index local colour or name arrays with n - 1, so they must stay
 * within the ranges the drawShop loops use.
 */
#include <cmath>
#include <string>

#include "Groups.h"
#include "Icons.h"
#include "Rng.h"

namespace art {
namespace {

// Prefix for every card written here except the tournament badges, which go under
// Media/Images/Interface.
const std::string kButtons = "Skin/Graphics/Buttons/";

// A picture card for the shop and training grids: a lit backdrop with the subject drawn over it.
void cardBackdrop(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    // The rounded path is inset 1 px on every side, and the gradient's span 1..h-1 matches that
    // path's height, so the top colour lands exactly on the top edge.
    roundRect(cr, 1, 1, w - 2, h - 2, 7);
    fillVertical(cr, 1, h - 1, top, bottom);
}

void cardBorder(cairo_t* cr, double w, double h) {
    // Inset half a pixel more than the backdrop, so the 1.2-wide line, centred on the path, sits
    // over the backdrop's rim rather than outside it.
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
    setColour(cr, pal::white, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Level pips: one gold star for every two levels, along the card's top.
void levelStars(cairo_t* cr, int n) {
    // (n + 1) / 2 rounds up: level 1 gives one star, level 5 three, level 10 five. They are spaced
    // 8 px apart from x = 8, so five stars end near x = 40.
    for (int i = 0; i < (n + 1) / 2; ++i) {
        star(cr, 8 + i * 8, 8, 3.2, 1.4);
        setColour(cr, pal::gold);
        cairo_fill(cr);
    }
}

void wheel(cairo_t* cr, double x, double y, double r) {
    // The tyre is a dark full disc. The hub is drawn over it at 55% of the radius, with the
    // gradient's centre shifted up and left by a fifth of the radius so the shine sits off-centre.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, hex(0x1a1a1e));
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
    fillRadial(cr, x - r * 0.2, y - r * 0.2, r, hex(0xe0e4ea), hex(0x7b828e));
}

// Ten cars from a small runabout to a supercar: length, roof and stance change with the level.
void vehicle(Output& out, int n) {
    const int W = 90, H = 64;
    Canvas c(W, H, true);
    cairo_t* cr = c.cr();
    cardBackdrop(cr, W, H, hex(0x2b3c5e), hex(0x121b2e));
    const Rgb colours[10] = {hex(0x7fb3d5), hex(0xa3c65a), hex(0xe6c84a), hex(0xd0d4da), hex(0x3a6fc4),
                             hex(0x2e3440), hex(0xb8322f), hex(0xf29a2e), hex(0xc8a048), hex(0xe43b3b)};
    // n must be 1..10 here, because it indexes the ten body colours directly.
    Rgb body = colours[n - 1];
    // t runs from 0 at level 1 to 1 at level 10 and drives every size below.
    double t = (n - 1) / 9.0;
    // Level 1 gives length 54, body 14 and roof 12. Level 10 gives length 68, body 10 and roof 9,
    // so the higher cars are longer and lower.
    double len = 54 + 14 * t, base = 50, bodyH = 14 - 4 * t, roofH = 12 - 3 * t;
    // Centres the car on the card. Level 10 gives x0 = (90 - 68) / 2 = 11.
    double x0 = (W - len) / 2;
    // Shadow on the road.
    cairo_save(cr);
    // The unit circle is traced under the scale, and the path keeps that shape after restore. The
    // result is a flat ellipse len + 8 wide and 6 tall, filled in unscaled colour space below.
    cairo_translate(cr, W / 2.0, base + 3);
    cairo_scale(cr, len / 2 + 4, 3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColour(cr, pal::ink, 0.6);
    cairo_fill(cr);
    // Body.
    double roofStart = x0 + len * (0.22 + 0.1 * t), roofEnd = x0 + len * (0.72 - 0.05 * t);
    // The outline runs from the rear bottom, up the rear, over the roof and down the front, and
    // close_path returns along the bottom.
    cairo_move_to(cr, x0, base - 4);
    cairo_line_to(cr, x0, base - bodyH + 2);
    cairo_curve_to(cr, x0, base - bodyH, x0 + 4, base - bodyH - 1, x0 + 10, base - bodyH);
    cairo_line_to(cr, roofStart, base - bodyH - 1);
    cairo_curve_to(cr, roofStart + 6, base - bodyH - roofH, roofStart + 8, base - bodyH - roofH,
                   roofStart + 12, base - bodyH - roofH);
    cairo_line_to(cr, roofEnd - 6, base - bodyH - roofH);
    cairo_curve_to(cr, roofEnd, base - bodyH - roofH, roofEnd + 4, base - bodyH - 2, roofEnd + 10, base - bodyH);
    cairo_line_to(cr, x0 + len - 4, base - bodyH + 2);
    cairo_curve_to(cr, x0 + len, base - bodyH + 3, x0 + len, base - 6, x0 + len, base - 4);
    cairo_close_path(cr);
    // The gradient spans roof top to base, so the roof is the lightest part and the sills the
    // darkest.
    fillVertical(cr, base - bodyH - roofH, base, lighten(body, 0.35), darken(body, 0.25));
    // Windows.
    cairo_move_to(cr, roofStart + 4, base - bodyH - 1.5);
    cairo_line_to(cr, roofStart + 12, base - bodyH - roofH + 2.5);
    cairo_line_to(cr, roofEnd - 6, base - bodyH - roofH + 2.5);
    cairo_line_to(cr, roofEnd + 4, base - bodyH - 1.5);
    cairo_close_path(cr);
    fillVertical(cr, base - bodyH - roofH, base - bodyH, hex(0xcfe6ff), hex(0x5c7fa8));
    // The pillar between the front and rear windows sits 2 units right of the cabin's middle.
    cairo_move_to(cr, (roofStart + roofEnd) / 2 + 2, base - bodyH - roofH + 2);
    cairo_line_to(cr, (roofStart + roofEnd) / 2 + 2, base - bodyH - 1);
    setColour(cr, darken(body, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Lights and trim.
    cairo_rectangle(cr, x0 + len - 5, base - bodyH + 3, 4, 3);
    setColour(cr, hex(0xfff4b0));
    cairo_fill(cr);
    cairo_rectangle(cr, x0 + 1, base - bodyH + 3, 3, 3);
    setColour(cr, hex(0xff4040));
    cairo_fill(cr);
    // Wheel radius grows from 6.5 to 7.3. The wheel centres at base - 3 overlap the body's bottom
    // edge at base - 4.
    double wr = 6.5 + 0.8 * t;
    wheel(cr, x0 + len * 0.2, base - 3, wr);
    wheel(cr, x0 + len * 0.8, base - 3, wr);
    levelStars(cr, n);
    cardBorder(cr, W, H);
    out.data(c, kButtons + "Vehicle_" + std::to_string(n) + ".png");
}

// Ten homes from a flat to an estate: more floors, more width, grander roofs and gardens.
void property(Output& out, int n) {
    const int W = 90, H = 64;
    Canvas c(W, H, true);
    cairo_t* cr = c.cr();
    cardBackdrop(cr, W, H, hex(0x7fb8e8), hex(0xd9ecf7));
    // The clip keeps the ground strip, wings, trees and pool inside the rounded corners. It is
    // dropped at the restore before the stars and border.
    cairo_save(cr);
    roundRect(cr, 1, 1, W - 2, H - 2, 7);
    cairo_clip(cr);
    // The ground strip covers y 50..64, and every building stands on y = 50.
    cairo_rectangle(cr, 0, 50, W, 14);
    setColour(cr, hex(0x5c9e4a));
    cairo_fill(cr);
    const Rgb walls[10] = {hex(0xd8cfc0), hex(0xe9d8a6), hex(0xc9d6df), hex(0xf0e2d0), hex(0xd9b38c),
                           hex(0xeeeeee), hex(0xf3e9d2), hex(0xcfd8dc), hex(0xf5f0e6), hex(0xfff8e8)};
    double t = (n - 1) / 9.0;
    // Levels 1–2 get one floor, 3–5 two floors, and 6–10 three floors.
    int floors = 1 + (n >= 3) + (n >= 6);
    // Width grows from 30 to 70. For example, level 6 has three floors, so top = 50 - 33 = 17.
    double bw = 30 + 40 * t, fh = 11;
    double bx = (W - bw) / 2, top = 50 - floors * fh;
    // The wings are drawn before the main block so the block covers their middle. They stick out
    // 10 px on each side and are one floor tall.
    if (n >= 8) {  // wings
        cairo_rectangle(cr, bx - 10, 50 - fh, bw + 20, fh);
        setColour(cr, darken(walls[n - 1], 0.1));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, bx, top, bw, floors * fh);
    fillVertical(cr, top, 50, walls[n - 1], darken(walls[n - 1], 0.12));
    // Roof.
    Rgb roof = n % 3 == 0 ? hex(0x4a5568) : (n % 3 == 1 ? hex(0xa94438) : hex(0x6b4f3a));
    // Levels 1 and 6 get a flat 3 px slab. Every other level gets a gable whose apex rises 10 + 4t
    // above the top floor.
    if (n == 1 || n == 6) {
        cairo_rectangle(cr, bx - 2, top - 3, bw + 4, 3);
    } else {
        cairo_move_to(cr, bx - 4, top);
        cairo_line_to(cr, W / 2.0, top - 10 - 4 * t);
        cairo_line_to(cr, bx + bw + 4, top);
        cairo_close_path(cr);
    }
    setColour(cr, roof);
    cairo_fill(cr);
    // Windows and door.
    int cols = static_cast<int>(bw / 10);
    for (int f = 0; f < floors; ++f)
        for (int k = 0; k < cols; ++k) {
            double wx = bx + (bw - cols * 10) / 2 + k * 10 + 2.5, wy = top + f * fh + 3;
            // Floors count down from the top, so floors - 1 is the ground floor. Its middle cell
            // is left empty for the door. With three cells the skipped window is centred at W / 2,
            // the same spot as the door.
            if (f == floors - 1 && k == cols / 2) continue;
            cairo_rectangle(cr, wx, wy, 5, 5);
            setColour(cr, hex(0x4f7fb0));
            cairo_fill(cr);
        }
    cairo_rectangle(cr, W / 2.0 - 3, 50 - 8, 6, 8);
    setColour(cr, hex(0x6b3f24));
    cairo_fill(cr);
    if (n >= 5) {  // garden trees
        for (int s = -1; s <= 1; s += 2) {
            // The trees stand 8 px beyond the walls, or 18 px from level 8 so they clear the 10 px
            // wings.
            double tx = W / 2.0 + s * (bw / 2 + (n >= 8 ? 18 : 8));
            cairo_arc(cr, tx, 44, 5, 0, 2 * M_PI);
            setColour(cr, hex(0x2f7a3a));
            cairo_fill(cr);
            cairo_rectangle(cr, tx - 1, 47, 2, 4);
            setColour(cr, hex(0x6b4f3a));
            cairo_fill(cr);
        }
    }
    if (n >= 9) {  // pool
        // The pool lies in the ground strip at the lower left, inside the clip.
        cairo_rectangle(cr, 6, 54, 22, 6);
        setColour(cr, hex(0x4fc3f7));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    levelStars(cr, n);
    cardBorder(cr, W, H);
    out.data(c, kButtons + "Property_" + std::to_string(n) + ".png");
}

// Gym equipment, drawn in white in a 100-unit box centred on the origin.
void gymPicture(cairo_t* cr, int n) {
    // Sets the width with round caps and joins, then strokes. Each call consumes the current path,
    // so every shape needs a fresh path before the next strokeW.
    auto strokeW = [&](double w) {
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    setColour(cr, pal::white);
    // Each case draws in place around the origin. Any n above 9, including 10, falls to the sauna.
    switch (n) {
    case 1:  // skipping rope
        cairo_move_to(cr, -30, -20);
        cairo_curve_to(cr, -40, 60, 40, 60, 30, -20);
        strokeW(4);
        for (int sd = -1; sd <= 1; sd += 2) {
            roundRect(cr, sd * 30 - 5, -44, 10, 26, 4);
            cairo_fill(cr);
        }
        break;
    case 2:
        glyph(cr, Glyph::Dumbbell, 0, 0, 90, pal::white);
        break;
    case 3:  // kettlebell
        cairo_arc(cr, 0, 12, 28, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 0, -18, 18, M_PI, 2 * M_PI);
        strokeW(9);
        cairo_move_to(cr, -18, -18);
        cairo_line_to(cr, -18, -8);
        cairo_move_to(cr, 18, -18);
        cairo_line_to(cr, 18, -8);
        strokeW(9);
        break;
    case 4:  // medicine ball
        cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
        cairo_fill(cr);
        // Cases 4 and 9 switch to a translucent ink for their detail and then back to white, so
        // later drawing starts from white again.
        setColour(cr, pal::ink, 0.5);
        // Arcs of radius 40, centred 48 to either side, sweep ±0.8 rad, so only a curved sliver of
        // each crosses the ball and draws a seam.
        cairo_arc(cr, -48, 0, 40, -0.8, 0.8);
        strokeW(3);
        cairo_arc(cr, 48, 0, 40, M_PI - 0.8, M_PI + 0.8);
        strokeW(3);
        setColour(cr, pal::white);
        break;
    case 5:  // exercise bike
        cairo_arc(cr, -18, 22, 18, 0, 2 * M_PI);
        strokeW(6);
        cairo_move_to(cr, -18, 22);
        cairo_line_to(cr, 10, -10);
        cairo_line_to(cr, 26, -30);
        cairo_move_to(cr, 10, -10);
        cairo_line_to(cr, 12, 40);
        cairo_move_to(cr, -6, 40);
        cairo_line_to(cr, 34, 40);
        strokeW(6);
        cairo_move_to(cr, -30, -20);
        cairo_line_to(cr, -8, -20);
        strokeW(8);
        cairo_move_to(cr, -18, -20);
        cairo_line_to(cr, -18, 4);
        strokeW(5);
        cairo_move_to(cr, 18, -34);
        cairo_line_to(cr, 34, -30);
        strokeW(6);
        break;
    case 6:  // treadmill
        roundRect(cr, -44, 26, 82, 12, 6);
        cairo_fill(cr);
        cairo_move_to(cr, 30, 28);
        cairo_line_to(cr, 22, -30);
        strokeW(6);
        roundRect(cr, 10, -42, 26, 14, 3);
        cairo_fill(cr);
        break;
    case 7:  // rowing machine
        cairo_move_to(cr, -44, 30);
        cairo_line_to(cr, 30, 30);
        strokeW(6);
        cairo_arc(cr, 30, 14, 16, 0, 2 * M_PI);
        strokeW(6);
        roundRect(cr, -28, 16, 20, 9, 3);
        cairo_fill(cr);
        cairo_move_to(cr, -18, 10);
        cairo_line_to(cr, 16, 4);
        strokeW(4);
        break;
    case 8:  // bench with barbell
        roundRect(cr, -36, 14, 60, 10, 4);
        cairo_fill(cr);
        cairo_move_to(cr, -28, 24);
        cairo_line_to(cr, -28, 40);
        cairo_move_to(cr, 16, 24);
        cairo_line_to(cr, 16, 40);
        strokeW(6);
        cairo_move_to(cr, -46, -16);
        cairo_line_to(cr, 46, -16);
        strokeW(5);
        for (int sd = -1; sd <= 1; sd += 2) {
            roundRect(cr, sd * 36 - 5, -32, 10, 32, 3);
            cairo_fill(cr);
        }
        break;
    case 9:  // punch bag
        cairo_move_to(cr, 0, -46);
        cairo_line_to(cr, 0, -30);
        strokeW(4);
        roundRect(cr, -18, -30, 36, 72, 16);
        cairo_fill(cr);
        setColour(cr, pal::ink, 0.35);
        cairo_rectangle(cr, -18, -6, 36, 6);
        cairo_fill(cr);
        setColour(cr, pal::white);
        break;
    default:  // sauna: bench and steam
        roundRect(cr, -40, 22, 80, 10, 3);
        cairo_fill(cr);
        cairo_move_to(cr, -30, 32);
        cairo_line_to(cr, -30, 44);
        cairo_move_to(cr, 30, 32);
        cairo_line_to(cr, 30, 44);
        strokeW(6);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, k * 20, 10);
            cairo_curve_to(cr, k * 20 - 10, -4, k * 20 + 10, -16, k * 20, -30);
            strokeW(5);
        }
        break;
    }
}

void gym(Output& out, int n) {
    const int W = 90, H = 74;
    Canvas c(W, H, true);
    cairo_t* cr = c.cr();
    // Tone index n - 1, with ten tones for levels 1..10.
    const Rgb tones[10] = {pal::court, pal::sky,   pal::amber, pal::berry, pal::coral,
                           pal::hard,  pal::lime,  pal::clay,  pal::slate, hex(0x3e9c8c)};
    cardBackdrop(cr, W, H, lighten(tones[n - 1], 0.15), darken(tones[n - 1], 0.35));
    cairo_save(cr);
    // The drawing is centred 4 px below the card's middle and scaled by 0.55, so the ±50 unit box
    // becomes about ±27.5 px and clears the stars along the top.
    cairo_translate(cr, W / 2.0, H / 2.0 + 4);
    cairo_scale(cr, 0.55, 0.55);
    gymPicture(cr, n);
    cairo_restore(cr);
    levelStars(cr, n);
    cardBorder(cr, W, H);
    out.data(c, kButtons + "Gym_" + std::to_string(n) + ".png");
}

// A figure with a racket in a stroke's pose; the angle of the arm tells the stroke apart.
void player(cairo_t* cr, double cx, double cy, double armDeg, double racketDeg, bool twoHands) {
    setColour(cr, pal::white);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, cx, cy - 34, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - 24);
    cairo_line_to(cr, cx, cy + 4);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy + 4);
    cairo_line_to(cr, cx - 10, cy + 30);
    cairo_move_to(cr, cx, cy + 4);
    cairo_line_to(cr, cx + 10, cy + 28);
    cairo_stroke(cr);
    // Angles are in degrees with 0 pointing right. Because y grows downward, a negative angle
    // raises the arm: -80 is almost straight up.
    double a = armDeg * M_PI / 180;
    // The hand is 20 units from the shoulder point at cy - 18.
    double hx = cx + 20 * std::cos(a), hy = cy - 18 + 20 * std::sin(a);
    cairo_move_to(cr, cx, cy - 18);
    cairo_line_to(cr, hx, hy);
    cairo_stroke(cr);
    // With two hands, the second arm runs from just below the shoulder to beside the first hand.
    // Otherwise the free arm swings to the opposite side, by negating the cosine.
    if (twoHands) {
        cairo_move_to(cr, cx, cy - 16);
        cairo_line_to(cr, hx - 2, hy + 3);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, cx, cy - 18);
        cairo_line_to(cr, cx - 14 * std::cos(a), cy - 10);
        cairo_stroke(cr);
    }
    // The point passed to racket is 12 units from the hand along racketDeg turned back a quarter
    // turn. At racketDeg 0 that point is straight above the hand.
    racket(cr, hx + 12 * std::cos(racketDeg * M_PI / 180 - M_PI / 2),
           hy + 12 * std::sin(racketDeg * M_PI / 180 - M_PI / 2), 30, racketDeg, pal::gold, pal::ink);
}

void training(Output& out, int n) {
    const int W = 91, H = 141;
    Canvas c(W, H, true);
    cairo_t* cr = c.cr();
    const Rgb tones[5] = {pal::hard, pal::court, pal::clay, pal::berry, hex(0x3e9c8c)};
    const char* names[5] = {"SERVE", "FOREHAND", "BACKHAND", "VOLLEY", "SPIN"};
    cardBackdrop(cr, W, H, lighten(tones[n - 1], 0.1), darken(tones[n - 1], 0.4));
    cairo_save(cr);
    roundRect(cr, 1, 1, W - 2, H - 2, 7);
    cairo_clip(cr);
    // The court is clipped to the card shape and drawn behind the figure.
    courtPerspective(cr, W / 2.0, 70, 150, 60, 200, tones[n - 1], pal::white, 0.5);
    cairo_restore(cr);
    // Per stroke, in SERVE, FOREHAND, BACKHAND, VOLLEY, SPIN order: arm angles, for example -80
    // for the raised serve arm and 170 reaching across for the backhand; and racquet angles.
    const double arm[5] = {-80, 10, 170, -30, 40}, rk[5] = {0, 60, -70, 20, 110};
    // Only the backhand (n == 3) uses the two-handed grip.
    player(cr, W / 2.0, 72, arm[n - 1], rk[n - 1], n == 3);
    // The serve ball hangs high at (60, 18), the backhand ball sits left at (18, 50), and every
    // other stroke's ball sits right at (72, 50).
    ball(cr, n == 1 ? 60 : (n == 3 ? 18 : 72), n == 1 ? 18 : 50, 5);
    // An 18 px dark band above the bottom edge holds the stroke name, centred on the band.
    roundRect(cr, 5, H - 24, W - 10, 18, 5);
    setColour(cr, pal::ink, 0.55);
    cairo_fill(cr);
    text(cr, names[n - 1], W / 2.0, H - 10.5, 11, Font::CondBold, pal::white, Align::Centre);
    cardBorder(cr, W, H);
    out.data(c, kButtons + "Training_" + std::to_string(n) + ".png");
}

// Sponsor plates: category c (1 shirt, 2 shorts, 3 shoes, 4 socks, 5 sweatbands, 6 racquet) from an invented
// maker, level l in the kit colour it gives (1 white, 2 green, 3 yellow, 4 blue, 5 red, 6 black).
void kitItem(cairo_t* cr, int cat, double cx, double cy, Rgb col) {
    cairo_save(cr);
    // The shapes below are drawn in local coordinates around (cx, cy).
    cairo_translate(cr, cx, cy);
    switch (cat) {
    case 1:
        cairo_move_to(cr, -7, -13);
        cairo_line_to(cr, -17, -7);
        cairo_line_to(cr, -13, 0);
        cairo_line_to(cr, -10, -2);
        cairo_line_to(cr, -10, 14);
        cairo_line_to(cr, 10, 14);
        cairo_line_to(cr, 10, -2);
        cairo_line_to(cr, 13, 0);
        cairo_line_to(cr, 17, -7);
        cairo_line_to(cr, 7, -13);
        cairo_curve_to(cr, 4, -9, -4, -9, -7, -13);
        break;
    case 2:
        cairo_move_to(cr, -13, -11);
        cairo_line_to(cr, 13, -11);
        cairo_line_to(cr, 15, 12);
        cairo_line_to(cr, 3, 12);
        cairo_line_to(cr, 0, -1);
        cairo_line_to(cr, -3, 12);
        cairo_line_to(cr, -15, 12);
        break;
    case 3:
        cairo_move_to(cr, -16, 2);
        cairo_curve_to(cr, -16, -6, -10, -10, -4, -10);
        cairo_line_to(cr, 2, -2);
        cairo_curve_to(cr, 10, 0, 17, 2, 17, 8);
        cairo_line_to(cr, 17, 11);
        cairo_line_to(cr, -16, 11);
        break;
    case 4:
        cairo_move_to(cr, -6, -14);
        cairo_line_to(cr, 6, -14);
        cairo_line_to(cr, 6, 4);
        cairo_line_to(cr, 14, 8);
        cairo_curve_to(cr, 17, 11, 14, 15, 10, 14);
        cairo_line_to(cr, -6, 8);
        break;
    case 5:
        roundRect(cr, -14, -8, 28, 16, 6);
        break;
    default:
        // Any category other than 1–5 draws the racquet. The translate is undone first because
        // racket gets absolute coordinates, and the early return skips the shared fill, stroke and
        // second restore.
        cairo_restore(cr);
        racket(cr, cx, cy - 2, 34, 35, col, pal::ink);
        return;
    }
    cairo_close_path(cr);
    setColour(cr, col);
    // fill_preserve keeps the path so the ink outline strokes the same shape.
    cairo_fill_preserve(cr);
    setColour(cr, pal::ink, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void sponsor(Output& out, int cat, int lvl) {
    const int W = 96, H = 60;
    Canvas c(W, H, true);
    cairo_t* cr = c.cr();
    // The makers named by the language table's "SponsorName_" texts.
    const char* brands[6] = {"BRIGHTWEAVE", "KESTREL", "STRIDEWELL", "COSYFOOT", "DRYLINE", "ARCSTRING"};
    const Rgb brandCol[6] = {pal::hard, pal::court, pal::coral, pal::berry, pal::amber, pal::slate};
    // Indexed by level - 1: white, green, yellow, blue, red, black.
    const Rgb kit[6] = {hex(0xf4f4f4), hex(0x2e9e4f), hex(0xf2cf2e), hex(0x2f6fd0), hex(0xd8343a), hex(0x1c1c1c)};
    cardBackdrop(cr, W, H, pal::white, hex(0xdfe5ee));
    // The top corners are rounded, and a plain rectangle from y 9 to 17 squares off the banner's
    // lower corners. Both are filled together in the category colour.
    roundRect(cr, 1, 1, W - 2, 16, 7);
    cairo_rectangle(cr, 1, 9, W - 2, 8);
    setColour(cr, brandCol[cat - 1]);
    cairo_fill(cr);
    text(cr, brands[cat - 1], W / 2.0, 13, 10, Font::Bold, pal::white, Align::Centre);
    cairo_arc(cr, 30, 38, 19, 0, 2 * M_PI);  // a soft disc so white kit shows on the light plate
    setColour(cr, pal::slate, 0.22);
    cairo_fill(cr);
    kitItem(cr, cat, 30, 38, kit[lvl - 1]);
    // Stars go three to a row, 11 px apart, with a second row 12 px lower. Level 6 fills two full
    // rows.
    for (int i = 0; i < lvl; ++i) {
        star(cr, 58 + (i % 3) * 11, 30 + (i / 3) * 12, 5, 2.2);
        setColour(cr, pal::gold);
        cairo_fill_preserve(cr);
        setColour(cr, darken(pal::gold, 0.5));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    roundRect(cr, 1.5, 1.5, W - 3, H - 3, 7);
    setColour(cr, hex(0x7d8799));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out.data(c, kButtons + "Sponsors/Sponsor_" + std::to_string(cat) + "_" + std::to_string(lvl) + ".png");
}

// Tournament badges: a shield in the surface's colour with the tier; large for the draw and planner,
// small for the calendar's image column.
void badge(Output& out, const std::string& surfaceName, Rgb surf, int tier, int tierIdx, bool small) {
    // The small badge is half the large one's size.
    const int W = small ? 28 : 56, H = small ? 24 : 48;
    Canvas c(W, H, true);
    cairo_t* cr = c.cr();
    // The scale lets every coordinate below stay in the 56×48 layout for both sizes.
    cairo_scale(cr, W / 56.0, H / 48.0);
    const Rgb rim[4] = {hex(0xb87333), hex(0xc0c6cf), hex(0xe8b923), hex(0xf5d76e)};
    cairo_move_to(cr, 8, 4);
    cairo_line_to(cr, 48, 4);
    cairo_line_to(cr, 48, 24);
    cairo_curve_to(cr, 48, 36, 36, 42, 28, 46);
    cairo_curve_to(cr, 20, 42, 8, 36, 8, 24);
    cairo_close_path(cr);
    // The path is copied because fillVertical consumes it. The copy is reused for the clip and the
    // rim stroke, then freed.
    cairo_path_t* shield = cairo_copy_path(cr);
    fillVertical(cr, 4, 46, lighten(surf, 0.2), darken(surf, 0.25));
    // Court lines inside.
    cairo_save(cr);
    cairo_append_path(cr, shield);
    cairo_clip(cr);
    setColour(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_rectangle(cr, 14, 8, 28, 34);
    cairo_move_to(cr, 14, 25);
    cairo_line_to(cr, 42, 25);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_append_path(cr, shield);
    setColour(cr, rim[tierIdx]);
    // The small badge is scaled by one half, so its width of 4 comes out as 2 px against the large
    // badge's 3 px.
    cairo_set_line_width(cr, small ? 4 : 3);
    cairo_stroke(cr);
    cairo_path_destroy(shield);
    // Only the top tier index, 3 (2000 in drawShop), gets a star above the number.
    if (tierIdx == 3) {
        star(cr, 28, 11, 5, 2.2);
        setColour(cr, rim[3]);
        cairo_fill(cr);
    }
    // Four-digit tiers use a smaller size so the number fits inside the shield.
    textOutlined(cr, std::to_string(tier), 28, 32, tier >= 1000 ? 13 : 15, Font::Bold, pal::white, pal::ink, 2.5);
    (void)surfaceName;
    // For example, the small clay badge of tier 250 becomes Trn_Clay250s.png.
    out.data(c, "Media/Images/Interface/Trn_" + surfaceName + std::to_string(tier) + (small ? "s" : "") + ".png");
}

}  // namespace

void drawShop(Output& out) {
    for (int n = 1; n <= 10; ++n) vehicle(out, n);
    for (int n = 1; n <= 10; ++n) property(out, n);
    for (int n = 1; n <= 10; ++n) gym(out, n);
    for (int n = 1; n <= 5; ++n) training(out, n);
    for (int cat = 1; cat <= 6; ++cat)
        for (int lvl = 1; lvl <= 6; ++lvl) sponsor(out, cat, lvl);
    const int tiers[4] = {250, 500, 1000, 2000};
    // small runs 0 then 1, passed as the bool, so each surface and tier gets both sizes.
    for (int small = 0; small < 2; ++small)
        for (int i = 0; i < 4; ++i) {
            badge(out, "Clay", pal::clay, tiers[i], i, small);
            badge(out, "Hard", pal::hard, tiers[i], i, small);
            badge(out, "Grass", pal::court, tiers[i], i, small);
        }
}

}  // namespace art
