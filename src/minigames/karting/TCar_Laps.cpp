// Lap lines and lap times, the end of a kart's race and of the race, the race order and the starting grid.
#include <vector>

#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/LineIntersection.h"
#include "services/ListSort.h"

int TCar::CheckWayLines() {
    TTrack& t = *gTrack;
    const int lines = static_cast<int>(t.l_waylines.size());
    for (const TWayLinePtr& l : t.l_waylines) {
        const TInterceptPoint hit =
            GetLineIntercept(oldx, oldy, x, y, static_cast<float>(l->x1), static_cast<float>(l->y1),
                             static_cast<float>(l->x2), static_cast<float>(l->y2));
        if (hit.intercept != 1) continue;
        if (l->id == lastwayline + 1) {
            lastwayline = l->id;
            if (l->id == 1) {
                lapstarttime = gGameTime;
                lapscomplete = 0;
            }
            continue;
        }
        // An out-of-order crossing of any other line is ignored, so skipping a line or driving
        // backwards earns nothing.
        if (l->id != 1) continue;
        // With 5 lines, lastwayline must be 5 here.
        if (lastwayline == lines) {
            lastwayline = 1;
            // Laps stop counting once totallaps is reached.
            if (lapscomplete < t.totallaps) {
                ++lapscomplete;
                lastlaptime = gGameTime - lapstarttime;
                if (mydriver) mydriver->l_laptimes.push_back(std::to_string(lastlaptime));
                // A best time or lap record of 0 means none has been set yet.
                if (lastlaptime < bestlaptime || bestlaptime == 0) {
                    bestlaptime = lastlaptime;
                    if (bestlaptime < t.laprecord || t.laprecord == 0) {
                        t.laprecord = bestlaptime;
                        t.lapholder = mydriver ? mydriver->id : 0;
                    }
                }
            }
            // The race time is taken once, on the lap that reaches totallaps.
            if (lapscomplete == t.totallaps && mydriver && mydriver->lastracetime == 0) {
                mydriver->lastracetime = gGameTime - t.racestarttime;
            }
        }
        lapstarttime = gGameTime;
    }
    return 0;
}

int TCar::RaceIsOver() const {
    return gTrack && lapscomplete >= gTrack->totallaps ? 1 : 0;
}

// Returns 1 only while racestatus is 1 and no kart still has laps to run; an empty list counts as
// done.
int TCar::ParadeLapComplete() {
    if (!gTrack || gTrack->racestatus != 1) return 0;
    for (const TCarPtr& car : list) {
        if (!car->RaceIsOver()) return 0;
    }
    return 1;
}

// Returns -1 to put this kart ahead of other and 1 to put it behind. Karts rank by more laps, then
// a later way line, then a later nearest waypoint, then being nearer to the waypoint after it.
int TCar::Compare(const TCar& other) const {
    const TCar& a = *this;
    const TCar& b = other;
    // A rival whose laps are -1 ranks behind this kart, whatever this kart's own laps.
    if (b.lapscomplete == -1) return -1;
    if (a.lapscomplete > b.lapscomplete) return -1;
    if (a.lapscomplete < b.lapscomplete) return 1;
    const TTrack& t = *gTrack;
    const TWayLinePtr la = t.GetWayLine(a.lastwayline);
    const TWayLinePtr lb = t.GetWayLine(b.lastwayline);
    // When either way line is missing, this kart ranks ahead.
    if (!lb || !la) return -1;
    if (la->id > lb->id) return -1;
    if (la->id < lb->id) return 1;
    const TWayPointPtr wa = t.GetNearestWaypoint(static_cast<int>(a.x), static_cast<int>(a.y), t.l_waypoints, 0);
    const TWayPointPtr wb = t.GetNearestWaypoint(static_cast<int>(b.x), static_cast<int>(b.y), t.l_waypoints, 0);
    if (wa && wb) {
        // Being nearest waypoint 1 with lastwayline above 1 counts as the end of the lap, not its
        // start, so that kart ranks ahead; the rival is tested first.
        if (wb->id == 1 && b.lastwayline > 1) return 1;
        if (wa->id == 1 && a.lastwayline > 1) return -1;
        if (wa->id > wb->id) return -1;
        if (wa->id < wb->id) return 1;
        const TWayPointPtr na = t.GetWayPoint(wa->id + 1, t.l_waypoints);
        const TWayPointPtr nb = t.GetWayPoint(wb->id + 1, t.l_waypoints);
        const float da = GetDistance(a.x, a.y, static_cast<float>(na->x), static_cast<float>(na->y));
        const float db = GetDistance(b.x, b.y, static_cast<float>(nb->x), static_cast<float>(nb->y));
        if (db > da) return -1;
        if (db < da) return 1;
    }
    // A fixed order of the two karts: their creation order.
    return a.serial < b.serial ? -1 : (a.serial > b.serial ? 1 : 0);
}

// The name stands as it is; the ordering comes from qor_SortList using Compare's three-way result.
void TCar::MergeSort(std::list<TCarPtr>& karts) {
    qor_SortList(karts, [](const TCarPtr& a, const TCarPtr& b) { return a->Compare(*b); });
}

// Grid tile g of the six names holds race positions 4g+1 to 4g+4 in its four slots. For example,
// slot 2 of Track_11.png takes position 7 at (98, 98) before the tile's rotation.
int TCar::ResetStartingPositions() {
    AppLog("ResetStartingPositions");
    if (!gTrack || !gTrack->tileset) return 0;
    static const char* const GRIDTILES[] = {"Track_10.png", "Track_11.png", "Track_12.png",
                                            "Track_13.png", "Track_14.png", "Track_15.png"};
    static const float SLOTS[4][2] = {{236, 98}, {167, 157}, {98, 98}, {29, 157}};
    const TTrack& t = *gTrack;
    const auto& tiles = t.tileset->tracktile_array;
    for (int c = 0; c < t.trackw; ++c) {
        for (int r = 0; r < t.trackh; ++r) {
            const TTileData& cell = t.tile_level[1][static_cast<size_t>(c)][static_cast<size_t>(r)];
            if (cell.id < 0 || cell.id >= static_cast<int>(tiles.size())) continue;
            for (int g = 0; g < 6; ++g) {
                if (tiles[static_cast<size_t>(cell.id)]->name != GRIDTILES[g]) continue;
                for (int k = 0; k < 4; ++k) {
                    // A slot with no kart in that position is left empty.
                    const TCarPtr car = GetCarByPosition(4 * g + 1 + k);
                    if (!car) continue;
                    float sx = SLOTS[k][0];
                    float sy = SLOTS[k][1];
                    RotateTilePoint(sx, sy, static_cast<float>(cell.rotation), static_cast<int>(t.mastertilesize));
                    // The tile-local point plus the cell's offset gives world coordinates.
                    car->x = sx + static_cast<float>(c) * t.mastertilesize;
                    car->y = sy + static_cast<float>(r) * t.mastertilesize;
                    car->direction = static_cast<float>(cell.rotation);
                    car->nextwp.reset();
                }
            }
        }
    }
    return 0;
}
