#pragma once
// One tour player: career data (names, nation, age, looks, skills, energy, weekly ranking points, rank,
// current tournament) and the on-court state that the match fills. All 130 records live in `list`;
// id 130 is the human's player.
#include <array>
#include <list>
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace plat {
class TStream;
}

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

    using List = std::list<TVirodo_PlayerPtr>;
    static List list;
    static int sortby;   // 0 randnum, 6 id, 10 ranking total
    // Court sounds, loaded with the match engine: strokes 0 serve, 1 normal, 2 slice, 3 volley (4 stays
    // empty), and four interchangeable shoe squeaks.
    static std::array<plat::SoundPtr, 5> snd_Hit;
    static std::array<plat::SoundPtr, 4> snd_Feet;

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
    std::string GetShortName() const;
    std::string GetFullName() const;
    int GetTotalPoints(int last) const;
    // Sets the entry of a week (1..52) of the year; a week outside the table changes nothing.
    void SetWeekPoints(int week, int value);
    static int ResetTournamentsAll();
    static TVirodo_PlayerPtr GetPlayerNotInATournament(int tid);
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

private:
    bool IsHuman() const;
};
