/*
 * Fills the match engine's table of callbacks with lambdas. Through them the engine reads and
 * saves options, shows loading stages, waits, opens the pre-match, statistics and training
 * screens, runs the instruction pop-up, dispatches and draws the GUI, and grabs a blurred frame.
 * The set-up code installs these links just before TEngine_Match::SetUp.
 */
#include "screens/MatchEngineLinks.h"

#include "gui/qor_GUI.h"
#include "match/TEngine_Match.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "screens/GuiDispatch.h"
#include "screens/TScreen_Instrucs.h"
#include "screens/TScreen_Match.h"
#include "screens/TScreen_MatchStats.h"
#include "screens/TScreen_Options.h"
#include "shell/Drawing.h"
#include "shell/LoadingScreen.h"

void MatchWaitPass() {
    plat::PollSystem();
    plat::Delay(5);
}

void InstallMatchEngineLinks() {
    TEngine_Match::Links& l = TEngine_Match::links;
    l.options = [] {
        // A fresh copy of the four options is built on each call, so changes made on the options
        // screen reach the engine the next time it asks.
        TEngine_Match::Options o;
        o.difficulty = TScreen_Options::difficulty;
        o.games = TScreen_Options::games;
        o.sets = TScreen_Options::sets;
        o.camview = TScreen_Options::camview;
        return o;
    };
    // The camera view is written back and the options are saved at once, on every change.
    l.saveCamView = [](int camview) {
        TScreen_Options::camview = camview;
        TScreen_Options::SaveOptions();
    };
    l.loading = [](int stage) { DoLoading(stage); };
    l.waitPass = [] { MatchWaitPass(); };
    // Generic lambda: the player types come from the engine's Links declaration.
    l.openPreMatch = [](const auto& first, const auto& second, int tid, int stage) {
        TScreen_Match::SetUpScreen(first, second, tid, stage);
    };
    l.play = [] { TScreen_Match::Play(); };
    // Returns the dispatcher's result, so the engine sees 1 when the title screen's exit button
    // was selected.
    l.dispatchGuiEvents = [] { return DispatchGuiEvents(); };
    l.drawGui = [] { qor_Refresh(); };
    l.openMatchStats = [](const auto& first, const auto& second) { TScreen_MatchStats::SetUpScreen(first, second); };
    // Opens the training layout by name with 1, without calling TScreen_Training::SetUpScreen.
    l.openTraining = [] { qor_SetScreen("screen_training", 1); };
    l.setUpInstrucs = [](const std::string& text, int state) { TScreen_Instrucs::SetUpInstrucs(text, state); };
    l.doInstrucs = [] { TScreen_Instrucs::DoInstrucs(); };
    l.instrucState = [] { return TScreen_Instrucs::instrucstate; };
    l.grabScreenBlurred = [] {
        // The frame on show cannot be read back after its flip: the court is drawn once more and blurred.
        plat::Cls();
        // A tween of 1.0 draws the court in its final state for this step.
        TEngine_Match::Render(1.0f);
        return GrabScreenBlurred(14, 0.2f);
    };
}
