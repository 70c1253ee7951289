#pragma once
// Each group draws one family of pictures; the build runs the groups as separate steps.
#include "Output.h"

namespace art {

void drawBackgrounds(Output& out);  // the embedded screen backgrounds, the slot frame and the dartboard
void drawInterface(Output& out);    // icons, stars, profile pictures, planner and navigation buttons
void drawShop(Output& out);         // vehicles, property, gym, training games, sponsors, tournament badges
void drawFlags(Output& out);        // the nation flags and their shine
void drawCards(Output& out);        // the 52 cards, the card back and the result banners
void drawSkin(Output& out);         // the GUI skin: nine-slice frames, bars, arrows, cursors
void drawCasino(Output& out);       // the roulette table, chips, wheel and ball, the fruit machine's reel strip
void drawDarts(Output& out);        // the darts' crosshair rings and the blue and red darts
void drawStable(Output& out);       // the horse race track, gallop strips, stalls and horse portraits
void drawBall(Output& out);         // the ball's shadow and landing-spot sprites, the serve ball's skin
void drawStadium(Output& out);      // the stadium's boards and stands, the crowd strips and their mask
void drawCourt(Output& out);        // the court's lines, wear, net mesh and surface textures
void drawPlayers(Output& out);      // the players' kit layers, highlight ring, drill targets and aim cursor

// Shared motifs.
void backdrop(Canvas& c, Rgb top, Rgb bottom, Rgb glow, uint32_t seed);
void vignette(Canvas& c, double strength);
void courtPerspective(cairo_t* cr, double cx, double horizonY, double baseY, double topW, double baseW, Rgb surface,
                      Rgb lines, double alpha);
void ball(cairo_t* cr, double cx, double cy, double r);
// Suit outline as a path: 0 club, 1 diamond, 2 heart, 3 spade; s is its height.
void suitShape(cairo_t* cr, int suit, double cx, double cy, double s);
void racket(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgb frame, Rgb grip);

}  // namespace art
