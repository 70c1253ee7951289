/*
 * Creates the single track with its tile set, lights image and lap text, reads a track file into
 * the grid and record lists, and answers the race's lookups: waypoints and lap lines by number,
 * the nearest waypoint or lap-line end to a point, the closest object, and the points a finishing
 * position earns. LoadTrack packs the file's bytes into 32-bit integers and has CheckTrackData
 * refuse a file that cannot be raced before anything changes. Only then does ReadTrackData replace
 * the grid and lists, after which the race clock, lights, starting positions, minimap offsets,
 * scale, bits and screen messages are reset.
 */
#include "minigames/karting/TTrack.h"

#include "career/TCareerLinks.h"
#include "career/TScreenMessage.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TParticle.h"
#include "platform/Input.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

TTrackPtr gTrack;
plat::ImagePtr TTrack::imgLights;
std::string TTrack::str_Lap;

std::shared_ptr<TWayPoint> TWayPoint::Create(int id, int x, int y) {
    auto p = std::make_shared<TWayPoint>();
    p->id = id;
    p->x = x;
    p->y = y;
    return p;
}

std::shared_ptr<TWayLine> TWayLine::Create(int id, int x1, int y1) {
    auto l = std::make_shared<TWayLine>();
    l->id = id;
    l->x1 = x1;
    l->y1 = y1;
    return l;
}

std::shared_ptr<TTrack> TTrack::Create() {
    // The lights image is loaded once across calls; the lap text is read again on every call.
    if (!imgLights) imgLights = LoadMyAnimImage("Driving/Media/Cars/Lights.png", 144, 110, 0, 5, -1);
    str_Lap = GetLocaleText("Lap");
    auto t = std::make_shared<TTrack>();
    t->tileset = TTileSet::Create();
    t->totallaps = 10;
    return t;
}

void TTrack::ReadTrackData(const std::vector<int32_t>& values) {
    size_t at = 0;
    // Past the end, next still advances but yields 0, so a short file fills the rest of the grid
    // with tile 0, unrotated, and the record loop below does not run.
    auto next = [&]() -> int32_t { return at < values.size() ? values[at++] : (++at, 0); };
    // Level, then column, then row, with four integers per cell: 2 × 30 × 24 × 4 = 5760 integers
    // come before the records.
    for (auto& level : tile_level) {
        for (auto& column : level) {
            for (TTileData& cell : column) {
                cell.id = next();
                cell.rotation = next();
                cell.parentx = next();
                cell.parenty = next();
            }
        }
    }
    // Each load replaces the records; nothing carries over from the previous track.
    l_objects.clear();
    l_waylines.clear();
    l_waypoints.clear();
    l_pitwaypoints.clear();
    l_wallpoints.clear();
    while (at < values.size()) {
        // Each record is a kind followed by its fields: 1 an object (4 fields), 2 a lap line (5),
        // 3 a waypoint, 4 a pit waypoint and 5 a wall point (3 each).
        switch (next()) {
            case 1: {
                TTileData ob;
                ob.id = next();
                ob.rotation = next();
                ob.parentx = next();
                ob.parenty = next();
                // An object with a negative id is read but not kept.
                if (ob.id >= 0) l_objects.push_back(ob);
                break;
            }
            case 2: {
                auto l = std::make_shared<TWayLine>();
                l->id = next();
                l->x1 = next();
                l->y1 = next();
                l->x2 = next();
                l->y2 = next();
                l_waylines.push_back(l);
                break;
            }
            case 3:
            case 4:
            case 5: {
                // The kind integer that next() has just consumed.
                const int32_t kind = values[at - 1];
                auto p = std::make_shared<TWayPoint>();
                p->id = next();
                p->x = next();
                p->y = next();
                (kind == 3 ? l_waypoints : kind == 4 ? l_pitwaypoints : l_wallpoints).push_back(p);
                break;
            }
            default: break;   // an unknown kind costs its one integer
        }
    }
}

