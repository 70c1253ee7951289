// One fixed logic step of a match or drill, the continue input and the players' readiness gate.
#include <cstdio>
#include <string>

#include "career/TScreenMessage.h"
#include "career/TVirodo_Player.h"
#include "engine3d/Commands_Display.h"
#include "gui/qorpad.h"
#include "match/TBall.h"
#include "match/TEngine_Match.h"
#include "match/TEngine_Match_Calls.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "shell/EngineLoop.h"
#include "services/Locale.h"
#include "shell/Drawing.h"

// Set when the app was suspended at the last ContinueButton call that saw no key or button hit;
// the first call after the app resumes counts as one continue.
int gAppSuspended = 0;

namespace {

// The drill's overlay over the court (its instructions, or its end), up until the player's continue.
void DrillOverlay() {
    // With no doInstrucs link there is no overlay at all, and the drill simply goes on.
    if (!TEngine_Match::links.doInstrucs) return;
    AppLog("Drill overlay up");
    TEngine_Match::links.doInstrucs();
    AppLog("Drill overlay closed");
}

// Steps the current serve has waited for the players.
int waitingSteps = 0;

// Where everyone stands while a serve waits for them, for the log: a match that never goes on can be read
// from it.
void LogServeWaiting() {
    using M = TEngine_Match;
    // The count of notices comes first because any notice on screen is enough to keep
    // CheckPlayersReady at 0.
    std::string line = "Serve waits: notices " + std::to_string(TScreenMessage::Count());
    for (int k = 0; k < M::noofplayers && k < 2; ++k) {
        const auto& p = M::player[k];
        if (!p) continue;
        char place[160];
        // The buffer is 160 bytes, and snprintf cuts a longer slot description short rather than
        // overrunning it.
        std::snprintf(place, sizeof place, "; slot %d at (%.0f, %.0f) to (%.0f, %.0f) facing %d ", k, p->x, p->z,
                      p->desx, p->desz, p->facing);
        line += place + p->GetStringState() + " " + p->GetStringAnim();
    }
    AppLog(line);
}

}  // namespace

// The pads are polled before anything reads them, so ContinueButton and the players see this
// step's input. Then targets, players, emitters and balls advance, followed by the end-of-match
// test, the drill failure test, the overlay countdown and the world update.
int TEngine_Match::Update() {
    PollQorPads();
    if (state == PREMATCH) {
        // In PREMATCH a continue starts play. GUI events are dispatched only on steps without one.
        if (ContinueButton() == 1) {
            if (links.play) links.play();
        } else if (links.dispatchGuiEvents) {
            links.dispatchGuiEvents();
        }
    }
    matchcalls::TargetUpdateAll();
    for (int k = 0; k < noofplayers && k < 2; ++k) {
        if (player[k]) matchcalls::PlayerUpdate(*player[k]);
    }
    if (state == SERVICE && CheckPlayersReady() == 0) {
        // The count times the step length gives game-time ms. For example, at 20 ms a step the
        // 750th waiting step reaches 15000 and logs. Resetting the count repeats the log every 15
        // s for as long as the serve stays stuck.
        if (++waitingSteps * gUpdateMillis >= 15000) {
            waitingSteps = 0;
            LogServeWaiting();
        }
    } else {
        // Any other state, or a ready serve, restarts the wait from zero.
        waitingSteps = 0;
    }
    if (doinstrucs == 0) matchcalls::EmitterUpdateAll();
    matchcalls::BallUpdateAll();

    // After the match the players walk to GetMatchOverPosition, at (0, ±70) and 140 apart. The
    // match quits once they are within 600 of each other.
    if (state == OVER && noofplayers == 2 && player[0] && player[1] &&
        GetDistance(player[0]->x, player[0]->z, player[1]->x, player[1]->z) < 600) {
        Quit(0);
    }

    const int overlay = links.instrucState ? links.instrucState() : 0;
    // A drill fails only when it is out of balls, no overlay is up or counting down, and no ball
    // is still live. Setting doinstrucs also keeps this test from firing again on the steps that
    // follow.
    if (trainingtype > 0 && doinstrucs == 0 && trainingballs <= 0 && overlay == 0 && TBall::CountLiveBalls() == 0) {
        doinstrucs = 30;
        AppLog("Drill failed: " + std::to_string(trainingscore) + " of " + std::to_string(targetscore));
        if (links.setUpInstrucs) links.setUpInstrucs(GetLocaleText("CMESSAGE_TRAININGFAILURE", ""), 2);
        DrillOverlay();
    }
    // This step takes 30 to 29, so the countdown reaches 0 thirty steps after it was set.
    if (doinstrucs > 0) {
        --doinstrucs;
        if (doinstrucs == 0) DrillOverlay();
    }
    UpdateWorld(1);
    return 0;
}

// Returns 1 for Space, Escape or Enter, or for any button hit on the human's pad. Keys and pads
// are flushed so the same press is not seen again as a stroke or a second continue.
int TEngine_Match::ContinueButton() {
    const auto human = GetHumanPlayer();
    bool hit = false;
    for (int key : {plat::KEY_SPACE, plat::KEY_ESCAPE, plat::KEY_ENTER}) {
        if (plat::KeyHit(key) > 0) {
            hit = true;
            break;
        }
    }
    if (!hit && human && matchcalls::PlayerButtonHits(*human) > 0) hit = true;
    if (hit) {
        plat::FlushKeys();
        FlushQorPads();
        return 1;
    }
    const int suspended = plat::AppSuspended() ? 1 : 0;
    // Only the change from suspended to running counts. Staying suspended, or staying awake,
    // returns 0.
    if (gAppSuspended && !suspended) {
        gAppSuspended = 0;
        return 1;
    }
    gAppSuspended = suspended;
    return 0;
}

// Returns 1 only when no screen message is up and neither of the first two players is in state 0.
// Players leave state 0 in UpdateJoypadInputCPU once they near their place.
int TEngine_Match::CheckPlayersReady() {
    if (TScreenMessage::Count() != 0) return 0;
    for (int k = 0; k < noofplayers && k < 2; ++k) {
        if (player[k] && player[k]->state == 0) return 0;
    }
    return 1;
}
