/*
 * Draws the game's interface art set. Each helper builds one or a few small transparent canvases
 * with cairo and composes tiles, glyphs, text and gradients on them. It then hands each finished
 * canvas to Output::data under a relative path, which writes the PNG and records it. drawInterface
 * at the end calls every helper once in a fixed order, so that order is also the order of these
 * files in the group's manifest. Helpers share only the kButtons prefix and the palette, and each
 * canvas lives for one picture, so no drawing state carries from one image to the next.
 */
#include <cmath>
#include <string>

#include "Groups.h"
#include "Icons.h"
#include "Rng.h"

namespace art {
namespace {

// Relative folder for every button picture; helpers append the file name, as in kButtons +
// "BtnHome.png".
const std::string kButtons = "Skin/Graphics/Buttons/";

// Navigation buttons: a coloured tile with a white glyph, at the size their gadget gives.
void navButton(Output& out, const std::string& name, int w, int h, Rgb c, Glyph g) {
    Canvas cv(w, h, true);
    // The tile is inset 1 pixel on every side, so a 32 x 32 button gets a 30 x 30 tile with corner
    // radius 7.
    tile(cv.cr(), 1, 1, w - 2, h - 2, 7, c);
    // The glyph fills 62% of the shorter side: 32 x 32 gives a square of about 19.8 pixels centred
    // on the button.
    glyph(cv.cr(), g, w / 2.0, h / 2.0, std::min(w, h) * 0.62, pal::white);
    out.data(cv, kButtons + name);
}

void wideButton(Output& out, const std::string& name, Rgb c, Glyph g, const char* label) {
    Canvas cv(64, 32, true);
    cairo_t* cr = cv.cr();
    tile(cr, 1, 1, 62, 30, 8, c);
    glyph(cr, g, 14, 16, 16, pal::white);
    // Shrinks the label to fit 36 pixels but never grows it past 12. A label 48 pixels wide at
    // size 12 gets 12 * 36 / 48 = 9, while a 20-pixel label keeps 12.
    double size = std::min(12.0, 12.0 * 36 / textWidth(cr, label, 12, Font::Bold));
    // Centred at x 41, to the right of the glyph at x 14. The baseline drops by 0.36 of the size
    // so the letters sit about centred on y 16.
    text(cr, label, 41, 16 + size * 0.36, size, Font::Bold, pal::white, Align::Centre);
    out.data(cv, kButtons + name);
}

// Activity pictures (56 x 48): an illustrated tile with a caption band.
void activity(Output& out, const std::string& name, Rgb c, Glyph g, const char* caption) {
    Canvas cv(56, 48, true);
    cairo_t* cr = cv.cr();
    tile(cr, 1, 1, 54, 46, 7, c);
    glyph(cr, g, 28, 20, 26, pal::white);
    // The caption band spans y 34 to 45 under the glyph, filled with translucent ink so the tile
    // colour shows through.
    roundRect(cr, 3, 34, 50, 11, 4);
    setColour(cr, pal::ink, 0.45);
    cairo_fill(cr);
    // Baseline 43 keeps the caption inside the 11-pixel band, and the condensed bold face carries
    // the longer words.
    text(cr, caption, 28, 43, 8.5, Font::CondBold, pal::white, Align::Centre);
    out.data(cv, kButtons + name);
}

// A surface picture built step by step rather than through tile: a gradient tile, a small court
// outline clipped to it, a caption band and a dark rim.
void surface(Output& out, const std::string& name, Rgb c, const char* caption) {
    Canvas cv(56, 48, true);
    cairo_t* cr = cv.cr();
    roundRect(cr, 1, 1, 54, 46, 7);
    // The rounded path from the line above is filled with a gradient running from a little lighter
    // than c at the top to darker at the bottom.
    fillVertical(cr, 1, 47, lighten(c, 0.15), darken(c, 0.2));
    cairo_save(cr);
    // The same shape is laid again as a clip so the court lines cannot spill past the rounded
    // corners; the restore lifts the clip before the caption.
    roundRect(cr, 1, 1, 54, 46, 7);
    cairo_clip(cr);
    setColour(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 1.5);
    // The court outline is 40 x 26 at (8, 6), with a centre line at x 28, then a thicker 2.5-wide
    // line across at y 19 for the middle.
    cairo_rectangle(cr, 8, 6, 40, 26);
    cairo_stroke(cr);
    cairo_move_to(cr, 28, 6);
    cairo_line_to(cr, 28, 32);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, 19);
    cairo_line_to(cr, 48, 19);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundRect(cr, 3, 34, 50, 11, 4);
    setColour(cr, pal::ink, 0.5);
    cairo_fill(cr);
    text(cr, caption, 28, 43, 8.5, Font::CondBold, pal::white, Align::Centre);
    // The rim is stroked half a pixel inside the tile so the 1-pixel line lands on whole pixels.
    roundRect(cr, 1.5, 1.5, 53, 45, 7);
    setColour(cr, darken(c, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out.data(cv, kButtons + name);
}

void plannerEmpty(Output& out) {
    Canvas cv(56, 48, true);
    cairo_t* cr = cv.cr();
    roundRect(cr, 2, 2, 52, 44, 7);
    setColour(cr, pal::ink, 0.35);
    // fill_preserve keeps the rounded path so the dashed stroke below follows the same outline.
    cairo_fill_preserve(cr);
    const double dash[] = {4, 3};
    // The dash pattern is 4 on and 3 off. It is cleared after the stroke so no later stroke on
    // this context inherits it.
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, pal::ice, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    textCentred(cr, "-", 28, 24, 20, Font::Bold, pal::ice, 0.8);
    out.data(cv, kButtons + "Planner_0.png");
}

void highlight(Output& out) {
    Canvas cv(56, 48, true);
    cairo_t* cr = cv.cr();
    // Draws four translucent gold rings, from widest (i = 4: 6 pixels wide on a rect grown by 4)
    // to narrowest (i = 1: 1.5 wide), each at 0.25 alpha. Where they overlap the alpha builds up,
    // so the glow is strongest nearest the frame.
    for (int i = 4; i >= 1; --i) {
        roundRect(cr, 3 - i * 0.5, 3 - i * 0.5, 50 + i, 42 + i, 8);
        setColour(cr, pal::gold, 0.25);
        cairo_set_line_width(cr, i * 1.5);
        cairo_stroke(cr);
    }
    roundRect(cr, 2.5, 2.5, 51, 43, 7);
    setColour(cr, pal::gold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    out.data(cv, kButtons + "HighLight.png");
}

void quitSmall(Output& out) {
    Canvas cv(16, 16, true);
    cairo_t* cr = cv.cr();
    // A disc of radius 7.5 inside the 16-pixel canvas gets a coral gradient, then a white close
    // glyph half the canvas wide.
    cairo_arc(cr, 8, 8, 7.5, 0, 2 * M_PI);
    fillVertical(cr, 0, 16, lighten(pal::coral, 0.2), darken(pal::coral, 0.25));
    glyph(cr, Glyph::Close, 8, 8, 8, pal::white);
    out.data(cv, kButtons + "QuitSmall.png");
}

void scrollArrow(Output& out, const std::string& name, Glyph g) {
    Canvas cv(40, 32, true);
    cairo_t* cr = cv.cr();
    roundRect(cr, 1, 1, 38, 30, 8);
    setColour(cr, pal::white, 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, pal::steel);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    glyph(cr, g, 20, 16, 20, pal::slate);
    out.data(cv, kButtons + name);
}

// Stars: light art, since every use tints them. A whole star is two halves of width 8.
void starPath(cairo_t* cr, double cx, double cy, double r) { star(cr, cx, cy, r, r * 0.45, 5); }

void stars(Output& out) {
    {
        Canvas cv(20, 20, true);
        // The centre is lowered to y 10.8 in the 20-pixel canvas. StarBG below uses radius 10
        // against 9.5 here, so it comes out slightly larger.
        starPath(cv.cr(), 10, 10.8, 9.5);
        fillVertical(cv.cr(), 0, 20, pal::white, hex(0xe8e8e8));
        out.data(cv, "Media/Images/Interface/Star.png");
    }
    {
        Canvas cv(20, 20, true);
        starPath(cv.cr(), 10, 10.8, 10);
        setColour(cv.cr(), pal::white);
        cairo_fill(cv.cr());
        out.data(cv, "Media/Images/Interface/StarBG.png");
    }
    // Both halves draw the same star centred at x 8. The left canvas (0..8) keeps its left half.
    // For the right one, the translate by -8 puts the centre on the canvas's left edge, leaving
    // only its right half. Side by side they make one star 16 wide.
    for (int half = 0; half < 2; ++half) {
        Canvas cv(8, 16, true);
        cairo_t* cr = cv.cr();
        cairo_translate(cr, half ? -8 : 0, 0);
        starPath(cr, 8, 8.7, 7.8);
        fillVertical(cr, 0, 16, pal::white, hex(0xdcdcdc));
        out.data(cv, std::string("Media/Images/Interface/") + (half ? "StarR.png" : "StarL.png"));
    }
}

void cashIcon(Output& out) {
    Canvas cv(24, 24, true);
    cairo_t* cr = cv.cr();
    // The outer coin disc of radius 11 takes a radial fill lit from the upper left, then gets a
    // thin darker ring at radius 8.5 and a dollar sign in deeper amber.
    cairo_arc(cr, 12, 12, 11, 0, 2 * M_PI);
    fillRadial(cr, 9, 8, 14, hex(0xffe39a), pal::amber);
    cairo_arc(cr, 12, 12, 8.5, 0, 2 * M_PI);
    setColour(cr, darken(pal::amber, 0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    textCentred(cr, "$", 12, 12, 13, Font::Bold, darken(pal::amber, 0.5));
    out.data(cv, "Media/Images/Interface/Cash.png");
}

void achievementIcons(Output& out) {
    // yes = 0 writes the grey AchievementNo picture and yes = 1 the gold AchievementYes one; only
    // the colours differ.
    for (int yes = 0; yes < 2; ++yes) {
        Canvas cv(32, 32, true);
        cairo_t* cr = cv.cr();
        cairo_arc(cr, 16, 16, 14.5, 0, 2 * M_PI);
        if (yes)
            fillRadial(cr, 12, 10, 20, hex(0xffe7a3), pal::amber);
        else
            fillRadial(cr, 12, 10, 20, hex(0x6b7587), hex(0x3a4150));
        glyph(cr, Glyph::Trophy, 16, 16, 18, yes ? darken(pal::amber, 0.55) : hex(0x8e97a8));
        out.data(cv, yes ? "Media/Images/Interface/AchievementYes.png" : "Media/Images/Interface/AchievementNo.png");
    }
}

// The settings window's title strip.
void titleStrip(Output& out) {
    Canvas cv(580, 110, true);
    cairo_t* cr = cv.cr();
    roundRect(cr, 0, 0, 580, 110, 12);
    fillVertical(cr, 0, 110, pal::navy, pal::ink);
    cairo_save(cr);
    // The clip matters because the court's base at y 170 lies below the 110-pixel canvas. Only its
    // far part shows, and the clip keeps that part inside the rounded corners.
    roundRect(cr, 0, 0, 580, 110, 12);
    cairo_clip(cr);
    // Centred at x 290, half of 580. A base 900 wide against a top of 260 gives a steep
    // perspective, drawn at 0.35 alpha behind the text.
    courtPerspective(cr, 290, 55, 170, 260, 900, pal::hard, pal::ice, 0.35);
    cairo_restore(cr);
    textOutlined(cr, "CORVANTA", 290, 42, 26, Font::Bold, pal::cream, pal::ink, 4);
    textOutlined(cr, "VIRODO", 290, 88, 46, Font::Bold, pal::gold, pal::ink, 5);
    ball(cr, 470, 60, 12);
    out.data(cv, "Media/Images/Interface/Title.png");
}

// The help pop-up's page, the size of the help canvas. The paper starts at the canvas's left edge, so the
// text (10 pixels in) has paper beside it; a light band holds the first page's heading (later pages start
// below it) and a quiet footer fills the strip under the page's last line.
void helpPage(Output& out) {
    constexpr double kW = 600, kH = 500, kBand = 48;
    // The paper is 590 x 490 on the 600 x 500 canvas.
    const double pw = kW - 10, ph = kH - 10;   // room right and below for the shadow
    Canvas cv(static_cast<int>(kW), static_cast<int>(kH), true);
    cairo_t* cr = cv.cr();
    // The shadow is offset 4 pixels down and right and sized pw - 4 by ph - 4, so its far edges
    // end at 590 x 490, inside the canvas.
    shadow(cr, 4, 4, pw - 4, ph - 4, 10, 6, 0.35);
    roundRect(cr, 0, 0, pw, ph, 10);
    fillVertical(cr, 0, ph, pal::cream, hex(0xefe6cf));
    cairo_save(cr);
    // Clipping to the paper keeps the band's top corners rounded instead of square.
    roundRect(cr, 0, 0, pw, ph, 10);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, pw, kBand);
    setColour(cr, hex(0xe2d3a6));
    cairo_fill(cr);
    cairo_restore(cr);
    // The help glyph is centred vertically in the 48-pixel band, 22 pixels in from the paper's
    // right edge.
    glyph(cr, Glyph::Help, pw - 22, kBand / 2, 22, hex(0x8a6d1e));
    // A page holds (canvas height - 140) pixels of lines from 56 down at most: the footer starts below that.
    setColour(cr, hex(0xd9cdb0));
    cairo_set_line_width(cr, 1);
    // The rule sits at 490 - 44.5 = 445.5, and the half-pixel offset keeps the 1-pixel line crisp.
    // On this 500-pixel canvas, text lines end by 56 + 360 = 416, above the rule.
    cairo_move_to(cr, 24, ph - 44.5);
    cairo_line_to(cr, pw - 24, ph - 44.5);
    cairo_stroke(cr);
    // The footer text sits at y 466, in the same muted colour as the rule.
    textCentred(cr, "CORVANTA VIRODO", pw / 2, ph - 24, 12, Font::Bold, hex(0xd9cdb0));
    out.data(cv, "Media/Images/Interface/Help.png");
}

// The joystick's four directions round its knob. UP and DOWN stand beyond their arrows; LEFT and RIGHT,
// too wide for the room between an arrow's tip and the disc's rim, stand under theirs.
void joyDirections(Output& out) {
    // c is the centre of the 120-pixel canvas. Arrows sit 29 from it, outside the knob of radius
    // 16 and inside the disc of radius 56.
    constexpr double c = 60, kArrow = 29, kKnob = 16;
    Canvas cv(120, 120, true);
    cairo_t* cr = cv.cr();
    cairo_arc(cr, c, c, 56, 0, 2 * M_PI);
    fillRadial(cr, 50, 45, 70, pal::slate, pal::ink, 0.9, 0.9);
    cairo_arc(cr, c, c, kKnob, 0, 2 * M_PI);
    fillRadial(cr, 55, 55, kKnob + 2, pal::steel, pal::charcoal);
    const char* lab[4] = {"UP", "RIGHT", "DOWN", "LEFT"};
    for (int i = 0; i < 4; ++i) {
        // i = 0 gives -90 degrees, which points up because y grows downward, then right, down and
        // left, in the same order as lab.
        const double a = -M_PI / 2 + i * M_PI / 2;
        const double ax = c + kArrow * std::cos(a), ay = c + kArrow * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        // Rotating by a + 90 degrees turns the triangle, whose tip is at local (0, -9), to point
        // away from the centre. For UP the rotation is 0 and the tip points up.
        cairo_rotate(cr, a + M_PI / 2);
        cairo_move_to(cr, 0, -9);
        cairo_line_to(cr, 8, 3);
        cairo_line_to(cr, -8, 3);
        cairo_close_path(cr);
        setColour(cr, pal::gold);
        cairo_fill(cr);
        cairo_restore(cr);
        const bool sideways = i % 2 == 1;
        // UP and DOWN go at radius 47. RIGHT and LEFT keep their arrow's x and drop 18 below it,
        // so RIGHT lands at (89, 78).
        const double lx = sideways ? ax : c + 47 * std::cos(a);
        const double ly = sideways ? ay + 18 : c + 47 * std::sin(a);
        textCentred(cr, lab[i], lx, ly, 8, Font::CondBold, pal::white);
    }
    out.data(cv, "Media/Images/Interface/JoyDirecs.png");
}

void swooshes(Output& out) {
    for (int k = 1; k <= 2; ++k) {
        Canvas cv(256, 128, true);
        cairo_t* cr = cv.cr();
        // Ten stacked strokes, each shifted 3 pixels and one pixel thinner (14 down to 5), at
        // alpha 0.09. The overlaps build a soft band that is densest at its core.
        for (int i = 0; i < 10; ++i) {
            double off = i * 3.0;
            cairo_move_to(cr, 10, 100 - off);
            // k sets the shape as well as the colour. The first control point moves down by off
            // for k = 1 and up by half of off for k = 2.
            cairo_curve_to(cr, 80, 20 + off * (k == 1 ? 1 : -0.5), 170, 120 - off, 246, 30 + off);
            setColour(cr, k == 1 ? pal::sky : pal::gold, 0.09);
            cairo_set_line_width(cr, 14 - i);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        out.data(cv, "Media/Images/Interface/swoosh_" + std::to_string(k) + ".png");
    }
}

// Profile panel icons (stretched to 40 x 40): a round badge with a glyph.
void profileIcon(Output& out, const std::string& name, Rgb c, Glyph g) {
    Canvas cv(64, 64, true);
    cairo_t* cr = cv.cr();
    cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
    // Radial fill from a lighter shade at the upper left to a darker one at the rim; a white ring
    // at radius 29 then edges the badge.
    fillRadial(cr, 24, 20, 44, lighten(c, 0.3), darken(c, 0.3));
    cairo_arc(cr, 32, 32, 29, 0, 2 * M_PI);
    setColour(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The glyph is centred one pixel below the badge centre.
    glyph(cr, g, 32, 33, 34, pal::white);
    out.data(cv, "Media/Images/Profile/" + name);
}

// Any mood other than 1 or 2 takes the sad face colour and mouth, while the file name still uses
// the number given.
void smiley(Output& out, int mood) {  // 1 happy, 2 neutral, 3 sad
    Canvas cv(64, 64, true);
    cairo_t* cr = cv.cr();
    Rgb face = mood == 1 ? pal::gold : (mood == 2 ? hex(0xf2cf5b) : hex(0xe9a15a));
    cairo_arc(cr, 32, 32, 30, 0, 2 * M_PI);
    fillRadial(cr, 24, 20, 44, lighten(face, 0.35), darken(face, 0.2));
    cairo_arc(cr, 32, 32, 29, 0, 2 * M_PI);
    setColour(cr, darken(face, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, pal::ink);
    // s = -1 and 1 place the eyes at x 22 and 42. Scaling a unit circle by 3.5 x 5 makes each eye
    // an upright oval. Restoring before the fill keeps the oval path but drops the scale.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, 32 + s * 10, 25);
        cairo_scale(cr, 3.5, 5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (mood == 1) {
        // Because y grows downward, the arc from 0.15 to 0.85 of pi around (32, 34) is the lower
        // part of the circle. That makes a smile whose lowest point is at y 49.
        cairo_arc(cr, 32, 34, 15, 0.15 * M_PI, 0.85 * M_PI);
    } else if (mood == 2) {
        cairo_move_to(cr, 21, 44);
        cairo_line_to(cr, 43, 44);
    } else {
        // The top of a circle centred at (32, 56) makes a frown whose highest point is at 56 - 13
        // = 43.
        cairo_arc_negative(cr, 32, 56, 13, -0.2 * M_PI, -0.8 * M_PI);
    }
    cairo_stroke(cr);
    out.data(cv, "Media/Images/Profile/Smiley_" + std::to_string(mood) + ".png");
}

}  // namespace

// Runs every generator once; the order of these calls is the order of paths in the manifest.
void drawInterface(Output& out) {
    navButton(out, "BtnHome.png", 32, 32, pal::sky, Glyph::Home);
    navButton(out, "BtnSponsors.png", 32, 32, pal::amber, Glyph::Sponsors);
    navButton(out, "BtnCalendar.png", 32, 32, hex(0x3e9c8c), Glyph::Calendar);
    navButton(out, "BtnAchievements.png", 32, 32, pal::gold, Glyph::Trophy);
    navButton(out, "BtnQuit.png", 32, 32, pal::coral, Glyph::Quit);
    navButton(out, "BtnOptions.png", 32, 32, pal::steel, Glyph::Gear);
    navButton(out, "BtnHelp.png", 32, 32, hex(0x6a5acd), Glyph::Help);
    navButton(out, "BtnBlackJack.png", 32, 32, pal::felt, Glyph::Cards);
    navButton(out, "BtnRoulette.png", 32, 32, pal::wine, Glyph::Wheel);
    navButton(out, "BtnSlots.png", 32, 32, pal::berry, Glyph::Seven);
    navButton(out, "BtnStable.png", 32, 32, hex(0x8a5a2b), Glyph::Horseshoe);
    wideButton(out, "BtnPlay.png", pal::court, Glyph::Play, "GO");
    wideButton(out, "BtnPlayRace.png", hex(0x8a5a2b), Glyph::Flag, "RACE");
    activity(out, "actRest.png", hex(0x5b6fb0), Glyph::Moon, "REST");
    activity(out, "actTraining.png", pal::court, Glyph::Dumbbell, "TRAINING");
    activity(out, "actShopping.png", pal::amber, Glyph::Bag, "SHOPPING");
    activity(out, "actCasino.png", pal::wine, Glyph::Chip, "CASINO");
    activity(out, "actStable.png", hex(0x8a5a2b), Glyph::Horseshoe, "RACING");
    activity(out, "actKart.png", pal::coral, Glyph::Steering, "KARTING");
    activity(out, "actDarts.png", hex(0x3a4356), Glyph::Dart, "DARTS");
    activity(out, "Controls_Key.png", pal::slate, Glyph::Keyboard, "KEYBOARD");
    activity(out, "Controls_Joy.png", pal::slate, Glyph::Joystick, "JOYSTICK");
    surface(out, "surfHard.png", pal::hard, "HARD");
    surface(out, "surfClay.png", pal::clay, "CLAY");
    surface(out, "surfGrass.png", pal::court, "GRASS");
    plannerEmpty(out);
    highlight(out);
    quitSmall(out);
    scrollArrow(out, "Scroll_Up.png", Glyph::ArrowUp);
    scrollArrow(out, "Scroll_Down.png", Glyph::ArrowDown);
    stars(out);
    cashIcon(out);
    achievementIcons(out);
    titleStrip(out);
    helpPage(out);
    joyDirections(out);
    swooshes(out);
    profileIcon(out, "NRG.png", pal::lime, Glyph::Energy);
    profileIcon(out, "Skills.png", pal::sky, Glyph::Skills);
    profileIcon(out, "Lifestyle.png", pal::berry, Glyph::Lifestyle);
    for (int m = 1; m <= 3; ++m) smiley(out, m);
}

}  // namespace art
