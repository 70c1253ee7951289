/*
 * Runs the help pop-up as a modal loop over the current screen. SetUp finds its gadgets once and
 * hands the page canvas to THelpPage for drawing. OpenHelp dims the screen with the shared
 * message-box backdrop, centres the pop-up and loads the help text. PollHelp drains the selection
 * events, paging through THelpPage or ending on OK. CloseHelp closes both pop-ups. bMessageBoxIsUp
 * is the shared flag: OK, or a message box closing, clears it, and PollHelp's result reads it.
 */
#include "screens/TScreen_Help.h"

#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "platform/Input.h"
#include "screens/MessageBox.h"
#include "screens/ModalFrame.h"
#include "screens/ModalEvents.h"
#include "screens/ScreenFind.h"
#include "screens/THelpPage.h"
#include "services/AppLog.h"
#include "shell/Globals.h"
#include "gui/SharedGadgets.h"

qor_TPanel* TScreen_Help::pan_HelpFore = nullptr;
qor_TLabel* TScreen_Help::lbl_Help_PageNo = nullptr;
qor_TButton* TScreen_Help::btn_Help_Prev = nullptr;
qor_TButton* TScreen_Help::btn_Help_Ok = nullptr;
qor_TButton* TScreen_Help::btn_Help_Next = nullptr;
qor_TCanvas* TScreen_Help::can_Help = nullptr;

int TScreen_Help::SetUp() {
    // Paths name a gadget under its panel. A gadget that is not found is left null.
    pan_HelpFore = FindGadget<qor_TPanel>("pan_helpfore");
    lbl_Help_PageNo = FindGadget<qor_TLabel>("pan_helpfore/lbl_page");
    btn_Help_Prev = FindGadget<qor_TButton>("pan_helpfore/btn_prev");
    btn_Help_Ok = FindGadget<qor_TButton>("pan_helpfore/btn_ok");
    btn_Help_Next = FindGadget<qor_TButton>("pan_helpfore/btn_next");
    can_Help = FindGadget<qor_TCanvas>("pan_helpfore/can_help");
    if (can_Help) {
        can_Help->SetBackground(0);
        // THelpPage::DrawHelp paints the loaded page whenever the canvas draws.
        can_Help->SetDraw(&THelpPage::DrawHelp);
    }
    return 0;
}

int TScreen_Help::OpenHelp() {
    AppLog("Help:Open " + qor_ScreenName());
    // Clears held keys so an earlier key is not read as Escape by PollHelp.
    plat::FlushKeys();
    bMessageBoxIsUp = 1;
    if (pan_MessageBoxBack) {
        pan_MessageBoxBack->SetAlpha(0.5f);
        // The backdrop is 20 px larger than the screen and moved up and left by 10, so it
        // overhangs every edge by 10 px.
        pan_MessageBoxBack->SetDimensions(gScreenW + 20, gScreenH + 20);
        pan_MessageBoxBack->PositionGadget(-10, -10);
    }
    if (pan_HelpFore) {
        pan_HelpFore->SetAlpha(0.0f);
        // Centred on screen: an 800-wide screen and a 400-wide panel give x = 200.
        pan_HelpFore->PositionGadget(static_cast<int>(gScreenW / 2 - pan_HelpFore->gW / 2),
                                     static_cast<int>(gScreenH / 2 - pan_HelpFore->gH / 2));
    }
    if (THelpPage::LoadHelp() == 0) {
        // The message box ends the modal flag when it closes, so the pop-up closes after one frame.
        DoMessage("CMESSAGE_NOHELP", 0);
    }
    qor_OpenPopUp("pan_messageboxback");
    qor_OpenPopUp("pan_helpfore");
    return 0;
}

int TScreen_Help::PollHelp() {
    bool more = true;
    while (more) {
        // Sets more to false once the event queue is empty. A pass with no selection gives null
        // and is skipped.
        const qor_TGadget* source = NextModalSelection(more);
        if (!source) continue;
        if (source == btn_Help_Ok) {
            bMessageBoxIsUp = 0;
            AppLog("Done");
        } else if (source == btn_Help_Prev) {
            THelpPage::PagePrevious();
        } else if (source == btn_Help_Next) {
            THelpPage::PageNext();
        }
    }
    // A quit request (the window closed) is not read here: it waits for the main loop's pass to end.
    return (plat::KeyHit(27) > 0 || bMessageBoxIsUp == 0) ? 1 : 0;
}

int TScreen_Help::CloseHelp() {
    AppLog("Help:Close");
    qor_ClosePopUp("pan_helpfore");
    qor_ClosePopUp("pan_messageboxback");
    bMessageBoxIsUp = 0;
    // Drops the pop-up's leftover events so they do not reach the screen beneath.
    qor_FlushEvents();
    return 0;
}

int TScreen_Help::DoHelp() {
    OpenHelp();
    // Headless (no driver, no frame to draw) nobody could answer the pop-up: it closes at once.
    while (ModalFrameInstalled()) {
        DrawModalFrame();
        if (PollHelp() == 1) break;
    }
    CloseHelp();
    return 0;
}
