#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <fstream>

#include "KartWorld.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"

namespace {

using karttest::KartWorld;
class KartTrack : public KartWorld {};

TEST_F(KartTrack, RotateTilePoint) {
    const struct {
        float rotation;
        float x, y;
    } cases[] = {{0, 236, 98}, {90, 158, 236}, {180, 20, 158}, {270, 98, 20}, {45, 158, 236}, {360, 98, 20}, {-90, 236, 98}};
    for (const auto& c : cases) {
        float x = 236, y = 98;
        RotateTilePoint(x, y, c.rotation, 256);
        EXPECT_EQ(x, c.x) << c.rotation;
        EXPECT_EQ(y, c.y) << c.rotation;
    }
}

TEST_F(KartTrack, TileNumbering) {
    for (const char* name : {"Track_01.png", "Grass.png", "Kerb.png"}) EXPECT_TRUE(TTileSet::IsTileName(name)) << name;
    for (const char* name : {"PatTrack_01.png", "MiniGrass.png", "Patio.png", "Road.PNG", "", "x.pn"}) {
        EXPECT_FALSE(TTileSet::IsTileName(name)) << name;
    }
    // Byte-wise order: "Track_10" before "Track_2".
    const std::string root = cvtest::MakeTempDir("tiles") + "/";
    plat::CreateDir(root + "T");
    for (const char* name : {"Track_2.png", "Track_10.png", "PatTrack_2.png", "MiniTrack_10.png"}) {
        std::ofstream(root + "T/" + name) << "x";
    }
    gAppLoc = root;
    std::vector<TTilePtr> tiles;
    TTileSet::LoadTiles("T/", tiles, 1);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->name, "Track_10.png");
    EXPECT_EQ(tiles[1]->name, "Track_2.png");
    EXPECT_EQ(tiles[1]->id, 1);
    EXPECT_EQ(TTileSet::tilesperpage, 8);
}

std::vector<int32_t> Grid() {
    return std::vector<int32_t>(size_t(2) * 30 * 24 * 4, -1);
}

TEST_F(KartTrack, ReaderTakesRecordsAndSkipsStrays) {
    std::vector<int32_t> v = Grid();
    v[4 * (24 * 30 + 3 * 24 + 2)] = 1;   // track level, column 3, row 2
    v[4 * (24 * 30 + 3 * 24 + 2) + 1] = 90;
    for (int32_t x : {1, 0, 90, 300, 400,       // object
                      1, -1, 0, 10, 10,         // object with no tile: dropped
                      7,                        // unknown kind
                      2, 1, 10, 20, 30, 40,     // way line
                      3, 1, 100, 200, 3, 3, 150, 250, 3, 2, 120, 220,   // waypoints 1, 3, 2
                      4, 1, 5, 6,               // pit waypoint
                      5, 0, 1, 1, 5, 1, 2, 2}) {   // a wall chain
        v.push_back(x);
    }
    gTrack->ReadTrackData(v);
    EXPECT_EQ(gTrack->tile_level[1][3][2].id, 1);
    EXPECT_EQ(gTrack->tile_level[1][3][2].rotation, 90);
    ASSERT_EQ(gTrack->l_objects.size(), 1u);
    EXPECT_EQ(gTrack->l_objects[0].parentx, 300);
    ASSERT_EQ(gTrack->l_waylines.size(), 1u);
    EXPECT_EQ(gTrack->l_waylines.front()->y2, 40);
    ASSERT_EQ(gTrack->l_waypoints.size(), 3u);
    EXPECT_EQ(gTrack->l_pitwaypoints.size(), 1u);
    EXPECT_EQ(gTrack->l_wallpoints.size(), 2u);
    // Lookups: the first waypoint whose id is at least the one asked for, else the first.
    EXPECT_EQ(gTrack->GetWayPoint(2, gTrack->l_waypoints)->id, 3);
    EXPECT_EQ(gTrack->GetWayPoint(4, gTrack->l_waypoints)->id, 1);
    EXPECT_EQ(gTrack->GetWayPoint(0, gTrack->l_waypoints)->id, 1);
    EXPECT_EQ(gTrack->GetWayLine(9)->id, 1);
    EXPECT_EQ(gTrack->GetNearestWaypoint(119, 219, gTrack->l_waypoints, 0)->id, 2);
    EXPECT_EQ(TTrack::GetPositionPoints(1), 10);
    EXPECT_EQ(TTrack::GetPositionPoints(9), 0);
    // A file cut inside a record: the record is completed with zeros; the grid cut short reads 0.
    std::vector<int32_t> cut = Grid();
    cut.insert(cut.end(), {2, 5, 7});
    gTrack->ReadTrackData(cut);
    ASSERT_EQ(gTrack->l_waylines.size(), 1u);
    EXPECT_EQ(gTrack->l_waylines.front()->x1, 7);
    EXPECT_EQ(gTrack->l_waylines.front()->y2, 0);
    gTrack->ReadTrackData({5, 5});
    EXPECT_EQ(gTrack->tile_level[0][0][0].id, 5);
    EXPECT_EQ(gTrack->tile_level[1][29][23].id, 0);
    EXPECT_TRUE(gTrack->l_waypoints.empty());
    EXPECT_EQ(gTrack->GetWayPoint(1, gTrack->l_waypoints), nullptr);
    EXPECT_EQ(gTrack->GetWayLine(1), nullptr);
}

