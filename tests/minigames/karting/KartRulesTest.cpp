#include <gtest/gtest.h>

#include <cmath>

#include "KartWorld.h"
#include "platform/Pixmap.h"

namespace {

using karttest::KartWorld;

class KartRules : public KartWorld {
protected:
    // A tile set of one ground and two track tiles whose patterns hold the given colours.
    void SmallTiles() {
        auto set = std::make_shared<TTileSet>();
        auto tile = [](const std::string& name, uint32_t fill) {
            auto t = std::make_shared<TTile>();
            t->name = name;
            t->imgpat = plat::CreatePixmap(256, 256);
            t->imgpat->Clear(fill);
            return t;
        };
        set->basetile_array = {tile("Grass.png", 0xFF00FF00u)};
        set->tracktile_array = {tile("Track_01.png", 0xFF808080u), tile("Track_27.png", 0xFFFF0000u)};
        // Tile 0: left half black (no surface), a marked pixel at column 20, row 246.
        auto& pat = set->tracktile_array[0]->imgpat;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 128; ++x) pat->WritePixel(x, y, 0xFF000000u);
        }
        pat->WritePixel(20, 246, 0xFFFFFF00u);
        gTrack->tileset = set;
        gTrack->ReadTrackData(std::vector<int32_t>(size_t(2) * 30 * 24 * 4, -1));
    }
};

TEST_F(KartRules, TerrainLookups) {
    SmallTiles();
    auto car = Kart(0, 2);
    auto& cell = gTrack->tile_level[1][2][3];
    cell.id = 0;
    gTrack->tile_level[0][2][3].id = 0;
    const float x0 = 2 * 256, y0 = 3 * 256;
    // Track layer black: it falls through to the ground's grass; its tarmac half reads tarmac.
    EXPECT_EQ(car->GetTerrain(1, x0 + 10, y0 + 10), 0);
    EXPECT_EQ(car->GetTerrain(1, x0 + 200, y0 + 10), 1);
    car->x = x0 + 10;
    car->y = y0 + 10;
    car->UpdateTerrain();
    EXPECT_EQ(car->terrain, 3);
    // Rotation 90: the local point (10.7, 20.2) reads column 20, row 246.
    cell.rotation = 90;
    EXPECT_EQ(car->GetTerrain(1, x0 + 10.7f, y0 + 20.2f), 4);
    cell.rotation = 0;
    EXPECT_EQ(car->GetTerrain(1, x0 + 20.5f, y0 + 246.5f), 4);
    // Empty cells: ground reads grass, track reads blank; outside the grid the border cell.
    EXPECT_EQ(car->GetTerrain(0, 5 * 256, 5 * 256), 3);
    EXPECT_EQ(car->GetTerrain(1, 5 * 256, 5 * 256), 0);
    EXPECT_EQ(car->GetTerrain(1, -10, y0), 0);
    // An anchor cell covering its neighbour, and ids past the tile arrays.
    gTrack->tile_level[1][3][3].parentx = 2;
    gTrack->tile_level[1][3][3].parenty = 3;
    EXPECT_EQ(car->GetTerrain(1, 3 * 256 + 10, y0 + 10), 1);   // measured from the anchor: clamped to its pattern
    gTrack->tile_level[1][6][6].id = 99;
    EXPECT_EQ(car->GetTerrain(1, 6 * 256 + 1, 6 * 256 + 1), 0);
    // The no-contact tile.
    gTrack->tile_level[1][7][7].id = 1;
    EXPECT_EQ(car->GetTerrain(1, 7 * 256 + 1, 7 * 256 + 1), 2);
    EXPECT_EQ(car->nocollision, 1);
}

TEST_F(KartRules, ContactAtTwentySixNotTwentySeven) {
    SmallTiles();
    auto a = Kart(0, 2, 1000, 1000);
    auto b = Kart(0, 3, 1027, 1000);
    a->CheckCollisions();
    EXPECT_EQ(a->x, 1000.0f);
    EXPECT_EQ(b->x, 1027.0f);
    b->x = b->oldx = 1026;
    a->CheckCollisions();
    EXPECT_NEAR(a->x, 998.0f, 1e-4);
    EXPECT_NEAR(b->x, 1028.0f, 1e-4);
    // The moving kart knocks the standing one; it gains nothing itself.
    a->x = a->oldx = 1000;
    b->x = b->oldx = 1020;
    a->speed = 4;
    a->xvel = 0;
    b->xvel = 0;
    a->CheckCollisions();
    EXPECT_NEAR(b->xvel, 1.0f, 1e-5);
    EXPECT_EQ(a->xvel, 0.0f);
}

