/*
 * Turns finished canvases into PNG files and keeps a list of what one Output wrote. writePng
 * converts cairo's pixels to straight 8-bit rows and nudges the few colours a loader would treat
 * as a mask. It then creates the parent folders and writes the rows with libpng. Output::data and
 * Output::incbin write under gen_'s data or incbin folder and record the relative path, and the
 * destructor saves that list as the group's manifest. Any failed write ends the process.
 */
#include "Output.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace art {

void makeDirs(const std::string& path) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

bool writePng(const Canvas& c, const std::string& path) {
    cairo_surface_flush(c.surface());
    const unsigned char* d = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    const int w = c.w(), h = c.h();
    const int ch = c.alpha() ? 4 : 3;
    std::vector<unsigned char> rows(static_cast<size_t>(w) * h * ch);
    for (int y = 0; y < h; ++y) {
        // Each row is read as 32-bit words, since cairo's image formats keep a pixel as one native
        // word with alpha, where used, in the top byte and red, green and blue below it.
        const uint32_t* src = reinterpret_cast<const uint32_t*>(d + y * stride);
        unsigned char* dst = &rows[static_cast<size_t>(y) * w * ch];
        for (int x = 0; x < w; ++x) {
            uint32_t p = src[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (c.alpha()) {
                // Cairo keeps colours premultiplied; PNG wants them straight.
                if (a == 0) {
                    // Fully transparent pixels are stored with zero colour.
                    r = g = b = 0;
                } else if (a < 255) {
                    // Rounded division undoes premultiplication: a = 128 and r = 64 give (16320 +
                    // 64) / 128 = 128.
                    r = (r * 255 + a / 2) / a;
                    g = (g * 255 + a / 2) / a;
                    b = (b * 255 + a / 2) / a;
                }
                // A loader that masks black would punch holes in visible pixels; keep them a step above it.
                if (a > 0 && r == 0 && g == 0 && b == 0) r = g = b = 1;
                // Each channel is clamped so it always fits in a byte.
                dst[x * 4 + 0] = static_cast<unsigned char>(r > 255 ? 255 : r);
                dst[x * 4 + 1] = static_cast<unsigned char>(g > 255 ? 255 : g);
                dst[x * 4 + 2] = static_cast<unsigned char>(b > 255 ? 255 : b);
                dst[x * 4 + 3] = static_cast<unsigned char>(a);
            } else {
                // Mask colours (the start-up one, the game display's, and black) would turn transparent.
                if (r == 0 && g == 128 && b == 128) b = 129;
                if (r == 255 && g == 0 && b == 255) b = 254;
                if (r == 0 && g == 0 && b == 0) r = g = b = 1;
                dst[x * 3 + 0] = static_cast<unsigned char>(r);
                dst[x * 3 + 1] = static_cast<unsigned char>(g);
                dst[x * 3 + 2] = static_cast<unsigned char>(b);
            }
        }
    }
    makeDirs(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, and the code then releases the structures and
    // the file and returns false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, w, h, 8, c.alpha() ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, &rows[static_cast<size_t>(y) * w * ch]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

Output::Output(std::string genDir, std::string group) : gen_(std::move(genDir)), group_(std::move(group)) {}

Output::~Output() {
    // The list feeds the contact sheet; written last so a failed run leaves no stale stamp.
    std::string path = gen_ + "/manifest/art_" + group_ + ".txt";
    makeDirs(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& w : written_) out << w << '\n';
}

void Output::write(const Canvas& c, const std::string& path) {
    // A failed write stops the whole run with status 1. std::exit does not run the destructors of
    // local objects, so a local Output's manifest is not written in that case.
    if (!writePng(c, path)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void Output::data(const Canvas& c, const std::string& rel) {
    write(c, gen_ + "/data/" + rel);
    // The path is recorded only after the write succeeds, relative to gen_, so the manifest lists
    // only files that exist.
    written_.push_back("data/" + rel);
}

void Output::incbin(const Canvas& c, const std::string& name) {
    write(c, gen_ + "/incbin/" + name);
    written_.push_back("incbin/" + name);
}

}  // namespace art