// A missing or damaged track file starts no race from the home screen's leisure day: the player is back on
// the home screen with a message and the career intact.
TEST_F(KartTrack, MissingTrackFileStartsNoRace) {
    const struct {
        const char* bytes;   // null: no file
        const char* key;
    } cases[] = {{nullptr, "CMESSAGE_TRACKDOESNOTEXIST"}, {"abc", "CMESSAGE_TRACKDAMAGED"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        gAppLoc = cvtest::MakeTempDir("notrack") + "/";
        if (c.bytes) {
            for (const char* dir : {"Driving", "Driving/Media", "Driving/Media/Tracks"}) plat::CreateDir(gAppLoc + dir);
            std::ofstream(gAppLoc + "Driving/Media/Tracks/Kart_Track_01.trk", std::ios::binary) << c.bytes;
        }
        links->shown.clear();
        homeOpened = 0;
        TEngine_Driving::FreeDrive();
        EXPECT_EQ(links->Keys(), std::vector<std::string>{c.key});
        EXPECT_EQ(gEngineMode, 0);
        EXPECT_EQ(gTrack->mode, 0);
        EXPECT_TRUE(TCar::list.empty());
        EXPECT_EQ(homeOpened, 1);
    }
}

TEST_F(KartTrack, GeneratedTrackHoldsTogether) {
    ASSERT_EQ(gTrack->LoadTrack("Kart_Track_01"), 0);
    const auto& tiles = gTrack->tileset->tracktile_array;
    ASSERT_GE(tiles.size(), 5u);
    EXPECT_EQ(tiles[3]->name, "Track_10.png");
    EXPECT_EQ(tiles[4]->name, "Track_11.png");
    for (const auto& t : tiles) EXPECT_TRUE(t->img && t->imgpat && t->imgmini) << t->name;
    // Every cell names a tile of its folder.
    for (int level = 0; level < 2; ++level) {
        const size_t n = level == 0 ? gTrack->tileset->basetile_array.size() : tiles.size();
        for (const auto& column : gTrack->tile_level[static_cast<size_t>(level)]) {
            for (const TTileData& cell : column) EXPECT_LT(cell.id, static_cast<int>(n));
        }
    }
    // Lines and waypoints numbered in order from 1, all inside the grid.
    int expected = 1;
    for (const auto& l : gTrack->l_waylines) {
        EXPECT_EQ(l->id, expected++);
        for (int v : {l->x1, l->x2}) EXPECT_TRUE(v >= 0 && v <= 7680);
        for (int v : {l->y1, l->y2}) EXPECT_TRUE(v >= 0 && v <= 6144);
    }
    EXPECT_GE(gTrack->l_waylines.size(), 4u);
    expected = 1;
    for (const auto& p : gTrack->l_waypoints) EXPECT_EQ(p->id, expected++);
    EXPECT_GE(gTrack->l_waypoints.size(), 20u);
    for (const auto& p : gTrack->l_wallpoints) EXPECT_TRUE(p->x >= 0 && p->x <= 7680 && p->y >= 0 && p->y <= 6144);
    // Eight karts on the grid: every slot on tarmac, facing the way of the lap, behind line 1.
    for (int id = 1; id <= 8; ++id) Kart(0, id);
    TCar::ResetStartingPositions();
    const auto& line1 = gTrack->l_waylines.front();
    for (const auto& car : TCar::list) {
        EXPECT_EQ(car->GetTerrain(1, car->x, car->y), 1) << car->position;
        EXPECT_LT(car->x, std::min(line1->x1, line1->x2)) << car->position;
        EXPECT_EQ(car->direction, 0.0f);
    }
    // Waypoint 1 lies just past line 1.
    EXPECT_GT(gTrack->l_waypoints.front()->x, line1->x1);
    EXPECT_LT(gTrack->l_waypoints.front()->x - line1->x1, 200);
}

// The editor palette on an 800 x 600 display: eight slots a page, pages turned by a right click in the
// column or a left click on its top square, a left click on a slot picking that slot of the current page.
TEST_F(KartTrack, TilePalettePagesAndPicks) {
    TTileSet set;
    TTileSet::tilesperpage = 8;
    TTileSet::selectedtile = 0;
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_shared<TTile>();
        t->id = i;
        t->setPosX = 736;
        t->setPosY = 64 + 64 * (i % 8);
        set.basetile_array.push_back(t);
    }
    auto click = [&](int button, int x, int y, int level = 1) {
        plat::FlushMouse();
        plat::InjectMouseMove(x, y);
        plat::InjectMouseButton(button, true);
        plat::InjectMouseButton(button, false);
        set.Update(level);
    };
    const struct {
        int button, x, y, level;
        int page, selected;
    } steps[] = {
        {2, 760, 300, 1, 1, 0},    // right click anywhere in the column: next page
        {1, 740, 10, 1, 2, 0},     // left click on the top square: next page
        {2, 799, 590, 1, 0, 0},    // past the last page (20 / 8 = 2): back to the first
        {1, 700, 10, 1, 0, 0},     // left of the column: nothing
        {2, 800, 300, 1, 0, 0},    // right of it: nothing
        {2, 760, 300, 1, 1, 0},
        {1, 740, 140, 1, 1, 9},    // second slot of page 1: tile 1 + 8
        {1, 736, 575, 1, 1, 15},   // last slot of the page
        {1, 740, 600, 1, 1, 15},   // below the slots: nothing
        {2, 760, 300, 2, 0, 15},   // the track tiles: none here, so any turn goes back to the first page
    };
    for (const auto& s : steps) {
        click(s.button, s.x, s.y, s.level);
        EXPECT_EQ(set.page, s.page) << s.x << "," << s.y;
        EXPECT_EQ(TTileSet::selectedtile, s.selected) << s.x << "," << s.y;
    }
    // A display too low for a slot has no pages to turn.
    TTileSet::tilesperpage = 0;
    click(2, 760, 300);
    EXPECT_EQ(set.page, 0);
    plat::FlushMouse();
}

