/*
 * Reads a whole font file through LoadBytes and builds the font from it; the size queries read 0
 * for a null font.
 */
#include "platform/ImageFont.h"

#include "platform/Stream.h"
#include "platform/TImageFont.h"

namespace plat {

ImageFontPtr LoadImageFont(const std::string& path, int size, int style) {
    std::string bytes;
    if (!LoadBytes(path, bytes)) {
        gfx::LogError("font file not found: " + path);
        return nullptr;
    }
    // The bytes are moved, not copied, into the builder along with the size, style and path.
    return TImageFont::FromTrueType(std::move(bytes), size, style, path);
}

int FontHeight(const ImageFontPtr& font) {
    return font ? font->height() : 0;
}

float FontTextWidth(const ImageFontPtr& font, const std::string& text) {
    return font ? font->TextWidth(text) : 0.0f;
}

}  // namespace plat
