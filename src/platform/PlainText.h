#pragma once
// A plain text call that works whatever the GL matrices are: 8x16 pixel cells of a built-in font
// (characters 32..127; any other character leaves an empty cell), top-left corner at (x, y) pixels of the
// current viewport, in the current colour. Sets up its own pixel projection and restores what it changes.
#include <string>

namespace plat {

void DrawPlainText(int x, int y, const std::string& text);
// The glyph rows of a character: 7 rows, bit 6 the leftmost of 5 columns; null outside 32..126.
const unsigned char* PlainGlyph(int c);

}  // namespace plat
