/*
 * Paints the game's background pictures and two overlay images, the slot frame and the dartboard,
 * on cairo canvases and passes each finished canvas to Output::incbin under an Inc/ name.
 * drawBackgrounds runs the painters in a fixed order. Most screens go through bgPlain, which lays
 * down a backdrop, lets an optional motif draw on the same canvas, and then adds a vignette and
 * grain on top. bgMain, bgDarts, miniMachine and dartboard build their own canvases. Random detail
 * comes from Rng objects seeded with fixed numbers, and suitShape only adds a path, leaving the
 * fill to its caller.
 */
#include <array>
#include <cmath>
#include <string>

#include "Groups.h"
#include "Rng.h"

namespace art {
namespace {

void floodlights(cairo_t* cr, double w, double y, int n) {
    for (int i = 0; i < n; ++i) {
        // Lamp i sits at the centre of its w/n slot: with w 800 and n 4 the lamps fall at x 100,
        // 300, 500 and 700.
        double x = w * (i + 0.5) / n;
        cairo_arc(cr, x, y, 70, 0, 2 * M_PI);
        // The glow fills the 70-radius circle just traced around the lamp.
        fillRadial(cr, x, y, 70, hex(0xfff6d8), hex(0xfff6d8), 0.55, 0.0);
        // There are three bulbs 6 wide and 9 apart, starting 12 left of the lamp, so they span
        // x-12 to x+12 and stay centred on it.
        for (int k = 0; k < 3; ++k) {
            roundRect(cr, x - 12 + k * 9, y - 4, 6, 8, 1.5);
            setColour(cr, hex(0xfffbe8), 0.95);
            cairo_fill(cr);
        }
    }
}

void crowd(cairo_t* cr, double w, double y0, double y1, uint32_t seed) {
    // Every dot draws from rng in the same order (gap, colour index, weight, radius). Adding or
    // moving a draw changes every dot after it.
    Rng rng(seed);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    fillVertical(cr, y0, y1, hex(0x0d1526), hex(0x1a2740));
    for (int row = 0; row < 6; ++row) {
        // The rows are spaced (y1-y0-10)/6 apart. For the band 150..250 that is 15, which puts the
        // rows at y 158, 173, 188, 203, 218 and 233.
        double y = y0 + 8 + row * (y1 - y0 - 10) / 6.0;
        // Each row starts a random 0 to 6 in and steps 7 to 11, so the number of dots differs from
        // row to row.
        for (double x = rng.range(0.0, 6.0); x < w; x += rng.range(7.0, 11.0)) {
            // The dark base colour is mixed toward one of four palette colours, with a random
            // weight from 0.1 to 0.45.
            Rgb c = mix(hex(0x2a3b5e), std::array<Rgb, 4>{pal::coral, pal::gold, pal::sky, pal::cream}[rng.range(0, 3)],
                        rng.range(0.1, 0.45));
            cairo_arc(cr, x, y, rng.range(2.2, 3.4), 0, 2 * M_PI);
            setColour(cr, c, 0.8);
            cairo_fill(cr);
        }
    }
}

void title(cairo_t* cr, double cx, double y, double size) {
    // Both lines are centred on cx and every offset scales with size. With size 74 and y 95, the
    // second, larger line sits at y 165.3.
    textOutlined(cr, "CORVANTA", cx, y, size * 0.55, Font::Bold, pal::cream, pal::ink, size * 0.08);
    textOutlined(cr, "VIRODO", cx, y + size * 0.95, size, Font::Bold, pal::gold, pal::ink, size * 0.1);
    // Underline swoosh.
    cairo_set_line_width(cr, size * 0.08);
    // The coral swoosh runs from cx-1.6·size to cx+1.7·size. For the main title that is x 281.6 to
    // 525.8.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, pal::coral);
    cairo_move_to(cr, cx - size * 1.6, y + size * 1.25);
    cairo_curve_to(cr, cx - size * 0.5, y + size * 1.05, cx + size * 0.6, y + size * 1.35, cx + size * 1.7, y + size * 1.1);
    cairo_stroke(cr);
}

void bgMain(Output& out) {
    // False here, as for every full background; the slot frame and the dartboard pass true.
    Canvas c(800, 531, false);
    cairo_t* cr = c.cr();
    // The layers are painted back to front. Vignette and grain come last so that they shade
    // everything beneath them.
    backdrop(c, hex(0x0b1224), hex(0x1d3156), pal::sky, 11);
    crowd(cr, 800, 150, 250, 12);
    floodlights(cr, 800, 60, 4);
    courtPerspective(cr, 400, 250, 620, 300, 1300, pal::hard, pal::white, 1.0);
    // Sweeping accent bands.
    cairo_move_to(cr, 0, 531);
    // Each band is closed along the bottom edge. The later, almost opaque ink band ends lower (470
    // against 420 at the right edge), so an amber strip stays visible above it.
    cairo_curve_to(cr, 200, 470, 520, 500, 800, 420);
    cairo_line_to(cr, 800, 531);
    cairo_close_path(cr);
    setColour(cr, pal::amber, 0.85);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 531);
    cairo_curve_to(cr, 260, 490, 560, 520, 800, 470);
    cairo_line_to(cr, 800, 531);
    cairo_close_path(cr);
    setColour(cr, pal::ink, 0.95);
    cairo_fill(cr);
    ball(cr, 640, 330, 22);
    title(cr, 400, 95, 74);
    vignette(c, 0.45);
    grain(c, 13, 2.0);
    out.incbin(c, "Inc/bg_main.png");
}

// The quiet backdrop most management screens share: a court seen from high up, very faint.
void bgPlain(Output& out, const std::string& name, int h, Rgb top, Rgb bottom, Rgb glow, uint32_t seed,
             void (*motif)(Canvas&)) {
    Canvas c(800, h, false);
    backdrop(c, top, bottom, glow, seed);
    // motif may be null. It draws after the backdrop and before the vignette and grain, so that
    // shading covers it too.
    if (motif) motif(c);
    vignette(c, 0.4);
    // The grain seed derives from the backdrop seed: seed 21 gives 148.
    grain(c, seed * 7 + 1, 1.6);
    out.incbin(c, name);
}

void motifMain1(Canvas& c) {
    cairo_t* cr = c.cr();
    courtPerspective(cr, 400, c.h() * 0.42, c.h() * 1.25, 380, 1500, pal::slate, pal::ice, 0.35);
    // The ball and its glow stay whole in the margin right of the centred 800-wide screens on a 1024-wide
    // display (stretched, x 740..772 lands beyond 912), and inside the planner panel at 800 x 600.
    ball(cr, 756, 150, 16);
    // A faint white disc of radius 34 around the 16-radius ball serves as its glow.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
    cairo_arc(cr, 756, 150, 34, 0, 2 * M_PI);
    cairo_fill(cr);
}

void motifNewPlayer(Canvas& c) {
    cairo_t* cr = c.cr();
    // A big racket silhouette and a ball, as if on a locker-room poster.
    cairo_push_group(cr);
    // The racket is drawn into a group and painted at alpha 0.14 as a whole, so its overlapping
    // strokes fade as one rather than stacking their opacity.
    racket(cr, 610, 300, 420, 28, pal::ice, pal::ice);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.14);
    ball(cr, 470, 140, 26);
    // Six discs trail left and down from the ball. Disc i sits 34·i left, 10·i lower and 2.5·i
    // smaller, so the last one is at (300, 190) with radius 11.5.
    for (int i = 0; i < 6; ++i) {
        cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
        cairo_arc(cr, 470 - i * 34, 140 + i * 10, 24 - i * 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void motifSponsors(Canvas& c) {
    cairo_t* cr = c.cr();
    // The plates are 120 apart in rows 70 apart, running from above the top edge to past the right
    // edge so the tilted plates leave no bare border. Each plate takes one rng draw for its alpha,
    // from 0.03 to 0.08.
    Rng rng(31);
    // A wall of tilted logo plates.
    for (int y = -20; y < c.h() + 40; y += 70)
        for (int x = ((y / 70) % 2) * 60 - 40; x < 840; x += 120) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.12);
            roundRect(cr, 0, 0, 100, 46, 10);
            setColour(cr, pal::white, rng.range(0.03, 0.08));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    cairo_arc(cr, 400, 240, 220, 0, 2 * M_PI);
    fillRadial(cr, 400, 240, 220, pal::gold, pal::gold, 0.18, 0.0);
}

void laurel(cairo_t* cr, double cx, double cy, double r, Rgb col, double a) {
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 9; ++i) {
            // Angle π/2 points straight down in cairo's y-down space. Leaf i turns 0.35+0.26·i
            // radians away from it, mirrored by side, so the ninth leaf is 2.43 rad off and a gap
            // stays open at the top.
            double ang = M_PI / 2 + side * (0.35 + i * 0.26);
            double x = cx + std::cos(ang) * r, y = cy + std::sin(ang) * r;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, ang + side * 0.9);
            // A unit circle scaled by 0.2r and 0.08r becomes a leaf-shaped ellipse. The path
            // survives cairo_restore, so the fill happens after the transform is undone and later
            // drawing is not scaled.
            cairo_scale(cr, r * 0.2, r * 0.08);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColour(cr, col, a);
            cairo_fill(cr);
        }
}