TEST_F(KartRules, WallsKnockBackAndRollBackTheComputer) {
    SmallTiles();
    gTrack->l_wallpoints = {TWayPoint::Create(0, 1100, 900), TWayPoint::Create(1, 1100, 1100)};
    for (int i = 1; i <= 20; ++i) gTrack->l_waypoints.push_back(TWayPoint::Create(i, 100 * i, 100));
    auto car = Kart(0, 2, 1095, 1000);
    car->oldx = 1090;
    car->x = 1105;
    car->speed = 0.5f;
    car->nextwp = gTrack->GetWayPoint(3, gTrack->l_waypoints);
    car->lastwallcollision = gGameTime - 2999;
    car->CheckCollisions();
    EXPECT_EQ(car->x, 1090.0f);
    EXPECT_NEAR(std::hypot(car->xvel, car->yvel), 2.0f, 1e-4);
    EXPECT_LT(car->xvel, 0.0f);
    EXPECT_EQ(car->nextwp->id, 19);
    EXPECT_EQ(car->lastwallcollision, gGameTime);
    // At 3000 ms no roll-back; a finished kart drives through walls.
    car->x = 1105;
    car->lastwallcollision = gGameTime - 3000;
    car->CheckCollisions();
    EXPECT_EQ(car->nextwp->id, 19);
    car->x = 1105;
    car->lapscomplete = gTrack->totallaps;
    car->CheckCollisions();
    EXPECT_EQ(car->x, 1105.0f);
}

TEST_F(KartRules, LapsCountOnlyInOrder) {
    SmallTiles();
    gTrack->totallaps = 3;
    gTrack->racestarttime = gGameTime;
    for (int i = 1; i <= 4; ++i) {
        auto l = TWayLine::Create(i, 1000 * i, 0);
        l->x2 = 1000 * i;
        l->y2 = 100;
        gTrack->l_waylines.push_back(l);
    }
    auto car = Kart(0, 2, 500, 50);
    auto cross = [&](int line) {
        car->oldx = 1000.0f * line - 5;
        car->x = 1000.0f * line + 5;
        gGameTime += 1000;
        car->CheckWayLines();
    };
    cross(1);
    EXPECT_EQ(car->lapscomplete, 0);
    EXPECT_EQ(car->lastwayline, 1);
    cross(3);   // missed line 2
    EXPECT_EQ(car->lastwayline, 1);
    cross(2);
    cross(3);
    cross(4);
    EXPECT_EQ(car->lastwayline, 4);
    cross(1);
    EXPECT_EQ(car->lapscomplete, 1);
    EXPECT_EQ(car->lastlaptime, 5000);   // four crossings since the lap began, then this one
    EXPECT_EQ(car->bestlaptime, 5000);
    for (int lap = 2; lap <= 4; ++lap) {
        for (int line = 2; line <= 4; ++line) cross(line);
        cross(1);
    }
    EXPECT_EQ(car->lapscomplete, 3);   // never past the race's laps
    EXPECT_EQ(car->RaceIsOver(), 1);
    EXPECT_GT(car->mydriver->lastracetime, 0);
    EXPECT_EQ(car->mydriver->l_laptimes.size(), 3u);
    // A kart that does not move crosses nothing.
    const int laps = car->lapscomplete;
    car->oldx = car->x = 1000;
    car->CheckWayLines();
    EXPECT_EQ(car->lapscomplete, laps);
}

