#pragma once
// An image font: glyphs rendered on demand (FreeType, or the built-in bitmap table) into one atlas texture.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/GfxInternal.h"
#include "platform/ImageFont.h"
#include "platform/Pixmap.h"

struct FT_FaceRec_;

namespace plat {

class TImageFont {
public:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;   // place in the atlas
        int left = 0, top = 0;            // offset of the bitmap from the pen, top measured down from the line top
        float advance = 0;
    };

    // Null (with a logged error) when the bytes are not a font FreeType can read.
    static ImageFontPtr FromTrueType(std::string bytes, int size, int style, const std::string& name);
    // The small font drawn when no font is set and no embedded TrueType font is available.
    static ImageFontPtr BuiltIn();

    ~TImageFont();
    TImageFont(const TImageFont&) = delete;
    TImageFont& operator=(const TImageFont&) = delete;

    int height() const { return height_; }
    // The glyph of a code point (rendered on first use); null when the font has none and no fallback.
    const Glyph* GetGlyph(uint32_t codepoint);
    float TextWidth(const std::string& utf8);
    GLuint Texture();
    int atlasWidth() const { return atlas_->width(); }
    int atlasHeight() const { return atlas_->height(); }

    // Decodes the next code point of UTF-8 text; malformed bytes read as U+FFFD.
    static uint32_t NextCodepoint(const std::string& text, size_t& pos);

private:
    TImageFont();
    bool Render(uint32_t codepoint, Glyph& glyph);
    bool RenderBuiltIn(uint32_t codepoint, Glyph& glyph);
    bool Place(int w, int h, int& x, int& y);

    std::string bytes_;       // FreeType reads the face from this memory for the font's lifetime
    FT_FaceRec_* face_ = nullptr;
    int style_ = 0;
    int height_ = 0;
    int ascent_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    PixmapPtr atlas_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    GLuint texture_ = 0;
    unsigned generation_ = 0;
    bool dirty_ = true;
};

}  // namespace plat
