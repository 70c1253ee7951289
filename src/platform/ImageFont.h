#pragma once
// Image fonts rendered from TrueType files through FreeType (also from "incbin::" names).
#include <memory>
#include <string>

namespace plat {

enum FontStyle { BOLDFONT = 0x1, ITALICFONT = 0x2, SMOOTHFONT = 0x4 };

class TImageFont;
using ImageFontPtr = std::shared_ptr<TImageFont>;

ImageFontPtr LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
int FontHeight(const ImageFontPtr& font);
// Advance width of UTF-8 text, in pixels, unscaled.
float FontTextWidth(const ImageFontPtr& font, const std::string& text);

}  // namespace plat
