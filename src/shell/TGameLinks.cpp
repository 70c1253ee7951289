#include "shell/TGameLinks.h"

#include "match/TEngine_Match.h"
#include "screens/MessageBox.h"
#include "shell/EngineLoop.h"

int TGameLinks::Message(const std::string& key, int kind, const std::string& item, const std::string& amount) {
    lastText = MessageText(key, item, amount);
    return DoMessage(key, kind, item, std::string(), std::string(), amount, 0);
}

void TGameLinks::PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                           const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                           const std::shared_ptr<TFixture>& fixture) {
    TEngine_Match::SetUpMatch(player1, controller1, player2, controller2, surface, fixture, 0, 0);
    RunEngineLoop();
}
