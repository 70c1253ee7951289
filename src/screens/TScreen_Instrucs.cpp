/*
 * Shows a modal instructions or verdict panel over a still of the engine's last frame and holds
 * the game clock while it is up. SetUp creates the background image and looks up the panel's
 * gadgets. SetUpInstrucs fills the text and the title for one of the three states. DoInstrucs
 * grabs the frame, switches to "screen_instrucs" and loops drawing and polling until the OK button
 * or a continue input. It then restores the previous screen, empties every input queue and
 * restarts both clocks. After a success or failure state it also ends the match, and gRunning
 * turns away a second overlay while one is up.
 */
#include "screens/TScreen_Instrucs.h"


#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qorpad.h"
#include "match/TEngine_Match.h"
#include "minigames/karting/TEngine_Driving.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "screens/EngineFreeze.h"
#include "screens/EngineRun.h"
#include "screens/ModalEvents.h"
#include "screens/ScreenFind.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"
#include "shell/Tuning.h"

// Sized to the whole screen in SetUp; DoInstrucs fills it with the engine's frame and DoMyDisplay
// stretches it back over the screen.
plat::ImagePtr TScreen_Instrucs::img_Bg;
std::string TScreen_Instrucs::currentscreen;
int TScreen_Instrucs::pausetime = 0;
int TScreen_Instrucs::instrucstate = 0;
qor_TPanel* TScreen_Instrucs::pan_Instrucs = nullptr;
qor_TLabel* TScreen_Instrucs::lbl_Title = nullptr;
qor_TLabel* TScreen_Instrucs::lbl_Instrucs = nullptr;
qor_TButton* TScreen_Instrucs::btn_Instrucs_OK = nullptr;

namespace {
std::string Upper(std::string text) {
    // ASCII only: the titles' other letters keep their case rather than break a UTF-8 sequence.
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Set for the whole of DoInstrucs, so a nested call returns at once instead of grabbing a frame
// and stacking a second loop.
int gRunning = 0;
}  // namespace

int TScreen_Instrucs::SetUp() {
    // Each gadget lookup may come back null; every later use checks before touching it.
    img_Bg = plat::CreateImage(gScreenW, gScreenH, 1, -1);
    pan_Instrucs = FindGadget<qor_TPanel>("pan_instrucs");
    lbl_Title = FindGadget<qor_TLabel>("pan_instrucs/lbl_title");
    lbl_Instrucs = FindGadget<qor_TLabel>("pan_instrucs/lbl_instrucs");
    btn_Instrucs_OK = FindGadget<qor_TButton>("pan_instrucs/btn_ok");
    return 0;
}

int TScreen_Instrucs::SetUpInstrucs(const std::string& text, int state) {
    // The text is set even for a state with no title, and such a state leaves the previous title
    // in place.
    if (lbl_Instrucs) lbl_Instrucs->SetText(text);
    instrucstate = state;
    const char* key = nullptr;
    if (state == CSTATE_INSTRUCTIONS) key = "Instructions";
    if (state == CSTATE_SUCCESS) key = "Success!";
    if (state == CSTATE_FAILURE) key = "Failed!";
    // For example, CSTATE_SUCCESS looks up "Success!" in the locale and shows it in capitals.
    if (key && lbl_Title) lbl_Title->SetText(Upper(GetLocaleText(key)));
    return 0;
}

int TScreen_Instrucs::ContinueButton() {
    // Modes 5 and 3 hand the check to the match and driving engines; mode 4 reads three keys
    // directly; any other mode never continues on its own, leaving only the OK button.
    switch (gEngineMode) {
        case 5:
            return TEngine_Match::ContinueButton();
        case 3:
            return TEngine_Driving::ContinueButton();
        case 4: {
            int hit = 0;
            for (int key : {32, 27, 13}) {
                if (plat::KeyHit(key) > 0) hit = 1;
            }
            // A hit empties the key queue so the same press is not read again after the overlay
            // closes.
            if (hit) plat::FlushKeys();
            return hit;
        }
        default:
            return 0;
    }
}

int TScreen_Instrucs::PollInput() {
    // A quit request (the window closed) is not read here: it waits for the game, and the main loop's pass,
    // to end.
    PollQorPads();
    int done = ContinueButton() == 1 ? 1 : 0;
    bool more = true;
    // Every queued selection is drained on each pass, even after OK is found, so none is left for
    // the next screen.
    while (more) {
        const qor_TGadget* source = NextModalSelection(more);
        if (source && source == btn_Instrucs_OK) done = 1;
    }
    return done;
}

int TScreen_Instrucs::DoInstrucs() {
    if (gRunning) return 0;   // the still is being drawn by the engine that asked for the overlay
    gRunning = 1;
    // Recorded before the loop so the clock can resume at this exact value, whatever time the
    // overlay stays up.
    pausetime = GameTimeNow();
    currentscreen = qor_ScreenName();
    // The frame is captured before the screen switch, so the still shows the engine's scene and
    // not the overlay.
    GrabEngineFrame(img_Bg, gEngineMode);
    qor_SetScreen("screen_instrucs", 1);
    // Clears the key that opened the overlay so it cannot dismiss the overlay on the first pass.
    plat::FlushKeys();
    for (;;) {
        DoMyDisplay();
        if (PollInput() == 1) break;
    }
    // Returns to the screen that was current before, then empties the GUI events, keys, mouse and
    // pads so nothing pressed during the overlay reaches it.
    qor_SetScreen(currentscreen, 1);
    qor_FlushEvents();
    plat::FlushKeys();
    plat::FlushMouse();
    FlushQorPads();
    ResumeGameClockAt(pausetime);
    // The engine loop must not catch up on the steps of the time the overlay was up.
    RestartEngineClock();
    // Cleared before the match is ended, so a later overlay can open.
    gRunning = 0;
    if (instrucstate == CSTATE_SUCCESS) {
        // A success is recorded before the match quits; a failure only quits; CSTATE_INSTRUCTIONS
        // lets the engine carry on.
        TEngine_Match::TrainingSuccess();
        TEngine_Match::Quit(0);
    } else if (instrucstate == CSTATE_FAILURE) {
        TEngine_Match::Quit(0);
    }
    return 0;
}

int TScreen_Instrucs::DoMyDisplay() {
    plat::Cls();
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    plat::SetScale(1, 1);
    // The still is drawn first and qor_Refresh draws the panel over it, so the order gives the
    // overlay look.
    if (img_Bg) plat::DrawImageRect(img_Bg, 0, 0, static_cast<float>(gScreenW), static_cast<float>(gScreenH));
    qor_Refresh();
    plat::Flip(gFlip);
    plat::PollSystem();
    return 0;
}
