#pragma once
// The match engine as the career calls it. The engine itself is not built yet: setting up a match does
// nothing, so a fixture handed to it comes back undecided.
#include <array>
#include <memory>

#include "platform/Audio.h"

class TVirodo_Player;
class TFixture;

class TEngine_Match {
public:
    // Match slots 0 and 1 (the first and the second player handed to SetUpMatch). The slots refer to
    // records of the tour player list without owning them.
    static std::array<std::shared_ptr<TVirodo_Player>, 2> player;
    static std::array<int, 2> points;   // in the current game (the plain count in a tie-break)
    static std::array<int, 2> games;    // in the current set
    static std::array<int, 2> sets;
    // Games won per set: history[set][slot], sets 0 to 4, stored set by set.
    static std::array<std::array<int, 2>, 5> history;
    static std::array<plat::SoundPtr, 4> snd_Fault;   // interchangeable fault calls
    static std::array<plat::SoundPtr, 4> snd_Crowd;   // 0 match start, 1 point won, 2 net-cord gasp, 3 match won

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
};
