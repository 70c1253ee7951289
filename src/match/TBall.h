#pragma once
// The match ball. Every ball of a match or drill lives in `list`, oldest first. Creation, removal and the
// list step are in TBall.cpp, the tuning in TBall_Tuning.cpp, the flight step and the stadium rebound in
// TBall_Flight.cpp, the landing prediction in TBall_Landing.cpp, the shots in TBall_Shots.cpp, the line
// calls in TBall_Rules.cpp and the drawing in TBall_Render.cpp.
#include <array>
#include <list>
#include <memory>

#include "engine3d/EngineHandles.h"
#include "platform/Audio.h"

class TBall;

// The bound on a flight's steps when the tuning gives no fall (gravity or time scale 0 or unreadable): no flight
// could come down.
inline constexpr long kStepsWithoutFall = 20000;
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
    TEntityPtr mesh;      // the ball in the scene
    TSpritePtr shadow;    // flat on the court under the ball
    TSpritePtr bounce;    // flat mark of the last bounce

    using List = std::list<TBallPtr>;
    static std::unique_ptr<List> list;   // null until the first ball
    static float gBallSize;
    static float gFriction;   // kept share of the horizontal speed per step
    static float gGravity;    // fall of the vertical speed per step; 0 until the tuning is read
    static float gBounce;     // kept share of the vertical speed on a hard court
    // Upward start speed of each shot type, and the pace factors of serves, slices and topspin.
    static float gShotHeight_Normal, gShotHeight_TopSpin, gShotHeight_Slice, gShotHeight_Lob, gShotHeight_Serve;
    static float gServeSpeed, gSliceSpeed, gTopSpinSpeed;
    static int servetype;   // 1..3, picked during the serve bounce
    static float servepower;
    static constexpr float maxservepower = 156.8f;
    static float servemeteralpha;
    static TEntityPtr ballmesh;   // hidden master of the serve balls, with the bounce and toss animations
    static TSpritePtr landspot;   // the one landing-spot marker
    static TSpritePtr shadowmaster;   // hidden master of every ball's shadow and bounce mark
    static int CANIMBOUNCE, CANIMTHROW;
    static std::array<plat::SoundPtr, 2> snd_Bounce;   // 0 on a hard court, 1 on any other court
    static plat::SoundPtr snd_Net;
    static plat::ChannelPtr chn_Bounce;
    static plat::ChannelPtr chn_Net;
    static constexpr int MAXBALLS = 50;   // beyond this the oldest ball goes, one per step
    static constexpr int CTYPE_BALL = 2, CTYPE_STADIUM = 1;   // collision types

    // What a stroke takes from its hitter: the player's id and controller, where it stands, which hand
    // it strokes with (CheckHand: 1 backhand, 0 forehand, -1 neither), whether it dives, and its skills
    // as they count in this match (GetMatchAbility).
    struct Hitter {
        int id = 0;
        int controller = 0;
        float z = 0.0f;
        int hand = -1;
        int diving = 0;
        float forehand = 0.0f, backhand = 0.0f, serve = 0.0f, volley = 0.0f;
        // The stroke aims off by its own curl, so a spin shot lands where it was meant (the computer's).
        bool allowsForCurl = false;
    };

    // A zeroed ball appended to `list`.
    static TBallPtr New();
    // A ball in a state at a point, with its mesh, shadow and bounce mark; reads the tuning first while
    // it has not been read. States 1 to 3 first remove every other serve ball.
    static TBallPtr Create(float x, float y, float z, int state);
    // Reads the tuning from "Settings/Engine.ini", the sounds, and once the model and the landing spot.
    static int LoadEngine();
    static int ClearAll();
    static int ClearAllServeBalls();
    int Kill();
    int Free3D();
    // One logic step of every ball, and of this one.
    static int UpdateAll();
    int Update();
    // Follows the server (serve balls) or flies one step.
    int UpdateMovement();

    // The kept share of the vertical speed on a bounce for a court surface (2 clay, 3 grass, else hard).
    static float BounceFor(int surface);
    // One flight step of a struck ball (states 3 to 5): curl, move, bounce with its line call, friction,
    // gravity and the net.
    int UpdateFlight();
    // The rebound off the stadium, from the last collision pass.
    int CheckCollisions();
    bool Finite() const;    // position and velocity are real numbers
    int LeftEveryCourt();   // a flight gone past what a float holds: out, and the ball stopped
    // Flies a copy of the ball to its second bounce and records the first bounce, the highest points,
    // the smash point and the height at the next hitter. `playerHeight` is the player model's height.
    void UpdatePrediction(float playerHeight = 0.0f);

    // Shots: the stroke toward (tx, tz), and the searches it runs. Hitter null is the ball machine.
    int Hit(float tx, float tz, int shottype, float curl, const Hitter* hitter);
    float GetRequiredPower(float direction, float tx, float tz, float height) const;
    float GetRequiredAngle(float direction, float tx, float tz, float power) const;
    // Where a launch from the ball's place, flown as the real ball flies with this curl, first comes down.
    void CurlLanding(float direction, float power, float up, float curl, float& lx, float& lz) const;

    // Drawing: every ball's scene objects for a frame, one ball's, and the serve meter (2D).
    static int RenderAll(float tween);
    int Render(float tween);
    int DrawServeMeter();
    // The serve meter's last fade step (game clock, ms) and its place on the screen, kept between frames.
    static int meterfadetime, meterx, metery;
    // Projects a court point to the screen through the match camera; false while there is none.
    static bool ProjectWithMatchCamera(float px, float py, float pz, float& sx, float& sy);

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
