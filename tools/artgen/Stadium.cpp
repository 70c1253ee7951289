// The stadium's pictures, mapped as the model generator lays them out: "stadium-tex.png" (top half the
// advertising boards along the walls, then the stand treads, then the risers) and the crowd strips,
// "crowd-tex.png" in colour with "crowd-tex-alpha.png" as its silhouette mask: four rows of eight
// spectators, each row a quarter of the height, repeating along u.
#include <cmath>
#include <string>

#include "Groups.h"
#include "Rng.h"

namespace art {
namespace {

constexpr int TEX = 512;
constexpr int CROWD_W = 512, CROWD_H = 256, PER_ROW = 8, ROWS = 4;

// Board slogans: the game's own words, nothing else.
const char* const kBoards[] = {"CORVANTA", "VIRODO", "FINALS", "CORVANTA", "PLAY ON", "VIRODO"};

void boards(cairo_t* cr) {
    const int n = 6;
    const double w = double(TEX) / n, h = TEX / 2.0;
    const Rgb fills[] = {pal::navy, pal::coral, pal::court, pal::slate, pal::amber, pal::berry};
    for (int i = 0; i < n; ++i) {
        const double x = w * i;
        cairo_rectangle(cr, x, 0, w, h);
        fillVertical(cr, 0, h, lighten(fills[i], 0.1), darken(fills[i], 0.25));
        // A light band with the board's word, and a thin frame between boards.
        cairo_rectangle(cr, x + 4, h * 0.36, w - 8, h * 0.28);
        setColour(cr, pal::cream, 0.92);
        cairo_fill(cr);
        textCentred(cr, kBoards[i], x + w / 2, h / 2, 13, Font::CondBold, fills[i]);
        cairo_rectangle(cr, x, 0, 2, h);
        setColour(cr, pal::ink, 0.8);
        cairo_fill(cr);
    }
    // The wall's foot: a darker kick strip.
    cairo_rectangle(cr, 0, h - 14, TEX, 14);
    setColour(cr, pal::charcoal);
    cairo_fill(cr);
}

// Treads (v 0.5..0.75, lower at the bottom of the band) and risers (v 0.75..1) with rows of seats.
void stands(cairo_t* cr) {
    const double tread0 = TEX * 0.5, riser0 = TEX * 0.75, band = TEX * 0.25;
    cairo_rectangle(cr, 0, tread0, TEX, band);
    fillVertical(cr, tread0, tread0 + band, hex(0x9aa3ad), hex(0x7d8792));
    cairo_rectangle(cr, 0, riser0, TEX, band);
    fillVertical(cr, riser0, riser0 + band, hex(0x5d6673), hex(0x474f5a));
    // Seat backs along the riser and seat pans on the tread, in the house blue with a gold block.
    const int seats = 32;
    for (int i = 0; i < seats; ++i) {
        const double x = (i + 0.5) * TEX / seats;
        const Rgb seat = (i / 4) % 4 == 1 ? pal::gold : pal::sky;
        roundRect(cr, x - 6, riser0 + band * 0.25, 12, band * 0.55, 3);
        setColour(cr, darken(seat, 0.15));
        cairo_fill(cr);
        roundRect(cr, x - 6, tread0 + band * 0.55, 12, band * 0.3, 3);
        setColour(cr, seat);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, riser0 - 3, TEX, 3);
    setColour(cr, hex(0xc7ccd2));
    cairo_fill(cr);
}

struct Person {
    double cx, base, scale;
    Rgb shirt, skin, hair;
    bool hat;
    double arm;   // raised arm, -1 none
};

Person person(Rng& rng, int row, int k) {
    static const Rgb shirts[] = {pal::coral, pal::sky, pal::gold, pal::lime, pal::berry, pal::cream,
                                 pal::amber, pal::hard, hex(0xe9e4d8), pal::slate};
    static const Rgb skins[] = {hex(0xf1c9a5), hex(0xd9a27a), hex(0xb07a52), hex(0x8a5a3b), hex(0x5e3b26)};
    static const Rgb hairs[] = {hex(0x2a2018), hex(0x5b3a1e), hex(0xb98a4a), hex(0x8c8c8c), hex(0x3b2a20)};
    const double cellW = double(CROWD_W) / PER_ROW, cellH = double(CROWD_H) / ROWS;
    Person p;
    p.cx = (k + 0.5) * cellW + rng.range(-5.0, 5.0);
    p.base = (row + 1) * cellH;
    p.scale = rng.range(0.85, 1.05);
    p.shirt = shirts[rng.range(0, 9)];
    p.skin = skins[rng.range(0, 4)];
    p.hair = hairs[rng.range(0, 4)];
    p.hat = rng.range(0, 5) == 0;
    p.arm = rng.range(0, 6) == 0 ? rng.range(-1.0, 1.0) : -2;
    return p;
}

// One spectator's shape; when mask is set everything is drawn white (the alpha picture).
void drawPerson(cairo_t* cr, const Person& p, bool mask) {
    auto colour = [&](Rgb c) { setColour(cr, mask ? pal::white : c); };
    const double s = p.scale * double(CROWD_H) / ROWS / 64.0;
    const double headR = 9 * s, shoulders = 19 * s, bodyTop = p.base - 36 * s;
    if (p.arm > -1.5) {
        const double side = p.arm < 0 ? -1 : 1;
        cairo_move_to(cr, p.cx + side * shoulders * 0.8, bodyTop + 6 * s);
        cairo_line_to(cr, p.cx + side * (shoulders + 6 * s), bodyTop - 22 * s);
        cairo_set_line_width(cr, 6 * s);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        colour(p.shirt);
        cairo_stroke(cr);
        cairo_arc(cr, p.cx + side * (shoulders + 6 * s), bodyTop - 24 * s, 3.5 * s, 0, 2 * M_PI);
        colour(p.skin);
        cairo_fill(cr);
    }
    roundRect(cr, p.cx - shoulders, bodyTop, 2 * shoulders, p.base - bodyTop + 2, 8 * s);
    colour(p.shirt);
    cairo_fill(cr);
    cairo_rectangle(cr, p.cx - 3.5 * s, bodyTop - 5 * s, 7 * s, 7 * s);
    colour(p.skin);
    cairo_fill(cr);
    const double hy = bodyTop - 5 * s - headR;
    cairo_arc(cr, p.cx, hy, headR, 0, 2 * M_PI);
    colour(p.skin);
    cairo_fill(cr);
    if (p.hat) {
        cairo_arc(cr, p.cx, hy - 1 * s, headR + 1, M_PI, 2 * M_PI);
        cairo_rectangle(cr, p.cx - headR - 4 * s, hy - 2 * s, 2 * headR + 8 * s, 3 * s);
        colour(p.shirt);
    } else {
        cairo_arc(cr, p.cx, hy - 2 * s, headR, M_PI * 1.05, M_PI * 1.95);
        colour(p.hair);
    }
    cairo_fill(cr);
}

void crowd(Output& out) {
    Canvas colourPic(CROWD_W, CROWD_H, false), maskPic(CROWD_W, CROWD_H, true);
    // Under the people a dim stand colour, so filtered edges darken instead of flashing.
    cairo_rectangle(colourPic.cr(), 0, 0, CROWD_W, CROWD_H);
    setColour(colourPic.cr(), hex(0x3d444e));
    cairo_fill(colourPic.cr());
    for (int row = 0; row < ROWS; ++row) {
        // Each row keeps to its own quarter: the strips of different stand rows use different quarters.
        for (Canvas* c : {&colourPic, &maskPic}) {
            cairo_save(c->cr());
            cairo_rectangle(c->cr(), 0, double(CROWD_H) / ROWS * row, CROWD_W, double(CROWD_H) / ROWS);
            cairo_clip(c->cr());
        }
        Rng rng(1000003ull * uint64_t(row + 7));   // far apart: neighbouring seeds give shifted draws
        for (int k = 0; k < PER_ROW; ++k) {
            // Back rank then front rank, offset by half a seat, so the strip reads as a packed stand.
            Person back = person(rng, row, k);
            back.cx += double(CROWD_W) / PER_ROW / 2;
            back.base -= 10;
            back.scale *= 0.9;
            Person front = person(rng, row, k);
            for (const Person& p : {back, front}) {
                for (double wrap : {-double(CROWD_W), 0.0, double(CROWD_W)}) {
                    Person q = p;
                    q.cx += wrap;
                    drawPerson(colourPic.cr(), q, false);
                    drawPerson(maskPic.cr(), q, true);
                }
            }
        }
        for (Canvas* c : {&colourPic, &maskPic}) cairo_restore(c->cr());
    }
    grain(colourPic, 77, 0.03);
    out.data(colourPic, "Media/Models/Stadium/crowd-tex.png");
    out.data(maskPic, "Media/Models/Stadium/crowd-tex-alpha.png");
}

}  // namespace

void drawStadium(Output& out) {
    Canvas c(TEX, TEX, false);
    boards(c.cr());
    stands(c.cr());
    grain(c, 41, 0.03);
    out.data(c, "Media/Models/Stadium/stadium-tex.png");
    crowd(out);
}

}  // namespace art
