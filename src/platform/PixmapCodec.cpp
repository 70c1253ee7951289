// PNG and JPEG reading and writing for pixmaps; files come and go through the stream layer.
#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <jpeglib.h>   // needs size_t and FILE declared first
#include <png.h>

#include "platform/GfxInternal.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"

namespace plat {

namespace {

// Far above any picture the game draws, and low enough that a header claiming more cannot make the decoder
// ask for gigabytes before a single pixel is read.
constexpr uint32_t MAXIMAGESIDE = 16384;
// Caps the pixel count at 32 Mi, so 16384x16384 passes both side checks but is still refused.
constexpr uint64_t MAXIMAGEPIXELS = uint64_t(8192) * 4096;

bool SizeIsSane(uint64_t width, uint64_t height) { return gfx::ImageSizeIsSane(width, height); }

std::string SizeText(uint64_t width, uint64_t height) { return gfx::ImageSizeText(width, height); }

bool IsPNG(const std::string& bytes) {
    // libpng's signature check over the first 8 bytes; shorter data is never taken as PNG.
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool IsJPEG(const std::string& bytes) {
    // A JPEG opens with the SOI marker FF D8, followed by the FF that starts the next marker.
    return bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    // Big-endian, as PNG stores chunk lengths.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Deflate shrinks at most about 1032:1, so image data much smaller than the header's size announces cannot
// fill the picture: refuse it before the pixels are allocated.
bool PNGDataCanFill(const std::string& bytes, uint64_t width, uint64_t height) {
    // 33 bytes cover the 8-byte signature and the whole IHDR chunk, whose bit depth and colour
    // type sit at bytes 24 and 25.
    if (bytes.size() < 33) return false;
    // Channels per PNG colour type: 0 grey, 2 RGB, 3 palette index, 4 grey with alpha, 6 RGBA;
    // types above 6 count as 4.
    static const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
    const int depth = uint8_t(bytes[24]), type = uint8_t(bytes[25]);
    const uint64_t bits = uint64_t(type <= 6 ? channels[type] : 4) * uint64_t(depth > 0 ? depth : 8);
    // Unfiltered bytes needed, each row rounded up to whole bytes, e.g. 100x100 RGBA at 8 bits is
    // 400 bytes a row and 40000 in all.
    const uint64_t raw = (width * bits + 7) / 8 * height;
    uint64_t data = 0;
    // Walks the chunks (4-byte length, 4-byte type, data, 4-byte CRC), summing IDAT lengths capped
    // at what is left of the file, so a false length adds no more than the file holds.
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const uint64_t length = BigEndian32(bytes, at);
        if (bytes.compare(at + 4, 4, "IDAT") == 0) data += std::min<uint64_t>(length, bytes.size() - at - 8);
        if (bytes.compare(at + 4, 4, "IEND") == 0) break;
        // A length running past the end pushes at beyond the file size and ends the loop, because
        // the step is capped at that size.
        at += size_t(std::min<uint64_t>(length + 12, bytes.size()));
    }
    // Allows 1100:1 plus 4096 bytes of slack for tiny images, e.g. 40000 raw bytes need at least
    // 33 bytes of IDAT.
    return raw <= data * 1100 + 4096;
}

PixmapPtr DecodePNG(const std::string& bytes, const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header; no pixels are decoded until png_image_finish_read.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        gfx::LogError("PNG cannot be read: " + path + " (" + image.message + ")");
        return nullptr;
    }
    if (!SizeIsSane(image.width, image.height)) {
        gfx::LogError("PNG too large: " + path + " (" + SizeText(image.width, image.height) + ")");
        png_image_free(&image);
        return nullptr;
    }
    if (!PNGDataCanFill(bytes, image.width, image.height)) {
        gfx::LogError("PNG cannot be read: " + path + " (too little image data for " +
                      SizeText(image.width, image.height) + ")");
        png_image_free(&image);
        return nullptr;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Asks libpng to convert any source format to 8-bit RGBA, the pixmap's layout; alpha was
    // recorded first because this overwrites the format.
    image.format = PNG_FORMAT_RGBA;
    auto pixmap = CreatePixmap(int(image.width), int(image.height));
    pixmap->setAlphaChannel(alpha);
    // A row stride of 0 means rows packed at width*4 bytes, as the pixmap stores them.
    if (!png_image_finish_read(&image, nullptr, pixmap->data(), 0, nullptr)) {
        gfx::LogError("PNG cannot be read: " + path + " (" + image.message + ")");
        png_image_free(&image);
        return nullptr;
    }
    return pixmap;
}

// The library's error manager must be the first member, so the codec's err pointer can be cast
// back to this struct in JpegErrorExit.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    info->err->format_message(info, err->message);
    // Unwinds to the setjmp in whichever decoder or encoder set jump; control never returns to the
    // library.
    std::longjmp(err->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// Errors jump back to the caller's setjmp with the message; warnings are dropped.
jpeg_error_mgr* JpegErrors(JpegError& err) {
    jpeg_error_mgr* mgr = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegQuiet;
    return mgr;
}

// One RGB scan line from the codec's image pool, freed with the codec object.
JSAMPROW JpegRow(j_common_ptr info, int width) {
    return static_cast<JSAMPROW>((*info->mem->alloc_sarray)(info, JPOOL_IMAGE, JDIMENSION(width * 3), 1)[0]);
}

// No C++ objects with destructors may live between setjmp and longjmp here. make returns null when it
// cannot hold the picture.
bool DecodeJPEGInto(const std::string& bytes, TPixmap* (*make)(int, int, void*), void* ctx, char* message) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = JpegErrors(err);
    // Any library error lands here with the formatted message; the codec object is destroyed and
    // false returned.
    if (setjmp(err.jump)) {
        std::memcpy(message, err.message, sizeof err.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Checked after the header and before jpeg_start_decompress allocates buffers for the image.
    if (!SizeIsSane(info.image_width, info.image_height)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "too large: %ux%u", unsigned(info.image_width),
                      unsigned(info.image_height));
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Requests 3-byte RGB output, which the copy below widens to RGBA with alpha 255.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // output_width and output_height are only set once jpeg_start_decompress has run.
    TPixmap* pixmap = make(int(info.output_width), int(info.output_height), ctx);
    if (!pixmap) {
        std::snprintf(message, JMSG_LENGTH_MAX, "no memory for %ux%u", unsigned(info.output_width),
                      unsigned(info.output_height));
        jpeg_destroy_decompress(&info);
        return false;
    }
    const int width = int(info.output_width);
    JSAMPROW row = JpegRow(reinterpret_cast<j_common_ptr>(&info), width);
    while (info.output_scanline < info.output_height) {
        // The row index is taken before the read, which advances output_scanline.
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
        uint8_t* dst = pixmap->data() + size_t(y) * size_t(width) * 4;
        for (int x = 0; x < width; ++x) {
            dst[x * 4 + 0] = row[x * 3 + 0];
            dst[x * 4 + 1] = row[x * 3 + 1];
            dst[x * 4 + 2] = row[x * 3 + 2];
            dst[x * 4 + 3] = 255;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

PixmapPtr DecodeJPEG(const std::string& bytes, const std::string& path) {
    PixmapPtr result;
    char message[JMSG_LENGTH_MAX] = {0};
    // An exception must not cross the codec's C frames.
    auto make = [](int w, int h, void* ctx) -> TPixmap* {
        // Captureless, so it converts to the plain function pointer DecodeJPEGInto takes; the
        // result reaches it through ctx.
        auto& out = *static_cast<PixmapPtr*>(ctx);
        try {
            out = CreatePixmap(w, h);
        } catch (const std::bad_alloc&) {
            out.reset();
        }
        return out.get();
    };
    if (!DecodeJPEGInto(bytes, make, &result, message)) {
        gfx::LogError("JPEG cannot be read: " + path + " (" + message + ")");
        return nullptr;
    }
    // JPEG has no alpha, so the pixmap is marked as decoded without one, though every alpha byte
    // is 255.
    result->setAlphaChannel(false);
    return result;
}

// The whole file, or false with the error logged.
bool LoadImageBytes(const std::string& path, std::string& bytes) {
    if (LoadBytes(path, bytes)) return true;
    gfx::LogError("image file not found: " + path);
    return false;
}

// Opens, writes and flushes in one go; each failure is logged with the path.
bool WriteAll(const std::string& path, const void* data, size_t size) {
    StreamPtr out = WriteStream(path);
    if (!out) {
        gfx::LogError("cannot write image file: " + path);
        return false;
    }
    // A short write, a failed flush or a bad stream state each count as failure.
    const bool ok = out->Write(data, size) == size && out->Flush() && out->Good();
    if (!ok) gfx::LogError("cannot write image file: " + path);
    return ok;
}

bool EncodeJPEG(const TPixmap& pixmap, int quality, unsigned char** buffer, unsigned long* size, char* message) {
    jpeg_compress_struct info;
    JpegError err;
    info.err = JpegErrors(err);
    // The caller frees *buffer whether encoding succeeds or not.
    if (setjmp(err.jump)) {
        std::memcpy(message, err.message, sizeof err.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // jpeg_mem_dest allocates and grows the buffer itself and reports its final address and size
    // through buffer and size.
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(pixmap.width());
    info.image_height = JDIMENSION(pixmap.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE keeps the quantisation tables baseline-compatible.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPROW row = JpegRow(reinterpret_cast<j_common_ptr>(&info), pixmap.width());
    while (info.next_scanline < info.image_height) {
        const uint8_t* src = pixmap.data() + size_t(info.next_scanline) * size_t(pixmap.width()) * 4;
        for (int x = 0; x < pixmap.width(); ++x) {
            // Drops the alpha byte of each RGBA pixel into the 3-byte row.
            row[x * 3 + 0] = src[x * 4 + 0];
            row[x * 3 + 1] = src[x * 4 + 1];
            row[x * 3 + 2] = src[x * 4 + 2];
        }
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool HasTGAName(const std::string& path) {
    if (path.size() < 4) return false;
    // Lowered first, so "pic.TGA" matches too.
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".tga";
}

}  // namespace

bool gfx::ImageSizeIsSane(uint64_t width, uint64_t height) {
    // Both sides must be 1..16384 and the product within the pixel cap; the product is only formed
    // once both sides are known to be small.
    return width > 0 && height > 0 && width <= MAXIMAGESIDE && height <= MAXIMAGESIDE &&
           width * height <= MAXIMAGEPIXELS;
}

std::string gfx::ImageSizeText(uint64_t width, uint64_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

PixmapPtr LoadPixmap(const std::string& path) {
    std::string bytes;
    if (!LoadImageBytes(path, bytes)) return nullptr;
    // Content decides before the name: a PNG named .tga still decodes as PNG.
    if (IsPNG(bytes)) return DecodePNG(bytes, path);
    if (IsJPEG(bytes)) return DecodeJPEG(bytes, path);
    if (bytes.size() >= 2 && bytes.compare(0, 2, "BM") == 0) return gfx::DecodeBMP(bytes, path);
    // A TGA file has no signature: its name says what it is.
    if (HasTGAName(path)) return gfx::DecodeTGA(bytes, path);
    gfx::LogError("not a PNG, JPEG, BMP or TGA image: " + path);
    return nullptr;
}

PixmapPtr LoadPixmapPNG(const std::string& path) {
    std::string bytes;
    if (!LoadImageBytes(path, bytes)) return nullptr;
    if (!IsPNG(bytes)) {
        gfx::LogError("not a PNG image: " + path);
        return nullptr;
    }
    return DecodePNG(bytes, path);
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path) {
    // Empty pixmaps are refused before an encoder sees a zero size.
    if (pixmap.width() <= 0 || pixmap.height() <= 0) {
        gfx::LogError("cannot save an empty pixmap: " + path);
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(pixmap.width());
    image.height = png_uint_32(pixmap.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // First pass with a null buffer only measures; size then holds the bytes needed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixmap.data(), 0, nullptr)) {
        gfx::LogError("PNG cannot be encoded: " + path);
        return false;
    }
    std::string buffer(size, '\0');
    // Second pass encodes; size is updated to the bytes actually written.
    if (!png_image_write_to_memory(&image, buffer.data(), &size, 0, pixmap.data(), 0, nullptr)) {
        gfx::LogError("PNG cannot be encoded: " + path);
        return false;
    }
    return WriteAll(path, buffer.data(), size);
}

bool SavePixmapJPeg(const TPixmap& pixmap, const std::string& path, int quality) {
    if (pixmap.width() <= 0 || pixmap.height() <= 0) {
        gfx::LogError("cannot save an empty pixmap: " + path);
        return false;
    }
    // Clamps quality into libjpeg's 1..100, e.g. 0 becomes 1 and 150 becomes 100.
    quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {0};
    const bool encoded = EncodeJPEG(pixmap, quality, &buffer, &size, message);
    bool ok = false;
    if (encoded)
        ok = WriteAll(path, buffer, size);
    else
        gfx::LogError("JPEG cannot be encoded: " + path + " (" + message + ")");
    // The encoder's buffer is freed here on success and failure alike; when nothing was allocated
    // it is still null, which free accepts.
    std::free(buffer);
    return ok;
}

}  // namespace plat
