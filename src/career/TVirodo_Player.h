#pragma once
// One tour player: career data (names, nation, age, looks, skills, energy, weekly ranking points, rank,
// current tournament) and the on-court state that the match fills. All 130 records live in `list`;
// id 130 is the human's player.
#include <array>
#include <list>
#include <memory>
#include <string>

#include "engine3d/EngineHandles.h"
#include "platform/Audio.h"

namespace plat {
class TStream;
class TPixmap;
}
class TQorPad;
class TVirodo_Tournament;
class TBall;

class TVirodo_Player;
using TVirodo_PlayerPtr = std::shared_ptr<TVirodo_Player>;

class TVirodo_Player {
public:
    static constexpr int MAXPLAYERS = 130;
    static constexpr int HUMANID = 130;        // the roster's placeholder for the human's player
    static constexpr int MAXNATION = 210;
    static constexpr int POINTWEEKS = 52;      // entry i holds week i + 1
    static constexpr int LASTCOUNTEDWEEK = 45; // entries 0..45 make the ranking total
    using PointsTable = std::array<int, POINTWEEKS>;

    // Career fields, in save order.
    int id = 0;
    int randnum = 0;
    std::string fname;
    std::string lname;
    int nationality = 0;
    int age = 0;
    int skin = 1;
    int hair = 3;
    int size = 2;
    int tournament = 0;
    PointsTable points{};
    int rank = 0;
    float energy = 0.0f;
    int abForehand = 0;
    int abBackhand = 0;
    int abServe = 0;
    int abVolley = 0;
    int abSpin = 0;
    int abSpeed = 0;
    int abStamina = 0;

    // On-court state, filled by the match for the two players of a match or drill; never saved.
    int controller = 0;
    int state = 0;
    int chasing = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float desx = 0.0f, desz = 0.0f;
    float oldx = 0.0f, oldy = 0.0f, oldz = 0.0f;
    float xvel = 0.0f, yvel = 0.0f, zvel = 0.0f;
    int facing = 0;
    float direction = 0.0f;
    int lastballbounce = 0;
    float cpuservepower = 50.0f;
    float targetx = 0.0f, targetz = 0.0f;
    int shottype = 0;
    int winners = 0;
    int aces = 0;
    int unforcederrors = 0;
    int servecount = 0;
    int firstserves = 0;
    int totalpointswon = 0;
    float highlightalpha = 0.0f;
    // The avatar and its pieces for one match or drill (SetUp3D builds them, Free3D frees them).
    TEntityPtr mesh;
    TTexturePtr tex, stringtex;              // kit composite and racquet strings
    TSpritePtr shadow, target, highlight;    // ground sprites: shadow, aim cursor, highlight ring
    std::shared_ptr<TQorPad> qorpad;
    plat::ChannelPtr chn_Feet;

    using List = std::list<TVirodo_PlayerPtr>;
    static List list;
    static int sortby;   // 0 randnum, 6 id, 10 ranking total
    // Court sounds, loaded with the match engine: strokes 0 serve, 1 normal, 2 slice, 3 volley (4 stays
    // empty), and four interchangeable shoe squeaks.
    static std::array<plat::SoundPtr, 5> snd_Hit;
    static std::array<plat::SoundPtr, 4> snd_Feet;

    // On court: the player tuning from "Settings/Engine.ini", the master avatar and its sequences. The
    // on-court methods below live in match/TVirodo_Player_*.cpp.
    static float gAcceleration, gFriction, gMaximumSpeed, gRunSpeed, gPlayerGroove, gTargetGroove;
    static float gCollisionDist, gAnimSpeed, gBallAnticipation, gVolleyHeight, gSmashHeight, gDiveSpeed;
    static float gCurlInc, gEnergyDepletion, gServeCurl;
    static int gSwingWidth, gShowTarget, gPlayerMaxError, gComMaxError;
    static TEntityPtr playermesh;
    static int CANIM_ALERT, CANIM_WALK, CANIM_RUN, CANIM_SERVE, CANIM_SERVE_BOUNCE, CANIM_SERVE_RECEIVE;
    static int CANIM_BACKHAND_FULL, CANIM_BACKHAND_SHORT, CANIM_BACKHAND_VOLLEY, CANIM_BACKHAND_DIVE;
    static int CANIM_FOREHAND_FULL, CANIM_FOREHAND_SHORT, CANIM_FOREHAND_VOLLEY, CANIM_FOREHAND_DIVE;
    static int CANIM_SMASH;

    // A record with the defaults, appended to `list`.
    static TVirodo_PlayerPtr New();