TEST_F(KartRules, RaceOrder) {
    SmallTiles();
    for (int i = 1; i <= 3; ++i) {
        auto l = TWayLine::Create(i, 0, 0);
        gTrack->l_waylines.push_back(l);
    }
    for (int i = 1; i <= 12; ++i) gTrack->l_waypoints.push_back(TWayPoint::Create(i, 100 * i, 0));
    auto a = Kart(0, 2, 500, 0);
    auto b = Kart(0, 3, 700, 0);
    auto c = Kart(0, 4, 300, 0);
    // On the grid nobody has crossed the start line: positions stay as made.
    TCar::UpdatePositionsAll();
    EXPECT_EQ(a->position, 1);
    EXPECT_EQ(b->position, 2);
    EXPECT_EQ(c->position, 3);
    // Laps first, then lines, then waypoints, then the distance to the next waypoint.
    a->lapscomplete = 1;
    b->lapscomplete = 0;
    c->lapscomplete = 0;
    c->lastwayline = 2;
    b->lastwayline = 1;
    TCar::UpdatePositionsAll();
    EXPECT_EQ(a->position, 1);
    EXPECT_EQ(c->position, 2);
    EXPECT_EQ(b->position, 3);
    b->lastwayline = 2;
    TCar::UpdatePositionsAll();
    EXPECT_EQ(b->position, 2);   // nearest waypoint 7 beats 3
    c->x = 720;
    TCar::UpdatePositionsAll();
    EXPECT_EQ(c->position, 2);   // same waypoint 7; nearer to waypoint 8
    // Near waypoint 1 at the end of the lap counts as ahead.
    b->x = 100;
    b->lastwayline = 2;
    EXPECT_EQ(b->Compare(*c), -1);
}

TEST_F(KartRules, EngineGears) {
    SmallTiles();
    auto car = Kart(1, 1);
    car->topspeed = 10;
    const std::pair<float, int> cases[] = {{-1, 0}, {0, 0}, {2, 1}, {2.01f, 2}, {6.5f, 4}, {8.5f, 6}, {9, 7}};
    for (const auto& [speed, gear] : cases) {
        car->speed = speed;
        car->DoEngineSound();
        EXPECT_EQ(car->gear, gear) << speed;
    }
    gTrack->racestatus = 1;
    car->speed = 5;
    car->DoEngineSound();
    EXPECT_FLOAT_EQ(car->revs, 0.6f);
    gTrack->racestatus = 0;
}

TEST_F(KartRules, DrivingStepPhysics) {
    SmallTiles();
    auto car = Kart(0, 2, 1000, 1000);
    car->terrain = 1;
    car->accel = 0.1f;
    gTrack->racestatus = 0;
    car->speed = 5;
    car->Update();
    EXPECT_EQ(car->x, 1000.0f);   // on the grid the karts stand
    gTrack->racestatus = 1;
    gTrack->racestarttime = gGameTime - 10000;
    // No waypoints: the computer gives no input and only coasts.
    car->speed = 5;
    car->Update();
    EXPECT_NEAR(car->speed, 5.0f * (TEngine_Driving::CFRIC_TARMAC + 0.005f), 1e-4);
}

// The computer's aim at its waypoint makes two separate tests: past its handling speed the rate turns
// negative, both tests hold and cancel, so a kart heading straight at its waypoint keeps its heading.
TEST_F(KartRules, ComputerAimsWithTwoSeparateTests) {
    SmallTiles();
    gTrack->racestatus = 1;
    gTrack->racestarttime = gGameTime - 10000;
    gTrack->l_waypoints = {TWayPoint::Create(1, 3000, 1000)};
    const struct {
        float handling, speed;
        int wpY;              // the waypoint 2000 ahead and this far to the side
        float heading;        // the heading after one step
        int steering;
    } cases[] = {
        {0.5f, 10.0f, 1000, 0.0f, 1},   // rate 0.5 - 1.1: both tests apply and cancel
        {3.0f, 1.0f, 1000, 0.0f, 0},    // rate 2.89, waypoint dead ahead: within the dead band
    };
    for (const auto& c : cases) {
        TCar::list.clear();
        auto car = Kart(0, 2, 1000, 1000);
        car->terrain = 1;
        car->direction = 0;
        car->steer = 0;
        car->handling = c.handling;
        car->speed = c.speed;
        gTrack->l_waypoints.front()->y = c.wpY;
        car->Update();
        EXPECT_FLOAT_EQ(car->direction, c.heading) << c.handling;
        EXPECT_EQ(car->steering, c.steering) << c.handling;
    }
    // A waypoint well to the right: the kart turns right.
    TCar::list.clear();
    auto car = Kart(0, 2, 1000, 1000);
    car->terrain = 1;
    car->handling = 3.0f;
    car->speed = 1.0f;
    gTrack->l_waypoints.front()->y = 3000;
    car->Update();
    EXPECT_GT(car->direction, 0.0f);
    EXPECT_LT(car->direction, 10.0f);
    EXPECT_EQ(car->steering, 1);
    gTrack->racestatus = 0;
}

}  // namespace
