#pragma once
// The match ball. Every ball of a match or drill lives in `list`, oldest first. The line calls live in
// TBall_Rules.cpp; the flight, prediction, shots and drawing are not built yet.
#include <array>
#include <list>
#include <memory>

#include "platform/Audio.h"

class TBall;
using TBallPtr = std::shared_ptr<TBall>;

class TBall {
public:
    // Ball states.
    static constexpr int SERVEBOUNCE = 1, TOSS = 2, SERVED = 3, INPLAY = 4, DEAD = 5;

    float x = 0.0f, y = 0.0f, z = 0.0f;
    float oldx = 0.0f, oldy = 0.0f, oldz = 0.0f;
    float xvel = 0.0f, yvel = 0.0f, zvel = 0.0f;
    float curl = 0.0f;
    int shottype = 0;   // 1 normal, 2 lob, 3 volley, 4 slice, 5 topspin, 6 serve
    float bouncehi = 0.0f;
    int stadcollision = 0;
    float hitspeed = 0.0f;
    float firstbouncex = 0.0f, firstbouncez = 0.0f;
    int lasthitby = 0;   // id of the last hitter, 0 for the ball machine
    int lasthittime = 0;
    int bouncecount = 0;
    int hitcount = 0;
    int let = 0;
    int state = 0;
    // 1 once the ball has passed over the net since it was last struck: a first bounce on the hitter's
    // own half is out. Cleared by every hit.
    int netcrossed = 0;
    float ballalpha = 1.0f;

    using List = std::list<TBallPtr>;
    static std::unique_ptr<List> list;   // null until the first ball
    static float gBallSize;
    static float servepower;
    static constexpr float maxservepower = 156.8f;
    static std::array<plat::SoundPtr, 2> snd_Bounce;   // 0 on a hard court, 1 on any other court
    static plat::SoundPtr snd_Net;
    static plat::ChannelPtr chn_Bounce;
    static plat::ChannelPtr chn_Net;

    // A zeroed ball appended to `list`.
    static TBallPtr New();
    static int ClearAll();

    // Line calls.
    int CheckBounce();
    int CheckNet();
    int Out(int show);
    int PlayALet();
    int SecondBounce();
    int DoOutMessage();
    int CheckBouncePositionIn(int px, int pz) const;
    float GetSpeed() const;
    static int SoundBounce(int n);
    static TBallPtr GetActiveBall();
    static int CountLiveBalls();
};