void trophy(cairo_t* cr, double cx, double top, double s, Rgb col, double a) {
    // The outline is traced down from a rim of width s: the bowl reaches 0.85s, the stem 1.05s and
    // the foot 1.15s, and the base plate below adds 0.16s. With s 230 and top 70, the cup ends at
    // y 371.3.
    cairo_move_to(cr, cx - s * 0.5, top);
    cairo_line_to(cr, cx + s * 0.5, top);
    cairo_curve_to(cr, cx + s * 0.5, top + s * 0.6, cx + s * 0.2, top + s * 0.8, cx + s * 0.08, top + s * 0.85);
    cairo_line_to(cr, cx + s * 0.08, top + s * 1.05);
    cairo_line_to(cr, cx + s * 0.3, top + s * 1.15);
    cairo_line_to(cr, cx - s * 0.3, top + s * 1.15);
    cairo_line_to(cr, cx - s * 0.08, top + s * 1.05);
    cairo_line_to(cr, cx - s * 0.08, top + s * 0.85);
    cairo_curve_to(cr, cx - s * 0.2, top + s * 0.8, cx - s * 0.5, top + s * 0.6, cx - s * 0.5, top);
    cairo_close_path(cr);
    setColour(cr, col, a);
    cairo_fill(cr);
    cairo_set_line_width(cr, s * 0.07);
    for (int side = -1; side <= 1; side += 2) {
        // The handles are centred on the rim corners, 0.22s down. The left one spans π/2 to 3π/2
        // and the right one -π/2 to π/2, so each bulges outward. They are stroked with the colour
        // set for the bowl.
        cairo_arc(cr, cx + side * s * 0.5, top + s * 0.22, s * 0.17, side < 0 ? M_PI / 2 : -M_PI / 2,
                  side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        cairo_stroke(cr);
    }
    roundRect(cr, cx - s * 0.38, top + s * 1.15, s * 0.76, s * 0.16, s * 0.03);
    cairo_fill(cr);
}

void motifAchievements(Canvas& c) {
    cairo_t* cr = c.cr();
    // The glow, the trophy and the laurel are layered in that order, all centred on x 400, with
    // the laurel of radius 190 framing the cup.
    cairo_arc(cr, 400, 200, 260, 0, 2 * M_PI);
    fillRadial(cr, 400, 200, 260, pal::gold, pal::gold, 0.22, 0.0);
    trophy(cr, 400, 70, 230, pal::gold, 0.16);
    laurel(cr, 400, 190, 190, pal::gold, 0.14);
}

void motifTraining(Canvas& c) {
    cairo_t* cr = c.cr();
    courtPerspective(cr, 400, c.h() * 0.35, c.h() * 1.2, 420, 1500, pal::court, pal::white, 0.45);
    // Target rings on the far court.
    for (int i = 0; i < 3; ++i) {
        // The rings sit on the far court at x 260, 400 and 540.
        double cx = 260 + i * 140, cy = 245;
        // The largest ring is drawn first (radius 42, then 28, then 14) so the smaller ones stay
        // on top. Odd r picks coral, giving coral, cream, coral from outside in. The y scale of
        // 0.35 flattens the rings onto the court plane.
        for (int r = 3; r >= 1; --r) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 1, 0.35);
            cairo_arc(cr, 0, 0, r * 14, 0, 2 * M_PI);
            cairo_restore(cr);
            setColour(cr, r % 2 ? pal::coral : pal::cream, 0.5);
            cairo_fill(cr);
        }
    }
}