// A track file is raced only when the reader gets what it needs, it has a track tile and a lap can end; any
// other file (empty, three bytes, cut short, a picture, no track tile, lap lines out of order, no waypoint, a
// racing line that misses a line) is refused with a message, the track left as it was and no race started.
TEST_F(KartTrack, TrackFileThatCannotBeRacedIsRefused) {
    auto bytesOf = [](const std::vector<int32_t>& v) {
        std::string b;
        for (int32_t x : v) {
            for (int k = 0; k < 4; ++k) b += static_cast<char>((static_cast<uint32_t>(x) >> (8 * k)) & 0xFF);
        }
        return b;
    };
    // Every cell empty (-1) but one track tile.
    constexpr size_t trackLevel = 4 * 30 * 24;
    std::vector<int32_t> grid;
    for (int i = 0; i < 2 * 30 * 24; ++i) grid.insert(grid.end(), {-1, 0, -1, -1});
    grid[trackLevel + 4 * 40] = 0;
    const std::vector<int32_t> lines = {2, 1, 1000, 0, 1000, 2000, 2, 2, 3000, 0, 3000, 2000};
    const std::vector<int32_t> loop = {3, 1, 500, 1000, 3, 2, 2000, 1000, 3, 3, 3500, 1000, 3, 4, 2000, 1500};
    auto track = [&](std::vector<std::vector<int32_t>> parts) {
        std::vector<int32_t> v = grid;
        for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
        return bytesOf(v);
    };
    const std::string good = track({lines, loop});
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string(30000, '\x11');
    std::vector<int32_t> turned = grid;
    turned[1] = 45;
    std::vector<int32_t> pointing = grid;
    pointing[2] = 30;
    // Tile numbers past the tile set on either level; the last one of each level is still a tile.
    const int32_t bases = static_cast<int32_t>(gTrack->tileset->basetile_array.size());
    const int32_t tracks = static_cast<int32_t>(gTrack->tileset->tracktile_array.size());
    ASSERT_GT(bases, 0);
    ASSERT_GT(tracks, 0);
    std::vector<int32_t> lastTiles = grid;
    lastTiles[0] = bases - 1;
    lastTiles[4 * 30 * 24] = tracks - 1;
    std::vector<int32_t> pastBase = grid;
    pastBase[4 * 5] = bases;
    std::vector<int32_t> pastTrack = grid;
    pastTrack[4 * (30 * 24 + 7)] = tracks;
    std::vector<int32_t> huge = grid;
    for (size_t i = 0; i < huge.size(); i += 4) huge[i] = 2147483647;
    // Nothing to race on: no track tile, whatever the ground holds.
    std::vector<int32_t> allEmpty = grid;
    allEmpty[trackLevel + 4 * 40] = -1;
    std::vector<int32_t> allLowest = grid;
    for (size_t i = 0; i < allLowest.size(); i += 4) allLowest[i] = INT32_MIN;
    std::vector<int32_t> groundOnly = grid;
    for (size_t i = 0; i < groundOnly.size(); i += 4) {
        groundOnly[i] = i < trackLevel ? bases - 1 : i % 8 ? -1 : INT32_MIN;
    }
    const struct {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"empty", ""},
        {"three bytes", "abc"},
        {"cut inside the grid", good.substr(0, 4000)},
        {"cut inside a number", good.substr(0, good.size() - 1)},
        {"cut inside its last record", good.substr(0, good.size() - 4)},
        {"a picture", png},
        {"a tile turned 45 degrees", bytesOf(turned) + track({lines, loop}).substr(grid.size() * 4)},
        {"a tile pointing off the grid", bytesOf(pointing) + track({lines, loop}).substr(grid.size() * 4)},
        {"a ground tile past the tile set", bytesOf(pastBase) + track({lines, loop}).substr(grid.size() * 4)},
        {"a track tile past the tile set", bytesOf(pastTrack) + track({lines, loop}).substr(grid.size() * 4)},
        {"every tile numbered 2147483647", bytesOf(huge) + track({lines, loop}).substr(grid.size() * 4)},
        {"every tile -1", bytesOf(allEmpty) + track({lines, loop}).substr(grid.size() * 4)},
        {"every tile the lowest number", bytesOf(allLowest) + track({lines, loop}).substr(grid.size() * 4)},
        {"ground tiles, an empty track level", bytesOf(groundOnly) + track({lines, loop}).substr(grid.size() * 4)},
        {"no lap line", track({loop})},
        {"no waypoint", track({lines})},
        {"lap lines out of order", track({{2, 2, 1000, 0, 1000, 2000, 2, 1, 3000, 0, 3000, 2000}, loop})},
        {"a lap line off the world", track({{2, 1, 1000, 0, 1000, 9000, 2, 2, 3000, 0, 3000, 2000}, loop})},
        {"waypoints out of order", track({lines, {3, 2, 500, 1000, 3, 1, 2000, 1000, 3, 3, 3500, 1000}})},
        {"a racing line that misses line 2", track({lines, {3, 1, 500, 1000, 3, 2, 2000, 1000, 3, 3, 2000, 1500}})},
    };
    const std::string saved = gAppLoc;
    const std::string root = cvtest::MakeTempDir("tracks") + "/";
    for (const char* dir : {"Driving", "Driving/Media", "Driving/Media/Tracks"}) plat::CreateDir(root + dir);
    gAppLoc = root;
    auto write = [&](const std::string& bytes) {
        std::ofstream(root + "Driving/Media/Tracks/T.trk", std::ios::binary) << bytes;
    };
    write(bytesOf(lastTiles) + track({lines, loop}).substr(grid.size() * 4));
    EXPECT_EQ(gTrack->LoadTrack("T"), 0);
    write(good);
    ASSERT_EQ(gTrack->LoadTrack("T"), 0);
    ASSERT_EQ(gTrack->l_waylines.size(), 2u);
    EXPECT_TRUE(links->shown.empty());
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        links->shown.clear();
        EXPECT_EQ(gTrack->LoadTrack("T"), -1);
        EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_TRACKDAMAGED"});
        EXPECT_EQ(gTrack->l_waylines.size(), 2u);   // the track as it was
        EXPECT_EQ(gTrack->l_waypoints.size(), 4u);
    }
    gAppLoc = saved;
    links->shown.clear();
    EXPECT_EQ(gTrack->LoadTrack("Kart_Track_01"), 0);
    EXPECT_TRUE(links->shown.empty());
}

