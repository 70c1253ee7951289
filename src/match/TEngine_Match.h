#pragma once
// The match engine: a static type whose globals hold the whole state of one match or drill. Scoring,
// serve rotation and the match end live in TEngine_Match_Scoring.cpp; the match statistics and crowd
// calls in TEngine_Match_Stats.cpp. The scene, set-up, camera and update step are not built yet: setting
// up a match does nothing, so a fixture handed to it comes back undecided.
#include <array>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Image.h"

class TVirodo_Player;
class TFixture;
class TBall;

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
    static plat::ImagePtr imgScreenBlur;  // the blurred last frame of a finished match; null while none

    // What the pause, instructions and statistics screens ask of a running match or drill
    // (TEngine_Match_Control.cpp): the continue input, ending it (forfeit 1 gives the match away),
    // reloading the engine after an overlay, and whether the drill's target was met.
    static int ContinueButton();
    static int Quit(int forfeit);
    static int ReloadEngine();
    static int TrainingSuccess();

    // A match (drill type 0) or a training drill; controller 1 is the human, 0 the computer. Surface 2
    // clay, 3 grass, anything else hard. The caller then runs the engine loop until the match ends, which
    // writes the set scores and the result into the fixture.
    static int SetUpMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                          const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                          const std::shared_ptr<TFixture>& fixture, int drillType, int drillLevel) {
        (void)player1, (void)controller1, (void)player2, (void)controller2, (void)surface, (void)fixture;
        (void)drillType, (void)drillLevel;
        return 0;
    }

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
