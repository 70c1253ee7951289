#include "shell/TypeStatics.h"

#include "minigames/casino/TBlackJack.h"

void CreateTypeStatics() {
    static int created = 0;
    if (created != 0) return;
    created = 1;
    // In the order the types are declared; so far the blackjack step timer is the only computed one.
    TBlackJack::CreateTypeStatics();
}
