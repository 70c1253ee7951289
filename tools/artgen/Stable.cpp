// The stable: the race track's grass, rails, posts and finish line, the gallop strips of the horses and
// jockeys (20 cells of 128 x 80, facing right), the shadow, the stall row pictures and the horse portraits.
#include <cmath>
#include <string>

#include "Groups.h"
#include "Rng.h"

namespace art {
namespace {

const std::string kDir = "Media/Images/Stable/";
// Each strip is CELLW * CELLS = 2560 px wide and CELLH high, and cell i starts at x = i * 128.
constexpr int CELLW = 128;
constexpr int CELLH = 80;
constexpr int CELLS = 20;

// Coats by colour 1..4: bay, chestnut, grey, dark brown (never pure black: black is the mask colour).
const Rgb kCoats[4] = {hex(0x7a4a24), hex(0xb0642c), hex(0xa9a9a4), hex(0x3a2a20)};
// Paired with kCoats by index: colour c uses kCoats[c] and kManes[c] and is written as
// Horse_0(c+1), so Horse_01 to Horse_04.
const Rgb kManes[4] = {hex(0x2a1a10), hex(0x7a3a16), hex(0xe6e6e0), hex(0x1c1410)};
// Jockey silks and caps.
const Rgb kSilks[6] = {hex(0xe4574b), hex(0x4f8fd6), hex(0xf4b53f), hex(0x8cc63f), hex(0xa4315a), hex(0xf7f1e1)};
// Paired with kSilks by index: jockey j wears kSilks[j] and kCaps[j] and is written as
// Jockey_0(j+1).
const Rgb kCaps[6] = {hex(0xf7f1e1), hex(0xf4b53f), hex(0x1b2a4a), hex(0xe4574b), hex(0xf7f1e1), hex(0x2e4470)};

// Only builds a path and leaves filling to the caller. The restore drops the scale but keeps the
// path in device space, so a later fill or stroke is not distorted by rx and ry.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double rotDeg = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rotDeg * M_PI / 180.0);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// One leg from the hip: upper and lower part, bending back at the knee; angles in degrees from straight down.
void leg(cairo_t* cr, double x, double y, double upper, double lower, double a1, double a2, Rgb coat, double width) {
    // Angles run from straight down, so sin gives x and cos gives y. a2 is relative to the upper
    // part, so the lower part points at a1 + a2. For example, a1 = 30 and a2 = -30 puts the lower
    // leg straight down.
    const double r1 = a1 * M_PI / 180.0;
    const double kx = x + std::sin(r1) * upper, ky = y + std::cos(r1) * upper;
    const double r2 = (a1 + a2) * M_PI / 180.0;
    const double fx = kx + std::sin(r2) * lower, fy = ky + std::cos(r2) * lower;
    // Round caps hide the joint where the two separate strokes meet at the knee.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    setColour(cr, coat);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, kx, ky);
    cairo_stroke(cr);
    cairo_set_line_width(cr, width * 0.7);
    cairo_move_to(cr, kx, ky);
    cairo_line_to(cr, fx, fy);
    cairo_stroke(cr);
    // The hoof is a dark ellipse set 1 px right of and below the leg's end.
    ellipse(cr, fx + 1, fy + 1, 3, 2);
    setColour(cr, hex(0x231c18));
    cairo_fill(cr);
}

// A galloping horse, facing right, in one cell; phase 0..1 through the stride.
void horseCell(cairo_t* cr, double ox, double phase, Rgb coat, Rgb mane) {
    // bob uses 2t, so the body rises and falls twice per stride. At phase 0.125, t = pi/4 and bob
    // = 1.5, which is 1.5 px down because y grows downward.
    const double t = 2 * M_PI * phase;
    const double bob = 1.5 * std::sin(2 * t);
    cairo_save(cr);
    // Everything below is in cell coordinates. ox moves the drawing into its cell, and the restore
    // at the end undoes the move for the next cell.
    cairo_translate(cr, ox, bob);
    const Rgb far = darken(coat, 0.25);
    // Far legs first, a little darker.
    leg(cr, 86, 44, 14, 16, 35 * std::sin(t + 0.6), -30 - 20 * std::cos(t + 0.6), far, 6);
    leg(cr, 42, 44, 14, 17, -30 * std::sin(t + 0.3), 25 + 15 * std::cos(t + 0.3), far, 7);
    // Tail.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    setColour(cr, mane);
    cairo_move_to(cr, 32, 34);
    cairo_curve_to(cr, 22, 34 + 2 * std::sin(t), 16, 40, 12, 48 + 3 * std::sin(t));
    cairo_stroke(cr);
    // Body and neck.
    ellipse(cr, 62, 38, 31, 13);
    // The body shades from the coat lightened 15% per channel at y 25 to the darker far colour at
    // y 52.
    fillLinear(cr, 0, 25, 0, 52, {{0, coat.r * 1.15, coat.g * 1.15, coat.b * 1.15, 1}, {1, far.r, far.g, far.b, 1}});
    // A quadrilateral joins the body's front to the head as the neck.
    cairo_move_to(cr, 80, 30);
    cairo_line_to(cr, 98, 10);
    cairo_line_to(cr, 106, 14);
    cairo_line_to(cr, 92, 42);
    cairo_close_path(cr);
    setColour(cr, coat);
    cairo_fill(cr);
    // Head and muzzle.
    ellipse(cr, 106, 17, 11, 6, 35);
    setColour(cr, coat);
    cairo_fill(cr);
    ellipse(cr, 113, 23, 4, 4);
    setColour(cr, darken(coat, 0.35));
    cairo_fill(cr);
    ellipse(cr, 104, 13, 1.4, 1.4);
    setColour(cr, hex(0x140e0a));
    cairo_fill(cr);
    // Ears and mane.
    cairo_move_to(cr, 99, 8);
    cairo_line_to(cr, 101, 1);
    cairo_line_to(cr, 104, 8);
    setColour(cr, coat);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, mane);
    cairo_move_to(cr, 99, 9);
    cairo_line_to(cr, 82, 28);
    cairo_stroke(cr);
    // Near legs.
    leg(cr, 82, 44, 14, 16, 35 * std::sin(t), -30 - 20 * std::cos(t), coat, 7);
    leg(cr, 46, 44, 14, 17, -30 * std::sin(t + M_PI * 0.9), 25 + 15 * std::cos(t + M_PI * 0.9), coat, 8);
    // Saddle cloth.
    roundRect(cr, 56, 24, 18, 10, 2);
    setColour(cr, pal::cream);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The jockey crouched over the withers, in the same cell (the game draws it 2 px lower).
void jockeyCell(cairo_t* cr, double ox, double phase, Rgb silk, Rgb cap) {
    const double t = 2 * M_PI * phase;
    // The horse's bob minus a smaller, shifted term, so the rider moves a little against the
    // horse. At phase 0 this is -sin 0.8, about -0.72 px, which is slightly up.
    const double bob = 1.5 * std::sin(2 * t) - 1.0 * std::sin(2 * t + 0.8);
    cairo_save(cr);
    // The same ox and local coordinates as horseCell, so a jockey strip lines up cell for cell
    // with a horse strip.
    cairo_translate(cr, ox, bob);
    // Leg along the flank.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    setColour(cr, pal::cream);
    cairo_move_to(cr, 64, 22);
    cairo_line_to(cr, 72, 30);
    cairo_line_to(cr, 66, 34);
    cairo_stroke(cr);
    // Torso, low and forward.
    ellipse(cr, 70, 16, 11, 5.5, -18);
    setColour(cr, silk);
    cairo_fill(cr);
    // Arm to the reins.
    cairo_set_line_width(cr, 3.5);
    setColour(cr, silk);
    cairo_move_to(cr, 76, 14);
    cairo_line_to(cr, 86, 22);
    cairo_stroke(cr);
    // Head and cap.
    cairo_arc(cr, 83, 9, 4.2, 0, 2 * M_PI);
    setColour(cr, hex(0xe9c4a0));
    cairo_fill(cr);
    // The arc from pi to 2 pi is the upper half, because y runs downward. It sits 1 px higher and
    // is larger than the head, and the rectangle after it is the cap's peak toward the front.
    cairo_arc(cr, 83, 8, 4.6, M_PI, 2 * M_PI);
    setColour(cr, cap);
    cairo_fill(cr);
    cairo_rectangle(cr, 84, 7, 6, 1.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void horseStrips(Output& out) {
    for (int c = 0; c < 4; ++c) {
        Canvas canvas(CELLW * CELLS, CELLH, true);
        // The phase is i / 20, so the last cell is 0.95 and never repeats phase 0. Looping from
        // cell 19 back to cell 0 is one even step.
        for (int i = 0; i < CELLS; ++i) horseCell(canvas.cr(), i * CELLW, i / double(CELLS), kCoats[c], kManes[c]);
        out.data(canvas, kDir + "Horse/Horse_0" + std::to_string(c + 1) + ".png");
    }
    for (int j = 0; j < 6; ++j) {
        Canvas canvas(CELLW * CELLS, CELLH, true);
        for (int i = 0; i < CELLS; ++i) jockeyCell(canvas.cr(), i * CELLW, i / double(CELLS), kSilks[j], kCaps[j]);
        out.data(canvas, kDir + "Jockey/Jockey_0" + std::to_string(j + 1) + ".png");
    }
    // The shadow is light so that the race can tint it.
    Canvas shadow(84, 16, true);
    ellipse(shadow.cr(), 42, 8, 40, 7);
    fillRadial(shadow.cr(), 42, 8, 40, pal::white, pal::white, 0.8, 0.1);
    out.data(shadow, kDir + "Horse/Shadow.png");
}

void grass(Output& out) {
    Canvas c(128, 128, false);
    cairo_t* cr = c.cr();
    // The canvas is 128 px wide, so the four 32-px stripes alternating in two shades line up when
    // tiles sit side by side.
    for (int stripe = 0; stripe < 4; ++stripe) {
        cairo_rectangle(cr, stripe * 32, 0, 32, 128);
        setColour(cr, stripe % 2 ? hex(0x3f8a3a) : hex(0x47963f));
        cairo_fill(cr);
    }
    // The fixed seed gives the same blades on every run. Adding or reordering uniform() calls
    // shifts every blade after them.
    Rng rng(2711);
    for (int i = 0; i < 500; ++i) {
        const double x = rng.uniform() * 128, y = rng.uniform() * 128;
        // Each blade is 1 px wide and 2 to 4 px tall, in a dark or light green at 0.6 alpha.
        cairo_rectangle(cr, x, y, 1, 2 + rng.uniform() * 2);
        setColour(cr, rng.uniform() < 0.5 ? hex(0x2f6e2c) : hex(0x64b050), 0.6);
        cairo_fill(cr);
    }
    out.data(c, kDir + "Grass.png");
}

void rails(Output& out) {
    // k = 0 gives a 7-px rail with its steel line at y 10, and k = 1 gives a 6-px rail with the
    // line at y 9. Either way the line sits at the rail's lower edge.
    for (int k = 0; k < 2; ++k) {
        Canvas c(120, 26, true);
        cairo_t* cr = c.cr();
        // One upright every 120 px and the rail along the top; the lower railing is a little heavier.
        fillRoundRect(cr, 6, 4, 6, 22, 1.5, pal::cream);
        fillRoundRect(cr, 0, 4, 120, k == 0 ? 7 : 6, 2, pal::white);
        cairo_rectangle(cr, 0, k == 0 ? 10 : 9, 120, 1.5);
        setColour(cr, pal::steel, 0.8);
        cairo_fill(cr);
        out.data(c, kDir + (k == 0 ? "Railing_01.png" : "Railing_02.png"));
    }
}

void posts(Output& out) {
    // Seven pictures: k = 0 is the finish post and 1 to 6 are Post_1 to Post_6.
    for (int k = 0; k <= 6; ++k) {
        Canvas c(40, 90, true);
        cairo_t* cr = c.cr();
        fillRoundRect(cr, 17, 20, 6, 70, 2, pal::white);
        if (k == 0) {
            // The bands start every 14 px from y 24, at 24, 38, 52, 66 and 80. The last ends at
            // 87, inside the pole's 20 to 90.
            for (int band = 0; band < 5; ++band) {
                cairo_rectangle(cr, 17, 24 + band * 14, 6, 7);
                setColour(cr, pal::coral);
                cairo_fill(cr);
            }
            // A disc of radius 13 at (20, 14) covers y 1 to 27, so it overlaps the pole's top at y
            // 20.
            cairo_arc(cr, 20, 14, 13, 0, 2 * M_PI);
            setColour(cr, pal::coral);
            cairo_fill(cr);
            textCentred(cr, "F", 20, 14, 15, Font::Bold, pal::white);
        } else {
            cairo_arc(cr, 20, 14, 13, 0, 2 * M_PI);
            setColour(cr, pal::white);
            cairo_fill(cr);
            cairo_arc(cr, 20, 14, 13, 0, 2 * M_PI);
            cairo_set_line_width(cr, 2);
            setColour(cr, pal::navy);
            cairo_stroke(cr);
            textCentred(cr, std::to_string(k), 20, 14, 15, Font::Bold, pal::navy);
        }
        out.data(c, kDir + (k == 0 ? std::string("FinishPost.png") : "Post_" + std::to_string(k) + ".png"));
    }
}

void finishLine(Output& out) {
    Canvas c(8, 372, true);
    cairo_t* cr = c.cr();
    // 93 rows of 4 px give the 372 height, and 2 columns give the 8 width. Cells with (row + col)
    // even, starting at the top-left, are dark.
    for (int row = 0; row < 93; ++row) {
        for (int col = 0; col < 2; ++col) {
            cairo_rectangle(cr, col * 4, row * 4, 4, 4);
            setColour(cr, (row + col) % 2 ? pal::white : hex(0x262626));
            cairo_fill(cr);
        }
    }
    out.data(c, kDir + "FinishLine.png");
}

void stalls(Output& out) {
    for (int full = 0; full < 2; ++full) {
        Canvas c(38, 50, true);
        cairo_t* cr = c.cr();
        // Roof, walls and the half door; a full stall has a horse looking out.
        cairo_move_to(cr, 1, 12);
        cairo_line_to(cr, 19, 1);
        cairo_line_to(cr, 37, 12);
        cairo_close_path(cr);
        setColour(cr, hex(0x8a3a2a));
        cairo_fill(cr);
        cairo_rectangle(cr, 3, 12, 32, 37);
        setColour(cr, hex(0xc99a5c));
        cairo_fill(cr);
        // The dark doorway spans y 16 to 31. The half door drawn later, from y 31, hides the parts
        // of the horse below it.
        cairo_rectangle(cr, 8, 16, 22, 15);
        setColour(cr, hex(0x3a2818));
        cairo_fill(cr);
        if (full) {
            ellipse(cr, 19, 24, 6, 8);
            // The stall horse always uses the chestnut coat, kCoats[1], whatever horse is shown
            // elsewhere.
            setColour(cr, kCoats[1]);
            cairo_fill(cr);
            ellipse(cr, 19, 30, 4, 3);
            setColour(cr, darken(kCoats[1], 0.3));
            cairo_fill(cr);
            cairo_rectangle(cr, 18, 16, 2, 14);
            setColour(cr, pal::cream);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 6, 31, 26, 18);
        setColour(cr, hex(0xa8743c));
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, hex(0xe8d0a0));
        // The two diagonals make the cross brace on the half door.
        cairo_move_to(cr, 6, 31);
        cairo_line_to(cr, 32, 49);
        cairo_move_to(cr, 32, 31);
        cairo_line_to(cr, 6, 49);
        cairo_stroke(cr);
        out.data(c, kDir + (full ? "Stable_Full.png" : "Stable_Empty.png"));
    }
}

void portraits(Output& out) {
    for (int c = 0; c < 4; ++c) {
        Canvas canvas(171, 106, false);
        cairo_t* cr = canvas.cr();
        cairo_rectangle(cr, 0, 0, 171, 106);
        // Sky first, then ground from y 74 over it.
        fillVertical(cr, 0, 106, hex(0x9cc8ea), hex(0xdfeef8));
        cairo_rectangle(cr, 0, 74, 171, 32);
        fillVertical(cr, 74, 106, hex(0x58a24a), hex(0x3c7e34));
        // A standing horse, drawn a little larger than in the race.
        cairo_save(cr);
        // The 128 x 80 cell scaled by 1.05 is about 134 x 84. Offset by (18, 10), it fits in the
        // 171 x 106 canvas. Phase 0.05 freezes one stride pose.
        cairo_translate(cr, 18, 10);
        cairo_scale(cr, 1.05, 1.05);
        horseCell(cr, 0, 0.05, kCoats[c], kManes[c]);
        cairo_restore(cr);
        out.data(canvas, kDir + "Horse_" + std::to_string(c + 1) + ".png");
    }
}

}  // namespace

void drawStable(Output& out) {
    // Each helper writes its own files, and none reads another's output or shares mutable state,
    // so this order only sets the order of writing.
    grass(out);
    rails(out);
    posts(out);
    finishLine(out);
    stalls(out);
    portraits(out);
    horseStrips(out);
}

}  // namespace art
