// Whether a track file can be raced: the size and records the reader needs, tiles the tile set has, at least
// one track tile, lap lines and waypoints numbered in order inside the world, and a racing line that crosses
// the lap lines so a lap can end.
#include <vector>

#include "minigames/karting/TTrack.h"
#include "services/LineIntersection.h"

namespace {

constexpr int WORLDW = TTrack::GRIDW * 256;
constexpr int WORLDH = TTrack::GRIDH * 256;
constexpr size_t GRIDVALUES = size_t(2) * TTrack::GRIDW * TTrack::GRIDH * 4;

struct Line {
    int id, x1, y1, x2, y2;
};
struct Point {
    int id, x, y;
};

bool InWorld(int x, int y) {
    return x >= 0 && x <= WORLDW && y >= 0 && y <= WORLDH;
}

// Drives the lap count along the racing line as the karts count it: true when going round the line of
// waypoints completes a lap within a few rounds. The lap lines are numbered 1..n in list order, so a leg
// of the line need only be tried against line 1 and the line that comes next: linear in the records.
bool RacingLineEndsALap(const std::vector<Point>& points, const std::vector<Line>& lines) {
    const size_t count = lines.size();
    size_t last = 0;
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            const auto crosses = [&a, &b](const Line& l) {
                return GetLineIntercept(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                                        static_cast<float>(b.y), static_cast<float>(l.x1), static_cast<float>(l.y1),
                                        static_cast<float>(l.x2), static_cast<float>(l.y2))
                           .intercept == 1;
            };
            // Line 1 after the last line ends the lap; one leg may cross several lines in their order.
            if (last == count && crosses(lines[0])) return true;
            while (last < count && crosses(lines[last])) ++last;
        }
    }
    return false;
}

}  // namespace

std::string TTrack::CheckTrackData(const std::vector<int32_t>& values, size_t bytes, int baseTiles, int trackTiles) {
    if (bytes % 4 != 0 || values.size() < GRIDVALUES) return "shorter than its tile grid or cut inside a number";
    bool trackTile = false;
    for (size_t at = 0; at < GRIDVALUES; at += 4) {
        // Level 0 (ground) comes first, then level 1 (track); a number below 0 is an empty cell.
        const int tiles = at < GRIDVALUES / 2 ? baseTiles : trackTiles;
        if (values[at] >= tiles) return "a tile the tile set does not have";
        if (at >= GRIDVALUES / 2 && values[at] >= 0) trackTile = true;
        const int rotation = values[at + 1];
        const int px = values[at + 2];
        const int py = values[at + 3];
        if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270) return "a tile turned off the grid";
        if (px < -1 || px >= GRIDW || py < -1 || py >= GRIDH) return "a tile pointing outside the grid";
    }
    // Only empty cells on the track level: nothing to race on.
    if (!trackTile) return "no track tile";
    std::vector<Line> lines;
    std::vector<Point> waypoints;
    size_t at = GRIDVALUES;
    while (at < values.size()) {
        const int kind = values[at++];
        const size_t need = kind == 1 ? 4 : kind == 2 ? 5 : kind >= 3 && kind <= 5 ? 3 : 0;
        if (values.size() - at < need) return "cut inside its last record";
        const int32_t* v = values.data() + at;
        at += need;
        if (kind == 2) {
            if (!InWorld(v[1], v[2]) || !InWorld(v[3], v[4])) return "a lap line outside the world";
            lines.push_back({v[0], v[1], v[2], v[3], v[4]});
        } else if (kind >= 3 && kind <= 5) {
            if (!InWorld(v[1], v[2])) return "a way or wall point outside the world";
            if (kind == 3) waypoints.push_back({v[0], v[1], v[2]});
        }
    }
    if (lines.empty()) return "no lap line";
    if (waypoints.empty()) return "no waypoint";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].id != static_cast<int>(i) + 1) return "lap lines not numbered 1, 2, ... in order";
    }
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (waypoints[i].id != static_cast<int>(i) + 1) return "waypoints not numbered 1, 2, ... in order";
    }
    if (!RacingLineEndsALap(waypoints, lines)) return "a racing line that never completes a lap";
    return std::string();
}
