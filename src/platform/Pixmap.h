#pragma once
// A pixmap: RGBA pixels in memory, loaded from PNG, JPEG, BMP or TGA (also from "incbin::" names), saved as PNG
// or JPEG.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class TPixmap {
public:
    TPixmap(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels as 0xAARRGGBB; out-of-range reads give 0 and writes are ignored.
    uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, uint32_t argb);
    // Row-major RGBA bytes, 4 per pixel, top row first.
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    void Clear(uint32_t argb);
    // Whether the image it was decoded from had an alpha channel (pixmaps made in memory have one).
    bool hasAlphaChannel() const { return alphaChannel_; }
    void setAlphaChannel(bool on) { alphaChannel_ = on; }

private:
    bool alphaChannel_ = true;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

using PixmapPtr = std::shared_ptr<TPixmap>;

PixmapPtr CreatePixmap(int width, int height);
PixmapPtr CopyPixmap(const TPixmap& source);
PixmapPtr LoadPixmap(const std::string& path);      // PNG, JPEG or BMP by content, TGA by name; null on failure
PixmapPtr LoadPixmapPNG(const std::string& path);   // PNG only; null on failure
PixmapPtr ResizePixmap(const TPixmap& source, int width, int height);  // filtered
bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path);
bool SavePixmapJPeg(const TPixmap& pixmap, const std::string& path, int quality = 75);

}  // namespace plat