int TTrack::LoadTrack(const std::string& trackName) {
    AppLog("LoadTrack:" + trackName);
    const std::string path = gAppLoc + "Driving/Media/Tracks/" + trackName + ".trk";
    std::string bytes;
    if (!plat::LoadBytes(path, bytes)) {
        // The career is worth more than the race: tell the player and start no race.
        TCareerLinks::Get().Message("CMESSAGE_TRACKDOESNOTEXIST", 0, trackName);
        return -1;
    }
    // Bytes are packed low byte first, so 01 00 00 00 gives 1; the count rounds up so that
    // trailing bytes get an integer of their own.
    std::vector<int32_t> values((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        values[i / 4] |= static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * (i % 4)));
    }
    // These counts bound the tile ids the check accepts; with no tile set, every non-negative id
    // is refused.
    const int baseTiles = tileset ? static_cast<int>(tileset->basetile_array.size()) : 0;
    const int trackTiles = tileset ? static_cast<int>(tileset->tracktile_array.size()) : 0;
    const std::string fault = CheckTrackData(values, bytes.size(), baseTiles, trackTiles);
    if (!fault.empty()) {
        // A race on it could never end: tell the player and start none.
        AppLog("ERROR! >>>>>>>>>>>>>> Track file cannot be raced (" + fault + "): " + path);
        TCareerLinks::Get().Message("CMESSAGE_TRACKDAMAGED", 0, trackName);
        return -1;
    }
    ReadTrackData(values);
    racestarttime = gGameTime;
    gridstarttime = 0;
    lightsshown = -1;
    TCar::ResetStartingPositions();
    mapoffsetx = -1;
    mapoffsety = -1;
    // Starting from the leftmost column that holds a track tile, c, the x offset is 10 - 16c: c =
    // 3 gives -38. The inner break leaves only the row loop, and the -1 test stops the column
    // loop.
    for (int c = 0; c < trackw && mapoffsetx == -1; ++c) {
        for (int r = 0; r < trackh; ++r) {
            if (tile_level[1][static_cast<size_t>(c)][static_cast<size_t>(r)].id >= 0) {
                mapoffsetx = 10 - 16 * c;
                break;
            }
        }
    }
    // The same for the top row that holds a track tile, which gives the y offset.
    for (int r = 0; r < trackh && mapoffsety == -1; ++r) {
        for (int c = 0; c < trackw; ++c) {
            if (tile_level[1][static_cast<size_t>(c)][static_cast<size_t>(r)].id >= 0) {
                mapoffsety = 10 - 16 * r;
                break;
            }
        }
    }
    UpdateTrackScale();
    TParticle::ClearAll();
    TScreenMessage::ClearAll();
    AppLog("racestarttime: " + std::to_string(racestarttime));
    return 0;
}

int TTrack::UpdateTrackScale() {
    scale = 1.0f;
    if (gDebugMode != 0 && plat::KeyDown(112)) scale = 0.2f;   // F1 zooms out while held
    return 0;
}

// The first point whose id is at least id; beyond the last id it wraps to the list's first point,
// so with ids 1..12 a request for 13 gives point 1. An empty list gives null.
TWayPointPtr TTrack::GetWayPoint(int id, const TWayPointList& list) const {
    for (const TWayPointPtr& p : list) {
        if (p->id >= id) return p;
    }
    return list.empty() ? nullptr : list.front();
}

TWayLinePtr TTrack::GetWayLine(int id) const {
    for (const TWayLinePtr& l : l_waylines) {
        if (l->id >= id) return l;
    }
    return l_waylines.empty() ? nullptr : l_waylines.front();
}

// With screen nonzero, the point is shifted by the size of the camera origin before measuring. An
// empty list gives null, and on a tie the earlier point is kept.
TWayPointPtr TTrack::GetNearestWaypoint(int x, int y, const TWayPointList& list, int screen) const {
    float qx = static_cast<float>(x);
    float qy = static_cast<float>(y);
    if (screen) {
        qx += std::abs(TEngine_Driving::originx);
        qy += std::abs(TEngine_Driving::originy);
    }
    TWayPointPtr best;
    float bestDistance = 100000000.0f;
    for (const TWayPointPtr& p : list) {
        const float d = GetDistance(static_cast<float>(p->x), static_cast<float>(p->y), qx, qy);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Both ends of every lap line are tried; rx and ry are left unchanged when there are no lap lines.
int TTrack::GetNearestWayLineXY(int x, int y, int& rx, int& ry, int screen) const {
    float qx = static_cast<float>(x);
    float qy = static_cast<float>(y);
    if (screen) {
        qx += std::abs(TEngine_Driving::originx);
        qy += std::abs(TEngine_Driving::originy);
    }
    float best = 100000000.0f;
    for (const TWayLinePtr& l : l_waylines) {
        for (const auto& [ex, ey] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
            const float d = GetDistance(static_cast<float>(ex), static_cast<float>(ey), qx, qy);
            if (d < best) {
                best = d;
                rx = ex;
                ry = ey;
            }
        }
    }
    return 0;
}

// The result counts from 1 in l_objects order, or is -1 when there are no objects; distance is
// measured to each object's parentx and parenty.
int TTrack::GetClosestOb(int x, int y) const {
    int result = -1;
    float best = 9999999.0f;
    int count = 0;
    for (const TTileData& ob : l_objects) {
        ++count;
        const float d = GetDistance(static_cast<float>(ob.parentx), static_cast<float>(ob.parenty), static_cast<float>(x),
                                    static_cast<float>(y));
        if (d < best) {
            best = d;
            result = count;
        }
    }
    return result;
}

int TTrack::GetPositionPoints(int position) {
    static constexpr int POINTS[] = {0, 10, 8, 6, 5, 4, 3, 2, 1};
    // First earns 10, second 8, down to eighth with 1; any other position earns 0.
    return position >= 1 && position <= 8 ? POINTS[position] : 0;
}
