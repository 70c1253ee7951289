#pragma once
// The match engine: a static type whose globals hold the whole state of one match or drill. The court
// scene and tuning are built in TEngine_Match_Scene.cpp, the set-up in _SetUp, the logic step in _Update,
// the camera and frame in _Camera, the scoreboard in _ScoreBoard, the end in _Quit; scoring, serve
// rotation and the match end live in _Scoring, the statistics and crowd calls in _Stats.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine3d/EngineHandles.h"
#include "platform/Audio.h"
#include "platform/Image.h"

class TVirodo_Player;
class TFixture;
class TBall;

extern int gEntityFX;       // material effect bits of the court scene, the players and the ball machines
extern int gTextureFlags;   // load flags of the court textures (colour)
extern int gAppSuspended;   // the application was suspended at the last continue check

class TEngine_Match {
public:
    // Match states.
    static constexpr int NONE = 0, PREMATCH = 1, SERVICE = 2, INPLAY = 3, OVER = 4;

    static int state;
    static int noofplayers;   // 2 in a match, 1 in a drill
    // Match slots 0 and 1 (the first and the second player handed to SetUpMatch). The slots refer to
    // records of the tour player list without owning them.
    static std::array<std::shared_ptr<TVirodo_Player>, 2> player;
    static int surface;       // 1 hard, 2 clay, 3 grass (0 drawn as hard)
    static int noofsets;      // 1, 3 or 5
    static int noofgames;     // games that win a set, 3..6
    static int server;        // index of the serving player
    static int serveside;     // 1 or 2: the diagonal of the serve
    static int servenum;      // 0 first serve, 1 second serve
    static std::array<int, 2> points;   // in the current game (the plain count in a tie-break)
    static std::array<int, 2> games;    // in the current set
    static std::array<int, 2> sets;
    // Games won per set: history[set][slot], sets 0 to 4, stored set by set.
    static std::array<std::array<int, 2>, 5> history;
    static float gGameSpeed;

    // Drills: 0 in a match; else 1 serve, 2 forehand, 3 backhand, 4 volley, 5 spin.
    static int trainingtype;

    // Court lines (world units, net at z = 0) and the net height.
    static float gBaseLine1, gBaseLine2, gServiceLine1, gServiceLine2, gSideLine1, gSideLine2;
    static float netheight;

    static std::array<plat::SoundPtr, 4> snd_Fault;   // interchangeable fault calls
    static std::array<plat::SoundPtr, 4> snd_Crowd;   // 0 match start, 1 point won, 2 net-cord gasp, 3 match won

    static std::shared_ptr<TFixture> fixture;   // the career fixture played; null in a quick match or drill
    static int traininglevel, trainingscore, targetscore, trainingballs;
    // Steps until the instruction overlay opens: -1 none pending (no drill), 0 the drill runs.
    static int doinstrucs;
    static plat::ImagePtr imgScreenBlur;   // the blurred last frame of an ended match; null while one runs

    // Camera: the preset in use and its values, and the point the following presets track.
    static TCameraPtr camera;
    static int numcams, camview;
    static float camlooseness, camfov, camyaw, camdist, camrot;
    static float camx, camy, camz;
    static float followx, followz;

    // The shared court scene, built once at start-up.
    static TLightPtr light;
    static TMeshPtr stadium, crowd, ground, ground2, net, netpost1, netpost2, netcord;
    static TTexturePtr stadtex, crowdtex1, crowdtex2, court, court2, netting;
    static TSpritePtr rub, lines;

    // What the match needs of the screens, the options and the program's waits. The program fills them in
    // at start-up; a missing piece is skipped, so a test can run a match without a display.
    struct Options {
        int difficulty = 2, games = 3, sets = 1, camview = 1;
    };
    struct Links {
        std::function<Options()> options;
        std::function<void(int camview)> saveCamView;   // stores the preset in the options and saves them
        std::function<void(int stage)> loading;         // draws the loading screen of a stage and flips
        // One pass of a wait: pumps the system's events and yields the CPU.
        std::function<void()> waitPass;
        std::function<void(const std::shared_ptr<TVirodo_Player>&, const std::shared_ptr<TVirodo_Player>&, int tid,
                           int stage)>
            openPreMatch;
        std::function<void()> play;                     // the pre-match screen's Play
        std::function<int()> dispatchGuiEvents;
        std::function<void()> drawGui;
        std::function<void(const std::shared_ptr<TVirodo_Player>&, const std::shared_ptr<TVirodo_Player>&)>
            openMatchStats;
        std::function<void()> openTraining;
        std::function<void(const std::string& text, int state)> setUpInstrucs;
        std::function<void()> doInstrucs;
        std::function<int()> instrucState;
        std::function<plat::ImagePtr()> grabScreenBlurred;
    };
    static Links links;
    static Options GetOptions();

