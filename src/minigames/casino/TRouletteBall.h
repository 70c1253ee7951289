#pragma once
// The roulette ball: runs on the rim against the wheel, falls once the wheel has slowed, bounces on the
// pocket ring with damping and creeps to the resting place of a pocket. It also keeps the result label
// showing the number of the pocket it is over.
#include <memory>

#include "minigames/casino/TRouletteWheel.h"
#include "platform/Audio.h"

class TRouletteBall;
using TRouletteBallPtr = std::shared_ptr<TRouletteBall>;

class TRouletteBall {
public:
    static float fGrav;                    // inward pull per frame before the speed factor
    static int bDropped;                   // 1 once the ball has landed in the current spin
    static plat::ChannelPtr chn_Spin;      // the looping spin sound

    plat::ImagePtr imBallIm;
    float fLineRot = 0;   // angle around the wheel's centre, kept in [1, 361)
    float fSpeed = 0;     // degrees per frame; negative runs against the wheel
    float fDist = 0;      // distance from the wheel's centre
    float fVel = 0;       // radial speed; negative moves inward
    float fX = 0;
    float fY = 0;
    float fPocket = 0;    // integer part the pocket index, fraction the place within it
    int bStopped = 0;

    static TRouletteBallPtr Create();
    void Reset(const TRouletteWheel& wheel);
    void Update(const TRouletteWheel& wheel);
    void Draw();
    // The pocket index the ball is over, -1 when fPocket is outside 0..37.
    int PocketIndex() const;
};
