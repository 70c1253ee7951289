// The players' pictures: the kit layers painted on the player's texture layout (shared with the model
// generator), the racquet strings, the highlight ring, the drills' target rings and the aim cursor.
#include <array>
#include <cmath>
#include <string>

#include "../modelgen/PlayerUV.h"
#include "Groups.h"

namespace art {

namespace {

constexpr int KW = 256, KH = 400;   // every band edge of the layout falls on a whole pixel
constexpr double kPi = 3.14159265358979323846;

constexpr Rgb kMagenta = {1.0, 0.0, 1.0};

// Body parts in kit image pixels.
struct Rect {
    int x0, y0, x1, y1;
};
Rect Part(int bone, double from = 0.0, double to = 1.0) {
    const playeruv::Band b = playeruv::ForBone(bone);
    const double v0 = b.v0 + (b.v1 - b.v0) * from, v1 = b.v0 + (b.v1 - b.v0) * to;
    return {int(std::lround(b.u0 * KW)), int(std::lround(v0 * KH)), int(std::lround(b.u1 * KW)),
            int(std::lround(v1 * KH))};
}

// The share of the racquet head's band at each end that is frame; the strings fill the rest.
constexpr double kFrame = 0.15;
const Rgb kStringColour = hex(0xf0efe4);

// Where each kit item and the skin and hair show. A layer paints its own parts and leaves the rest magenta.
enum class Piece { Skin, Hair, Shirt, Shorts, Socks, Sweatbands, Shoes, Racquet };

void Paint(cairo_t* cr, Piece piece, Rgb c) {
    setColour(cr, c);
    auto fill = [&](const Rect& r) { cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0); };
    const Rect head = Part(5);
    const int hairLine = head.y0 + (head.y1 - head.y0) * 9 / 20;
    // Round the head, u runs from +x through the back (+z, a quarter of the way) to the face (-z, three
    // quarters): the hair covers the crown and comes down at the back.
    const int backX0 = int(0.06 * KW), backX1 = int(0.32 * KW), backY = head.y0 + (head.y1 - head.y0) * 4 / 5;
    switch (piece) {
        case Piece::Hair:
            fill({head.x0, head.y0, head.x1, hairLine});
            fill({backX0, hairLine, backX1, backY});
            break;
        case Piece::Skin:
            fill({head.x0, hairLine, backX0, head.y1});
            fill({backX1, hairLine, head.x1, head.y1});
            fill({backX0, backY, backX1, head.y1});
            fill(Part(4));
            for (int side : {0, 4}) {
                fill(Part(7 + side, 0.5, 1.0));
                fill(Part(8 + side, 0.0, 0.8));
                fill(Part(9 + side));
                fill(Part(14 + side, 0.55, 1.0));
                fill(Part(15 + side, 0.0, 0.7));
            }
            break;
        case Piece::Shirt:
            fill(Part(3)), fill(Part(2)), fill(Part(1));
            for (int side : {0, 4}) fill(Part(6 + side)), fill(Part(7 + side, 0.0, 0.5));
            break;
        case Piece::Shorts:
            fill(Part(0));
            for (int side : {0, 4}) fill(Part(14 + side, 0.0, 0.55));
            break;
        case Piece::Sweatbands:
            for (int side : {0, 4}) fill(Part(8 + side, 0.8, 1.0));
            break;
        case Piece::Socks:
            for (int side : {0, 4}) fill(Part(15 + side, 0.7, 1.0));
            break;
        case Piece::Shoes:
            for (int side : {0, 4}) fill(Part(16 + side)), fill(Part(17 + side));
            break;
        case Piece::Racquet:
            // The handle and the head's frame at both ends; the strings between show the base's own paint.
            fill(Part(22)), fill(Part(23, 0.0, kFrame)), fill(Part(23, 1.0 - kFrame, 1.0));
            break;
    }
    cairo_fill(cr);
}

// A layer: magenta everywhere, the piece in its colour. No antialiasing, so no pixel mixes the two.
void Layer(Output& out, const std::string& name, Piece piece, Rgb c) {
    Canvas cv(KW, KH, true);
    cairo_t* cr = cv.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    setColour(cr, kMagenta);
    cairo_paint(cr);
    Paint(cr, piece, c);
    out.data(cv, "Media/Models/Kit/" + name + ".png");
}

const Rgb kSkins[4] = {hex(0xf1c7a5), hex(0xd9a57e), hex(0xa8704a), hex(0x6e4528)};
const Rgb kBrownHair = hex(0x6b4226);
struct Named {
    const char* name;
    Rgb colour;
};
const Named kHair[] = {{"Black", hex(0x2a2420)}, {"Blond", hex(0xe8c872)}, {"Grey", hex(0xa8a8a8)},
                       {"Red", hex(0xb5462a)}};
// The seven kit colours, in their index order.
const Named kKit[7] = {{"Grey", hex(0x8c8c8c)},  {"White", hex(0xf4f4f4)}, {"Green", hex(0x2e9e4a)},
                       {"Yellow", hex(0xf2ce2e)}, {"Blue", hex(0x2f5fc4)},  {"Red", hex(0xd23a32)},
                       {"Black", hex(0x262626)}};

void Base(Output& out) {
    Canvas cv(KW, KH, true);
    cairo_t* cr = cv.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    setColour(cr, kSkins[0]);
    cairo_paint(cr);
    Paint(cr, Piece::Skin, kSkins[0]);
    Paint(cr, Piece::Hair, kBrownHair);
    Paint(cr, Piece::Shirt, kKit[1].colour);
    Paint(cr, Piece::Shorts, kKit[4].colour);
    Paint(cr, Piece::Sweatbands, kKit[4].colour);
    Paint(cr, Piece::Socks, kKit[1].colour);
    Paint(cr, Piece::Shoes, kKit[1].colour);
    Paint(cr, Piece::Racquet, kKit[5].colour);
    {
        const Rect strings = Part(23, kFrame, 1.0 - kFrame);
        setColour(cr, kStringColour);
        cairo_rectangle(cr, strings.x0, strings.y0, strings.x1 - strings.x0, strings.y1 - strings.y0);
        cairo_fill(cr);
    }
    // Eyes on the face, a quarter turn past the back of the head.
    const Rect head = Part(5);
    setColour(cr, hex(0x2a2018));
    for (double u : {0.52, 0.60}) cairo_rectangle(cr, int(u * KW), head.y0 + (head.y1 - head.y0) * 11 / 20, 3, 3);
    cairo_fill(cr);
    out.data(cv, "Media/Models/Kit/Base.png");
}

void Strings(Output& out) {
    // A second layer over the whole figure that multiplies it and cuts holes where it is black: white everywhere
    // (the figure as it is) but between the strings of the racquet head, which let the court show through.
    Canvas cv(KW, KH, true);
    cairo_t* cr = cv.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    setColour(cr, hex(0xffffff));
    cairo_paint(cr);
    // The gaps are left clear: the writer keeps opaque black from being a mask colour, clear pixels are black.
    const Rect r = Part(23, kFrame, 1.0 - kFrame);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    setColour(cr, hex(0xffffff));
    for (int x = r.x0 + 1; x < r.x1; x += 4) cairo_rectangle(cr, x, r.y0, 1, r.y1 - r.y0);
    for (int y = r.y0 + 1; y < r.y1; y += 4) cairo_rectangle(cr, r.x0, y, r.x1 - r.x0, 1);
    cairo_fill(cr);
    out.data(cv, "Media/Models/Kit/Strings.png");
}

void Kit(Output& out) {
    Base(out);
    for (int s = 2; s <= 4; ++s) Layer(out, "Skin_" + std::to_string(s), Piece::Skin, kSkins[s - 1]);
    for (const Named& h : kHair) Layer(out, std::string("Hair_") + h.name, Piece::Hair, h.colour);
    // Colours the base already wears have no layer of their own (socks excepted).
    struct Item {
        const char* prefix;
        Piece piece;
        int baseColour;   // -1: every colour has a layer
    };
    const Item items[] = {{"Shirt_", Piece::Shirt, 1},           {"Shorts_", Piece::Shorts, 4},
                          {"Socks_", Piece::Socks, -1},          {"Sweatbands_", Piece::Sweatbands, 4},
                          {"Shoe_", Piece::Shoes, 1},            {"Racquet_", Piece::Racquet, 5}};
    for (const Item& it : items)
        for (int c = 0; c < 7; ++c)
            if (c != it.baseColour) Layer(out, std::string(it.prefix) + kKit[c].name, it.piece, kKit[c].colour);
    Strings(out);
}

// A white ring, faded at its edges, coloured by the engine.
void HiLight(Output& out) {
    Canvas cv(128, 128, true);
    cairo_t* cr = cv.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(64, 64, 38, 64, 64, 63);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 64, 64, 63, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    out.data(cv, "Media/Models/Court/HiLight.png");
}

// The drill's target: three rings to the image's edge (the outer ring's radius); the waiting look and one
// look per ring hit, that ring lit.
void Targets(Output& out) {
    const int s = 256;
    const double c = s / 2.0, r = s / 2.0 - 1;
    const Rgb ringCol[3] = {pal::gold, pal::amber, pal::coral};   // centre, middle, outer
    for (int look = 0; look < 4; ++look) {
        Canvas cv(s, s, true);
        cairo_t* cr = cv.cr();
        for (int ring = 2; ring >= 0; --ring) {
            const double rr = r * (ring + 1) / 3.0;
            const bool lit = look == ring + 1;
            cairo_arc(cr, c, c, rr, 0, 2 * kPi);
            setColour(cr, lit ? ringCol[ring] : (ring % 2 ? pal::white : pal::sky), lit ? 0.85 : 0.35);
            cairo_fill(cr);
            cairo_arc(cr, c, c, rr - 2.5, 0, 2 * kPi);
            cairo_set_line_width(cr, 5);
            setColour(cr, lit ? pal::white : pal::cream, 0.95);
            cairo_stroke(cr);
        }
        if (look == 0) {
            cairo_arc(cr, c, c, 6, 0, 2 * kPi);
            setColour(cr, pal::white, 0.95);
            cairo_fill(cr);
        }
        out.data(cv, "Media/Models/Court/Target_" + std::to_string(look) + ".png");
    }
}

// The aim cursor: a white ring with four ticks, coloured by the engine.
void Aim(Output& out) {
    Canvas cv(64, 64, true);
    cairo_t* cr = cv.cr();
    setColour(cr, pal::white, 1.0);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, 32, 32, 24, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        cairo_move_to(cr, 32 + std::cos(a) * 14, 32 + std::sin(a) * 14);
        cairo_line_to(cr, 32 + std::cos(a) * 31, 32 + std::sin(a) * 31);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, 32, 32, 3, 0, 2 * kPi);
    cairo_fill(cr);
    out.data(cv, "Media/Models/Ball/Aim.png");
}

}  // namespace

void drawPlayers(Output& out) {
    Kit(out);
    HiLight(out);
    Targets(out);
    Aim(out);
}

}  // namespace art
