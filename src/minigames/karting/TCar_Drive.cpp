// One logic step of every kart: the player's pad or the computer driver, the arcade physics shared by all
// karts, and the race order.
#include <cmath>
#include <vector>

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "gui/TQorPadStick.h"
#include "gui/qorpad.h"
#include "minigames/karting/KartMath.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/System.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace {

// Constants are the 32-bit values of their decimals.
constexpr float K011 = 0.11f;
// 0.35 serves both as the stick's dead zone and as the turn factor during a lapse.
constexpr float K035 = 0.35f;

}  // namespace

// Every kart's position is saved before any kart moves, so CheckCollisions can roll back to the
// start of the step. Each kart then runs driving, terrain, collisions, waylines, particles and
// blur, in that order, before the next kart moves. The race order is recomputed once, after all
// karts.
int TCar::UpdateAll() {
    raceEnded = false;
    for (const TCarPtr& car : list) {
        car->oldx = car->x;
        car->oldy = car->y;
    }
    // The karts move one after another; a copy of the list keeps the walk safe when the race ends inside it.
    const std::vector<TCarPtr> karts(list.begin(), list.end());
    for (const TCarPtr& car : karts) {
        car->Update();
        if (raceEnded) return 0;   // the track's quit has cleared the karts: nothing touches them again
        car->UpdateTerrain();
        car->CheckCollisions();
        car->CheckWayLines();
        car->UpdateParticles();
        car->UpdateBlur();
    }
    UpdatePositionsAll();
    return 0;
}

// Setting sortby to 7 selects Compare's race-order mode; positions are then renumbered 1 to n in
// list order.
int TCar::UpdatePositionsAll() {
    sortby = 7;
    MergeSort(list);
    int p = 1;
    for (const TCarPtr& car : list) car->position = p++;
    return 0;
}

