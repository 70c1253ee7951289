// trackgen: builds the kart track "Kart_Track_01" and everything it is drawn and driven with. Usage:
//   trackgen <gen dir>
// It writes under <gen dir>/data/Driving/Media/: the track file Tracks/Kart_Track_01.trk; the tiles of
// Tiles/Base/, Tiles/Track/ and Tiles/Objects/ with their "Pat" collision patterns (8-bit RGB in the exact
// terrain colours, no antialiasing) and "Mini" pictures (1/16 size); and the kart pictures of Cars/. The
// layout is one clockwise loop; the track file refers to tiles by their place in the byte-wise sorted
// listing of their folder, which the names below are chosen to keep.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int CELL = 256;
constexpr int TRACKW = 30;
constexpr int TRACKH = 24;
constexpr double ROADHALF = 72.0;     // tarmac either side of the centre line
constexpr double RUMBLEHALF = 80.0;   // tarmac plus the rumble strip
constexpr double WALLHALF = 96.0;     // the walls stand on the grass beside the road
constexpr double LINEHALF = 104.0;    // way lines reach a little past the walls

struct Rgba {
    uint8_t r, g, b, a;
};

// A picture of straight RGBA or RGB pixels.
struct Picture {
    int w, h;
    bool alpha;
    std::vector<Rgba> px;
    Picture(int width, int height, bool withAlpha) : w(width), h(height), alpha(withAlpha), px(size_t(width) * height) {}
    Rgba& at(int x, int y) { return px[size_t(y) * w + x]; }
};

bool writePng(const Picture& p, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, p.w, p.h, 8, p.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int ch = p.alpha ? 4 : 3;
    std::vector<uint8_t> row(size_t(p.w) * ch);
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
            const Rgba& c = p.px[size_t(y) * p.w + x];
            row[size_t(x) * ch + 0] = c.r;
            row[size_t(x) * ch + 1] = c.g;
            row[size_t(x) * ch + 2] = c.b;
            if (p.alpha) row[size_t(x) * ch + 3] = c.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

// Deterministic noise of a pixel.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Terrain of the track tiles: 0 none (the ground shows), 1 tarmac, 2 rumble strip.
enum class Shape { Straight, Corner };

// Distance from the centre line of an unrotated tile: a straight runs along x through y = 128; a corner
// joins the left edge to the bottom edge around the tile's bottom-left corner. Also the position along
// the road (for the kerb stripes).
void roadFrame(Shape s, double x, double y, double& across, double& along) {
    if (s == Shape::Straight) {
        across = std::fabs(y - 128.0);
        along = x;
    } else {
        const double r = std::hypot(x, y - CELL);
        across = std::fabs(r - 128.0);
        along = std::atan2(CELL - y, x) * 128.0;
    }
}

int terrainAt(Shape s, double x, double y) {
    double across = 0, along = 0;
    roadFrame(s, x, y, across, along);
    if (across <= ROADHALF) return 1;
    if (across <= RUMBLEHALF) return 2;
    return 0;
}

// Marks drawn on the road picture: the start line, or the four grid boxes.
enum class Marks { None, StartLine, Grid };

Rgba roadColour(Shape s, Marks m, double x, double y, int px, int py, uint32_t seed) {
    double across = 0, along = 0;
    roadFrame(s, x, y, across, along);
    const int t = terrainAt(s, x, y);
    const int n = int(hash(uint32_t(px), uint32_t(py), seed) % 9) - 4;
    if (t == 0) return {0, 0, 0, 0};
    if (t == 2) {
        const bool red = int(std::floor(along / 16.0)) % 2 == 0;
        return red ? Rgba{200, 40, 36, 255} : Rgba{235, 235, 235, 255};
    }
    Rgba c{uint8_t(92 + n), uint8_t(94 + n), uint8_t(100 + n), 255};
    if (m == Marks::StartLine && x >= 120 && x < 136) {
        const bool white = (int(x - 120) / 8 + int(y) / 8) % 2 == 0;
        c = white ? Rgba{240, 240, 240, 255} : Rgba{28, 28, 30, 255};
    }
    if (m == Marks::Grid) {
        static const int slots[4][2] = {{236, 98}, {167, 157}, {98, 98}, {29, 157}};
        for (const auto& sl : slots) {
            // An open box around each slot, its front bar ahead of the kart.
            const double dx = x - sl[0], dy = y - sl[1];
            const bool inBox = dx >= -26 && dx <= 16 && std::fabs(dy) <= 18;
            const bool edge = inBox && (dx >= 13 || std::fabs(dy) >= 15.5);
            if (edge) c = {235, 235, 235, 255};
        }
    }
    return c;
}

// A track tile: picture (RGBA, 2x2 samples a pixel), pattern (exact colours) and minimap picture.
void trackTile(const std::string& dir, const std::string& name, Shape s, Marks m, uint32_t seed) {
    Picture pic(CELL, CELL, true), pat(CELL, CELL, false);
    for (int py = 0; py < CELL; ++py) {
        for (int px = 0; px < CELL; ++px) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 2; ++sy) {
                for (int sx = 0; sx < 2; ++sx) {
                    const Rgba c = roadColour(s, m, px + 0.25 + 0.5 * sx, py + 0.25 + 0.5 * sy, px, py, seed);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            Rgba out{0, 0, 0, uint8_t(a / 4)};
            if (a > 0) out = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / 4)};
            pic.at(px, py) = out;
            static const Rgba colours[3] = {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 0, 0, 255}};
            pat.at(px, py) = colours[terrainAt(s, px + 0.5, py + 0.5)];
        }
    }
    writePng(pic, dir + name);
    writePng(pat, dir + "Pat" + name);
    Picture mini(CELL / 16, CELL / 16, true);
    for (int y = 0; y < mini.h; ++y) {
        for (int x = 0; x < mini.w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int v = 0; v < 16; ++v) {
                for (int u = 0; u < 16; ++u) {
                    const Rgba& c = pic.at(x * 16 + u, y * 16 + v);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // The minimap shows the road plainly, bright enough to read at 16 pixels a cell.
            mini.at(x, y) = a > 0 ? Rgba{uint8_t(std::min(255, r / a + 60)), uint8_t(std::min(255, g / a + 60)),
                                         uint8_t(std::min(255, b / a + 60)), uint8_t(a / 256)}
                                  : Rgba{0, 0, 0, 0};
        }
    }
    writePng(mini, dir + "Mini" + name);
}

