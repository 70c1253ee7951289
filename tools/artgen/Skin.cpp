#include <cmath>
#include <string>

#include "Groups.h"
#include "Icons.h"

namespace art {
namespace {

// Skin art is light and nearly neutral: the colour theme tints every gadget, so shading carries the look.
const std::string kSkin = "Skin/Graphics/";

// A nine-slice source of side 3t: a rounded frame whose corners fit inside one tile.
void frame(Output& out, const std::string& name, int side, double radius, Rgb top, Rgb bottom, Rgb border,
           double alpha, bool inset) {
    Canvas c(side, side, true);
    cairo_t* cr = c.cr();
    roundRect(cr, 0.5, 0.5, side - 1, side - 1, radius);
    fillVertical(cr, 0, side, top, bottom, alpha);
    if (inset) {
        // A shadow along the top edge reads as a sunken field.
        cairo_save(cr);
        roundRect(cr, 0.5, 0.5, side - 1, side - 1, radius);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, side, 2);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        roundRect(cr, 1.5, 1.5, side - 3, side - 3, radius - 1);
        setColour(cr, pal::white, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    roundRect(cr, 0.5, 0.5, side - 1, side - 1, radius);
    setColour(cr, border, 1.0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out.data(c, kSkin + name);
}

void arrowImage(Output& out, const std::string& name, double angle) {
    Canvas c(15, 15, true);
    cairo_t* cr = c.cr();
    roundRect(cr, 0.5, 0.5, 14, 14, 3);
    fillVertical(cr, 0, 15, pal::white, hex(0xd3dae6));
    roundRect(cr, 0.5, 0.5, 14, 14, 3);
    setColour(cr, hex(0x7d8799));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 7.5, 7.5);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -3.5, 1.8);
    cairo_line_to(cr, 0, -2.2);
    cairo_line_to(cr, 3.5, 1.8);
    cairo_close_path(cr);
    setColour(cr, pal::navy);
    cairo_fill(cr);
    cairo_restore(cr);
    out.data(c, kSkin + name);
}

// Scroll thumb pieces: vscrollbar is 15 x 7 (3 rows cap, 1 row middle, 3 rows cap), hscrollbar its transpose.
void thumbs(Output& out) {
    for (int horiz = 0; horiz < 2; ++horiz) {
        Canvas c(horiz ? 7 : 15, horiz ? 15 : 7, true);
        cairo_t* cr = c.cr();
        if (horiz) {
            cairo_translate(cr, 0, 15);
            cairo_rotate(cr, -M_PI / 2);
        }
        // Drawn as a vertical thumb 15 wide and 7 high.
        roundRect(cr, 1, 0.5, 13, 6, 2.5);
        fillLinear(cr, 0, 0, 15, 0, {{0, 0.92, 0.94, 0.97, 1}, {1, 0.70, 0.75, 0.83, 1}});
        // Rows 0-2 and 4-6 are the caps; row 3 is stretched as the middle, so keep it flat.
        cairo_rectangle(cr, 1, 3, 13, 1);
        fillLinear(cr, 0, 0, 15, 0, {{0, 0.92, 0.94, 0.97, 1}, {1, 0.70, 0.75, 0.83, 1}});
        cairo_move_to(cr, 1.5, 0);
        cairo_line_to(cr, 1.5, 7);
        cairo_move_to(cr, 13.5, 0);
        cairo_line_to(cr, 13.5, 7);
        setColour(cr, hex(0x6d778a));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        out.data(c, kSkin + (horiz ? "hscrollbar.png" : "vscrollbar.png"));
    }
}

void cursor(Output& out, const std::string& name, int kind) {
    Canvas c(24, 24, true);
    cairo_t* cr = c.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (kind == 0) {  // arrow, tip at (0, 0)
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, 0.5, 17);
        cairo_line_to(cr, 4.8, 13);
        cairo_line_to(cr, 8, 20);
        cairo_line_to(cr, 11, 18.6);
        cairo_line_to(cr, 7.8, 11.8);
        cairo_line_to(cr, 13.5, 11.8);
        cairo_close_path(cr);
        setColour(cr, pal::white);
        cairo_fill_preserve(cr);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    } else if (kind == 3) {  // caret, hot spot (4, 9)
        cairo_move_to(cr, 1, 0.5);
        cairo_line_to(cr, 7, 0.5);
        cairo_move_to(cr, 4, 0.5);
        cairo_line_to(cr, 4, 17.5);
        cairo_move_to(cr, 1, 17.5);
        cairo_line_to(cr, 7, 17.5);
        setColour(cr, pal::white);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    } else {  // pointing hand, fingertip at (5, 0); pressed hand is a little darker and shorter
        double dy = kind == 2 ? 2 : 0;
        cairo_move_to(cr, 3.2, 3 + dy);
        cairo_arc(cr, 5.2, 2.2 + dy, 2.0, M_PI, 0);
        cairo_line_to(cr, 7.2, 9);
        cairo_line_to(cr, 15.5, 10);
        cairo_curve_to(cr, 17.5, 10.3, 17.5, 12, 17.2, 14);
        cairo_line_to(cr, 16, 20);
        cairo_curve_to(cr, 15.6, 22, 14, 23, 12, 23);
        cairo_line_to(cr, 7, 23);
        cairo_curve_to(cr, 5, 23, 3.5, 21, 2.5, 19);
        cairo_line_to(cr, 0.6, 14.5);
        cairo_curve_to(cr, 0.2, 13, 1.6, 12, 3.2, 13.5);
        cairo_close_path(cr);
        setColour(cr, kind == 2 ? hex(0xe4e8ef) : pal::white);
        cairo_fill_preserve(cr);
        setColour(cr, pal::ink);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        setColour(cr, pal::ink, 0.6);
        cairo_set_line_width(cr, 0.9);
        for (double x : {10.0, 13.0}) {
            cairo_move_to(cr, x, 10 + (x - 10) * 0.1);
            cairo_line_to(cr, x, 14);
        }
        cairo_stroke(cr);
    }
    out.data(c, kSkin + "cursors/" + name);
}

}  // namespace

