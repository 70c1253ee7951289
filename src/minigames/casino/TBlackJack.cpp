#include "minigames/casino/TBlackJack.h"

TTimerPtr TBlackJack::timer;

void TBlackJack::CreateTypeStatics() {
    if (!timer) timer = TTimer::Create(300);
}
