// BMP and TGA reading through SDL's own BMP reader and SDL_image's TGA reader. Each header is checked first:
// a size beyond what the game may allocate, or more pixels than the file's data could hold, is refused before
// the decoder allocates anything.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/GfxInternal.h"

namespace plat::gfx {

namespace {

uint32_t Little(const std::string& bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) v |= uint32_t(uint8_t(bytes[at + size_t(i)])) << (8 * i);
    return v;
}

// The surface in RGBA byte order, with whether its format carried alpha; null when it cannot be converted.
PixmapPtr FromSurface(SDL_Surface* surface, const std::string& kind, const std::string& path) {
    if (!surface) {
        LogError(kind + " cannot be read: " + path + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    const bool alpha = surface->format->Amask != 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        LogError(kind + " cannot be converted: " + path + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    auto pixmap = CreatePixmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixmap->data() + size_t(y) * size_t(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    pixmap->setAlphaChannel(alpha);
    return pixmap;
}

bool Refuse(const std::string& kind, const std::string& path, const std::string& why) {
    LogError(kind + " cannot be read: " + path + " (" + why + ")");
    return false;
}

bool BMPHeaderFits(const std::string& bytes, const std::string& path) {
    if (bytes.size() < 30) return Refuse("BMP", path, "header cut short");
    const uint32_t headerSize = Little(bytes, 14, 4);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (headerSize == 12) {   // the oldest header: 16-bit sizes, no compression
        width = Little(bytes, 18, 2), height = Little(bytes, 20, 2), bits = Little(bytes, 24, 2);
    } else {
        if (bytes.size() < 34) return Refuse("BMP", path, "header cut short");
        width = int32_t(Little(bytes, 18, 4)), height = int32_t(Little(bytes, 22, 4));
        bits = Little(bytes, 28, 2), compression = Little(bytes, 30, 4);
    }
    width = std::llabs(width), height = std::llabs(height);
    if (!ImageSizeIsSane(uint64_t(width), uint64_t(height)))
        return Refuse("BMP", path, "size " + ImageSizeText(uint64_t(width), uint64_t(height)));
    const uint64_t data = bytes.size() - std::min<uint64_t>(Little(bytes, 10, 4), bytes.size());
    // Uncompressed rows are padded to four bytes; run-length packets of two bytes cover at most 255 pixels.
    const uint64_t need = compression == 1 || compression == 2
                              ? uint64_t(width) * uint64_t(height) / 255 * 2
                              : (uint64_t(width) * bits + 31) / 32 * 4 * uint64_t(height);
    if (data < need) return Refuse("BMP", path, "too little image data for " + ImageSizeText(uint64_t(width), uint64_t(height)));
    return true;
}

bool TGAHeaderFits(const std::string& bytes, const std::string& path) {
    if (bytes.size() < 18) return Refuse("TGA", path, "header cut short");
    const uint64_t width = Little(bytes, 12, 2), height = Little(bytes, 14, 2);
    if (!ImageSizeIsSane(width, height)) return Refuse("TGA", path, "size " + ImageSizeText(width, height));
    const int type = uint8_t(bytes[2]);
    const uint64_t pixelBytes = (uint64_t(uint8_t(bytes[16])) + 7) / 8;
    const uint64_t mapBytes = uint8_t(bytes[1]) ? Little(bytes, 5, 2) * ((uint64_t(uint8_t(bytes[7])) + 7) / 8) : 0;
    const uint64_t start = 18 + uint64_t(uint8_t(bytes[0])) + mapBytes;
    const uint64_t data = bytes.size() > start ? bytes.size() - start : 0;
    // Run-length packets are a header byte and one pixel for up to 128 pixels.
    const uint64_t need = type >= 9 ? (width * height + 127) / 128 * (1 + pixelBytes) : width * height * pixelBytes;
    if (data < need) return Refuse("TGA", path, "too little image data for " + ImageSizeText(width, height));
    return true;
}

}  // namespace

PixmapPtr DecodeBMP(const std::string& bytes, const std::string& path) {
    if (!BMPHeaderFits(bytes, path)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return FromSurface(rw ? SDL_LoadBMP_RW(rw, 1) : nullptr, "BMP", path);
}

PixmapPtr DecodeTGA(const std::string& bytes, const std::string& path) {
    if (!TGAHeaderFits(bytes, path)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return FromSurface(nullptr, "TGA", path);
    SDL_Surface* surface = IMG_LoadTGA_RW(rw);
    SDL_RWclose(rw);
    return FromSurface(surface, "TGA", path);
}

}  // namespace plat::gfx
