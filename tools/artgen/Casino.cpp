// The casino's table pictures: the roulette betting table on its click grid, the nine chips, the wheel's
// fixed rim and turning pocket ring, the ball, and the fruit machine's reel strip.
#include <cmath>
#include <string>

#include "Groups.h"

namespace art {
namespace {

// The wheel's pocket order and the red numbers, as the game reads them.
constexpr int kPocketNum[38] = {0,  1,  13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20, 7, 11, 30, 26, 9,  28,
                                37, 2,  14, 35, 23, 4,  16, 33, 21, 6,  18, 31, 19, 8, 12, 29, 25, 10, 27};
// The 18 red numbers; 0 and 37 are not red, and callers colour those green.
bool isRed(int n) {
    switch (n) {
    case 1: case 3: case 5: case 7: case 9: case 12: case 14: case 16: case 18:
    case 19: case 21: case 23: case 25: case 27: case 30: case 32: case 34: case 36: return true;
    default: return false;
    }
}
const Rgb kRed = hex(0xc4202c);
const Rgb kBlack = hex(0x16181c);
const Rgb kGreen = hex(0x1f8a4c);

// 37 stands for the double zero on both the table and the wheel.
std::string numberText(int n) { return n == 37 ? "00" : std::to_string(n); }

// 5 columns of 50 and 14 rows of 30: the table's grid is its picture's size divided evenly.
constexpr int kColW = 50, kRowH = 30;

void cell(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    // The 1.5-pixel inset on each side leaves a 3-pixel felt gap between neighbouring cells.
    cairo_rectangle(cr, x + 1.5, y + 1.5, w - 3, h - 3);
    setColour(cr, fill);
    cairo_fill(cr);
}

void drawTable(Output& out) {
    // An opaque 250 by 420 canvas; columns 0 and 1 hold outside bets and columns 2 to 4 the
    // numbers.
    Canvas c(5 * kColW, 14 * kRowH, false);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, c.w(), c.h());
    setColour(cr, pal::felt);
    cairo_fill(cr);
    // Dead corners: rows 1 and 14 of columns 1 and 2.
    for (double y : {0.0, 13.0 * kRowH}) {
        // Rows 0 and 13 of the two outside-bet columns hold no bet, so they are only darkened
        // felt.
        cairo_rectangle(cr, 0, y, 2 * kColW, kRowH);
        setColour(cr, darken(pal::felt, 0.45));
        cairo_fill(cr);
    }
    // Row 1: 0 over column 3 and the left half of column 4, 00 over the rest.
    const double mid = 3 * kColW + kColW / 2;
    cell(cr, 2 * kColW, 0, mid - 2 * kColW, kRowH, kGreen);
    cell(cr, mid, 0, 5 * kColW - mid, kRowH, kGreen);
    textCentred(cr, "0", (2 * kColW + mid) / 2, kRowH / 2.0, 17, Font::Bold, pal::white);
    textCentred(cr, "00", (mid + 5 * kColW) / 2, kRowH / 2.0, 17, Font::Bold, pal::white);
    // Numbers 1..36, three to a row in columns 3 to 5.
    for (int n = 1; n <= 36; ++n) {
        // n 1 lands at x 100, y 30; n 5 at x 150, y 60; n 36 at x 200, y 360, so the numbers fill
        // rows 1 to 12.
        const double x = (2 + (n - 1) % 3) * kColW, y = (1 + (n - 1) / 3) * kRowH;
        cell(cr, x, y, kColW, kRowH, isRed(n) ? kRed : kBlack);
        textCentred(cr, std::to_string(n), x + kColW / 2.0, y + kRowH / 2.0, 16, Font::Bold, pal::white);
    }
    // Column bets in row 14.
    for (int k = 0; k < 3; ++k) {
        // Row 13, y 390, under each of the three number columns.
        const double x = (2 + k) * kColW, y = 13 * kRowH;
        cell(cr, x, y, kColW, kRowH, darken(pal::felt, 0.2));
        textCentred(cr, "2:1", x + kColW / 2.0, y + kRowH / 2.0, 14, Font::CondBold, pal::gold);
    }
    // Dozens in column 2, four rows each, written sideways.
    const char* dozens[3] = {"1st 12", "2nd 12", "3rd 12"};
    for (int k = 0; k < 3; ++k) {
        // Dozen k spans rows 1 + 4k to 4 + 4k, starting at y 30, 150 and 270; the label is turned
        // a quarter turn anticlockwise about the block's centre so it reads upward.
        const double y = (1 + 4 * k) * kRowH;
        cell(cr, kColW, y, kColW, 4 * kRowH, darken(pal::felt, 0.2));
        cairo_save(cr);
        cairo_translate(cr, kColW * 1.5, y + 2 * kRowH);
        cairo_rotate(cr, -M_PI / 2);
        textCentred(cr, dozens[k], 0, 0, 16, Font::CondBold, pal::cream);
        cairo_restore(cr);
    }
    // Even-money bets in column 1, two rows each: low, even, red, black, odd, high.
    const char* outside[6] = {"1-18", "EVEN", "", "", "ODD", "19-36"};
    for (int k = 0; k < 6; ++k) {
        // Block k spans rows 1 + 2k and 2 + 2k, so the six blocks fill rows 1 to 12.
        const double y = (1 + 2 * k) * kRowH;
        cell(cr, 0, y, kColW, 2 * kRowH, darken(pal::felt, 0.2));
        if (k == 2 || k == 3) {
            // A diamond of the colour.
            const double cx = kColW / 2.0, cy = y + kRowH;
            // A diamond 32 wide and 40 tall centred in the 60-pixel cell, red for index 2 and
            // black for 3.
            cairo_move_to(cr, cx, cy - 20);
            cairo_line_to(cr, cx + 16, cy);
            cairo_line_to(cr, cx, cy + 20);
            cairo_line_to(cr, cx - 16, cy);
            cairo_close_path(cr);
            setColour(cr, k == 2 ? kRed : kBlack);
            cairo_fill_preserve(cr);
            setColour(cr, pal::cream);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, kColW / 2.0, y + kRowH);
            cairo_rotate(cr, -M_PI / 2);
            textCentred(cr, outside[k], 0, 0, 15, Font::CondBold, pal::cream);
            cairo_restore(cr);
        }
    }
    out.data(c, "Media/Images/Casino/Roulette/Table.png");
}

