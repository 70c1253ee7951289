/*
 * Runs the drill ball machines held in one shared list: Create builds a machine with its mesh,
 * UpdateAll steps each machine, and ClearAll frees every mesh and empties the list. Each Update
 * fires a ball once game time passes the shared lastballtime plus that machine's delay, then
 * sweeps the aim back and forth between direc + scope1 and direc + scope2. Emit picks a landing
 * point along the current aim and hits a new in-play ball there, using up one of the match's
 * training balls.
 */
#include "match/TBall_Emitter.h"

#include <cmath>

#include "engine3d/Commands_Display.h"
#include "engine3d/EngineMath.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/Commands_Mesh.h"
#include "engine3d/TEntity.h"
#include "gui/qorpad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "services/Random.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"

std::unique_ptr<TBall_Emitter::List> TBall_Emitter::list;
int TBall_Emitter::lastballtime = 0;

int TBall_Emitter::Create(float nx, float ny, float nz, float ndirec, float nscope1, float nscope2, int ndelay,
                          float nmove, int nballs) {
    auto e = std::make_shared<TBall_Emitter>();
    if (!list) list = std::make_unique<List>();
    list->push_back(e);
    e->x = nx;
    e->y = ny;
    e->z = nz;
    e->direc = ndirec;
    e->shootdirec = ndirec;
    e->scope1 = nscope1;
    e->scope2 = nscope2;
    e->balldelay = ndelay;
    e->movedirec = nmove;
    e->balls = nballs;
    e->mesh = LoadMesh(gAppLoc + "Media/Models/Ball/Emitter.qmd");
    if (e->mesh) {
        e->mesh->EntityType(1, 0);
        e->mesh->EntityPickMode(2, 1);
    }
    EntityFX(e->mesh, gEntityFX);
    PositionEntity(e->mesh, nx, ny + 30.0f, nz);
    // The first ball waits one second plus the delay: made at 5000 with delay 2000, it fires once
    // game time passes 8000.
    lastballtime = gGameTime + 1000;
    return 0;
}

int TBall_Emitter::UpdateAll() {
    if (!list) return 0;
    // Loops over a copy, so changes to the list during an update do not disturb the loop.
    for (const auto& e : List(*list)) e->Update();
    return 0;
}

int TBall_Emitter::ClearAll() {
    if (!list) return 0;
    for (const auto& e : *list) {
        if (e->mesh) FreeEntity(e->mesh);
        e->mesh = nullptr;
    }
    list->clear();
    return 0;
}

int TBall_Emitter::Update() {
    if (gGameTime > lastballtime + balldelay) Emit();
    shootdirec += movedirec;
    // With direc 270, scope1 -20, scope2 20 and step 1, the aim climbs to 290, is clamped there,
    // then turns back toward 250.
    if (shootdirec > direc + scope2) {
        shootdirec = direc + scope2;
        movedirec = -movedirec;
    }
    if (shootdirec < direc + scope1) {
        shootdirec = direc + scope1;
        movedirec = -movedirec;
    }
    return 0;
}

int TBall_Emitter::Emit() {
    // With no balls left, lastballtime stays put, so every later step tries again.
    if (TEngine_Match::trainingballs <= 0) return 0;
    int ax = 0, az = 0;
    GetShotPosition(ax, az);
    const TBallPtr ball = TBall::Create(x, y + 120.0f + static_cast<float>(Rand(1, 5)), z - 50.0f, TBall::INPLAY);
    if (ball) ball->Hit(static_cast<float>(ax), static_cast<float>(az), 1, 0.0f, nullptr);
    lastballtime = gGameTime;
    --TEngine_Match::trainingballs;
    FlushQorPads();
    return 0;
}

int TBall_Emitter::GetShotPosition(int& px, int& pz) const {
    const float base = TEngine_Match::gBaseLine1;
    // The landing distance from the machine is a random whole number between 1.75 and 2 baselines.
    const int d = Rand(static_cast<int>(1.75f * base), static_cast<int>(2.0f * base));
    px = static_cast<int>(x + static_cast<float>(CosDeg(shootdirec)) * static_cast<float>(d));
    pz = static_cast<int>(z + static_cast<float>(SinDeg(shootdirec)) * static_cast<float>(d));
    return 0;
}
