#pragma once
// The match ball. For now only its type-level bounce sounds: 0 on a hard court, 1 on any other court.
#include <array>

#include "platform/Audio.h"

class TBall {
public:
    static std::array<plat::SoundPtr, 2> snd_Bounce;
};
