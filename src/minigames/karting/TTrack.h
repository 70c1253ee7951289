#pragma once
// The kart track: the two-level tile grid, the placed objects, the racing-line waypoints, the lap lines and
// the wall chains, all read from the track file at every race start; and the race state (run mode, start
// lights, laps). One track exists, gTrack, made at start-up.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigames/karting/TTileSet.h"
#include "minigames/karting/TWayPoint.h"
#include "platform/Image.h"

class TTrack {
public:
    static constexpr int GRIDW = 30;
    static constexpr int GRIDH = 24;

    plat::ImagePtr img;
    std::string name;
    int mode = 1;              // 0 over, 1 running, 2 paused
    int racestatus = 0;        // 0 on the grid, 1 racing
    int editing = 0;
    int racestarttime = 0;
    int gridstarttime = 0;     // 0 until the start-light sequence begins
    int totallaps = 10;
    int timelimit = 0;
    int laprecord = 0;
    int lapholder = 0;
    int playerlaprecord = 0;
    int lastcar = 0;
    int lastcartime = 0;
    float scale = 1.0f;
    float mastertilesize = 256.0f;
    float tilesize = 256.0f;
    int obgrid = 2;
    int trackw = GRIDW;
    int trackh = GRIDH;
    int mapoffsetx = 0;
    int mapoffsety = 0;
    TTileSetPtr tileset;
    int editlevel = 1;
    // (level, column, row): level 0 ground, level 1 track.
    std::array<std::array<std::array<TTileData, GRIDH>, GRIDW>, 2> tile_level{};
    std::vector<TTileData> l_objects;
    TWayLineList l_waylines;
    TWayPointList l_waypoints;
    TWayPointList l_pitwaypoints;
    TWayPointList l_wallpoints;
    int currentrot = 0;
    float lightsalpha = 0.0f;
    int lightsshown = -1;      // the start lights last logged, -1 none yet this race
    // The control names the grid shows (accelerate, brake, left, right): read when the race is set up and
    // when it goes on after a pause (whose options can rebind them), not asked of the options every frame.
    std::array<std::string, 4> bindinglabels;
    int pitstop_op = 1;
    float pitstop_fuel = 1.0f;
    int pitstop_tyre = 1;
    int pitstop_kers = 1;

    static plat::ImagePtr imgLights;
    static std::string str_Lap;

    static std::shared_ptr<TTrack> Create();
    // Reads "Driving/Media/Tracks/<name>.trk". A missing file shows "CMESSAGE_TRACKDOESNOTEXIST", one that
    // cannot be raced "CMESSAGE_TRACKDAMAGED"; either returns -1 with the track left as it was; 0 when read.
    int LoadTrack(const std::string& trackName);
    // Reads a track file's integers into the grid and lists; bytes past the end read as 0.
    void ReadTrackData(const std::vector<int32_t>& values);
    // Why a track file of `bytes` bytes read as `values` cannot be raced, or "" when it can (TTrack_Check);
    // the tile set has baseTiles ground and trackTiles track tiles.
    static std::string CheckTrackData(const std::vector<int32_t>& values, size_t bytes, int baseTiles, int trackTiles);
    int UpdateTrackScale();
    TWayPointPtr GetWayPoint(int id, const TWayPointList& list) const;
    TWayLinePtr GetWayLine(int id) const;
    TWayPointPtr GetNearestWaypoint(int x, int y, const TWayPointList& list, int screen) const;
    int GetNearestWayLineXY(int x, int y, int& rx, int& ry, int screen) const;
    int GetClosestOb(int x, int y) const;
    static int GetPositionPoints(int position);

    // Race state (TTrack_Race.cpp).
    int Update();
    int Pause();
    int Quit();
    // The start-light sequence of one drawn frame; returns the highest light frame to draw on the grid
    // (0..3), or 4 once racing (drawn with lightsalpha).
    int StepStartLights();
    void ReadBindingLabels();

    // Drawing (TTrack_Render.cpp).
    int Draw(float tween);
    int DrawInfo();
    int DrawMiniMap();
};
using TTrackPtr = std::shared_ptr<TTrack>;

extern TTrackPtr gTrack;