void drawChips(Output& out) {
    struct Chip {
        int stake;
        const char* label;
        Rgb colour;
    };
    // The label is a short form of the stake, while the file name uses the full stake, as in
    // Chip_2500.png.
    const Chip chips[9] = {{50, "50", hex(0xe8e4da)},    {100, "100", hex(0xd23a3a)},  {250, "250", hex(0x2f6fd0)},
                           {500, "500", hex(0x2f9a4f)},  {750, "750", hex(0xe08a1e)},  {1000, "1K", hex(0x2a2a30)},
                           {2500, "2.5K", hex(0x8a3fc0)}, {5000, "5K", hex(0xd9b22e)}, {10000, "10K", hex(0x1fa6a6)}};
    for (const Chip& chip : chips) {
        Canvas c(34, 34, true);
        cairo_t* cr = c.cr();
        const double r = 16;
        cairo_arc(cr, 17, 17, r, 0, 2 * M_PI);
        setColour(cr, chip.colour);
        cairo_fill(cr);
        // Edge stripes.
        cairo_set_line_width(cr, 4);
        // Eight white dashes 45 degrees apart, each spanning 0.36 radians; at radius 14 with width
        // 4 they cover radii 12 to 16, so the inner disc of radius 10 below does not touch them.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            cairo_arc(cr, 17, 17, r - 2, a - 0.18, a + 0.18);
            setColour(cr, pal::white, 0.85);
            cairo_stroke(cr);
        }
        cairo_arc(cr, 17, 17, r - 6, 0, 2 * M_PI);
        setColour(cr, lighten(chip.colour, 0.15));
        cairo_fill(cr);
        // The 50 and 5000 chips have light base colours, so their labels switch to ink; labels of
        // 1000 and up are longer and get a slightly smaller size.
        const bool light = chip.stake == 50 || chip.stake == 5000;
        textCentred(cr, chip.label, 17, 17, chip.stake >= 1000 ? 9.5 : 10.5, Font::CondBold,
                    light ? pal::ink : pal::white);
        out.data(c, "Media/Images/Casino/Roulette/Chip_" + std::to_string(chip.stake) + ".png");
    }
}