void groundTile(const std::string& dir, const std::string& name) {
    Picture pic(CELL, CELL, false), pat(CELL, CELL, false), mini(CELL / 16, CELL / 16, false);
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            const int n = int(hash(uint32_t(x), uint32_t(y), 7) % 21) - 10;
            const bool stripe = ((x + y) / 64) % 2 == 0;
            pic.at(x, y) = {uint8_t(58 + n / 2), uint8_t((stripe ? 138 : 126) + n), uint8_t(52 + n / 2), 255};
            pat.at(x, y) = {0, 255, 0, 255};
        }
    }
    for (int y = 0; y < mini.h; ++y) {
        for (int x = 0; x < mini.w; ++x) mini.at(x, y) = {40, 100, 40, 255};
    }
    writePng(pic, dir + name);
    writePng(pat, dir + "Pat" + name);
    writePng(mini, dir + "Mini" + name);
}

void tyreStack(const std::string& dir, const std::string& name) {
    Picture pic(48, 48, true);
    const double centres[3][2] = {{15, 15}, {33, 15}, {24, 32}};
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            Rgba c{0, 0, 0, 0};
            for (const auto& ce : centres) {
                const double d = std::hypot(x + 0.5 - ce[0], y + 0.5 - ce[1]);
                if (d < 11) c = d < 5 ? Rgba{70, 70, 74, 255} : Rgba{30, 30, 34, 255};
                if (d >= 8 && d < 9) c = {230, 230, 230, 255};
            }
            pic.at(x, y) = c;
        }
    }
    writePng(pic, dir + name);
}