    // Scene and tuning.
    static int SetUp();
    static int LoadEngine();
    static int LoadCamSettings(int n);
    static int ReloadEngine();
    static int Free3D();
    static int FreeMatchObjects();
    static int SetGameSpeed(int difficulty);
    // The balls-against-stadium rule, installed by every set-up (through LoadEngine) for all balls to come.
    static int SetUpCollisions();
    static std::string TuningFile() { return "Settings/Engine.ini"; }
    // One value of the tuning file held to min..max (the span the match plays in); a missing key, an empty
    // or unreadable value or a missing file gives def, the value the data ships. Each is logged.
    static float Tuning(const std::string& key, float min, float max, float def);

    // A match (drill type 0) or a training drill; controller 1 is the human, 0 the computer. Surface 2
    // clay, 3 grass, anything else hard. Returns once the loading screen has been answered; the caller then
    // runs the engine loop until the match ends, which writes the set scores and the result into the
    // fixture.
    static int SetUpMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                          const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                          const std::shared_ptr<TFixture>& fixture, int drillType, int drillLevel);
    // Court textures and wear for the surface; hard courts take their two colour numbers from the
    // tournament's keys, else at random (a drill always 2 and 2).
    static int DressCourt(int surface);
    static int HardCourtColour(int which, int tid);

    // The logic step and the continue input shared by the loading, pre-match and instruction screens.
    static int Update();
    static int ContinueButton();
    static int CheckPlayersReady();

    // One frame, the camera and its field of view.
    static int Render(float tween);
    static int UpdateCamera(int snap);
    static int SetCameraFOV(float fov);
    struct CameraPose {
        float x, y, z, pitch, yaw;
    };
    // Where the current preset puts the camera; moves the follow point as the preset says.
    static CameraPose CameraTarget();

    // The scoreboard.
    static int DoScoreBoard();
    static int DoMatchScore();
    static int SetEnergyColour(float energy);
    static int EnergyGreen(float energy);

    // Drills: the set-up by level with its ring and ball machine, the points and the win, the serve
    // drill's next serve, the reward, the drill's name and level, and the drill's scoreboard.
    static int SetUpTraining();
    static int AddTrainingPoints(int points);
    static int TrainingSuccess();
    static std::string GetStringChallenge();
    static int SetUpServeTraining(int switchSide);
    static int DoTrainingScore();

    // Ends the match or drill once: forfeit 1 when the human gives up.
    static int Quit(int forfeit);

    // Marks every player of the match NOT READY and flushes the pads, before every point.
    static int ResetStatesAll();
    // Queries: the serving player's id (0 during a rally, after the match or with no player); the server
    // while the match is in SERVICE; the human player; the player to play a ball next.
    static int GetServerId();
    static std::shared_ptr<TVirodo_Player> GetServer();
    static std::shared_ptr<TVirodo_Player> GetHumanPlayer();
    static std::shared_ptr<TVirodo_Player> GetNextHitter(const TBall& ball);
    // Zeroes the score for a new match: player 0 serves a first serve from side 2.
    static void ResetScore();

    // Scoring. AddScore takes a player id (mode 0: the point to that player, 1: to the other one); the
    // rest take a match slot.
    static int AddScore(int id, int mode);
    static int AddPoint(int k);
    static int CheckTieBreak(int k);
    static int AddGame(int k);
    static int AddSet(int k);
    static int EndMatch(int k);
    // -2 replays the serve, -1 gives the second serve, 0 or 1 is the slot serving the next point.
    static int SetUpServe(int code);
    static int SwitchEnds();
    static int CheckSetPoint(int k);
    static bool InTieBreak();
    static std::string GetStringPoints(int p);
    static std::string GetStringScore();
    static int GetTotalGamesPlayed();
    static int HumanWinner(int k);

    // Statistics and crowd calls.
    static int AddStatUnforcedError(int id);
    static int AddStatWinners(int id);
    static int AddStatAce();
    static int AddStatFirstServeIn();
    static int AddStatServeCount(int mode);
    static int SoundOh();
    static int SoundFault();
    // Plays a sound on a fresh channel at the sound-effects volume.
    static void PlayFX(const plat::SoundPtr& sound);

private:
    static std::shared_ptr<TVirodo_Player> ServerPlayer();
};