void gear(cairo_t* cr, double cx, double cy, double r, int teeth) {
    // A fresh sub-path makes the first line_to act as a move rather than joining an earlier point.
    cairo_new_sub_path(cr);
    // The outline has teeth·4 points: two at radius r, then two at 0.82r. With 12 teeth that is 48
    // points, 7.5 degrees apart.
    for (int i = 0; i < teeth * 4; ++i) {
        double ang = 2 * M_PI * i / (teeth * 4);
        double rr = (i % 4 < 2) ? r : r * 0.82;
        cairo_line_to(cr, cx + rr * std::cos(ang), cy + rr * std::sin(ang));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole is traced with decreasing angles, against the outline's direction, so under cairo's
    // default winding rule it stays unfilled.
    cairo_arc_negative(cr, cx, cy, r * 0.38, 2 * M_PI, 0);
    cairo_close_path(cr);
}

void motifOptions(Canvas& c) {
    cairo_t* cr = c.cr();
    gear(cr, 640, 150, 150, 12);
    // Each gear is filled before the next is built, because cairo_fill consumes the path.
    setColour(cr, pal::ice, 0.07);
    cairo_fill(cr);
    gear(cr, 470, 350, 90, 9);
    setColour(cr, pal::ice, 0.06);
    cairo_fill(cr);
    gear(cr, 150, 420, 120, 10);
    setColour(cr, pal::ice, 0.05);
    cairo_fill(cr);
}

void motifCalendar(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, 470, 60);
    // The 7 x 6 grid of 42-px cells on a 48-px pitch is rotated by 0.08 rad about its corner at
    // (470, 60).
    cairo_rotate(cr, 0.08);
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 7; ++k) {
            roundRect(cr, k * 48, r * 48, 42, 42, 6);
            // A cell is gold when its index r·7+k leaves 3 modulo 9. Of the 42 cells, those are
            // indices 3, 12, 21, 30 and 39.
            setColour(cr, (r * 7 + k) % 9 == 3 ? pal::gold : pal::ice, (r * 7 + k) % 9 == 3 ? 0.2 : 0.06);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void motifShop(Canvas& c) {
    cairo_t* cr = c.cr();
    Rng rng(77);
    // A dusk skyline with lit windows.
    double x = -10;
    // Each building is 40 to 90 wide and 120 to 330 tall, stands on the bottom edge, and starts 2
    // to 10 after the last one. Starting at -10 and running until x reaches 810 carries the
    // skyline past both edges.
    while (x < 810) {
        double bw = rng.range(40.0, 90.0), bh = rng.range(120.0, 330.0);
        double top = c.h() - bh;
        cairo_rectangle(cr, x, top, bw, bh);
        setColour(cr, mix(pal::ink, pal::slate, rng.range(0.1, 0.5)), 0.9);
        cairo_fill(cr);
        // Window slots lie 13 apart across and 16 down, and each one is lit with a probability of
        // 0.35. The rng draws here shift the sizes of every later building.
        for (double wy = top + 12; wy < c.h() - 10; wy += 16)
            for (double wx = x + 8; wx < x + bw - 10; wx += 13)
                if (rng.uniform() < 0.35) {
                    cairo_rectangle(cr, wx, wy, 6, 8);
                    setColour(cr, pal::gold, rng.range(0.3, 0.8));
                    cairo_fill(cr);
                }
        x += bw + rng.range(2.0, 10.0);
    }
}

void motifCasino(Canvas& c) {
    cairo_t* cr = c.cr();
    // Damask-like lattice on the wall.
    cairo_set_line_width(cr, 1.2);
    // The diagonals start every 40 px from x -800 to 1560 and fall 600 px to either side, which
    // covers the 800 x 600 canvas in both directions. A single stroke then draws all of them.
    setColour(cr, pal::gold, 0.12);
    for (int i = -20; i < 40; ++i) {
        cairo_move_to(cr, i * 40, 0);
        cairo_line_to(cr, i * 40 + 600, 600);
        cairo_move_to(cr, i * 40, 0);
        cairo_line_to(cr, i * 40 - 600, 600);
    }
    cairo_stroke(cr);
    // The suits form a 21 x 15 grid, 40 px apart, with odd rows shifted 20 px. (x+y)%4 cycles
    // through the four suits along each row.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 21; ++x) {
            suitShape(cr, (x + y) % 4, x * 40 + (y % 2) * 20, y * 40 + 20, 12);
            setColour(cr, pal::gold, 0.16);
            cairo_fill(cr);
        }
    // Curtains at the sides.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 6; ++k) {
            // Six 15-px strips fill each side, x 0..90 and 710..800. Each strip gets the same
            // three-stop gradient across its width, so the six read as folds.
            double x = side ? 800 - 90 + k * 15 : k * 15;
            cairo_rectangle(cr, x, 0, 15, 600);
            fillLinear(cr, x, 0, x + 15, 0,
                       {{0, 0.30, 0.04, 0.08, 1}, {0.5, 0.62, 0.10, 0.16, 1}, {1, 0.30, 0.04, 0.08, 1}});
        }
    // Marquee bulbs along the top.
    cairo_rectangle(cr, 0, 0, 800, 34);
    fillVertical(cr, 0, 34, hex(0x3a0d18), hex(0x24060e));
    // There are 40 bulbs on a 20-px pitch, x 10 to 790, centred in the 34-px strip at y 17. Each
    // has a soft glow of radius 12 and a bright 3.5-radius core.
    for (int i = 0; i < 40; ++i) {
        double x = 10 + i * 20;
        cairo_arc(cr, x, 17, 12, 0, 2 * M_PI);
        fillRadial(cr, x, 17, 12, pal::gold, pal::gold, 0.5, 0.0);
        cairo_arc(cr, x, 17, 3.5, 0, 2 * M_PI);
        setColour(cr, hex(0xfff3c4));
        cairo_fill(cr);
    }
    // Low enough to stay clear of the header on every display size (the picture is stretched over the display
    // while the header keeps its size).
    textOutlined(cr, "CASINO", 400, 175, 54, Font::SerifBold, pal::gold, hex(0x3a0d18), 5);
}

