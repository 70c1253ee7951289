#pragma once
// The match ball. Every ball of a match or drill lives in `list`, oldest first. The flight step is in
// TBall_Flight.cpp, the landing prediction in TBall_Landing.cpp, the line calls in TBall_Rules.cpp; the
// tuning, the 3D objects, the shots and the drawing are not built yet.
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
    float peakx1 = 0.0f, peaky1 = 0.0f, peakz1 = 0.0f;   // highest point still ahead before the first bounce
    float peakx2 = 0.0f, peaky2 = 0.0f, peakz2 = 0.0f;   // highest point between the first and second bounce
    float smashx = 0.0f, smashy = 0.0f, smashz = 0.0f;   // rising past the player height on the hitter's side
    float predictedY = 0.0f;                             // height where the ball passes the next hitter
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
    float lastbouncex = 0.0f, lastbouncez = 0.0f;   // the bounce mark: first and second bounce only
    float bouncealpha = 0.0f;

    using List = std::list<TBallPtr>;
    static std::unique_ptr<List> list;   // null until the first ball
    static float gBallSize;
    static float gFriction;   // kept share of the horizontal speed per step
    static float gGravity;    // fall of the vertical speed per step; 0 until the tuning is read
    static float gBounce;     // kept share of the vertical speed on a hard court
    static float servepower;
    static constexpr float maxservepower = 156.8f;
    static std::array<plat::SoundPtr, 2> snd_Bounce;   // 0 on a hard court, 1 on any other court
    static plat::SoundPtr snd_Net;
    static plat::ChannelPtr chn_Bounce;
    static plat::ChannelPtr chn_Net;

    // A zeroed ball appended to `list`.
    static TBallPtr New();
    static int ClearAll();

    // The kept share of the vertical speed on a bounce for a court surface (2 clay, 3 grass, else hard).
    static float BounceFor(int surface);
    // One flight step of a struck ball (states 3 to 5): curl, move, bounce with its line call, friction,
    // gravity and the net.
    int UpdateFlight();
    // Flies a copy of the ball to its second bounce and records the first bounce, the highest points,
    // the smash point and the height at the next hitter. `playerHeight` is the player model's height.
    void UpdatePrediction(float playerHeight = 0.0f);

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
