// Karts against the track's edge, its walls and each other; the proximity sensors of the computer drivers.
#include <cmath>

#include "career/TCareerLinks.h"
#include "minigames/karting/KartMath.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/LineIntersection.h"

namespace {

// The human kart plays on its own channel at the full effects volume and ignores f. Every other
// kart uses the engine's shared crash channel scaled by f. With neither channel, nothing plays.
void PlayCrash(const TCar& car, const plat::SoundPtr& sound, float f) {
    const float fx = TCareerLinks::Get().SoundFxVolume() / 100.0f;
    if (car.chn_HumanCrashFX) {
        plat::SetChannelVolume(car.chn_HumanCrashFX, fx);
        if (sound) plat::PlaySound(sound, car.chn_HumanCrashFX);
    } else if (TEngine_Driving::chn_CrashFX) {
        plat::SetChannelVolume(TEngine_Driving::chn_CrashFX, f * fx);
        if (sound) plat::PlaySound(sound, TEngine_Driving::chn_CrashFX);
    }
}

}  // namespace

// A coordinate outside the track takes back its previous value on that axis only. Walls are
// segments between consecutive wall points; a point with id 0 or less does not join the point
// before it, so it starts a new chain. Only the first wall crossed in a step is handled.
int TCar::CheckCollisions() {
    const TTrack& t = *gTrack;
    if (x < 0.0f || x > static_cast<float>(t.trackw) * t.mastertilesize) x = oldx;
    if (y < 0.0f || y > static_cast<float>(t.trackh) * t.mastertilesize) y = oldy;
    if (!RaceIsOver()) {
        const TWayPoint* previous = nullptr;
        for (const TWayPointPtr& p : t.l_wallpoints) {
            if (previous && p->id > 0) {
                const TInterceptPoint hit =
                    GetLineIntercept(oldx, oldy, x, y, static_cast<float>(p->x), static_cast<float>(p->y),
                                     static_cast<float>(previous->x), static_cast<float>(previous->y));
                if (hit.intercept == 1) {
                    // The rollback uses the oldx, oldy that UpdateAll saved before any kart moved.
                    // The bounce points away from the hit, along the line from the old position to
                    // the hit point, with strength 1 + 2|speed|, so speed 4 gives 9.
                    x = oldx;
                    y = oldy;
                    const double h = GetDirection(oldx, oldy, hit.x, hit.y);
                    const double k = 1.0 + std::fabs(2.0 * speed);
                    xvel = static_cast<float>(CosD(h + 180.0) * k);
                    yvel = static_cast<float>(SinD(h + 180.0) * k);
                    TParticle::Collision(static_cast<int>(hit.x), static_cast<int>(hit.y), direction + 180.0f, speed,
                                         colour);
                    PlayCrash(*this, TEngine_Driving::snd_Crash_Wall, std::min(200.0f / GetDistanceFromHumanCar(), 0.9f));
                    // A computer kart that hits a wall again within 3 seconds is sent back four
                    // waypoints, wrapping round the list. With 20 waypoints, a target of 3 becomes
                    // 19.
                    if (controller == 0 && gGameTime < lastwallcollision + 3000 && nextwp) {
                        int n = nextwp->id - 4;
                        if (n < 1) n += static_cast<int>(t.l_waypoints.size());
                        nextwp = t.GetWayPoint(n, t.l_waypoints);
                    }
                    lastwallcollision = gGameTime;
                    drift = 0.0f;
                    break;
                }
            }
            previous = p.get();
        }
    }
    // nocollision skips only contact with other karts; walls and bounds still apply.
    if (nocollision != 0) return 0;
    for (const TCarPtr& o : list) {
        if (o.get() == this) continue;
        // Contact is measured between points 10 units behind each kart. When these are under 27
        // apart, each kart is pushed away from the other by m = 28 - d and gains a quarter of the
        // other's speed in its push direction. Example: d 20 gives m 8, leaving the points 36
        // apart.
        const double px = x + 10.0 * CosD(direction + 180.0), py = y + 10.0 * SinD(direction + 180.0);
        const double qx = o->x + 10.0 * CosD(o->direction + 180.0), qy = o->y + 10.0 * SinD(o->direction + 180.0);
        const double d = std::hypot(qx - px, qy - py);
        if (d >= 27.0) continue;
        const double a = std::atan2(qy - py, qx - px) * 180.0 / M_PI;
        const double m = 27.0 - d + 1.0;
        x = static_cast<float>(x + m * CosD(a + 180.0));
        y = static_cast<float>(y + m * SinD(a + 180.0));
        xvel = static_cast<float>(xvel + CosD(a + 180.0) * o->speed * 0.25);
        yvel = static_cast<float>(yvel + SinD(a + 180.0) * o->speed * 0.25);
        o->x = static_cast<float>(o->x + m * CosD(a));
        o->y = static_cast<float>(o->y + m * SinD(a));
        o->xvel = static_cast<float>(o->xvel + CosD(a) * speed * 0.25);
        o->yvel = static_cast<float>(o->yvel + SinD(a) * speed * 0.25);
        float f = std::min(200.0f / GetDistanceFromHumanCar(), 0.9f);
        // A contact involving the player's kart always plays at full volume.
        if (controller == 1 || o->controller == 1) f = 1.0f;
        PlayCrash(*this, TEngine_Driving::snd_Crash_Car, f);
        TParticle::Collision(static_cast<int>(px), static_cast<int>(py), direction, speed, colour);
        TParticle::Collision(static_cast<int>(qx), static_cast<int>(qy), o->direction, o->speed, o->colour);
    }
    return 0;
}

// Reports which ways are open: 3 both, 1 only left, 2 only right, 0 neither. The front sensors
// scale with speed; the side sensors use a fixed 1. The rear sensors count only while racestatus
// is 1, and only against a kart ahead in order, or against any unfinished kart once this one has
// finished. A rear-left hit blocks left; only when it misses is rear-right tested.
int TCar::CheckRoadClear() {
    bool left = true;
    bool right = true;
    const TTrack& t = *gTrack;
    for (const TCarPtr& o : list) {
        if (o.get() == this) continue;
        if (coll_fleft && coll_fleft->CheckCollision(x, y, o->x, o->y, speed, direction)) left = false;
        if (coll_fright && coll_fright->CheckCollision(x, y, o->x, o->y, speed, direction)) right = false;
        if (coll_left && coll_left->CheckCollision(x, y, o->x, o->y, 1.0f, direction)) left = false;
        if (coll_right && coll_right->CheckCollision(x, y, o->x, o->y, 1.0f, direction)) right = false;
        const bool mayOvertake = o->position < position || (lapscomplete >= t.totallaps && o->lapscomplete < t.totallaps);
        if (t.racestatus == 1 && mayOvertake) {
            if (coll_rleft && coll_rleft->CheckCollision(x, y, o->x, o->y, speed, direction)) {
                left = false;
            } else if (coll_rright && coll_rright->CheckCollision(x, y, o->x, o->y, speed, direction)) {
                right = false;
            }
        }
    }
    if (left && right) return 3;
    if (left) return 1;
    if (right) return 2;
    return 0;
}
