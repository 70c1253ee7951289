#pragma once
// The match engine as the career calls it. The engine itself is not built yet: setting up a match does
// nothing, so a fixture handed to it comes back undecided.
#include <memory>

class TVirodo_Player;
class TFixture;

class TEngine_Match {
public:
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
