#pragma once
// The career's links as the program installs them at start-up: the screens' links (message box, header,
// refreshes, options), and the human's fixture played on court: set up by the match engine and played by the
// engine run until it ends.
#include "screens/TScreenLinks.h"

class TGameLinks : public TScreenLinks {
public:
    void PlayMatch(const std::shared_ptr<TVirodo_Player>& player1, int controller1,
                   const std::shared_ptr<TVirodo_Player>& player2, int controller2, int surface,
                   const std::shared_ptr<TFixture>& fixture) override;
};
