/*
 * Shows a modal text box and waits for its answer. DoMessage looks up the localised text, fills in
 * $item and $amount, logs it, strips "@" and puts it on the label. A responder installed through
 * SetMessageResponder answers in place of the player. Otherwise the box lays out its panels and
 * buttons, opens both pop-ups and runs its own loop until Enter, Escape, Yes or No decides, then
 * closes the pop-ups in reverse order. bMessageBoxIsUp stays 1 until the event queue has been
 * flushed.
 */
#include "screens/MessageBox.h"

#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTextField.h"
#include "platform/Input.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "services/StringHelpers.h"
#include "shell/Globals.h"
#include "screens/ModalFrame.h"
#include "gui/SharedGadgets.h"
#include "shell/SoundBank.h"

// Set to 1 on entry to DoMessage and back to 0 on its single return path.
int bMessageBoxIsUp = 0;

namespace {

// A function-local static, so the responder exists before any use from another file's start-up
// code. It stays empty until SetMessageResponder runs.
MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}

std::string RawText(const std::string& key, const std::string& item, const std::string& amount) {
    // $item is replaced before $amount, so an item text that contains "$amount" is filled in as
    // well. Example: "Buy $item for $amount" with "kart" and "500" becomes "Buy kart for 500".
    return ReplaceAll(ReplaceAll(GetLocaleText(key), "$item", item), "$amount", amount);
}

void PlaceBox() {
    pan_MessageBoxBack->SetAlpha(0.5f);
    // The dimmed back panel is 20 pixels larger than the screen each way and sits at (-10, -10),
    // covering every edge.
    pan_MessageBoxBack->SetDimensions(gScreenW + 20, gScreenH + 20);
    pan_MessageBoxBack->PositionGadget(-10, -10);
    pan_MessageBoxFore->SetAlpha(1.0f);
    // Centres the front panel: on an 800 by 600 screen a 300 by 200 panel lands at (250, 200).
    pan_MessageBoxFore->PositionGadget(static_cast<int>(gScreenW / 2 - pan_MessageBoxFore->gW / 2),
                                       static_cast<int>(gScreenH / 2 - pan_MessageBoxFore->gH / 2));
}

void SetUpButtons(int mode, const std::string& yes, const std::string& no) {
    // Yes first goes to x 10 at its current y. Mode 1 leaves it there beside No, mode 0 centres
    // it, and any other mode only moves it.
    btn_MessageBox_Yes->PositionGadget(10, static_cast<int>(btn_MessageBox_Yes->gY));
    if (mode == 1) {
        btn_MessageBox_Yes->SetText(yes.empty() ? GetLocaleText("Yes") : yes);
        if (btn_MessageBox_No) {
            btn_MessageBox_No->SetText(no.empty() ? GetLocaleText("No") : no);
            btn_MessageBox_No->Show();
        }
        btn_MessageBox_Yes->Show();
    } else if (mode == 0) {
        btn_MessageBox_Yes->SetText(GetLocaleText("OK"));
        // Example: panel width 300 and button width 80 place the button at x 110.
        btn_MessageBox_Yes->PositionGadget(
            static_cast<int>(pan_MessageBoxFore->gW / 2 - btn_MessageBox_Yes->gW / 2),
            static_cast<int>(btn_MessageBox_Yes->gY));
        btn_MessageBox_Yes->Show();
        if (btn_MessageBox_No) btn_MessageBox_No->Hide();
    }
}

int RunBoxLoop() {
    int answer = -1;
    while (answer == -1) {
        DrawModalFrame();
        // Escape is checked after Enter, so when both were hit in the same pass the answer is 0. A
        // click drained below can still override either key.
        if (plat::KeyHit(13) > 0) answer = 1;
        if (plat::KeyHit(27) > 0) answer = 0;
        // The whole queue is drained on every pass. A later selection in the same pass overwrites
        // an earlier answer.
        while (qor_PollEvent() != 0) {
            switch (qor_EventID()) {
                case EVENT_GADGETOPEN:
                case EVENT_GADGETCLOSE:
                    PlayInterfaceSound(snd_Open);
                    break;
                case EVENT_GADGETSELECT:
                    PlayInterfaceSound(snd_Click);
                    if (qor_EventSource() == btn_MessageBox_Yes) answer = 1;
                    if (btn_MessageBox_No && qor_EventSource() == btn_MessageBox_No) answer = 0;
                    break;
                default:
                    break;
            }
        }
    }
    return answer;
}

}  // namespace

void SetMessageResponder(MessageResponder responder) {
    Responder() = std::move(responder);
}

int DoMessage(const std::string& key, int mode, const std::string& item, const std::string& yes,
              const std::string& no, const std::string& amount, int field) {
    // Flushes the keys so that key hits from before the box cannot answer it.
    plat::FlushKeys();
    bMessageBoxIsUp = 1;
    std::string text = RawText(key, item, amount);
    // Logged before the "@" markers are stripped, so the log keeps them.
    AppLog(text);
    text = ReplaceAll(text, "@", "");
    if (lbl_MessageBox_Description) lbl_MessageBox_Description->SetText(text);

    int answer = 1;
    if (Responder()) {
        // Only a result of exactly 1 counts as yes; every other value becomes 0.
        answer = Responder()(text, mode) == 1 ? 1 : 0;
    } else if (pan_MessageBoxBack && pan_MessageBoxFore && btn_MessageBox_Yes && lbl_MessageBox_Description) {
        PlaceBox();
        if (txt_MessageBox_Txt) {
            txt_MessageBox_Txt->Hide();
            // The field is hidden first and shown only when a non-zero field is asked for.
            if (field != 0) txt_MessageBox_Txt->Show();
        }
        SetUpButtons(mode, yes, no);
        qor_OpenPopUp("pan_messageboxback");
        qor_OpenPopUp("pan_messageboxfore");
        AppLog("MessageBox:Open");
        answer = RunBoxLoop();
        AppLog("MessageBox:Answer " + std::to_string(answer));
        qor_ClosePopUp("pan_messageboxfore");
        qor_ClosePopUp("pan_messageboxback");
    } else {
        AppLog("Message box gadgets missing: the message is only logged");
    }
    // The flush runs on all three paths, before the flag is cleared.
    qor_FlushEvents();
    bMessageBoxIsUp = 0;
    return answer == 1 ? 1 : 0;
}