// Kart pictures: the kart seen from above facing +x, light so that its colour tints it; the highlight ring;
// the five start lights; a spark; four collision bits.
void carPictures(const std::string& dir) {
    Picture kart(40, 24, true);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 40; ++x) {
            const double fx = x + 0.5, fy = y + 0.5;
            Rgba c{0, 0, 0, 0};
            const bool wheel = (fx > 5 && fx < 13 && (fy < 5 || fy > 19)) || (fx > 27 && fx < 35 && (fy < 5 || fy > 19));
            const double bodyDist = std::fabs(fy - 12) / 8.5 + std::pow(std::fabs(fx - 20) / 18.0, 4);
            if (wheel) c = {40, 40, 44, 255};
            if (bodyDist < 1.0) c = {240, 240, 240, 255};
            if (fx > 22 && fx < 30 && std::fabs(fy - 12) < 4) c = {200, 200, 200, 255};                    // nose panel
            if (std::hypot(fx - 17, fy - 12) < 4.5) c = {60, 60, 70, 255};                                    // helmet
            if (std::hypot(fx - 17, fy - 12) < 2.0) c = {250, 250, 250, 255};
            if (fx > 2 && fx < 5 && std::fabs(fy - 12) < 7) c = {90, 90, 96, 255};                           // rear bar
            kart.at(x, y) = c;
        }
    }
    writePng(kart, dir + "sportscar_1.png");

    Picture hilite(64, 64, true);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
            const double a = d < 30 && d > 22 ? 1.0 - std::fabs(d - 26) / 4.0 : 0.0;
            hilite.at(x, y) = {255, 255, 255, uint8_t(std::clamp(a, 0.0, 1.0) * 200)};
        }
    }
    writePng(hilite, dir + "HiLite.png");

    // Five frames of 144 x 110: the gantry with four red lights lit one by one (frames 0 to 3), and the
    // green "go" frame (4).
    Picture lights(144 * 5, 110, true);
    for (int f = 0; f < 5; ++f) {
        for (int y = 0; y < 110; ++y) {
            for (int x = 0; x < 144; ++x) {
                Rgba c{0, 0, 0, 0};
                const bool panel = x >= 4 && x < 140 && y >= 20 && y < 90;
                if (panel) c = {24, 26, 32, 235};
                if (x >= 68 && x < 76 && (y < 20 || y >= 90)) c = {60, 62, 70, 255};
                for (int k = 0; k < 4; ++k) {
                    const double d = std::hypot(x + 0.5 - (24 + 32 * k), y + 0.5 - 55);
                    if (d < 13) {
                        const bool lit = f == 4 ? true : k == f;
                        if (f == 4) c = {40, 230, 70, 255};
                        else c = lit ? Rgba{240, 40, 30, 255} : Rgba{70, 20, 20, 255};
                        if (d > 11) c = {200, 200, 200, 255};
                    }
                }
                // Frames 1 to 3 are drawn over frame 0: each holds only its own light.
                if (f >= 1 && f <= 3 && !(std::hypot(x + 0.5 - (24 + 32 * f), y + 0.5 - 55) < 13)) c = {0, 0, 0, 0};
                lights.at(f * 144 + x, y) = c;
            }
        }
    }
    writePng(lights, dir + "Lights.png");

    Picture spark(8, 8, true);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const double d = std::hypot(x + 0.5 - 4, y + 0.5 - 4);
            spark.at(x, y) = {255, 255, 255, uint8_t(std::clamp(1.0 - d / 4.0, 0.0, 1.0) * 255)};
        }
    }
    writePng(spark, dir + "Spark.png");

    Picture bits(16, 4, true);
    for (int f = 0; f < 4; ++f) {
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool on = ((x + y + f) % 3) != 0;
                bits.at(f * 4 + x, y) = on ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
            }
        }
    }
    writePng(bits, dir + "Bits.png");
}

// The layout. Tile numbers follow the sorted names: Track_01 straight 0, Track_02 corner 1, Track_03 start
// line 2, Track_10 grid 1-4 3, Track_11 grid 5-8 4.
enum TrackId { STRAIGHT = 0, CORNER = 1, STARTLINE = 2, GRID1 = 3, GRID2 = 4 };

struct Cell {
    int id = -1, rotation = 0, parentx = -1, parenty = -1;
};

struct Point {
    double x, y;
};

constexpr int C0 = 4, C1 = 25, R0 = 4, R1 = 19;
constexpr int STARTCOL = C0 + 8;

// One cell of the loop in driving order, with the edges its centre line enters and leaves by
// (0 left, 1 top, 2 right, 3 bottom).
struct LoopCell {
    int c, r, in, out;
};

