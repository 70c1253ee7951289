#include "shell/TGameLinks.h"

#include "match/TEngine_Match.h"
#include "shell/EngineLoop.h"

void TGameLinks::PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                           const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                           const std::shared_ptr<TFixture>& fixture) {
    // Until players can move and strike on court the human's fixture cannot be played out: it is not
    // started, and the career scores it as given up. Players on court bring back the two calls below.
    (void)player1, (void)controller1, (void)player2, (void)controller2, (void)surface, (void)fixture;
    // TEngine_Match::SetUpMatch(player1, controller1, player2, controller2, surface, fixture, 0, 0);
    // RunEngineLoop();
}