// 38 pockets of 9.473 degrees span 359.974 degrees, so the last pocket ends just short of where
// the first begins.
constexpr double kPocket = 9.473;   // degrees
// Subtracted from every pocket's angle below, so the whole ring is drawn rotated back by this
// amount.
constexpr double kTurn = 280;       // the inner picture is drawn turned by this much more

void drawWheel(Output& out) {
    // The fixed part: a wooden bowl whose ball track is at radius 135.
    {
        Canvas c(300, 300, true);
        cairo_t* cr = c.cr();
        // Outer bowl to radius 149, a rim line at 142 and a dark centre to 128, which leaves the
        // ball track at 135 between them.
        cairo_arc(cr, 150, 150, 149, 0, 2 * M_PI);
        fillRadial(cr, 150, 150, 149, hex(0x8a5a32), hex(0x4a2a14));
        cairo_arc(cr, 150, 150, 142, 0, 2 * M_PI);
        setColour(cr, hex(0xd9c08a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, 150, 150, 128, 0, 2 * M_PI);
        setColour(cr, hex(0x3a2210));
        cairo_fill(cr);
        out.data(c, "Media/Images/Casino/Roulette/Wheel.png");
    }
    // The turning ring: pocket k covers 9.473 k to 9.473 (k + 1) degrees of the wheel, which is the
    // picture's own angle minus the turn it is drawn with; the ball rests at radius 75.
    {
        Canvas c(256, 256, true);
        cairo_t* cr = c.cr();
        const double cx = 128, cy = 128;
        cairo_arc(cr, cx, cy, 126, 0, 2 * M_PI);
        setColour(cr, hex(0x5a3418));
        cairo_fill(cr);
        for (int k = 0; k < 38; ++k) {
            // Angles are in cairo's sense, clockwise on screen from +x: pocket 0 spans -280 to
            // about -270.5 degrees, centred near 84.7, just short of straight down.
            const double a0 = (kPocket * k - kTurn) * M_PI / 180, a1 = (kPocket * (k + 1) - kTurn) * M_PI / 180;
            const int n = kPocketNum[k];
            // 0 and 00 are green; every other number follows isRed.
            const Rgb fill = n == 0 || n == 37 ? kGreen : isRed(n) ? kRed : kBlack;
            // Without a fresh path, cairo_arc would join the wedge by a line to any current point
            // left over.
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 122, a0, a1);
            // Out along radius 122, back along radius 64 in reverse, then closed, giving one ring
            // wedge.
            cairo_arc_negative(cr, cx, cy, 64, a1, a0);
            cairo_close_path(cr);
            setColour(cr, fill);
            cairo_fill_preserve(cr);
            setColour(cr, hex(0xd9c08a));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            const double am = (a0 + a1) / 2;
            cairo_save(cr);
            // Each number sits at radius 104 on its wedge's middle angle; turning by that angle
            // plus a quarter turn lays the text along the ring with its tops facing outward.
            cairo_translate(cr, cx + std::cos(am) * 104, cy + std::sin(am) * 104);
            cairo_rotate(cr, am + M_PI / 2);
            // The two-digit 00 gets a smaller size to fit the same wedge.
            textCentred(cr, numberText(n), 0, 0, n == 37 ? 9 : 10.5, Font::CondBold, pal::white);
            cairo_restore(cr);
        }
        // The pocket ring the ball falls into.
        cairo_new_path(cr);
        // A line at radius 86 across the pockets' inner part; the ball rests at 75, between this
        // line and the hub edge at 64.
        cairo_arc(cr, cx, cy, 86, 0, 2 * M_PI);
        setColour(cr, hex(0xd9c08a));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 64, 0, 2 * M_PI);
        fillRadial(cr, cx, cy, 64, hex(0xb08048), hex(0x6a4020));
        // Four spokes of length 40 at right angles, stroked together, then a solid cap of radius
        // 10 over their meeting point.
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * 40, cy + std::sin(a) * 40);
        }
        setColour(cr, hex(0xe8d8a8));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
        setColour(cr, hex(0xe8d8a8));
        cairo_fill(cr);
        out.data(c, "Media/Images/Casino/Roulette/Wheel_Inner.png");
    }
    {
        Canvas c(12, 12, true);
        cairo_t* cr = c.cr();
        cairo_arc(cr, 6, 6, 5.5, 0, 2 * M_PI);
        // The gradient centre sits up and left of the disc centre so the highlight falls on the
        // upper left.
        fillRadial(cr, 4.5, 4.5, 7, pal::white, hex(0xb8bcc4));
        out.data(c, "Media/Images/Casino/Roulette/Ball.png");
    }
}

