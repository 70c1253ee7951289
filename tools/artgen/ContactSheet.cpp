/*
 * Builds one PNG that previews generated pictures. It reads each group's manifest of paths and
 * lays the pictures out in 170x150 cells, at most 12 per row, over a grey checkerboard. It scales
 * each picture to fit its cell and labels it with its file name and pixel size before writing the
 * sheet.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Canvas.h"
#include "Output.h"

namespace art {

bool contactSheet(const std::string& genDir, const std::string& outPng, const std::vector<std::string>& groups) {
    std::vector<std::string> files;
    std::vector<std::string> names = groups;
    // With no groups named, only these six manifests are read; any other group appears only when
    // asked for.
    if (names.empty())
        for (const char* g : {"backgrounds", "interface", "shop", "flags", "cards", "skin"}) names.push_back(g);
    for (const auto& g : names) {
        // A missing manifest opens as a failed stream, so the getline loop adds nothing for that
        // group.
        std::ifstream in(genDir + "/manifest/art_" + g + ".txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) files.push_back(line);
    }
    if (files.empty()) {
        std::fprintf(stderr, "artgen: nothing to show\n");
        return false;
    }
    const int cellW = 170, cellH = 150, thumb = 128;
    // cols is at least 1 because files is not empty. For example, 30 files give 12 columns and (30
    // + 11) / 12 = 3 rows, a 2040x450 sheet.
    const int cols = std::min<int>(12, static_cast<int>(files.size()));
    const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
    Canvas sheet(cols * cellW, rows * cellH, false);
    cairo_t* cr = sheet.cr();
    // A checkerboard shows transparency.
    for (int y = 0; y < sheet.h(); y += 8)
        for (int x = 0; x < sheet.w(); x += 8) {
            cairo_rectangle(cr, x, y, 8, 8);
            double v = ((x / 8 + y / 8) % 2) ? 0.55 : 0.45;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_fill(cr);
        }
    for (size_t i = 0; i < files.size(); ++i) {
        int cx = static_cast<int>(i % cols) * cellW, cy = static_cast<int>(i / cols) * cellH;
        cairo_surface_t* img = cairo_image_surface_create_from_png((genDir + "/" + files[i]).c_str());
        int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        // A file cairo cannot load leaves its cell as bare checkerboard with only the label.
        if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS && w > 0 && h > 0) {
            // A 256x192 picture gets min(128/256, 118/192) = 0.5 and shows at 128x96. Pictures up
            // to 64x64 may grow, up to 2x: a 32x32 one gets min(2, 4, 3.44) = 2, shows at 64x64,
            // and is sampled nearest-pixel so it stays sharp.
            double s = std::min(1.0, std::min(static_cast<double>(thumb) / w, static_cast<double>(thumb - 10) / h));
            if (w <= 64 && h <= 64) s = std::min(2.0, std::min(static_cast<double>(thumb) / w, 110.0 / h));
            cairo_save(cr);
            cairo_translate(cr, cx + (cellW - w * s) / 2, cy + 6 + (thumb - 10 - h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, img, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), s >= 1.5 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        std::string label = std::filesystem::path(files[i]).filename().string();
        label += " " + std::to_string(w) + "x" + std::to_string(h);
        cairo_rectangle(cr, cx, cy + cellH - 22, cellW, 22);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        cairo_fill(cr);
        text(cr, label, cx + cellW / 2.0, cy + cellH - 7, 10, Font::Cond, pal::white, Align::Centre);
        cairo_surface_destroy(img);
    }
    return writePng(sheet, outPng);
}

}  // namespace art
