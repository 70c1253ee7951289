#pragma once
// One event of the season calendar (tier, week, venue, surface, draw size, prize fund, next round), with
// the week's draws, the daily round and the points and prize money by finishing position.
#include <array>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"

namespace plat {
class TStream;
}

class qor_TButton;
class qor_TLabel;
class TFixture;
class TVirodo_Tournament;
using TVirodo_TournamentPtr = std::shared_ptr<TVirodo_Tournament>;

class TVirodo_Tournament {
public:
    int id = 0;
    int points = 0;     // tier: 250, 500, 1000 or 2000
    int week = 0;       // first week of the year it runs in
    std::string name;
    std::string town;
    std::string nation;
    std::string surface;   // "clay", "hard", "grass" or "indoor", any case
    int entrants = 0;
    int prize = 0;
    int stage = 0;         // round played next, from 1; above the number of rounds once over

    using List = std::list<TVirodo_TournamentPtr>;
    static List list;
    static int sortby;   // 11 week then id, 6 id
    // Large images of tiers 250/500/1000/2000 at 0..3, small ones at 4..7; filled by the screens.
    static std::array<plat::ImagePtr, 8> imgTournament_Clay;
    static std::array<plat::ImagePtr, 8> imgTournament_Hard;
    static std::array<plat::ImagePtr, 8> imgTournament_Grass;
    // The tournament screen: detail labels (0 town, 1 nation, 2 prize fund), the button of stage i + 1
    // of the shown draw, and the draw view's scroll arrows (0 up, 1 down), which are images, not gadgets.
    static std::array<qor_TLabel*, 3> lbl_Tournament;
    static std::array<qor_TButton*, 7> btn_Tournament_Stage;
    static std::array<plat::ImagePtr, 2> btn_Tournament_Scroll;

    static int Create(int id, int points, int week, const std::string& name, const std::string& town,
                      const std::string& nation, const std::string& surface, int entrants, int prize, int stage);
    // The data table (null stream) or the tournaments block of a save file. Returns 0; -1 when a save
    // stream ended before the block's "//" line.
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);
    static TVirodo_TournamentPtr GetTournamentById(int id);
    static List GetTournamentListByWeek(int week);
    static TVirodo_TournamentPtr GetTournamentByWeek(int week, int n);

    int GetNumberOfStages() const;
    int GetNumberOfSets() const;
    int GetNumberOfWeeks() const;
    std::string GetStringStage(int r) const;
    std::string GetStringNumberOfWeeks() const;
    std::string GetStringTownNation() const;
    int GetSurfaceInt() const;
    plat::ImagePtr GetTournamentImage(int large) const;
    int Compare(const TVirodo_Tournament& other) const;
    static void SortList(List& events, bool ascending);

    static int SetUpNewTournaments();
    int SetUpTournament();
    static int MatchToday();
    static int PlayTournaments();
    // Whether the event plays a round on day `day` (1..7) of week `week`.
    bool PlaysOn(int week, int day) const;

    int GetPointsByPosition(int position) const;
    int GetPrizeByPosition(int position) const;

private:
    // The first event of each id, as GetTournamentById finds it: a day's draws and rounds look events up
    // once each instead of walking the calendar for every player and fixture.
    using IdIndex = std::unordered_map<int, TVirodo_TournamentPtr>;
    static IdIndex IndexById();
    bool RunsInWeek(int week) const;
    static void FreePlayersOfEndedEvents(int week, const IdIndex& events);
    // The draw with its lookups done: `unplayed` holds this id's unplayed fixtures in list order and gets
    // the new ones.
    int SetUpTournament(const IdIndex& events, std::vector<std::shared_ptr<TFixture>>& unplayed);
};