// The check of a track file grows with its records, not with their product: 20,000 lap lines (all on one
// spot, crossed in order by one leg of the loop) and 20,000 waypoints are judged in a small fraction of the
// CPU time a check of every line against every leg of the racing line would take (tens of seconds), both
// when a lap ends and when it never does. Measured in processor time, so a busy machine does not matter.
TEST_F(KartTrack, CheckOfAHugeTrackFileGrowsWithItsRecords) {
    constexpr int N = 20000;
    std::vector<int32_t> v;
    for (int i = 0; i < 2 * 30 * 24; ++i) v.insert(v.end(), {-1, 0, -1, -1});
    v[4 * 30 * 24] = 0;   // one track tile
    const size_t records = v.size();
    for (int id = 1; id <= N; ++id) v.insert(v.end(), {2, id, 1001, 0, 1001, 2000});
    // A loop to the right along y 1000 and back along y 1500, the waypoints spread evenly on it, on even x
    // so that none lies on the lines: the way out crosses them all, the way back line 1 again.
    for (int id = 1; id <= N; ++id) {
        const int half = N / 2;
        const int k = (id - 1) % half;
        const int x = id <= half ? 500 + 2 * (k * 1500 / half) : 3500 - 2 * (k * 1500 / half);
        v.insert(v.end(), {3, id, x, id <= half ? 1000 : 1500});
    }
    const auto cpu = [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
    double t0 = cpu();
    EXPECT_EQ(TTrack::CheckTrackData(v, v.size() * 4, 0, 1), "");
    EXPECT_LT(cpu() - t0, 5.0);
    // Lap line 2 moved off the racing line: no lap ever ends, and every leg is tried three times.
    v[records + 6 + 2] = 7000;
    v[records + 6 + 4] = 7000;
    t0 = cpu();
    EXPECT_EQ(TTrack::CheckTrackData(v, v.size() * 4, 0, 1), "a racing line that never completes a lap");
    EXPECT_LT(cpu() - t0, 5.0);
}

}  // namespace
