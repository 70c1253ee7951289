/*
 * Draws the blackjack deck: one back, faces for four suits and values 2 to 14, and five result
 * banners, each written out through Output::data. A face starts with cardBase, adds the two corner
 * indices, then one large pip for value 14, a framed court panel for 11 to 13, or the laid-out
 * number pips. Suits are indices 0 to 3 in kSuits order, which also names the files, and indices 1
 * and 2 are red. All placements are fixed numbers in the 100 by 150 card space, so they are tied
 * to kW and kH.
 */
#include <cmath>
#include <string>

#include "Groups.h"

namespace art {
namespace {

// Pip, panel and corner positions below are literal coordinates for this size; changing kW or kH
// moves only the outline and the mirrored halves.
constexpr int kW = 100, kH = 150;
const char* const kSuits[4] = {"club", "diamond", "heart", "spade"};

// Indices 1 and 2 are diamond and heart in kSuits order, so they get red; club and spade get ink.
Rgb suitColour(int s) { return (s == 1 || s == 2) ? hex(0xc8202f) : pal::ink; }

// Values 11 to 14 become letters and the rest digits; "10" has two characters, which is why the
// corner index shrinks its font for it.
std::string rankText(int v) {
    switch (v) {
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return std::to_string(v);
    }
}

void cardBase(cairo_t* cr) {
    // The fill consumes the path, so the same outline is built again for the border; the 0.5 inset
    // lands the 1-pixel stroke on pixel centres.
    roundRect(cr, 0.5, 0.5, kW - 1, kH - 1, 8);
    fillVertical(cr, 0, kH, pal::white, hex(0xf3f0e8));
    roundRect(cr, 0.5, 0.5, kW - 1, kH - 1, 8);
    setColour(cr, hex(0x9a9a9a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void pip(cairo_t* cr, int suit, double x, double y, double size, bool flip) {
    // Save and restore keep each pip's translate and rotate from leaking into the next drawing;
    // flip turns the pip 180 degrees about its own centre.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (flip) cairo_rotate(cr, M_PI);
    suitShape(cr, suit, 0, 0, size);
    setColour(cr, suitColour(suit));
    cairo_fill(cr);
    cairo_restore(cr);
}

void corners(cairo_t* cr, int suit, int v) {
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        // The second pass turns the whole card 180 degrees about its centre, so the same
        // coordinates draw the lower-right index upside down.
        if (k) {
            cairo_translate(cr, kW, kH);
            cairo_rotate(cr, M_PI);
        }
        text(cr, rankText(v), 11, 22, v == 10 ? 15 : 17, Font::CondBold, suitColour(suit), Align::Centre);
        pip(cr, suit, 11, 33, 11, false);
        cairo_restore(cr);
    }
}

// Pip positions in the card's inner field (x 25..75, y 22..128), mirrored like a printed deck.
void pips(cairo_t* cr, int suit, int v) {
    // L, C and R are column x positions; T and B are the top and bottom pip rows and M the middle.
    const double L = 32, C = 50, R = 68;
    const double T = 32, B = 118, M = 75;
    struct P {
        double x, y;
    };
    std::vector<P> ps;
    auto col = [&](double x, int n) {
        // n pips spread evenly from T to B, or one at M: n 3 gives y 32, 75, 118 and n 4 gives 32,
        // 60.7, 89.3, 118.
        for (int i = 0; i < n; ++i) ps.push_back({x, n == 1 ? M : T + (B - T) * i / (n - 1)});
    };
    switch (v) {
    case 2: ps = {{C, T}, {C, B}}; break;
    case 3: ps = {{C, T}, {C, M}, {C, B}}; break;
    case 4: col(L, 2); col(R, 2); break;
    case 5: col(L, 2); col(R, 2); ps.push_back({C, M}); break;
    case 6: col(L, 3); col(R, 3); break;
    case 7: col(L, 3); col(R, 3); ps.push_back({C, (T + M) / 2}); break;
    case 8: col(L, 3); col(R, 3); ps.push_back({C, (T + M) / 2}); ps.push_back({C, (M + B) / 2}); break;
    case 9: col(L, 4); col(R, 4); ps.push_back({C, M}); break;
    case 10: col(L, 4); col(R, 4); ps.push_back({C, T + 14}); ps.push_back({C, B - 14}); break;
    // Court cards and the ace never reach here with pips, and any other value leaves the list
    // empty.
    default: break;
    }
    // Pips lower than the middle row are drawn upside down as on a printed deck; those on the
    // middle row stay upright.
    for (const P& p : ps) pip(cr, suit, p.x, p.y, 17, p.y > M + 1);
}

// Court cards: a framed portrait panel with a crown motif and the letter, in the suit's colour.
void court(cairo_t* cr, int suit, int v) {
    Rgb sc = suitColour(suit);
    // Panel colour by rank: 11 sky, 12 berry, 13 gold.
    Rgb band = v == 11 ? pal::sky : (v == 12 ? pal::berry : pal::gold);
    roundRect(cr, 22, 22, 56, 106, 5);
    fillVertical(cr, 22, 128, lighten(band, 0.65), lighten(band, 0.35));
    roundRect(cr, 22, 22, 56, 106, 5);
    setColour(cr, sc);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The crown, face and pip are drawn twice, the second time turned about the card's centre, so
    // the portrait mirrors into the lower half.
    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half) {
            cairo_translate(cr, kW, kH);
            cairo_rotate(cr, M_PI);
        }
        // Crown or cap, by rank.
        double cy = 40;
        // Every headpiece shares the base line at cy + 10: 13 a five-point crown, 12 a curved
        // dome, others a flat cap.
        cairo_move_to(cr, 36, cy + 10);
        if (v == 13) {
            cairo_line_to(cr, 36, cy);
            cairo_line_to(cr, 43, cy + 6);
            cairo_line_to(cr, 50, cy - 3);
            cairo_line_to(cr, 57, cy + 6);
            cairo_line_to(cr, 64, cy);
            cairo_line_to(cr, 64, cy + 10);
        } else if (v == 12) {
            cairo_curve_to(cr, 36, cy - 2, 64, cy - 2, 64, cy + 10);
        } else {
            cairo_line_to(cr, 40, cy + 2);
            cairo_line_to(cr, 60, cy + 2);
            cairo_line_to(cr, 64, cy + 10);
        }
        cairo_close_path(cr);
        setColour(cr, pal::gold);
        cairo_fill_preserve(cr);
        setColour(cr, darken(pal::gold, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, 50, cy + 20, 8, 0, 2 * M_PI);
        setColour(cr, hex(0xf5d7b5));
        cairo_fill(cr);
        pip(cr, suit, 50, 68, 12, false);
        cairo_restore(cr);
    }
    // The rank letter goes on last so its white outline sits over both halves of the portrait.
    textOutlined(cr, rankText(v), 50, 84, 22, Font::SerifBold, sc, pal::white, 3);
}

void face(Output& out, int s, int v) {
    Canvas c(kW, kH, true);
    cairo_t* cr = c.cr();
    cardBase(cr);
    corners(cr, s, v);
    // 14 gets one large centred pip, 11 to 13 the court panel, and the rest pips; the file name is
    // value, underscore, suit, as in 12_heart.png.
    if (v == 14) {
        pip(cr, s, 50, 75, 52, false);
    } else if (v >= 11) {
        court(cr, s, v);
    } else {
        pips(cr, s, v);
    }
    out.data(c, "Media/Images/Casino/BlackJack/" + std::to_string(v) + "_" + kSuits[s] + ".png");
}

void back(Output& out) {
    Canvas c(kW, kH, true);
    cairo_t* cr = c.cr();
    // White border card, then a gradient panel inset by 6 pixels, a clipped lattice, a medallion
    // and finally the grey outline on top.
    roundRect(cr, 0.5, 0.5, kW - 1, kH - 1, 8);
    setColour(cr, pal::white);
    cairo_fill(cr);
    roundRect(cr, 6, 6, kW - 12, kH - 12, 5);
    fillVertical(cr, 6, kH - 6, pal::slate, pal::navy);
    cairo_save(cr);
    roundRect(cr, 6, 6, kW - 12, kH - 12, 5);
    // The clip keeps the lattice inside the panel; the surrounding save and restore lift it again
    // so the medallion and outline are not clipped.
    cairo_clip(cr);
    setColour(cr, pal::sky, 0.35);
    cairo_set_line_width(cr, 1);
    // Lines every 8 pixels start from x -160 to 232, and each pair slopes both ways at 45 degrees,
    // enough to cover the whole panel; all are stroked at once.
    for (int i = -20; i < 30; ++i) {
        cairo_move_to(cr, i * 8, 0);
        cairo_line_to(cr, i * 8 + kH, kH);
        cairo_move_to(cr, i * 8, 0);
        cairo_line_to(cr, i * 8 - kH, kH);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, 50, 75, 22, 0, 2 * M_PI);
    setColour(cr, pal::navy);
    cairo_fill_preserve(cr);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    textCentred(cr, "CV", 50, 75, 18, Font::Bold, pal::gold);
    roundRect(cr, 0.5, 0.5, kW - 1, kH - 1, 8);
    setColour(cr, hex(0x9a9a9a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out.data(c, "Media/Images/Casino/BlackJack/back.png");
}

// Result banners: a ribbon with bold lettering, drawn centred over the table.
void banner(Output& out, const std::string& file, const std::string& word, Rgb c, int w) {
    const int h = 72;
    Canvas cv(w, h, true);
    cairo_t* cr = cv.cr();
    // Ribbon tails.
    for (int side = -1; side <= 1; side += 2) {
        // The left tail runs from x 4 inward to 38 with its notch at 16; side +1 mirrors it from w
        // - 4, and the ribbon body from x 26 then covers the tails' inner ends.
        double x = side < 0 ? 4 : w - 4;
        cairo_move_to(cr, x, 18);
        cairo_line_to(cr, x + side * -34, 18);
        cairo_line_to(cr, x + side * -34, 62);
        cairo_line_to(cr, x, 62);
        cairo_line_to(cr, x + side * -12, 40);
        cairo_close_path(cr);
        setColour(cr, darken(c, 0.35));
        cairo_fill(cr);
    }
    shadow(cr, 26, 8, w - 52, 50, 6, 4, 0.4);
    roundRect(cr, 26, 8, w - 52, 50, 6);
    fillVertical(cr, 8, 58, lighten(c, 0.2), darken(c, 0.15));
    roundRect(cr, 29, 11, w - 58, 44, 4);
    setColour(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The word is centred by its advance on w / 2, so the longer words need the wider canvases
    // passed in drawCards.
    textOutlined(cr, word, w / 2.0, 46, 32, Font::Bold, pal::white, darken(c, 0.55), 4);
    out.data(cv, "Media/Images/Casino/BlackJack/" + file);
}

}  // namespace

void drawCards(Output& out) {
    back(out);
    for (int s = 0; s < 4; ++s)
        for (int v = 2; v <= 14; ++v) face(out, s, v);
    banner(out, "bust.png", "BUST", pal::coral, 220);
    banner(out, "blackjack.png", "BLACKJACK!", pal::gold, 320);
    banner(out, "win.png", "YOU WIN", pal::court, 280);
    banner(out, "lose.png", "YOU LOSE", hex(0x5b6275), 280);
    banner(out, "tie.png", "TIE", pal::sky, 220);
}

}  // namespace art