std::vector<LoopCell> loopCells() {
    std::vector<LoopCell> cells;
    for (int c = STARTCOL; c < C1; ++c) cells.push_back({c, R0, 0, 2});
    cells.push_back({C1, R0, 0, 3});
    for (int r = R0 + 1; r < R1; ++r) cells.push_back({C1, r, 1, 3});
    cells.push_back({C1, R1, 1, 0});
    for (int c = C1 - 1; c > C0; --c) cells.push_back({c, R1, 2, 0});
    cells.push_back({C0, R1, 2, 1});
    for (int r = R1 - 1; r > R0; --r) cells.push_back({C0, r, 3, 1});
    cells.push_back({C0, R0, 3, 2});
    for (int c = C0 + 1; c < STARTCOL; ++c) cells.push_back({c, R0, 0, 2});
    return cells;
}

Point edgeMid(int c, int r, int edge) {
    const double x0 = c * CELL, y0 = r * CELL;
    switch (edge) {
        case 0: return {x0, y0 + 128};
        case 1: return {x0 + 128, y0};
        case 2: return {x0 + CELL, y0 + 128};
        default: return {x0 + 128, y0 + CELL};
    }
}

// The centre line, sampled every few units, from the start tile's left edge round to it again.
std::vector<Point> centreLine() {
    std::vector<Point> pts;
    for (const LoopCell& lc : loopCells()) {
        const Point e = edgeMid(lc.c, lc.r, lc.in), x = edgeMid(lc.c, lc.r, lc.out);
        const bool straight = (lc.in + 2) % 4 == lc.out;
        const int steps = 16;
        if (straight) {
            for (int i = 0; i < steps; ++i) pts.push_back({e.x + (x.x - e.x) * i / steps, e.y + (x.y - e.y) * i / steps});
        } else {
            const Point centre{lc.c * CELL + 128.0, lc.r * CELL + 128.0};
            const Point pivot{e.x + x.x - centre.x, e.y + x.y - centre.y};
            double a0 = std::atan2(e.y - pivot.y, e.x - pivot.x), a1 = std::atan2(x.y - pivot.y, x.x - pivot.x);
            double da = a1 - a0;
            while (da > M_PI) da -= 2 * M_PI;
            while (da < -M_PI) da += 2 * M_PI;
            for (int i = 0; i < steps; ++i) {
                const double a = a0 + da * i / steps;
                pts.push_back({pivot.x + 128 * std::cos(a), pivot.y + 128 * std::sin(a)});
            }
        }
    }
    return pts;
}

// The unit normal to the left of travel at point i (toward smaller headings).
Point leftNormal(const std::vector<Point>& pts, size_t i) {
    const Point& a = pts[(i + pts.size() - 1) % pts.size()];
    const Point& b = pts[(i + 1) % pts.size()];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    return {dy / len, -dx / len};
}

