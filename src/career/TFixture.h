#pragma once
// One match of a tournament draw: its tournament and round, the two players, games per set and result.
// Also plays a round of fixtures (simulated between computer players, in 3D for the human).
#include <array>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace plat {
class TStream;
}

class TVirodo_Player;
class TVirodo_Tournament;
class TFixture;
using TFixturePtr = std::shared_ptr<TFixture>;

class TFixture {
public:
    using Players = std::array<int, 2>;
    using SetScores = std::array<std::array<int, 2>, 5>;   // [set][player]

    int id = 0;
    int tid = 0;
    int stage = 0;
    Players players{};
    SetScores setscores{};
    int result = 0;   // 0 unplayed, 1 first player won, 2 second player won

    using List = std::list<TFixturePtr>;
    static List list;
    static int sortby;   // 6 by id

    static int Create(int id, int tid, int stage, const Players& players, const SetScores& setscores, int result);
    // Returns 0; -1 when the stream ended before the block's "//" line.
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);
    static int FixtureToday(int tid, int stage);
    static int PlayFixtures(int tid, int stage);
    // The unplayed fixtures of each tournament id, in list order, from one walk over the list.
    static std::unordered_map<int, std::vector<TFixturePtr>> UnplayedByTournament();
    // PlayFixtures with its lookups done: the round `stage` of t among `unplayed` (t's unplayed fixtures in
    // list order); the next round's fixtures it makes are appended to them.
    static int PlayRound(const TVirodo_Tournament& t, int stage, std::vector<TFixturePtr>& unplayed);
    static int ClearPlanner(const TVirodo_Tournament& tournament);

    int Compare(const TFixture& other) const;
    static void SortList(List& fixtures, bool ascending);
    int GetWinnersId() const;
    int GetLosersId() const;
    int SimulateResult(TVirodo_Player& player1, TVirodo_Player& player2);
    // The computer-versus-computer path of a round: simulation, energy cost, result over `sets` sets.
    int PlaySimulated(TVirodo_Player& player1, TVirodo_Player& player2, int sets);
};
