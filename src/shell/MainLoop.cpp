/*
 * Runs the program's outer loop. Each pass either draws and dispatches the GUI, or hands the whole
 * pass to the engine loop while a game engine is active. The pass then checks for a quit request
 * and calls ShutDown once the loop ends. DrawGuiFrame is also registered as the modal frame, so
 * dialogs redraw the same background, GUI and notices. It chooses a background or blurred still by
 * the current screen name before refreshing the GUI.
 */
#include "shell/MainLoop.h"

#include "career/TProfile.h"
#include "career/TScreenMessage.h"
#include "gui/qor_GUI.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "screens/EngineRun.h"
#include "screens/ModalFrame.h"
#include "screens/ScreenSetUps.h"
#include "shell/Backgrounds.h"
#include "shell/Drawing.h"
#include "shell/EngineLoop.h"
#include "shell/GameClock.h"
#include "shell/Globals.h"
#include "shell/EngineMode.h"
#include "screens/GuiDispatch.h"
#include "services/AppLog.h"
#include "shell/MusicRotation.h"
#include "shell/Panel.h"
#include "shell/ShutDown.h"
#include "shell/Tuning.h"

int MainLoopPass() {
    CheckMusicTrack();
    int exitFlag = 0;
    // The paused mode and unknown modes do nothing in this pass, and the pass goes straight to the
    // quit check.
    switch (gEngineMode) {
        case ENGINE_MANAGEMENT:
            TScreen_HeaderNavDate_FinishPendingQuit();
            DrawGuiFrame();
            exitFlag = DispatchGuiEvents();
            TProfile::ReportSaveFailures();
            break;
        case ENGINE_HORSERACE:
        case ENGINE_KARTING:
        case ENGINE_DARTS:
        case ENGINE_MATCH:
            // Returns only when the engine mode is back to management, so a whole game runs inside
            // one pass.
            RunEngineLoop();
            break;
        default:
            break;
    }
    // A GUI dispatch that asks to exit ends the loop before the window state is consulted.
    if (exitFlag != 0) return 1;
    // A window closed during this pass's dialog or game has waited for the pass to end.
    if (!plat::AppTerminate()) return 0;
    AppLog("Quit requested");
    return 1;
}

void RunMainLoop() {
    SetModalFrame(&DrawGuiFrame);
    // The first hook runs the engine loop; the second resets the engine loop's last-pass time to
    // the current platform clock.
    SetEngineRun({[] { RunEngineLoop(); }, [] { gLastLoopMillis = plat::MilliSecs(); }});
    TScreen_Start_SetUpScreen();
    // Loops until a pass returns non-zero; ShutDown then runs exactly once.
    while (MainLoopPass() == 0) {
    }
    ShutDown();
}

void DrawGuiFrame() {
    // The game clock is advanced here because the engine loop, which normally updates it, does not
    // run while the GUI is shown.
    UpdateGameTime(plat::MilliSecs());
    plat::Cls();
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    const std::string name = qor_ScreenName();
    if (name == "screen_slots") {
        // The slot screen fills the whole display with a flat blue first, then resets the colour
        // before the background is drawn over it.
        plat::SetColor(130, 130, 255);
        plat::DrawRect(0, 0, static_cast<float>(gScreenW), static_cast<float>(gScreenH));
        ResetDrawing("FFFFFF", 1, 1, 0, 3);
        DrawFullScreen(imgBg_SlotMachine);
        DrawPanel(static_cast<int>(gOffSetX + 240), static_cast<int>(gOffSetY + 188), 320, 222, CDEFCOL1,
                  OpPanelAlpha);
        if (imgBg_SlotMachineMini) {
            plat::DrawImageRect(imgBg_SlotMachineMini, gOffSetX + 225, gOffSetY + 168, 350, 260, 0);
        }
        CasinoTableFrame(name);
    } else if (name == "screen_matchstats") {
        const plat::ImagePtr blur = MatchScreenBlur();
        // With no blurred still, the match statistics screen shows only the cleared buffer under
        // the GUI.
        if (blur) plat::DrawImage(blur, 0, 0, 0);
    } else {
        DrawFullScreen(BackgroundForScreen(name));
        if (name == "screen_roulette") {
            DrawPanel(static_cast<int>(gOffSetX + 10), static_cast<int>(gOffSetY + 70), 650, 460, CDEFCOL1,
                      OpPanelAlpha);
        }
        if (name == "screen_blackjack" || name == "screen_roulette") CasinoTableFrame(name);
    }
    qor_Refresh();
    TScreenMessage::DrawAll();
    plat::Flip(gFlip);
    // System events are polled after the flip, once per GUI frame.
    plat::PollSystem();
}
