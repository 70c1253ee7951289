#pragma once
// The blackjack table. For now only its type-level step timer, made once at start-up with a 300 ms
// interval; the table's stages rewrite its interval and poll it.
#include "minigames/casino/TTimer.h"

class TBlackJack {
public:
    static TTimerPtr timer;

    // Creates the type-level statics; start-up calls it once.
    static void CreateTypeStatics();
};