void putInt(std::vector<int32_t>& out, int v) { out.push_back(v); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trackgen <gen dir>\n");
        return 2;
    }
    const std::string gen = argv[1];
    const std::string media = gen + "/data/Driving/Media/";
    const std::string trackDir = media + "Tiles/Track/";
    trackTile(trackDir, "Track_01.png", Shape::Straight, Marks::None, 1);
    trackTile(trackDir, "Track_02.png", Shape::Corner, Marks::None, 2);
    trackTile(trackDir, "Track_03.png", Shape::Straight, Marks::StartLine, 3);
    trackTile(trackDir, "Track_10.png", Shape::Straight, Marks::Grid, 4);
    trackTile(trackDir, "Track_11.png", Shape::Straight, Marks::Grid, 5);
    groundTile(media + "Tiles/Base/", "Grass.png");
    tyreStack(media + "Tiles/Objects/", "Tyres.png");
    carPictures(media + "Cars/");

    // The grid: grass everywhere on level 0, the loop on level 1.
    std::vector<Cell> grid(size_t(2) * TRACKW * TRACKH);
    auto cell = [&](int level, int c, int r) -> Cell& { return grid[(size_t(level) * TRACKW + c) * TRACKH + r]; };
    for (int c = 0; c < TRACKW; ++c) {
        for (int r = 0; r < TRACKH; ++r) cell(0, c, r).id = 0;
    }
    for (const LoopCell& lc : loopCells()) {
        Cell& t = cell(1, lc.c, lc.r);
        const bool straight = (lc.in + 2) % 4 == lc.out;
        if (straight) {
            t.id = STRAIGHT;
            t.rotation = (lc.in % 2 == 0) ? 0 : 90;
        } else {
            t.id = CORNER;
            // The unrotated corner joins the left edge (0) to the bottom (3); each quarter turn moves both
            // edges one place clockwise.
            for (int rot = 0; rot < 4; ++rot) {
                const int a = (0 + rot) % 4 == 0 ? 0 : (0 + rot) % 4;
                const int b = (3 + rot) % 4;
                const int in = lc.in, out = lc.out;
                if ((a == in && b == out) || (a == out && b == in)) t.rotation = 90 * rot;
            }
        }
    }
    cell(1, STARTCOL, R0).id = STARTLINE;
    cell(1, STARTCOL - 1, R0).id = GRID1;
    cell(1, STARTCOL - 2, R0).id = GRID2;

    std::vector<int32_t> out;
    for (const Cell& c : grid) {
        putInt(out, c.id);
        putInt(out, c.rotation);
        putInt(out, c.parentx);
        putInt(out, c.parenty);
    }
    const std::vector<Point> pts = centreLine();
    // The start line crosses the middle of the start tile, at index 8 of the centre line.
    const size_t startIndex = 8;
    double length = 0;
    std::vector<double> along(pts.size() + 1, 0.0);
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        length += std::hypot(b.x - a.x, b.y - a.y);
        along[i + 1] = length;
    }
    // Way lines: line 1 on the start line, then eleven more spread round the lap.
    const int LINES = 12;
    for (int k = 0; k < LINES; ++k) {
        const double target = along[startIndex] + length * k / LINES;
        size_t i = startIndex;
        for (size_t j = 0; j < pts.size(); ++j) {
            const size_t idx = (startIndex + j) % pts.size();
            const double a = along[idx] < along[startIndex] ? along[idx] + length : along[idx];
            if (a >= target) {
                i = idx;
                break;
            }
        }
        const Point n = leftNormal(pts, i);
        putInt(out, 2);
        putInt(out, k + 1);
        putInt(out, int(std::lround(pts[i].x + n.x * LINEHALF)));
        putInt(out, int(std::lround(pts[i].y + n.y * LINEHALF)));
        putInt(out, int(std::lround(pts[i].x - n.x * LINEHALF)));
        putInt(out, int(std::lround(pts[i].y - n.y * LINEHALF)));
    }
    // Waypoints on the centre line every 8 samples, the first just past the start line.
    int wp = 1;
    for (size_t j = 4; j < pts.size(); j += 8) {
        const Point& p = pts[(startIndex + j) % pts.size()];
        putInt(out, 3);
        putInt(out, wp++);
        putInt(out, int(std::lround(p.x)));
        putInt(out, int(std::lround(p.y)));
    }
    // Walls: a closed chain on each side of the road.
    for (int side = -1; side <= 1; side += 2) {
        int id = 0;
        for (size_t j = 0; j <= pts.size(); j += 2) {
            const size_t i = j % pts.size();
            const Point n = leftNormal(pts, i);
            putInt(out, 5);
            putInt(out, id++);
            putInt(out, int(std::lround(pts[i].x + side * n.x * WALLHALF)));
            putInt(out, int(std::lround(pts[i].y + side * n.y * WALLHALF)));
        }
    }
    // Tyre stacks outside the four corners.
    const int corners[4][2] = {{C0, R0}, {C1, R0}, {C1, R1}, {C0, R1}};
    for (const auto& c : corners) {
        putInt(out, 1);
        putInt(out, 0);
        putInt(out, 0);
        putInt(out, c[0] * CELL + (c[0] == C0 ? 40 : 216));
        putInt(out, c[1] * CELL + (c[1] == R0 ? 40 : 216));
    }
    const std::string trk = media + "Tracks/Kart_Track_01.trk";
    std::filesystem::create_directories(std::filesystem::path(trk).parent_path());
    std::ofstream file(trk, std::ios::binary);
    for (int32_t v : out) {
        const uint32_t u = static_cast<uint32_t>(v);
        const char bytes[4] = {char(u & 255), char((u >> 8) & 255), char((u >> 16) & 255), char((u >> 24) & 255)};
        file.write(bytes, 4);
    }
    std::filesystem::create_directories(gen + "/manifest");
    std::ofstream(gen + "/manifest/track.txt") << "Driving/Media/Tracks/Kart_Track_01.trk\n";
    return file.good() ? 0 : 1;
}
