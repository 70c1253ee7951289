// The race state of the track: the start lights that release the karts, the logic step, pause and quit.
#include "career/TCareerLinks.h"
#include "career/TScreenMessage.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TEngine_Driving.h"
#include "minigames/karting/TTrack.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "shell/GameClock.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "services/Random.h"

// Steps the grid countdown and returns the number of lights to show (0..3), or 4 once racestatus
// is no longer 0. Timing counts from the first call, which stores gridstarttime. One more light
// shows after 3000, 4000 and 5000 units of gGameTime. After 6000 units, or on key 49 in debug
// mode, racestatus becomes 1 and each kart's start acceleration is set. For example, 4500 units
// after gridstarttime gives shown 2.
int TTrack::StepStartLights() {
    if (racestatus != 0) return 4;
    lightsalpha = 1.0f;
    if (gridstarttime == 0) gridstarttime = gGameTime;
    int shown = 0;
    if (gGameTime > gridstarttime + 3000) shown = 1;
    if (gGameTime > gridstarttime + 4000) shown = 2;
    if (gGameTime > gridstarttime + 5000) shown = 3;
    const bool debugStart = gDebugMode != 0 && plat::KeyHit(49) > 0;
    if (gGameTime > gridstarttime + 6000 || debugStart) {
        racestatus = 1;
        AppLog("StartLights:4");
        racestarttime = gGameTime;
        const int difficulty = TCareerLinks::Get().Difficulty();
        for (const TCarPtr& car : TCar::list) {
            if (car->controller == 1) {
                // A human kart (controller 1) whose pad holds button 1 at the moment of release
                // keeps only 75% of its startaccel.
                if (car->qorpad && car->qorpad->ButtonDown(1) != 0.0f) car->startaccel *= 0.75f;
            } else {
                double factor = 1.0;
                // Each other kart gets a random start factor that depends on difficulty: 0.7..0.9
                // at 1, 0.85..1.0 at 3 and 0.8..1.0 otherwise. For example, startaccel 10 with
                // factor 0.8 becomes 8.
                if (difficulty == 1) factor = Rnd(0.7, 0.9);
                else if (difficulty == 3) factor = Rnd(0.85, 1.0);
                else factor = Rnd(0.8, 1.0);
                car->startaccel = static_cast<float>(car->startaccel * factor);
            }
        }
    }
    // Each change of the lights is logged once, as the player sees it.
    if (racestatus == 0 && shown != lightsshown) AppLog("StartLights:" + std::to_string(shown));
    // Once the race runs, lightsshown is pinned to 4, so the countdown log above stops firing.
    lightsshown = racestatus == 0 ? shown : 4;
    return shown;
}

void TTrack::ReadBindingLabels() {
    for (int i = 0; i < 4; ++i) {
        bindinglabels[static_cast<size_t>(i)] = TKartLinks::bindingLabel ? TKartLinks::bindingLabel(i) : std::string();
    }
}

int TTrack::Update() {
    UpdateTrackScale();
    // Fades the lights by 0.005 per step, scaled by kart game speed. At speed 1, full alpha takes
    // 200 steps to clear. DrawInfo holds alpha at 1 while racestatus is 0, so the fade only shows
    // after the start.
    if (lightsalpha > 0.0f) lightsalpha = static_cast<float>(lightsalpha - 0.005 * GetKartGameSpeed());
    return 0;
}

int TTrack::Pause() {
    AppLog("PauseRace");
    // Toggles mode between 1 and 2. Leaving 2 re-reads the binding labels for the HUD and calls
    // PauseSound(0); any other mode becomes 2 with PauseSound(1).
    if (mode == 2) {
        mode = 1;
        ReadBindingLabels();
        TCar::PauseSound(0);
    } else {
        mode = 2;
        TCar::PauseSound(1);
    }
    return 0;
}

int TTrack::Quit() {
    TScreenMessage::ClearAll();
    TDriver::ClearAll();
    TCar::ClearAll();
    // Clears all messages, drivers and cars before flagging the race ended and zeroing both modes.
    // Home opens only if the link is set.
    TCar::raceEnded = true;
    mode = 0;
    gEngineMode = 0;
    if (TKartLinks::openHome) TKartLinks::openHome();
    return 0;
}