// One fruit centred on (cx, cy), about 48 pixels across.
void fruit(cairo_t* cr, int f, double cx, double cy) {
    const Rgb leaf = hex(0x3f9a3a);
    // Cases 0 to 6 are the named fruits and any other value draws the strawberry.
    switch (f) {
    case 0:  // orange
        cairo_arc(cr, cx, cy + 2, 20, 0, 2 * M_PI);
        fillRadial(cr, cx - 6, cy - 4, 26, hex(0xffb347), hex(0xe07010));
        cairo_arc(cr, cx + 3, cy - 17, 4, 0, 2 * M_PI);
        setColour(cr, leaf);
        cairo_fill(cr);
        break;
    case 1:  // plum
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 2);
        // A cairo path keeps the coordinates it was built with, so after restore the arc stays a
        // squashed ellipse while the gradient uses unscaled coordinates.
        cairo_scale(cr, 0.8, 1.0);
        cairo_arc(cr, 0, 0, 21, 0, 2 * M_PI);
        cairo_restore(cr);
        fillRadial(cr, cx - 5, cy - 6, 26, hex(0xa070d0), hex(0x4a1a70));
        cairo_move_to(cr, cx, cy - 18);
        cairo_line_to(cr, cx + 4, cy - 24);
        setColour(cr, hex(0x5a3a1a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case 2:  // banana
        cairo_new_path(cr);
        // Two arcs on different centres and radii, the second run backwards, enclose a crescent
        // once closed.
        cairo_arc(cr, cx - 4, cy - 16, 34, 0.35, 2.6);
        cairo_arc_negative(cr, cx - 4, cy - 26, 30, 2.45, 0.5);
        cairo_close_path(cr);
        fillLinear(cr, cx - 24, cy, cx + 24, cy, {{0, 1, 0.92, 0.3, 1}, {1, 0.95, 0.75, 0.1, 1}});
        break;
    case 3:  // apple
        // Both circles run the same way, so with the default winding rule the single fill covers
        // their union as one heart-shaped body.
        cairo_arc(cr, cx - 8, cy + 3, 15, 0, 2 * M_PI);
        cairo_arc(cr, cx + 8, cy + 3, 15, 0, 2 * M_PI);
        fillRadial(cr, cx - 6, cy - 4, 28, hex(0xff5a4a), hex(0xa01018));
        cairo_move_to(cr, cx, cy - 10);
        cairo_line_to(cr, cx + 2, cy - 20);
        setColour(cr, hex(0x5a3a1a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + 8, cy - 18);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, leaf);
        cairo_fill(cr);
        break;
    case 4:  // grapes
        // Rows of 4, 3, 2 and 1 grapes, each row 10 pixels lower, so the bunch narrows downward;
        // each grape is filled alone, so later rows overlap earlier ones.
        for (int row = 0; row < 4; ++row) {
            const int n = 4 - row;
            for (int k = 0; k < n; ++k) {
                const double x = cx + (k - (n - 1) / 2.0) * 11, y = cy - 12 + row * 10;
                cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
                fillRadial(cr, x - 2, y - 2, 8, hex(0x9ad06a), hex(0x3a7a2a));
            }
        }
        cairo_move_to(cr, cx, cy - 18);
        cairo_line_to(cr, cx + 2, cy - 24);
        setColour(cr, hex(0x5a3a1a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        break;
    case 5:  // cherries
        // Both stems meet at (cx + 6, cy - 22); the fruits are drawn after the stroke so they
        // cover the stems' lower ends.
        cairo_move_to(cr, cx - 10, cy + 8);
        cairo_curve_to(cr, cx - 8, cy - 8, cx, cy - 16, cx + 6, cy - 22);
        cairo_move_to(cr, cx + 11, cy + 10);
        cairo_curve_to(cr, cx + 10, cy - 6, cx + 8, cy - 14, cx + 6, cy - 22);
        setColour(cr, hex(0x4a7a2a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (double x : {cx - 10, cx + 11}) {
            const double y = x < cx ? cy + 10 : cy + 12;
            cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
            fillRadial(cr, x - 3, y - 3, 13, hex(0xff4a5a), hex(0x900018));
        }
        break;
    case 6:  // pineapple
        // Five leaf triangles fanning upward, filled together in one call.
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, cx + k * 3, cy - 8);
            cairo_line_to(cr, cx + k * 7, cy - 24);
            cairo_line_to(cr, cx + k * 3 + 3, cy - 8);
        }
        setColour(cr, leaf);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 8);
        cairo_scale(cr, 0.7, 1.0);
        cairo_arc(cr, 0, 0, 18, 0, 2 * M_PI);
        cairo_restore(cr);
        fillRadial(cr, cx - 4, cy + 4, 22, hex(0xf0c040), hex(0xa06a10));
        // Two sets of crossing diagonals across the body at half alpha give the lattice skin; they
        // extend to x ± 12 against the body's half-width of 12.6.
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, cx - 12, cy + k * 6 + 2);
            cairo_line_to(cr, cx + 12, cy + k * 6 + 14);
            cairo_move_to(cr, cx + 12, cy + k * 6 + 2);
            cairo_line_to(cr, cx - 12, cy + k * 6 + 14);
        }
        setColour(cr, hex(0x7a4a10), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    default:  // strawberry
        cairo_move_to(cr, cx, cy + 22);
        cairo_curve_to(cr, cx - 26, cy + 4, cx - 20, cy - 16, cx, cy - 12);
        cairo_curve_to(cr, cx + 20, cy - 16, cx + 26, cy + 4, cx, cy + 22);
        cairo_close_path(cr);
        fillRadial(cr, cx - 5, cy - 3, 26, hex(0xff5060), hex(0xb01020));
        for (int k = 0; k < 9; ++k) {
            // A 3 by 3 grid of seeds 8 pixels apart, with the middle row shifted 4 pixels right.
            const double x = cx + ((k % 3) - 1) * 8 + (k / 3 == 1 ? 4 : 0), y = cy - 3 + (k / 3) * 8;
            cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
            setColour(cr, hex(0xffe680));
            cairo_fill(cr);
        }
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, cx, cy - 12);
            cairo_line_to(cr, cx + k * 10, cy - 20);
            cairo_line_to(cr, cx + k * 4, cy - 12);
        }
        setColour(cr, leaf);
        cairo_fill(cr);
        break;
    }
}

