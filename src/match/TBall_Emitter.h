#pragma once
// The ball machine of the forehand, backhand, volley and spin drills: it stands behind the far baseline,
// sweeps its aim between two angles and fires a normal shot into the player's half each time its delay
// of game time has passed, using up one of the drill's balls.
#include <list>
#include <memory>

#include "engine3d/EngineHandles.h"

class TBall_Emitter;
using TBall_EmitterPtr = std::shared_ptr<TBall_Emitter>;

class TBall_Emitter {
public:
    TMeshPtr mesh;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float direc = 0.0f;       // centre of the sweep, degrees; 270 points from the far end at the player
    float shootdirec = 0.0f;  // current aim
    float scope1 = 0.0f;      // sweep bounds relative to direc
    float scope2 = 0.0f;
    float movedirec = 0.0f;   // signed change of the aim per logic step
    int balldelay = 0;        // game-time ms between balls
    int balls = 0;            // the drill's balls when the machine was made

    using List = std::list<TBall_EmitterPtr>;
    static std::unique_ptr<List> list;
    static int lastballtime;  // game time of the last ball fired, shared by every machine

    static int Create(float x, float y, float z, float direc, float scope1, float scope2, int balldelay,
                      float movedirec, int balls);
    static int UpdateAll();
    static int ClearAll();

    int Update();
    int Emit();
    int GetShotPosition(int& px, int& pz) const;
};
