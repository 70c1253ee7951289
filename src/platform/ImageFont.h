#pragma once
// Image fonts rendered from TrueType files through FreeType (also from "incbin::" names).
#include <memory>
#include <string>

namespace plat {

enum FontStyle { BOLDFONT = 0x1, ITALICFONT = 0x2, SMOOTHFONT = 0x4 };

class TImageFont;
using ImageFontPtr = std::shared_ptr<TImageFont>;

// The largest size a font is made at: every Latin-1 letter of it still fits the font's glyph atlas (a larger
// font would draw nothing). A larger size asked for is brought down to it.
constexpr int MAX_FONT_SIZE = 96;

ImageFontPtr LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
int FontHeight(const ImageFontPtr& font);
// Advance width of UTF-8 text, in pixels, unscaled.
float FontTextWidth(const ImageFontPtr& font, const std::string& text);

}  // namespace plat
