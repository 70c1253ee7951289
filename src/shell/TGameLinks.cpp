#include "shell/TGameLinks.h"

#include "match/TEngine_Match.h"
#include "screens/EngineRun.h"
#include "services/AppLog.h"
#include "shell/EngineMode.h"

void TGameLinks::PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                           const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                           const std::shared_ptr<TFixture>& fixture) {
    TEngine_Match::SetUpMatch(player1, controller1, player2, controller2, surface, fixture, 0, 0);
    // The engine loop plays the match; its end writes the scores and the result into the fixture and opens
    // the statistics screen, and the career's day goes on from there.
    if (gEngineMode == ENGINE_MATCH) RunEngine();
    if (gEngineMode == ENGINE_MATCH) {
        // No loop ran the match to its end (a run without a display): it ends here, given up, so that the
        // career never goes on with a match still open.
        AppLog("PlayMatch: the match was not played");
        TEngine_Match::Quit(1);
    }
}