    // Ordering for the list sort by `sortby`; 0 for equal keys so the stable sort keeps list order.
    int Compare(const TVirodo_Player& other) const;
    static void SortList(List& players, bool ascending);

    static int Create(int id, const std::string& fname, const std::string& lname, int nationality, int age,
                      int skin, int hair, int size, float energy, int forehand, int backhand, int serve,
                      int volley, int spin, int speed, int stamina, int tournament, int rank,
                      const PointsTable& points);
    int ResetStats();
    int ResetPoints();
    int CreateNewStats();
    int NewStat(int& skill);
    int ValidateStats();

    // Roster (null stream) or the players block of a save file. Returns 0; -1 when a save stream ended
    // before the block's "//" line (the save is incomplete).
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);

    static TVirodo_PlayerPtr GetPlayerById(int id);
    // Why the records of `list` cannot make a career (no record of the human's id, or an id held twice),
    // in words for the player; empty when they can.
    static std::string RosterProblem();
    std::string GetShortName() const;
    std::string GetFullName() const;
    int GetTotalPoints(int last) const;
    // Sets the entry of a week (1..52) of the year; a week outside the table changes nothing.
    void SetWeekPoints(int week, int value);
    static int ResetTournamentsAll();
    static TVirodo_PlayerPtr GetPlayerNotInATournament(int tid);
    // The same for an event already looked up (a draw asks once per place).
    static TVirodo_PlayerPtr GetPlayerNotInATournament(const TVirodo_Tournament& event);
    int GetSkill() const;

    static int DropSkill(int& skill);
    static int DoDailyUpdate();
    static int UpdateSkills();
    int ChangeRandomSkill(int amount);
    int AddEnergy(float amount);
    static int UpdateRanking();
    static int CheckRetirements();
    int RetirePlayer();
    std::string GetNewName(int first, int fallback);

    // Avatar (TVirodo_Player_Avatar.cpp) and kit (TVirodo_Player_Kit.cpp).
    static int LoadEngine();
    static int LoadMasterMesh();
    static float PlayerHeight();   // height of the master avatar, the unit of stroke heights; 0 without one
    int SetUp3D(int controller, int facing);
    int Free3D();
    int CreateTexture();
    // Lays a kit layer over the base: every pixel but magenta (255, 0, 255) replaces red, green and blue,
    // the base's alpha stays. A layer of another size is left out (false).
    static bool LayKitLayer(plat::TPixmap& base, const plat::TPixmap& layer);
    int GetColourShirt() const;
    int GetColourShorts() const;
    int GetColourShoes() const;
    int GetColourSocks() const;
    int GetColourSweatBands() const;
    int GetColourRacquet() const;
    // Update cycle and stroke state machine (TVirodo_Player_Strokes.cpp).
    int Update();
    int UpdateInput();
    int UpdateAnimation();
    int PlayerHitting() const;
    int PlayerDiving() const;
    int PlayerVolleying() const;
    int ButtonHits() const;
    int ClearHits();
    std::string GetStringState() const;
    std::string GetStringAnim() const;
    // Movement and bounds (TVirodo_Player_Movement.cpp).
    int UpdateMovement();
    int CheckBoundaries();
    float GetPadAngle(int raw) const;
    float GetSpeed() const;
    float GetHittingDirection() const;
    float GetDistanceToBall() const;
    std::shared_ptr<TVirodo_Player> GetOpponent() const;
    // Rendering (TVirodo_Player_Render.cpp).
    int Render(float tween);
    // Ability, energy and hand (TVirodo_Player_Ability.cpp).
    float GetMatchAbility(float skill) const;
    int DepleteEnergy();
    int GetHand() const;
    int CheckHand() const;
    // Ball contact and strokes (TVirodo_Player_Contact.cpp).
    int CheckBallContact();
    int HitBall(TBall& ball, int shottype);
    int BounceBall();
    int ThrowBall();
    // Aim (TVirodo_Player_Aim.cpp) and the computer's targets (TVirodo_Player_Targets.cpp).
    int UpdateTarget();
    int PlayerGroove(TBall& ball);
    int UpdateTargetCPU();
    int GetRandomTargetPosition_Shot(int side);
    int GetRandomTargetPosition_Serve();
    // The computer opponent (TVirodo_Player_Computer.cpp).
    int UpdateJoypadInputCPU();
    int GetHittingPositionCPU(TBall* ball);
    int GetRunningInputCPU();
    int GetServicePosition(float& px, float& pz) const;
    int GetMatchOverPosition(float& px, float& pz) const;
    int CheckLobCPU() const;
    int CheckTopSpinCPU() const;
    int CheckSliceCPU() const;

private:
    bool IsHuman() const;
};