int TCar::Update() {
    DoEngineSound();
    if (!gTrack || gTrack->racestatus == 0) return 0;
    const double gs = GetKartGameSpeed();
    const double e = 60.0 / std::max(1, TEngine_Driving::updatesPerSecond);
    bool computer = controller == 0;
    // After finishing, the human's kart drives itself like a computer kart. finishwpreset makes
    // the reset to waypoint 1 happen only once.
    if (RaceIsOver() && controller == 1) {
        computer = true;
        if (finishwpreset == 0) nextwp = gTrack->GetWayPoint(1, gTrack->l_waypoints);
        finishwpreset = 1;
        // Won only when no other kart had finished first.
        if (position == 1 && gMyProfile) {
            bool otherFinishedFirst = false;
            for (const TCarPtr& o : list) {
                if (o.get() != this && o->RaceIsOver() && o->mydriver && mydriver &&
                    o->mydriver->lastracetime > 0 && o->mydriver->lastracetime < mydriver->lastracetime) {
                    otherFinishedFirst = true;
                }
            }
            if (!otherFinishedFirst) gMyProfile->CheckAchievement(18);
        }
    }
    // The turn rate falls with speed: handling 0.5 at speed 5 gives -0.05.
    float turn = static_cast<float>(handling - static_cast<double>(speed) * K011);
    int rc = 3;
    if (!computer) {
        PollQorPads();
        gassing = 0;
        steering = 0;
        if (qorpad) {
            if (TQorPadStick* stick = qorpad->GetStick(0)) {
                // The stick steers only past ±0.35; values inside that band count as centred.
                if (stick->gX > K035) {
                    steer = static_cast<float>(steer + turn * gs);
                    steering = 1;
                } else if (stick->gX < -K035) {
                    steer = static_cast<float>(steer - turn * gs);
                    steering = -1;
                }
            }
            if (qorpad->ButtonDown(1) != 0.0f) gassing = 1;
            // The brake is checked second, so holding both buttons brakes.
            if (qorpad->ButtonDown(2) != 0.0f) gassing = -1;
        }
        // The player's target follows the kart. It snaps to the nearest waypoint within 150 units,
        // then moves one waypoint on when that one is also within 150.
        if (!gTrack->l_waypoints.empty()) {
            if (!nextwp) nextwp = gTrack->GetWayPoint(1, gTrack->l_waypoints);
            const TWayPointPtr nearest =
                gTrack->GetNearestWaypoint(static_cast<int>(x), static_cast<int>(y), gTrack->l_waypoints, 0);
            if (nearest && GetDistance(x, y, static_cast<float>(nearest->x), static_cast<float>(nearest->y)) < 150.0f) {
                nextwp = nearest;
            }
            if (nextwp && GetDistance(x, y, static_cast<float>(nextwp->x), static_cast<float>(nextwp->y)) < 150.0f) {
                nextwp = gTrack->GetWayPoint(nextwp->id + 1, gTrack->l_waypoints);
            }
        }
    } else {
        gassing = 0;
        steering = 0;
        rc = CheckRoadClear();
        if (!nextwp) nextwp = gTrack->GetWayPoint(1, gTrack->l_waypoints);
        // The target moves one waypoint on once the kart is within 150 units of it.
        if (nextwp && GetDistance(x, y, static_cast<float>(nextwp->x), static_cast<float>(nextwp->y)) < 150.0f) {
            nextwp = gTrack->GetWayPoint(nextwp->id + 1, gTrack->l_waypoints);
        }
        if (nextwp) {
            const int id = mydriver ? std::max(1, mydriver->id) : 1;
            // A rare lapse needs both the clock test and a 1-in-5000 roll to pass. For 2.5 seconds
            // afterwards the turn rate drops to 35% and the speed limit is lifted.
            if (plat::MilliSecs() % id == 1 && Rand(1, 5000) == 1) {
                randomoffspell = gGameTime;
                AppLog("Random spell:" + (mydriver ? mydriver->name : std::string()));
            }
            const bool lapse = gGameTime < randomoffspell + 2500;
            if (lapse) turn = static_cast<float>(turn * static_cast<double>(K035));
            const float bearing = GetDirection(x, y, static_cast<float>(nextwp->x), static_cast<float>(nextwp->y));
            dir2wp = GetDiffBetweenTwoAngles(direction, bearing, 0);
            // rc comes from CheckRoadClear. With only left open (1), steer falls at 1.8 times the
            // turn rate; with only right open (2), it rises. With both blocked (0), the kart turns
            // toward the waypoint at the plain rate. 3 adds nothing here.
            switch (rc) {
                case 1:
                    steer = static_cast<float>(steer - turn * 1.8 * gs);
                    steering = -1;
                    break;
                case 2:
                    steer = static_cast<float>(steer + turn * 1.8 * gs);
                    steering = 1;
                    break;
                case 0:
                    if (dir2wp >= 0) {
                        steer = static_cast<float>(steer + turn * gs);
                        steering = 1;
                    } else {
                        steer = static_cast<float>(steer - turn * gs);
                        steering = -1;
                    }
                    break;
                default: break;
            }
            // Two separate tests: with a negative rate (a kart past its handling speed) both apply and cancel.
            if (dir2wp < -2.0f * turn) {
                steer = static_cast<float>(steer - turn * static_cast<double>(1.6f) * gs);
                steering = -1;
            }
            if (dir2wp > 2.0f * turn) {
                steer = static_cast<float>(steer + turn * static_cast<double>(1.6f) * gs);
                steering = 1;
            }
            // The kart gasses only when some side is open. Above speed 1 it lifts when more than
            // 30° off its target. It also looks at the waypoint after: more than 40° off at half
            // top speed lifts, and more than 50° off at 60% brakes.
            gassing = rc == 0 ? 0 : 1;
            if (speed > 1.0f) {
                if (std::fabs(dir2wp) > 30.0f) gassing = 0;
                const TWayPointPtr after = gTrack->GetWayPoint(nextwp->id + 1, gTrack->l_waypoints);
                const float a2 = GetDiffBetweenTwoAngles(
                    direction, GetDirection(x, y, static_cast<float>(after->x), static_cast<float>(after->y)), 1);
                if (a2 > 40.0f && speed > topspeed * 0.5f) gassing = 0;
                if (a2 > 50.0f && speed > topspeed * 0.6f) gassing = -1;
            }
            // The speed limit falls as the heading error d grows, divided by the difficulty's
            // constant. The hard constant applies at difficulty 3 and whenever the human leads.
            // The result is clamped to 0.5..1, set to 1 within 5° or during a lapse, and to 0.985
            // after finishing.
            const int difficulty = TCareerLinks::Get().Difficulty();
            const TCarPtr human = SelectHumanCar();
            const bool humanLeads = human && human->position == 1;
            const double d = std::fabs(static_cast<double>(dir2wp));
            const float hard = TEngine_Driving::CCOMSPEED_HARD;
            double limit = 0;
            if (difficulty == 1) {
                limit = humanLeads ? 0.99 - d / hard : 0.98 - d / TEngine_Driving::CCOMSPEED_EASY;
            } else if (difficulty == 3) {
                limit = 1.0 - d / hard;
            } else {
                limit = humanLeads ? 0.9975 - d / hard : 0.9925 - d / TEngine_Driving::CCOMSPEED_NORMAL;
            }
            limitspeed = static_cast<float>(limit);
            if (std::fabs(dir2wp) < 5.0f) limitspeed = 1.0f;
            if (lapse) limitspeed = 1.0f;
            if (limitspeed > 1.0f) limitspeed = 1.0f;
            if (limitspeed < 0.5f) limitspeed = 0.5f;
            if (RaceIsOver()) limitspeed = 0.985f;
        }
    }
    // Physics.
    steer = static_cast<float>(steer * 0.5);
    // Terrains 1 to 3 have their own friction; any other terrain uses 0.05.
    float f = 0.05f;
    if (terrain == 1) f = TEngine_Driving::CFRIC_TARMAC;
    if (terrain == 2) f = TEngine_Driving::CFRIC_RUMBLE;
    if (terrain == 3) f = TEngine_Driving::CFRIC_GRASS;
    // startaccel applies for 3.5 seconds after racestarttime.
    double a = gGameTime < gTrack->racestarttime + 3500 ? startaccel : accel;
    // Slipstream falls 0.01 per step and rises 0.02 behind a kart faster than 85% of standard top
    // speed, within 80 units, whose heading is within 25° of the bearing to it, a net gain of 0.01
    // per step. Above 0.1 it boosts acceleration by 1.1·gs.
    slipstream = static_cast<float>(slipstream - 0.01 * gs);
    for (const TCarPtr& o : list) {
        if (o.get() == this) continue;
        if (o->speed > TEngine_Driving::CTOPSPEED_STANDARD * 0.85f && GetDistance(x, y, o->x, o->y) < 80.0f &&
            GetDiffBetweenTwoAngles(o->direction, GetDirection(x, y, o->x, o->y), 1) < 25.0f) {
            slipstream = static_cast<float>(slipstream + 0.02 * gs);
            break;
        }
    }
    // A computer kart loses its slipstream when the road is blocked or it is more than 5° off its
    // target.
    if (controller == 0 && (rc == 0 || std::fabs(dir2wp) > 5.0f)) slipstream = 0.0f;
    ValidateMinMaxFloat(slipstream, 0.0f, 0.7f);
    if (slipstream > 0.1f) a = static_cast<float>(a * 1.1 * gs);
    // Coasting uses friction f + 0.005, so the kart slows a little less than when gassing or
    // braking; braking subtracts the acceleration and can reverse.
    if (gassing == 1) {
        speed = static_cast<float>((speed + a * gs) * std::pow(static_cast<double>(f), e));
    } else if (gassing == 0) {
        speed = static_cast<float>(speed * std::pow(static_cast<double>(f + 0.005f), e));
    } else {
        speed = static_cast<float>((speed - a * gs) * std::pow(static_cast<double>(f), e));
    }
    speed = static_cast<float>(speed * std::pow(static_cast<double>(limitspeed), e));
    // The speed cap is top speed, 4% more with any slipstream and 40% of that when reversing.
    float m = topspeed;
    if (slipstream != 0.0f) m = static_cast<float>(m * static_cast<double>(1.04f));
    if (gassing == -1 && speed < 0.0f) m = static_cast<float>(m * static_cast<double>(0.4f));
    ValidateMinMaxFloat(speed, -m, m);
    direction += steer;
    if (direction < 0.0f) direction += 360.0f;
    if (direction > 359.0f) direction -= 360.0f;
    x = static_cast<float>(x + CosD(direction) * speed * gs);
    y = static_cast<float>(y + SinD(direction) * speed * gs);
    // Drift builds sideways against steer times speed, decays by CDRIFT per 60 Hz step, and moves
    // the kart at 90° to its heading.
    drift = static_cast<float>((drift - 0.01 * steer * speed) * std::pow(static_cast<double>(TEngine_Driving::CDRIFT), e));
    if (drift != 0.0f) {
        x = static_cast<float>(x + CosD(direction + 90.0) * drift * gs);
        y = static_cast<float>(y + SinD(direction + 90.0) * drift * gs);
    }
    // Bump velocity from collisions fades by 0.95 per 60 Hz step.
    const double damp = std::pow(static_cast<double>(0.95f), e);
    xvel = static_cast<float>(xvel * damp);
    yvel = static_cast<float>(yvel * damp);
    x = static_cast<float>(x + xvel * gs);
    y = static_cast<float>(y + yvel * gs);
    // Quit can end the race here; UpdateAll checks raceEnded as soon as this returns.
    if (ParadeLapComplete()) gTrack->Quit();
    return 0;
}
