#include "shell/TGameLinks.h"

#include "match/TEngine_Match.h"
#include "shell/EngineLoop.h"

void TGameLinks::PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                           const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                           const std::shared_ptr<TFixture>& fixture) {
    TEngine_Match::SetUpMatch(player1, controller1, player2, controller2, surface, fixture, 0, 0);
    RunEngineLoop();
}
