#pragma once
// One kart of the race: the player's (driven by its pad) or a computer's (driven along the waypoints). Every
// kart of the race is in TCar::list, in race order after every logic step.
#include <list>
#include <memory>
#include <string>

#include "gui/TQorPad.h"
#include "minigames/karting/TCollCircle.h"
#include "minigames/karting/TDriver.h"
#include "minigames/karting/TParticle.h"
#include "minigames/karting/TWayPoint.h"
#include "platform/Audio.h"
#include "platform/Image.h"

class TCar;
using TCarPtr = std::shared_ptr<TCar>;

class TCar {
public:
    std::list<TParticlePtr> l_particles;
    std::list<TBlurPtr> l_blur;
    int lastparticle = 0;
    int lastblur = 0;
    int controller = 0;          // 1 the player's, 0 a computer's
    TQorPadPtr qorpad;
    TDriverPtr mydriver;
    std::string sportsname;
    int gassing = 0;             // 1 accelerate, -1 brake or reverse, 0 neither
    int steering = 0;
    int position = 0;
    int lastwallcollision = 0;
    float slipstream = 0.0f;
    int nocollision = 0;
    plat::ImagePtr img;
    float x = 100.0f;
    float y = 100.0f;
    float oldx = 100.0f;
    float oldy = 100.0f;
    float xvel = 0.0f;
    float yvel = 0.0f;
    float speed = 0.0f;
    float drift = 0.0f;
    float steer = 0.0f;
    float direction = 0.0f;
    int terrain = 0;
    int oldterrain = 0;
    int lapscomplete = -1;
    int lastwayline = 0;
    TWayPointPtr nextwp;
    float dir2wp = 0.0f;
    float limitspeed = 1.0f;
    float topspeed = 8.5f;
    float handling = 0.0f;
    float accel = 0.0f;
    float startaccel = 0.0f;
    int lapstarttime = 0;
    int lastlaptime = 0;
    int bestlaptime = 0;
    std::string colour;
    plat::ChannelPtr chn_MyEngine;
    plat::ChannelPtr chn_HumanTerrain;
    plat::ChannelPtr chn_HumanCrashFX;
    int gear = 0;
    float revs = 0.0f;
    int randomoffspell = 0;
    TCollCirclePtr coll_fleft, coll_fright, coll_left, coll_right, coll_rleft, coll_rright;
    int serial = 0;              // creation order: the fixed last tie-break of the race order

    static std::list<TCarPtr> list;
    static int sortby;
    static plat::ImagePtr img_HiLite;
    static int parkx;
    static int parky;
    static int finishwpreset;
    static int nextSerial;
    static bool raceEnded;       // set by the track's quit inside a pass: the pass stops at once

    // Record (TCar.cpp).
    static int Create(int controller, const TDriverPtr& driver, const std::string& model);
    int LoadCarStats();
    static int ClearAll();
    static TCarPtr SelectHumanCar();
    static TCarPtr SelectByDriverId(int id);
    static TCarPtr GetCarByPosition(int position);
    TCarPtr GetTeamMateCar() const;
    std::string GetPositionString() const;
    float GetDistanceFromHumanCar() const;

    // Driving (TCar_Drive.cpp).
    static int UpdateAll();
    static int UpdatePositionsAll();
    int Update();

    // Terrain (TCar_Terrain.cpp).
    int GetTerrain(int level, float px, float py);
    int UpdateTerrain();
    static std::string GetTerrainString(int terrain);

    // Collisions and sensors (TCar_Collisions.cpp).
    int CheckCollisions();
    int CheckRoadClear();

    // Laps, race order and grid (TCar_Laps.cpp).
    int CheckWayLines();
    int RaceIsOver() const;
    static int ParadeLapComplete();
    // -1 when this kart goes first in the race order, 1 when the other does (mode 7).
    int Compare(const TCar& other) const;
    static int ResetStartingPositions();
    // Sorts karts ascending by Compare: a bottom-up merge that takes the left kart whenever Compare gives
    // 0 or less, which the race order needs because Compare is not antisymmetric.
    static void MergeSort(std::list<TCarPtr>& karts);

    // Sound and effects (TCar_Effects.cpp).
    int DoEngineSound();
    static int PauseSound(int flag);
    int UpdateParticles();
    int UpdateBlur();

    // Drawing (TCar_Render.cpp).
    int Draw(float tween) const;
    int DrawBlur(float tween) const;
    int DrawParticles(float tween) const;
    int DrawMini() const;
    static int DrawAll(float tween);
    static int DrawAllMini();
};
