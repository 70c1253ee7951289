#pragma once
// The career's links as the program installs them at start-up: messages go to the message box, the
// human's fixture is played by the match engine through the engine loop.
#include "career/TCareerLinks.h"

class TGameLinks : public TCareerLinks {
public:
    int Message(const std::string& key, int kind, const std::string& item = std::string(),
                const std::string& amount = std::string()) override;
    void PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                   const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                   const std::shared_ptr<TFixture>& fixture) override;
};
