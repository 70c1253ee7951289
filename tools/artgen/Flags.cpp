/*
 * Draws the 60x40 nation flags: a fixed globe for id 0, 210 generated designs for ids 1 to 210,
 * and a gloss overlay. Each id seeds its own Rng, so every run gives the same flag for the same
 * id. makeDesign picks a layout, three palette colours and an emblem. A set of signatures rejects
 * any design already used, and drawFlag paints the layout and then its emblem.
 */
#include <cmath>
#include <set>
#include <string>

#include "Groups.h"
#include "Rng.h"

namespace art {
namespace {

constexpr int kW = 60, kH = 40;

// Palette indices are what a Design stores; index 1 is white, which the triband emblem rule checks
// for.
const Rgb kColours[] = {hex(0xc8102e), hex(0xffffff), hex(0x0b3d91), hex(0x00843d), hex(0xfcd116), hex(0x111111),
                        hex(0xf77f00), hex(0x4fa3e0), hex(0x7a1f3d), hex(0x2a9d8f), hex(0x6a3d9a)};
constexpr int kNumColours = sizeof(kColours) / sizeof(kColours[0]);

struct Design {
    // layout chooses a case in drawFlag, c holds three palette indices, emblem picks a shape in
    // emblem(), ec is the emblem colour and epos can shrink the emblem.
    int layout, c[3], emblem, ec, epos;
};

// Two designs with the same signature would draw the same flag, so this string is the uniqueness
// key.
std::string signature(const Design& d) {
    return std::to_string(d.layout) + ":" + std::to_string(d.c[0]) + "," + std::to_string(d.c[1]) + "," +
           std::to_string(d.c[2]) + ":" + std::to_string(d.emblem) + "," + std::to_string(d.ec) + "," +
           std::to_string(d.epos);
}

Design makeDesign(Rng& rng) {
    Design d{};
    // Layout 10 has no case of its own and reaches drawFlag's default.
    d.layout = rng.range(0, 10);
    d.c[0] = rng.range(0, kNumColours - 1);
    // Each redraw loop keeps the three field colours pairwise different and keeps the emblem
    // colour off c[0].
    do d.c[1] = rng.range(0, kNumColours - 1);
    while (d.c[1] == d.c[0]);
    do d.c[2] = rng.range(0, kNumColours - 1);
    while (d.c[2] == d.c[1] || d.c[2] == d.c[0]);
    d.emblem = rng.range(0, 4);
    do d.ec = rng.range(0, kNumColours - 1);
    while (d.ec == d.c[0]);
    d.epos = rng.range(0, 1);
    return d;
}

// Fills an axis-aligned box in palette colour col.
void rect(cairo_t* cr, double x, double y, double w, double h, int col) {
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, kColours[col]);
    cairo_fill(cr);
}

void emblem(cairo_t* cr, int kind, double cx, double cy, double s, Rgb c) {
    setColour(cr, c);
    switch (kind) {
    // Kind 0 is a star, 1 a disc, 2 a diamond 0.8s wide, 3 a ring stroked 0.3s thick, and anything
    // else three small stars 0.9s apart.
    case 0: star(cr, cx, cy, s, s * 0.42); cairo_fill(cr); break;
    case 1: cairo_arc(cr, cx, cy, s * 0.8, 0, 2 * M_PI); cairo_fill(cr); break;
    case 2:
        cairo_move_to(cr, cx, cy - s);
        cairo_line_to(cr, cx + s * 0.8, cy);
        cairo_line_to(cr, cx, cy + s);
        cairo_line_to(cr, cx - s * 0.8, cy);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case 3:
        cairo_arc(cr, cx, cy, s * 0.8, 0, 2 * M_PI);
        cairo_set_line_width(cr, s * 0.3);
        cairo_stroke(cr);
        break;
    default:
        for (int i = 0; i < 3; ++i) {
            star(cr, cx + (i - 1) * s * 0.9, cy, s * 0.45, s * 0.2);
            cairo_fill(cr);
        }
        break;
    }
}

void drawFlag(cairo_t* cr, const Design& d) {
    const int a = d.c[0], b = d.c[1], c = d.c[2];
    // These defaults put a size-7 emblem in the centre; layouts that cover the centre or leave a
    // clearer spot move or shrink it.
    double ex = kW / 2.0, ey = kH / 2.0, es = 7;  // emblem place
    switch (d.layout) {
    case 0:  // horizontal triband
        // The extra half pixel on the first two bands overlaps the next band, so the seams at 40/3
        // do not show a gap.
        rect(cr, 0, 0, kW, kH / 3.0 + 0.5, a);
        rect(cr, 0, kH / 3.0, kW, kH / 3.0 + 0.5, b);
        rect(cr, 0, 2 * kH / 3.0, kW, kH / 3.0, c);
        break;
    case 1:  // vertical triband
        rect(cr, 0, 0, kW / 3.0 + 0.5, kH, a);
        rect(cr, kW / 3.0, 0, kW / 3.0 + 0.5, kH, b);
        rect(cr, 2 * kW / 3.0, 0, kW / 3.0, kH, c);
        break;
    case 2:  // bicolour with a hoist triangle
        rect(cr, 0, 0, kW, kH / 2.0, a);
        rect(cr, 0, kH / 2.0, kW, kH / 2.0, b);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, kW * 0.45, kH / 2.0);
        cairo_line_to(cr, 0, kH);
        cairo_close_path(cr);
        setColour(cr, kColours[c]);
        cairo_fill(cr);
        ex = kW * 0.15;
        es = 5;
        break;
    case 3:  // off-centre cross
        rect(cr, 0, 0, kW, kH, a);
        rect(cr, 16, 0, 9, kH, b);
        rect(cr, 0, 15.5, kW, 9, b);
        // The 5-wide c cross sits centred inside the 9-wide b cross, leaving a 2-pixel b edge on
        // each side.
        rect(cr, 18, 0, 5, kH, c);
        rect(cr, 0, 17.5, kW, 5, c);
        ex = 46;
        ey = 8;
        es = 5;
        break;
    case 4:  // canton on a field of stripes
        // Five 8-pixel stripes alternate a and b to fill all 40 rows; the emblem is then centred
        // in the 26x24 canton.
        for (int i = 0; i < 5; ++i) rect(cr, 0, i * 8, kW, 8, i % 2 ? b : a);
        rect(cr, 0, 0, 26, 24, c);
        ex = 13;
        ey = 12;
        break;
    case 5:  // diagonal split
        rect(cr, 0, 0, kW, kH, a);
        cairo_move_to(cr, kW, 0);
        cairo_line_to(cr, kW, kH);
        cairo_line_to(cr, 0, kH);
        cairo_close_path(cr);
        setColour(cr, kColours[b]);
        cairo_fill(cr);
        cairo_move_to(cr, kW - 8, 0);
        cairo_line_to(cr, kW, 0);
        cairo_line_to(cr, 8, kH);
        cairo_line_to(cr, 0, kH);
        cairo_close_path(cr);
        setColour(cr, kColours[c]);
        cairo_fill(cr);
        ex = 14;
        ey = 11;
        es = 6;
        break;
    case 6:  // disc on a field with a border
        rect(cr, 0, 0, kW, kH, c);
        rect(cr, 4, 4, kW - 8, kH - 8, a);
        cairo_arc(cr, kW / 2.0, kH / 2.0, 11, 0, 2 * M_PI);
        setColour(cr, kColours[b]);
        cairo_fill(cr);
        es = 5;
        break;
    case 7:  // saltire
        rect(cr, 0, 0, kW, kH, a);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, kW, kH);
        cairo_move_to(cr, kW, 0);
        cairo_line_to(cr, 0, kH);
        setColour(cr, kColours[b]);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        es = 5;
        break;
    case 8:  // quartered
        rect(cr, 0, 0, kW / 2.0, kH / 2.0, a);
        rect(cr, kW / 2.0, kH / 2.0, kW / 2.0, kH / 2.0, a);
        rect(cr, kW / 2.0, 0, kW / 2.0, kH / 2.0, b);
        rect(cr, 0, kH / 2.0, kW / 2.0, kH / 2.0, b);
        cairo_arc(cr, kW / 2.0, kH / 2.0, 9, 0, 2 * M_PI);
        setColour(cr, kColours[c]);
        cairo_fill(cr);
        es = 5;
        break;
    case 9:  // chevron from the fly
        rect(cr, 0, 0, kW, kH, a);
        cairo_move_to(cr, kW, 0);
        cairo_line_to(cr, kW * 0.55, kH / 2.0);
        cairo_line_to(cr, kW, kH);
        cairo_line_to(cr, kW * 0.8, kH);
        cairo_line_to(cr, kW * 0.35, kH / 2.0);
        cairo_line_to(cr, kW * 0.8, 0);
        cairo_close_path(cr);
        setColour(cr, kColours[b]);
        cairo_fill(cr);
        rect(cr, 0, kH - 6, kW * 0.6, 6, c);
        ex = kW * 0.2;
        es = 6;
        break;
    default:  // wide band between two narrow ones, band at the hoist
        rect(cr, 0, 0, kW, kH, a);
        rect(cr, 0, 10, kW, 20, b);
        rect(cr, 0, 0, 10, kH, c);
        ex = kW * 0.58;
        es = 6;
        break;
    }
    // Every flag carries an emblem, in a colour that stands out from what lies under it.
    int under = (d.layout == 6) ? b : (d.layout == 8 ? c : (d.layout == 0 || d.layout == 10 ? b : a));
    if (d.layout == 1) under = b;
    int ec = d.ec;
    if (ec == under) ec = (under == c ? a : c);
    // At (9, 7) or (10, 8) the emblem lies in the top band or hoist band, colour a, so this branch
    // replaces the colour chosen above with one that avoids a. It uses b unless b is white.
    if (d.layout == 0 || d.layout == 1) {  // tribands: the emblem sits in the hoist's upper corner
        ex = d.layout == 0 ? 9 : 10;
        ey = d.layout == 0 ? 7 : 8;
        es = 5;
        ec = d.ec == a ? (b == 1 ? c : b) : d.ec;
        if (d.layout == 1 && ec == a) ec = c;
    }
    // epos 0 shrinks other emblems by a fifth: size 7 becomes 5.6.
    if (d.epos == 0 && d.layout != 0 && d.layout != 1) es *= 0.8;
    emblem(cr, d.emblem, ex, ey, es, kColours[ec]);
}

}  // namespace

