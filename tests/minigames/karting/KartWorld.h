#pragma once
// A kart world for the tests: the data root of the build, the tuning read, the one track made, recorded
// messages, and a home-screen hook that counts.
#include <gtest/gtest.h>

#include "career/CareerTestWorld.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "shell/GameClock.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace karttest {

class KartWorld : public cvtest::CareerWorld {
protected:
    int homeOpened = 0;

    void SetUp() override {
        CareerWorld::SetUp();
        SeedRnd(4242);
        TEngine_Driving::updatesPerSecond = 60;
        gScreenW = 800;
        gScreenH = 600;
        gGameTime = 100000;
        static const bool engine = [] {
            TEngine_Driving::SetUpEngine();
            return true;
        }();
        (void)engine;
        gTrack = TTrack::Create();   // fresh: tests replace its tiles
        TKartLinks::openHome = [this] { ++homeOpened; };
        TCar::list.clear();
        TDriver::ClearAll();
    }
    void TearDown() override {
        TCar::ClearAll();
        TKartLinks::openHome = nullptr;
        gEngineMode = 0;
        CareerWorld::TearDown();
    }
    static TDriverPtr Driver(int id) {
        auto d = std::make_shared<TDriver>();
        d->id = id;
        d->name = "D" + std::to_string(id);
        return d;
    }
    // A kart made through the game's creation, standing at (x, y).
    static TCarPtr Kart(int controller, int id, float x = 500, float y = 500) {
        TCar::Create(controller, Driver(id), "sportscar_1");
        TCarPtr car = TCar::list.back();
        car->x = car->oldx = x;
        car->y = car->oldy = y;
        return car;
    }
};

}  // namespace karttest
