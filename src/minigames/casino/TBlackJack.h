#pragma once
// The blackjack table: one hand per stake against a computer dealer, run as a stage machine inside the
// management frame ("init", "ready", "reset", "deal", "hit", "hold", "result"). The stake leaves the cash
// when the hand starts; a win or a natural pays twice the stake, a push returns it.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "minigames/casino/TButton.h"
#include "minigames/casino/TDeck.h"
#include "minigames/casino/THand.h"
#include "minigames/casino/TTimer.h"

class TBlackJack;
using TBlackJackPtr = std::shared_ptr<TBlackJack>;

class TBlackJack {
public:
    static constexpr int NO_RESULT = 10;

    // The table's step timer, made once at start-up with a 300 ms interval; the stages rewrite its
    // interval and poll it.
    static TTimerPtr timer;
    static void CreateTypeStatics();

    TDeckPtr deck;
    THandPtr human;
    THandPtr computer;
    int bet = 0;
    std::list<TButtonPtr> ScreenButtons;
    std::string Stage = "init";
    int WinLose = NO_RESULT;
    int TickCount = 0;
    int64_t ButtonTimer = 0;
    int64_t BetTimer = 0;

    static TBlackJackPtr Create();
    void Main();
    void DrawScores(int showDealer);
    void Update();
    void Initialize();
    void Deal();
    void Reset(int n);
    void HitButton();
    void HoldButton();
    void Hold();
    void Result();
    void Ready();

    // One frame's stage work without drawing or pacing (Main is this plus the drawing and the wait).
    void Step();
};

extern TBlackJackPtr gBlackJack;
