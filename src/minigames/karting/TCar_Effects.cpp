// A kart's engine sound, the pause's silence, its dust and its blur trail.
#include <algorithm>
#include <cmath>

#include "career/TCareerLinks.h"
#include "minigames/karting/KartMath.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/Random.h"

// Gear is one above the highest bound passed, the first bound being zero: at topspeed 7.5 the
// bounds run 0, 1.5, 3, 4.5 and so on, so speed 4 gives gear 3 and reversing gives gear 0.
int TCar::DoEngineSound() {
    if (!chn_MyEngine) chn_MyEngine = plat::AllocChannel();
    const int previous = gear;
    static const float BOUNDS[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.7f, 0.8f, 0.85f};
    gear = 0;
    for (int g = 0; g < 7; ++g) {
        if (speed > (g == 0 ? 0.0f : BOUNDS[g] * topspeed)) gear = g + 1;
    }
    const bool racing = gTrack && gTrack->racestatus != 0;
    if (racing) {
        // Reversing counts through the absolute value, and half of top speed gives rate 0.6.
        revs = std::fabs(speed / topspeed) + 0.1f;
        plat::SetChannelRate(chn_MyEngine, revs);
        if (gear == 0 && speed == 0.0f) plat::SetChannelRate(chn_MyEngine, static_cast<float>(0.6 + Rnd(-0.05, 0.05)));
        if (gear != previous && TEngine_Driving::snd_EngineSports) {
            plat::PlaySound(TEngine_Driving::snd_EngineSports, chn_MyEngine);
        }
        if (!plat::ChannelPlaying(chn_MyEngine) && TEngine_Driving::snd_EngineSports) {
            plat::PlaySound(TEngine_Driving::snd_EngineSports, chn_MyEngine);
        }
    } else if (Rand(1, 20) == 1 && !plat::ChannelPlaying(chn_MyEngine)) {
        // 1 minus a Rnd draw from -0.2 to 0.1 gives a rate of 1.2 to 0.9; revs then goes back to
        // 0.
        revs = static_cast<float>(1.0 - Rnd(-0.2, 0.1));
        plat::SetChannelRate(chn_MyEngine, revs);
        revs = 0.0f;
        if (TEngine_Driving::snd_EngineSports) plat::PlaySound(TEngine_Driving::snd_EngineSports, chn_MyEngine);
    }
    const float fx = TCareerLinks::Get().SoundFxVolume() / 100.0f * TEngine_Driving::CVOL_ENGINE;
    // The human kart (controller 1) plays at full volume; the others play at 200 over their
    // distance from it, at most 0.9, so distance 400 gives 0.5.
    const float f = controller == 1 ? 1.0f : std::min(200.0f / GetDistanceFromHumanCar(), 0.9f);
    plat::SetChannelVolume(chn_MyEngine, f * fx);
    return 0;
}

// Only the volumes drop to 0, and the channels keep playing until DoEngineSound and UpdateTerrain
// set volumes again.
int TCar::PauseSound(int) {
    for (const TCarPtr& car : list) {
        if (car->chn_MyEngine) plat::SetChannelVolume(car->chn_MyEngine, 0.0f);
        if (car->chn_HumanTerrain) plat::SetChannelVolume(car->chn_HumanTerrain, 0.0f);
    }
    return 0;
}

int TCar::UpdateParticles() {
    const int a = Rand(1, 360);
    const int b = Rand(1, 360);
    const float vx = static_cast<float>(CosD(a));
    const float vy = static_cast<float>(SinD(b));
    // Dust needs speed beyond 0.4 either way, grass or gravel (terrain 3 or 4), and more than 50
    // ms since the last puff.
    if ((speed > 0.4f || speed < -0.4f) && (terrain == 3 || terrain == 4) && gGameTime > lastparticle + 50) {
        const int r = Rand(151, 185);
        const int g = Rand(151, 185);
        const int bl = Rand(151, 185);
        // One puff goes on each side of the rear, 12 degrees off straight back and 32 units out.
        for (double side : {192.0, 168.0}) {
            l_particles.push_back(TParticle::CreateParticle(static_cast<int>(x + 32.0 * CosD(direction + side)),
                                                            static_cast<int>(y + 32.0 * SinD(direction + side)), vx, vy,
                                                            0.3f, 1.0f, r, g, bl, 0, nullptr));
        }
        lastparticle = gGameTime;
    }
    for (auto it = l_particles.begin(); it != l_particles.end();) {
        TParticle& p = **it;
        // A puff starting at alpha 1 falls under 0.05 after 74 updates and is then erased.
        p.a *= 0.96f;
        p.scale *= 1.02f;
        p.xvel *= 0.95f;
        p.yvel *= 0.95f;
        p.x += p.xvel;
        p.y += p.yvel;
        it = p.a < 0.05f ? l_particles.erase(it) : std::next(it);
    }
    return 0;
}

int TCar::UpdateBlur() {
    // At most one trail copy is added per game-time tick, and only above half the standard top
    // speed.
    if (gGameTime > lastblur && speed > TEngine_Driving::CTOPSPEED_STANDARD * 0.5f) {
        const float f = slipstream > 0.0f ? 0.225f : 0.125f;
        l_blur.push_back(TBlur::CreateBlur(static_cast<int>(x), static_cast<int>(y),
                                           speed / TEngine_Driving::CTOPSPEED_STANDARD * f, direction));
        lastblur = gGameTime;
    }
    for (auto it = l_blur.begin(); it != l_blur.end();) {
        TBlur& b = **it;
        // Alpha 1 falls under 0.05 after 19 updates.
        b.a *= 0.85f;
        b.s *= 0.9f;
        it = b.a < 0.05f ? l_blur.erase(it) : std::next(it);
    }
    return 0;
}