void feltTable(Canvas& c, Rgb felt) {
    cairo_t* cr = c.cr();
    const double w = c.w(), h = c.h();
    cairo_rectangle(cr, 0, 0, w, h);
    // The felt covers the whole canvas with a radial shade centred a little above the middle.
    fillRadial(cr, w / 2, h * 0.45, w * 0.75, lighten(felt, 0.12), darken(felt, 0.35));
    // Rail.
    cairo_move_to(cr, 0, h - 70);
    // The rail's top edge is 70 above the bottom at the sides and dips to h-32.5 at the centre,
    // the Bézier midpoint (2(h-70)+6(h-20))/8.
    cairo_curve_to(cr, w * 0.3, h - 20, w * 0.7, h - 20, w, h - 70);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillVertical(cr, h - 70, h, hex(0x6b3a1c), hex(0x2e1608));
    // The same curve is traced again because the fill consumed it, this time for the gold edge
    // stroke.
    cairo_move_to(cr, 0, h - 70);
    cairo_curve_to(cr, w * 0.3, h - 20, w * 0.7, h - 20, w, h - 70);
    setColour(cr, pal::gold, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A dealer's chip tray of six stacks, its top-left corner at (x, y); the stacks are pitch apart.
void chipTray(cairo_t* cr, double x, double y, double stack, double pitch, double h) {
    // The tray is five pitches plus one stack wide, plus a 10 margin on each side, and 8 px taller
    // than the stacks at top and bottom. With stack 16 and pitch 21 it is 141 wide.
    roundRect(cr, x, y, 5 * pitch + stack + 20, h + 16, 8);
    setColour(cr, hex(0x1a1a1a), 0.55);
    cairo_fill(cr);
    const Rgb chips[6] = {pal::white, pal::coral, pal::hard, pal::court, hex(0x222222), pal::berry};
    for (int i = 0; i < 6; ++i) {
        const double cx = x + 10 + i * pitch, cy = y + 8;
        roundRect(cr, cx, cy, stack, h, 4);
        fillVertical(cr, cy, cy + h, lighten(chips[i], 0.2), darken(chips[i], 0.3));
        // Four lines split each stack into five chips.
        for (int k = 1; k < 5; ++k) {
            cairo_move_to(cr, cx + 2, cy + k * h / 5);
            cairo_line_to(cr, cx + stack - 2, cy + k * h / 5);
        }
        setColour(cr, pal::ink, 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void motifBlackjack(Canvas& c) {
    feltTable(c, pal::felt);
    cairo_t* cr = c.cr();
    // The arc in brass, apart from the cream print of the rules.
    cairo_set_line_width(cr, 2);
    setColour(cr, pal::gold, 0.35);
    // The arc is centred far above the canvas at (400, -560) with radius 830. Its lowest point
    // lands at (400, 270), and its ends reach y 111.5 at x -88 and 888, beyond both edges.
    cairo_arc(cr, 400, -560, 830, 0.3 * M_PI, 0.7 * M_PI);
    cairo_stroke(cr);
    // The picture is stretched over the display while the header, the stake panel, the buttons and the cards
    // keep their size in the centred design area. The strip left of the widest hand, below the header and
    // above the navigation, is the felt's only part that all of them leave free at 800 x 600 and at
    // 1024 x 768: the tray and the rules stand there.
    chipTray(cr, 8, 100, 16, 21, 20);
    // The rules print is centred on x 76, near the 78.5 middle of the 141-wide tray above it.
    textCentred(cr, "BLACKJACK PAYS", 76, 262, 13, Font::Bold, pal::cream, 0.4);
    textCentred(cr, "EVEN MONEY", 76, 279, 13, Font::Bold, pal::cream, 0.4);
    textCentred(cr, "DEALER STANDS", 76, 318, 13, Font::Bold, pal::cream, 0.4);
    textCentred(cr, "ON 17", 76, 335, 13, Font::Bold, pal::cream, 0.4);
}

void motifRoulette(Canvas& c) {
    feltTable(c, hex(0x1c5e7a));
    // Here the tray is 5·30+24+20 = 194 wide, so an x of w/2-97 centres it on the canvas.
    cairo_t* cr = c.cr();
    // The picture is stretched over the display while the header, the table's panel, the stake panel, the
    // buttons and the navigation keep their size in the centred design area. Below the table's panel, between
    // the navigation and the buttons, the near edge of the table is left free at 800 x 600 and at
    // 1024 x 768: the tray stands there.
    chipTray(cr, c.w() / 2 - 97, 482, 24, 30, 22);
    // A faint wheel rosette.
    for (int i = 0; i < 37; ++i) {
        // There are 37 wedges of 2π/37 around (400, 270). Wedge 0 takes the court colour and the
        // rest alternate coral and ink, all at alpha 0.08.
        double a0 = 2 * M_PI * i / 37, a1 = 2 * M_PI * (i + 1) / 37;
        cairo_move_to(cr, 400, 270);
        cairo_arc(cr, 400, 270, 230, a0, a1);
        cairo_close_path(cr);
        setColour(cr, i == 0 ? pal::court : (i % 2 ? pal::coral : pal::ink), 0.08);
        cairo_fill(cr);
    }
}

void motifSlots(Canvas& c) {
    cairo_t* cr = c.cr();
    Rng rng(55);
    for (int i = 0; i < 60; ++i) {
        // The glows' positions and sizes come from rng, but their colours follow i%4, so the
        // colour order does not depend on the draws.
        double x = rng.range(0.0, 800.0), y = rng.range(0.0, 570.0), r = rng.range(20.0, 70.0);
        Rgb col = std::array<Rgb, 4>{pal::berry, pal::gold, pal::sky, pal::coral}[i % 4];
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        fillRadial(cr, x, y, r, col, col, 0.22, 0.0);
    }
    for (int i = 0; i < 18; ++i) {
        // Two columns of 18 lights sit at x 40 and 760, from y 30 to 540, alternating between two
        // colours.
        double y = 30 + i * 30;
        cairo_arc(cr, 40, y, 4, 0, 2 * M_PI);
        cairo_arc(cr, 760, y, 4, 0, 2 * M_PI);
        setColour(cr, i % 2 ? pal::gold : hex(0xfff3c4), 0.9);
        cairo_fill(cr);
    }
}

void motifStable(Canvas& c) {
    cairo_t* cr = c.cr();
    // Rolling hills, a fence and the sun low over them.
    cairo_arc(cr, 560, 250, 70, 0, 2 * M_PI);
    // The sun is drawn before the hills so they cover its lower part.
    fillRadial(cr, 560, 250, 70, hex(0xfff1c1), pal::amber, 1.0, 0.9);
    cairo_arc(cr, 560, 250, 200, 0, 2 * M_PI);
    fillRadial(cr, 560, 250, 200, pal::amber, pal::amber, 0.35, 0.0);
    for (int k = 0; k < 3; ++k) {
        // The hill k = 0 is farthest and highest (base 300). Each later hill lies 60 lower, is
        // painted over the earlier ones, and is mixed darker by k/2 (0, 0.5, 1).
        double base = 300 + k * 60;
        cairo_move_to(cr, 0, base);
        // Two sines of different length shape each ridge, with periods and phases shifted by k so
        // the three ridges do not line up.
        for (int x = 0; x <= 800; x += 20)
            cairo_line_to(cr, x, base - 30 * std::sin(x / (140.0 + k * 60) + k) - 12 * std::sin(x / 57.0 + k * 2));
        cairo_line_to(cr, 800, c.h());
        cairo_line_to(cr, 0, c.h());
        cairo_close_path(cr);
        setColour(cr, mix(hex(0x2f6b3a), hex(0x173a22), k / 2.0 + 0.0), 1.0);
        cairo_fill(cr);
    }
    // This colour stays the source for every fill below, posts and rails alike, because cairo_fill
    // does not reset it.
    setColour(cr, hex(0xe9dcc2), 0.9);
    for (int x = 20; x < 800; x += 90) {
        cairo_rectangle(cr, x, 420, 8, 70);
        cairo_fill(cr);
    }
    // Both rails are added to one path and filled together.
    cairo_rectangle(cr, 0, 432, 800, 7);
    cairo_rectangle(cr, 0, 458, 800, 7);
    cairo_fill(cr);
}

void bgDarts(Output& out) {
    Canvas c(800, 600, false);
    cairo_t* cr = c.cr();
    // Dark wood panelling lit from the board.
    Rng rng(71);
    // There are sixteen planks 50 wide, each with a random tone, six random grain curves and a
    // 2-px dark seam on its left edge. The rng draw order fixes every later plank.
    for (int x = 0; x < 800; x += 50) {
        cairo_rectangle(cr, x, 0, 50, 600);
        Rgb wood = mix(hex(0x3a2416), hex(0x563521), rng.range(0.0, 1.0));
        fillVertical(cr, 0, 600, wood, darken(wood, 0.3));
        for (int g = 0; g < 6; ++g) {
            double gx = x + rng.range(5.0, 45.0);
            cairo_move_to(cr, gx, 0);
            cairo_curve_to(cr, gx + rng.range(-8.0, 8.0), 200, gx + rng.range(-8.0, 8.0), 400, gx, 600);
            cairo_set_line_width(cr, rng.range(0.6, 1.6));
            cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, x, 0, 2, 600);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill(cr);
    }
    // A warm radial light over the whole panelling, fading from alpha 0.3 at the centre to 0 at
    // radius 420, brightens the middle.
    cairo_rectangle(cr, 0, 0, 800, 600);
    fillRadial(cr, 400, 300, 420, hex(0xffe2a8), hex(0x000000), 0.3, 0.0);
    vignette(c, 0.6);
    grain(c, 72, 2.0);
    out.incbin(c, "Inc/bg_darts.png");
}

// The slot frame: transparent but for three reel backings, each a rim around a grey gradient that is
// darkest at top and bottom.
void miniMachine(Output& out) {
    Canvas c(350, 260, true);
    cairo_t* cr = c.cr();
    // The reels are 96 wide and 101 apart. The last one ends at 324, leaving a 26-px margin on
    // each side of the 350-wide canvas.
    const int xs[3] = {26, 127, 228};
    for (int x0 : xs) {
        const int y0 = 31;
        cairo_rectangle(cr, x0, y0, 96, 200);
        fillVertical(cr, y0, y0 + 200, hex(0x8a6a2a), hex(0x5c4318));
        // A 2-px highlight runs along the top of each rim.
        cairo_rectangle(cr, x0 + 1, y0 + 1, 94, 2);
        setColour(cr, hex(0xf0c86a), 0.9);
        cairo_fill(cr);
        // The inner backing is inset 5 across and 4 down, leaving an 86 x 192 window.
        cairo_rectangle(cr, x0 + 5, y0 + 4, 86, 192);
        fillLinear(cr, 0, y0 + 4, 0, y0 + 196,
                   {{0.0, 0.06, 0.06, 0.07, 1}, {0.5, 1.0, 1.0, 1.0, 1}, {1.0, 0.06, 0.06, 0.07, 1}});
    }
    out.incbin(c, "Inc/bg_minimachine.png");
}

// The board's rings must lie where scoring looks: bull 7, outer bull 13, treble 80-92, double 158-171 pixels.
void dartboard(Output& out) {
    Canvas c(480, 480, true);
    cairo_t* cr = c.cr();
    const double cx = 240, cy = 240;
    // Surround with the numbers.
    cairo_arc(cr, cx, cy, 236, 0, 2 * M_PI);
    // The surround is a circle of radius 236 with its shading offset up and left, then outlined in
    // grey. The numbers sit at radius 203, between the double ring and this edge.
    fillRadial(cr, cx - 40, cy - 40, 300, hex(0x2a2a2e), hex(0x0c0c0e));
    cairo_arc(cr, cx, cy, 236, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    setColour(cr, hex(0x9aa3ad));
    cairo_stroke(cr);
    // Index i labels the sector centred at 18·i degrees. Cairo angles grow clockwise from the
    // right, so index 0 (6) is at the right and index 15 (20) at the top.
    const int numbers[20] = {6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20, 1, 18, 4, 13};
    const Rgb black = hex(0x17171a), cream = hex(0xf1e6c8), red = hex(0xc8262e), green = hex(0x1d8a49);
    auto ring = [&](double r0, double r1, bool alt) {
        for (int i = 0; i < 20; ++i) {
            // Sector i spans 18·i±9 degrees: an outer arc forward, then the inner arc backward,
            // closed into one wedge.
            double a0 = (18.0 * i - 9) * M_PI / 180, a1 = (18.0 * i + 9) * M_PI / 180;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r1, a0, a1);
            cairo_arc_negative(cr, cx, cy, r0, a1, a0);
            cairo_close_path(cr);
            bool dark = (i % 2) == 1;  // the top sector (20) is dark
            Rgb col = alt ? (dark ? red : green) : (dark ? black : cream);
            setColour(cr, col);
            cairo_fill(cr);
        }
    };
    // The rings are painted from inside out, and the two bulls go on last over the centre.
    ring(13, 80, false);
    ring(80, 92, true);
    ring(92, 158, false);
    ring(158, 171, true);
    cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
    setColour(cr, green);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
    setColour(cr, red);
    cairo_fill(cr);
    // The wire.
    setColour(cr, hex(0xc9ced6), 0.9);
    // The wires trace every ring edge and the 20 sector boundaries at 18·i+9 degrees, running from
    // the outer bull (13) to the double ring (171).
    cairo_set_line_width(cr, 1.2);
    for (double r : {7.0, 13.0, 80.0, 92.0, 158.0, 171.0}) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 20; ++i) {
        double a = (18.0 * i + 9) * M_PI / 180;
        cairo_move_to(cr, cx + 13 * std::cos(a), cy + 13 * std::sin(a));
        cairo_line_to(cr, cx + 171 * std::cos(a), cy + 171 * std::sin(a));
    }
    cairo_stroke(cr);
    for (int i = 0; i < 20; ++i) {
        double a = 18.0 * i * M_PI / 180;
        textCentred(cr, std::to_string(numbers[i]), cx + 203 * std::cos(a), cy + 203 * std::sin(a), 24, Font::Bold,
                    hex(0xf4f4f4));
    }
    out.incbin(c, "Inc/dartboard.png");
}

}  // namespace

void suitShape(cairo_t* cr, int suit, double cx, double cy, double s) {
    // 0 club, 1 diamond, 2 heart, 3 spade; s is the shape's height.
    double h = s / 2;
    // A fresh sub-path keeps the first arc of the club from connecting to an earlier point on the
    // path.
    cairo_new_sub_path(cr);
    switch (suit) {
    case 1:
        // The diamond is 2h tall but only 1.5h wide.
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx + h * 0.35, cy - h * 0.45, cx + h * 0.55, cy - h * 0.15, cx + h * 0.75, cy);
        cairo_curve_to(cr, cx + h * 0.55, cy + h * 0.15, cx + h * 0.35, cy + h * 0.45, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.35, cy + h * 0.45, cx - h * 0.55, cy + h * 0.15, cx - h * 0.75, cy);
        cairo_curve_to(cr, cx - h * 0.55, cy - h * 0.15, cx - h * 0.35, cy - h * 0.45, cx, cy - h);
        cairo_close_path(cr);
        break;
    case 2:
        // The heart is traced from its bottom point through both lobes and back.
        cairo_move_to(cr, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.5, cy + h * 0.45, cx - h * 1.0, cy + h * 0.05, cx - h * 0.95, cy - h * 0.4);
        cairo_curve_to(cr, cx - h * 0.9, cy - h * 0.95, cx - h * 0.15, cy - h * 1.0, cx, cy - h * 0.5);
        cairo_curve_to(cr, cx + h * 0.15, cy - h * 1.0, cx + h * 0.9, cy - h * 0.95, cx + h * 0.95, cy - h * 0.4);
        cairo_curve_to(cr, cx + h * 1.0, cy + h * 0.05, cx + h * 0.5, cy + h * 0.45, cx, cy + h);
        cairo_close_path(cr);
        break;
    case 3:
        // The spade is traced from its tip down each lobe to a flared foot 0.8h wide.
        cairo_move_to(cr, cx, cy - h);
        cairo_curve_to(cr, cx + h * 0.5, cy - h * 0.45, cx + h * 1.0, cy - h * 0.1, cx + h * 0.92, cy + h * 0.3);
        cairo_curve_to(cr, cx + h * 0.85, cy + h * 0.75, cx + h * 0.25, cy + h * 0.75, cx + h * 0.08, cy + h * 0.45);
        cairo_curve_to(cr, cx + h * 0.12, cy + h * 0.75, cx + h * 0.3, cy + h * 0.95, cx + h * 0.4, cy + h);
        cairo_line_to(cr, cx - h * 0.4, cy + h);
        cairo_curve_to(cr, cx - h * 0.3, cy + h * 0.95, cx - h * 0.12, cy + h * 0.75, cx - h * 0.08, cy + h * 0.45);
        cairo_curve_to(cr, cx - h * 0.25, cy + h * 0.75, cx - h * 0.85, cy + h * 0.75, cx - h * 0.92, cy + h * 0.3);
        cairo_curve_to(cr, cx - h * 1.0, cy - h * 0.1, cx - h * 0.5, cy - h * 0.45, cx, cy - h);
        cairo_close_path(cr);
        break;
    default:
        // Any suit other than 1, 2 and 3 draws the club: three circles of radius 0.42h and a
        // flared stem, each a separate sub-path filled as one shape.
        cairo_arc(cr, cx, cy - h * 0.48, h * 0.42, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - h * 0.48, cy + h * 0.1, h * 0.42, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + h * 0.48, cy + h * 0.1, h * 0.42, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - h * 0.1, cy);
        cairo_curve_to(cr, cx - h * 0.1, cy + h * 0.6, cx - h * 0.25, cy + h * 0.9, cx - h * 0.45, cy + h);
        cairo_line_to(cr, cx + h * 0.45, cy + h);
        cairo_curve_to(cr, cx + h * 0.25, cy + h * 0.9, cx + h * 0.1, cy + h * 0.6, cx + h * 0.1, cy);
        cairo_close_path(cr);
        break;
    }
}

void drawBackgrounds(Output& out) {
    // The pictures are drawn in this order, each one self-contained. The bgPlain backgrounds are
    // all 800 wide, with heights from 480 to 600, and each has its own seed from 21 to 33.
    bgMain(out);
    bgPlain(out, "Inc/bg_main1.png", 531, hex(0x0e1830), hex(0x22395f), pal::sky, 21, motifMain1);
    bgPlain(out, "Inc/bg_newplayer.png", 528, hex(0x14203a), hex(0x2c2448), pal::berry, 22, motifNewPlayer);
    bgPlain(out, "Inc/bg_roulette.png", 532, hex(0x0c1c24), hex(0x123a4a), pal::sky, 23, motifRoulette);
    bgPlain(out, "Inc/bg_blackjack.png", 530, hex(0x0b1a14), hex(0x123524), pal::lime, 24, motifBlackjack);
    bgPlain(out, "Inc/bg_slots.png", 570, hex(0x1a0f2e), hex(0x3a1840), pal::berry, 25, motifSlots);
    miniMachine(out);
    bgPlain(out, "Inc/bg_sponsors.png", 496, hex(0x1a1a2e), hex(0x3a2e22), pal::gold, 26, motifSponsors);
    bgPlain(out, "Inc/bg_achievements.png", 480, hex(0x151a30), hex(0x2e2a40), pal::gold, 27, motifAchievements);
    bgPlain(out, "Inc/bg_training.png", 529, hex(0x0d1f1a), hex(0x1d3a2c), pal::lime, 28, motifTraining);
    bgPlain(out, "Inc/bg_options.png", 533, hex(0x121826), hex(0x263248), pal::steel, 29, motifOptions);
    bgPlain(out, "Inc/bg_calendar.png", 530, hex(0x101c32), hex(0x1e3552), pal::sky, 30, motifCalendar);
    bgPlain(out, "Inc/bg_shop.png", 559, hex(0x231b3a), hex(0x6a3b4a), pal::amber, 31, motifShop);
    bgPlain(out, "Inc/bg_casino.png", 600, hex(0x2a0c18), hex(0x4a1a28), pal::gold, 32, motifCasino);
    bgPlain(out, "Inc/bg_stable.png", 523, hex(0x34406a), hex(0xd98a4a), pal::amber, 33, motifStable);
    bgDarts(out);
    dartboard(out);
}

}  // namespace art
