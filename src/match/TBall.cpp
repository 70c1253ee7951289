#include "match/TBall.h"

std::array<plat::SoundPtr, 2> TBall::snd_Bounce;