void drawSkin(Output& out) {
    // Panels and menus: 30 x 30, cut into 10-pixel tiles (menu and combo box also into 5-pixel tiles
    // from their top-left 15 x 15, so their corners fit in 5 pixels).
    frame(out, "panel.png", 30, 8, hex(0xffffff), hex(0xe9edf3), hex(0x9aa6b8), 1.0, false);
    frame(out, "button.png", 30, 7, hex(0xffffff), hex(0xcdd5e2), hex(0x6f7b90), 1.0, false);
    frame(out, "combobox.png", 30, 4.5, hex(0xf7f9fc), hex(0xf7f9fc), hex(0x7d8799), 1.0, true);
    frame(out, "menu.png", 30, 4.5, hex(0xfbfcfd), hex(0xfbfcfd), hex(0x7d8799), 1.0, false);
    frame(out, "progress.png", 30, 6, hex(0xffffff), hex(0xc9d1de), hex(0x6f7b90), 1.0, false);
    // Text fields are a mid slate with a light rim: light text reads on it as drawn and under a red tint
    // (the new-player fields while typing), whose text colour the tint leaves alone.
    frame(out, "textfield.png", 15, 4, hex(0x6c7486), hex(0x747c8e), hex(0xd0d6e0), 1.0, true);
    {
        // Gloss laid over buttons with additive blending: light at the top, nothing below the middle.
        Canvas c(64, 32, true);
        cairo_rectangle(c.cr(), 0, 0, 64, 32);
        fillLinear(c.cr(), 0, 0, 0, 32, {{0, 1, 1, 1, 0.22}, {0.5, 1, 1, 1, 0.06}, {0.51, 1, 1, 1, 0.0}});
        out.data(c, kSkin + "design.png");
    }
    {
        Canvas c(64, 16, true);
        cairo_rectangle(c.cr(), 0, 0, 64, 16);
        fillLinear(c.cr(), 0, 0, 0, 16,
                   {{0, 1, 1, 1, 0.55}, {0.45, 1, 1, 1, 0.15}, {0.5, 1, 1, 1, 0.0}, {1, 0, 0, 0, 0.12}});
        out.data(c, kSkin + "progress_design.png");
    }
    {
        Canvas c(15, 15, true);
        cairo_rectangle(c.cr(), 0, 0, 15, 15);
        fillLinear(c.cr(), 0, 0, 15, 0,
                   {{0, 0.80, 0.84, 0.90, 1}, {0.5, 0.90, 0.92, 0.95, 1}, {1, 0.80, 0.84, 0.90, 1}});
        out.data(c, kSkin + "scrollback.png");
    }
    arrowImage(out, "scrollup.png", 0);
    arrowImage(out, "scrolldown.png", M_PI);
    arrowImage(out, "scrollleft.png", -M_PI / 2);
    arrowImage(out, "scrollright.png", M_PI / 2);
    thumbs(out);
    {
        Canvas c(8, 6, true);
        cairo_move_to(c.cr(), 0.5, 0.5);
        cairo_line_to(c.cr(), 7.5, 0.5);
        cairo_line_to(c.cr(), 4, 5.5);
        cairo_close_path(c.cr());
        setColour(c.cr(), pal::navy);
        cairo_fill(c.cr());
        out.data(c, kSkin + "combobox arrow.png");
    }
    {
        Canvas c(12, 12, true);
        cairo_arc(c.cr(), 5, 5, 3.6, 0, 2 * M_PI);
        setColour(c.cr(), pal::navy);
        cairo_set_line_width(c.cr(), 1.6);
        cairo_stroke(c.cr());
        cairo_move_to(c.cr(), 7.6, 7.6);
        cairo_line_to(c.cr(), 11, 11);
        cairo_set_line_width(c.cr(), 2.2);
        cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
        cairo_stroke(c.cr());
        out.data(c, kSkin + "search.png");
    }
    {
        // Two 15 x 15 frames side by side: unticked, ticked.
        Canvas c(30, 15, true);
        cairo_t* cr = c.cr();
        for (int f = 0; f < 2; ++f) {
            roundRect(cr, f * 15 + 1.5, 1.5, 12, 12, 2.5);
            fillVertical(cr, 1, 14, hex(0xffffff), hex(0xe3e8ef));
            roundRect(cr, f * 15 + 1.5, 1.5, 12, 12, 2.5);
            setColour(cr, hex(0x6f7b90));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, 15 + 4, 7.5);
        cairo_line_to(cr, 15 + 6.5, 10.5);
        cairo_line_to(cr, 15 + 11, 4);
        setColour(cr, pal::court);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        out.data(c, kSkin + "checkbox.png");
    }
    cursor(out, "normal.png", 0);
    cursor(out, "mouseover.png", 1);
    cursor(out, "mousedown.png", 2);
    cursor(out, "caret.png", 3);
}

}  // namespace art