// 86 by 512: eight cells of 64. At rest on offset i cells the pay line of the window (design rows 256
// to 319, the strip drawn from design row 64 i) shows cell (4 - i) mod 8, so cell c carries fruit
// (4 - c) mod 8.
void drawStrip(Output& out) {
    Canvas c(86, 512, false);
    cairo_t* cr = c.cr();
    for (int cellNo = 0; cellNo < 8; ++cellNo) {
        const double y = cellNo * 64.0;
        cairo_rectangle(cr, 0, y, 86, 64);
        // Each 64-pixel cell gets its own gradient and a 1-pixel divider on its last row.
        fillVertical(cr, y, y + 64, hex(0xfaf6ec), hex(0xe6dfcc));
        cairo_rectangle(cr, 0, y + 63, 86, 1);
        setColour(cr, hex(0xc8bea8));
        cairo_fill(cr);
        // C++ keeps the sign of a negative remainder, so 8 is added before the second modulo: cell
        // 6 gives -2 % 8 = -2, then 6; cell 0 carries fruit 4 and cell 4 fruit 0, so at offset 0
        // the pay line shows fruit 0.
        fruit(cr, ((4 - cellNo) % 8 + 8) % 8, 43, y + 32);
    }
    out.data(c, "Media/Images/Casino/Slots/Strip.png");
}

}  // namespace

void drawCasino(Output& out) {
    drawTable(out);
    drawChips(out);
    drawWheel(out);
    drawStrip(out);
}

}  // namespace art
