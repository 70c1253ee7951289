#include "screens/TScreen_Pause.h"

#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/TQorPad.h"
#include "gui/qorpad.h"
#include "match/TEngine_Match.h"
#include "minigames/darts/TEngine_Darts.h"
#include "minigames/karting/TCar.h"
#include "minigames/karting/TTrack.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "screens/EngineFreeze.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_Options.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"

qor_TPanel* TScreen_Pause::pan_Paused = nullptr;
qor_TButton* TScreen_Pause::btn_Quit = nullptr;
qor_TButton* TScreen_Pause::btn_Options = nullptr;
qor_TButton* TScreen_Pause::btn_Continue = nullptr;
qor_TPanel* TScreen_Pause::pan_Instrucs = nullptr;
qor_TLabel* TScreen_Pause::lbl_Instrucs = nullptr;
qor_TButton* TScreen_Pause::btn_InstrucsOK = nullptr;
plat::ImagePtr TScreen_Pause::img_Pause;
int TScreen_Pause::enginemode = 0;
std::string TScreen_Pause::currentscreen;
int TScreen_Pause::pausetime = 0;

namespace {
void FlushInput() {
    plat::FlushKeys();
    plat::FlushMouse();
    FlushQorPads();
}
}  // namespace

int TScreen_Pause::SetUp() {
    pan_Paused = FindGadget<qor_TPanel>("pan_paused");
    btn_Quit = FindGadget<qor_TButton>("pan_paused/btn_quit");
    btn_Options = FindGadget<qor_TButton>("pan_paused/btn_options");
    btn_Continue = FindGadget<qor_TButton>("pan_paused/btn_continue");
    pan_Instrucs = FindGadget<qor_TPanel>("pan_instrucs");
    lbl_Instrucs = FindGadget<qor_TLabel>("pan_instrucs/lbl_instrucs");
    btn_InstrucsOK = FindGadget<qor_TButton>("pan_instrucs/btn_ok");
    img_Pause = plat::CreateImage(gScreenW, gScreenH, 1, -1);
    return 0;
}

TQorPad* TScreen_Pause::PausePad() {
    // The kart race pauses on its human kart's pad: the race step polls that pad, which takes the pause
    // key's hits before the Escape test below could see them.
    const int mode = gEngineMode == 1 ? enginemode : gEngineMode;
    if (mode == 3) {
        const TCarPtr car = TCar::SelectHumanCar();
        return car && car->qorpad ? car->qorpad.get() : nullptr;
    }
    // The human's pad on court in a match or drill.
    if (const auto human = TEngine_Match::GetHumanPlayer()) return human->qorpad.get();
    return nullptr;
}

int TScreen_Pause::CheckPause() {
    TQorPad* pad = PausePad();
    if (gEngineMode == 1) {
        PollQorPads();
        if ((pad && pad->ButtonHit(0) > 0) || plat::KeyHit(27) > 0) PauseEngine(0);
        return 0;
    }
    if (gEngineMode == 5 && (TEngine_Match::state == 1 || TEngine_Match::state == 4)) {
        if (pad) pad->ButtonHit(0);   // a press here is dropped, not kept to pause once play starts
        return 0;
    }
    if (pad && pad->ButtonHit(0) > 0) {
        PauseEngine(1);
    } else if (plat::KeyHit(27) > 0) {
        PauseEngine(1);
    } else if (plat::AppSuspended()) {
        PauseEngine(1);
    }
    return 0;
}

int TScreen_Pause::PauseEngine(int n) {
    AppLog("Pause:" + std::to_string(n));
    if (n == 1) {
        pausetime = GameTimeNow();
        currentscreen = qor_ScreenName();
        enginemode = gEngineMode;
        gEngineMode = 1;
        GrabEngineFrame(img_Pause, enginemode);
        qor_SetScreen("screen_paused", 1);
        if (enginemode == 3 && gTrack) gTrack->Pause();   // the track and its engine sounds stand
    } else {
        qor_SetScreen(currentscreen, 1);
        gEngineMode = enginemode;
        ResumeGameClockAt(pausetime);
        if (enginemode == 5) TEngine_Match::ReloadEngine();
        if (enginemode == 3 && gTrack) gTrack->Pause();   // and go on again
    }
    FlushInput();
    return 0;
}

int TScreen_Pause::RenderPause() {
    if (img_Pause) {
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        plat::DrawImage(img_Pause, 0, 0);
    }
    qor_Refresh();
    return 0;
}

int TScreen_Pause::Quit() {
    plat::FlushMouse();
    switch (enginemode) {
        case 5:
            gEngineMode = enginemode;
            TEngine_Match::Quit(1);
            break;
        case 3:
            // The race ends without a result; the track's quit opens the home screen.
            gEngineMode = enginemode;
            if (gTrack) gTrack->Quit();
            break;
        case 4:
            gEngineMode = enginemode;
            TEngine_Darts::Finish();
            break;
        default:
            // A horse race cannot be abandoned: it goes on, with the clock held and the input flushed like
            // any other resume.
            PauseEngine(0);
            break;
    }
    return 0;
}

int TScreen_Pause::Options() {
    TScreen_Options::SetUpScreen();
    return 0;
}