void drawFlags(Output& out) {
    // Id 0 stands for no nation in particular: a globe on blue.
    {
        Canvas cv(kW, kH, false);
        cairo_t* cr = cv.cr();
        cairo_rectangle(cr, 0, 0, kW, kH);
        fillVertical(cr, 0, kH, pal::sky, pal::hard);
        // The outline circle, the meridian and the equator are stroked white.
        cairo_arc(cr, 30, 20, 13, 0, 2 * M_PI);
        setColour(cr, pal::white);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 30, 20);
        // The meridian is built under a 0.45 horizontal scale. It is stroked after cairo_restore,
        // so the outline keeps an even 1.5 width instead of a squeezed pen.
        cairo_scale(cr, 0.45, 1);
        cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_move_to(cr, 17, 20);
        cairo_line_to(cr, 43, 20);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        out.data(cv, "Media/Images/Nations/NationIm_0.png");
    }
    std::set<std::string> used;
    for (int id = 1; id <= 210; ++id) {
        // Seeding by id alone keeps each flag fixed when other ids change.
        Rng rng(0xF1A60000u + id);
        Design d = makeDesign(rng);
        while (!used.insert(signature(d)).second) d = makeDesign(rng);
        Canvas cv(kW, kH, false);
        drawFlag(cv.cr(), d);
        out.data(cv, "Media/Images/Nations/NationIm_" + std::to_string(id) + ".png");
    }
    // The shine laid over every flag: light at the top, a faint shade at the bottom.
    Canvas shine(kW, kH, true);
    cairo_t* cr = shine.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    // White fades from 0.45 to 0.12 over the top 48%. It drops to nothing at half height, a hard
    // gloss edge, and then deepens to a 0.22 black shade at the bottom.
    fillLinear(cr, 0, 0, 0, kH, {{0, 1, 1, 1, 0.45}, {0.48, 1, 1, 1, 0.12}, {0.5, 1, 1, 1, 0.0}, {1, 0, 0, 0, 0.22}});
    out.data(shine, "Media/Images/Nations/FlagShine.png");
}

}  // namespace art
