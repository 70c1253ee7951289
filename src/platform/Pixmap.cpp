/*
 * Stores pixels as RGBA bytes and converts to and from 0xAARRGGBB on each pixel access;
 * ResizePixmap fills a new pixmap from averaged bilinear samples of the source.
 */
#include "platform/Pixmap.h"

#include <algorithm>
#include <cmath>

namespace plat {

// Negative sizes become 0, giving an empty pixel buffer.
TPixmap::TPixmap(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

uint32_t TPixmap::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Bytes are kept in R,G,B,A order, so alpha moves to the top byte: bytes 10,20,30,255 read as
    // 0xFF0A141E.
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
}

void TPixmap::WritePixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = uint8_t(argb >> 16);
    p[1] = uint8_t(argb >> 8);
    p[2] = uint8_t(argb);
    p[3] = uint8_t(argb >> 24);
}

void TPixmap::Clear(uint32_t argb) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) WritePixel(x, y, argb);
}

PixmapPtr CreatePixmap(int width, int height) {
    return std::make_shared<TPixmap>(width, height);
}

PixmapPtr CopyPixmap(const TPixmap& source) {
    return std::make_shared<TPixmap>(source);
}

PixmapPtr ResizePixmap(const TPixmap& source, int width, int height) {
    auto out = CreatePixmap(width, height);
    const int sw = source.width(), sh = source.height();
    // With either side empty the blank target is returned as is, avoiding a division by zero and
    // reads from an empty source.
    if (sw == 0 || sh == 0 || out->width() == 0 || out->height() == 0) return out;
    const uint8_t* src = source.data();
    uint8_t* dst = out->data();
    const float fx = float(sw) / float(out->width());
    const float fy = float(sh) / float(out->height());
    // Each target pixel averages the source area it covers (box filter), sampled bilinearly, so both
    // shrinking and growing stay smooth.
    const int stepsX = std::max(1, int(std::ceil(fx)));
    // Samples per axis: shrinking 100 to 30 gives fx 3.33, so 4 samples each way; growing gives fx
    // below 1 and a single sample.
    const int stepsY = std::max(1, int(std::ceil(fy)));
    auto sample = [&](float x, float y, float acc[4]) {
        // Clamping to the edge pixels repeats the border for samples that fall outside.
        x = std::clamp(x, 0.0f, float(sw - 1));
        y = std::clamp(y, 0.0f, float(sh - 1));
        const int x0 = int(x), y0 = int(y);
        // On the last row or column x1 or y1 equals x0 or y0, so the blend reads the same pixel
        // twice.
        const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
        const float ax = x - float(x0), ay = y - float(y0);
        for (int c = 0; c < 4; ++c) {
            const float top = src[(size_t(y0) * sw + x0) * 4 + c] * (1 - ax) + src[(size_t(y0) * sw + x1) * 4 + c] * ax;
            const float bot = src[(size_t(y1) * sw + x0) * 4 + c] * (1 - ax) + src[(size_t(y1) * sw + x1) * 4 + c] * ax;
            acc[c] += top * (1 - ay) + bot * ay;
        }
    };
    for (int y = 0; y < out->height(); ++y) {
        for (int x = 0; x < out->width(); ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < stepsY; ++j)
                for (int i = 0; i < stepsX; ++i)
                    sample((float(x) + (float(i) + 0.5f) / float(stepsX)) * fx - 0.5f,
                           (float(y) + (float(j) + 0.5f) / float(stepsY)) * fy - 0.5f, acc);
            const float n = float(stepsX * stepsY);
            for (int c = 0; c < 4; ++c)
                dst[(size_t(y) * out->width() + x) * 4 + c] = uint8_t(std::clamp(acc[c] / n + 0.5f, 0.0f, 255.0f));
        }
    }
    return out;
}

}  // namespace plat
