/*
 * Runs the start-up settings dialog over the gadgets of the "pan_settings" panel.
 * SetUpSettingsDialog binds those gadgets to the globals, fills the language, screen, resolution
 * and detail lists, and preselects them from Settings.ini; a gadget that is not found is skipped
 * wherever it is used. RunSettingsDialog then redraws and polls until Enter, OK, Escape or a quit
 * request. CheckSettingsInput turns GUI events into confirmation, or into a save and restart for a
 * language pick. The shared ok flag carries confirmation back to the loop.
 */
#include "shell/SettingsDialog.h"

#include "gui/GuiTheme.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TComboBox.h"
#include "gui/qor_TLabel.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "services/Locale.h"
#include "shell/ConfigFile.h"
#include "shell/DisplayModes.h"
#include "shell/Globals.h"
#include "gui/GamePadFactory.h"
#include "shell/LanguageSetup.h"
#include "shell/SettingsFile.h"
#include "shell/SharedImages.h"
#include "shell/Tuning.h"

qor_TLabel* lbl_Version = nullptr;
qor_TButton* btn_ok = nullptr;
qor_TCanvas* can_Title = nullptr;
qor_TCanvas* can_Lang = nullptr;
qor_TComboBox* cmb_Language = nullptr;
qor_TComboBox* cmb_Screen = nullptr;
qor_TComboBox* cmb_Res = nullptr;
qor_TComboBox* cmb_Detail = nullptr;
qor_TLabel* lbl_Joypad = nullptr;

int ok = 0;
int lastJoyCheck = 0;

namespace {

std::string SettingsPath() {
    return gSaveLoc + "Settings/Settings.ini";
}

// Milliseconds between two readings, cut to 32 bits: the 64-bit difference is truncated to
// unsigned and read as signed, so 3000 ms after start gives 3000.
int32_t Elapsed(int64_t now, int64_t start) {
    return static_cast<int32_t>(static_cast<uint32_t>(now - start));
}
}  // namespace

void FillResolutionList() {
    const plat::DisplayMode stored = ReadStoredDisplayMode();
    const std::vector<plat::DisplayMode> modes = plat::GraphicsModes();
    if (!cmb_Res) return;
    for (const plat::DisplayMode& mode : AcceptedDisplayModes(modes)) cmb_Res->AddItem(DisplayModeLabel(mode), 0);
    cmb_Res->SelectItem(StoredDisplayModeIndex(modes, stored));
}

void SetUpSettingsDialog() {
    lbl_Version = qor_FindGadget<qor_TLabel>("pan_settings/lbl_version");
    if (lbl_Version) lbl_Version->SetText(gVersion);
    btn_ok = qor_FindGadget<qor_TButton>("pan_settings/btn_ok");
    can_Title = qor_FindGadget<qor_TCanvas>("pan_settings/can_title");
    can_Lang = qor_FindGadget<qor_TCanvas>("pan_settings/can_lang");
    if (can_Title) {
        can_Title->SetBackground(0);
        can_Title->SetDraw(DrawSettingsTitle);
    }
    if (can_Lang) {
        can_Lang->SetBackground(0);
        can_Lang->SetDraw(DrawSettingsLanguage);
    }
    cmb_Language = qor_FindGadget<qor_TComboBox>("pan_settings/cmb_language");
    // Item i of the language list stands for locales[i], the same table that GetLanguageNum and
    // GetLanguageName search and index.
    locales = GetAvailableLocales();
    if (cmb_Language) {
        for (const std::string& code : locales) cmb_Language->AddItem(GetLanguage(code, 1), 0);
    }
    cmb_Screen = qor_FindGadget<qor_TComboBox>("pan_settings/cmb_screen");
    if (cmb_Screen) {
        cmb_Screen->AddItem(GetLocaleText("settings_Window", ""), 0);
        cmb_Screen->AddItem(GetLocaleText("settings_FullScreen", ""), 0);
    }
    cmb_Res = qor_FindGadget<qor_TComboBox>("pan_settings/cmb_res");
    cmb_Detail = qor_FindGadget<qor_TComboBox>("pan_settings/cmb_detail");
    if (cmb_Detail) {
        cmb_Detail->AddItem(GetLocaleText("settings_High", ""), 0);
        cmb_Detail->AddItem(GetLocaleText("settings_Low", ""), 0);
    }
    FillResolutionList();
    if (cmb_Language) cmb_Language->SelectItem(GetLanguageNum(LoadVariableString(SettingsPath(), "language")));
    // Item order matches the stored values: Window is 0 and FullScreen is 1, High detail is 0 and
    // Low is 1.
    if (cmb_Screen) cmb_Screen->SelectItem(static_cast<int>(LoadVariable(SettingsPath(), "fullscreen", 0, 1)));
    if (cmb_Detail) cmb_Detail->SelectItem(static_cast<int>(LoadVariable(SettingsPath(), "lowdetail", 0, 1)));
    lbl_Joypad = qor_FindGadget<qor_TLabel>("pan_settings/lbl_joypad");
    // Debug level 2 is the level at which save lines can be written plain.
    gDebugMode = static_cast<int>(LoadVariable(SettingsPath(), "debug", 0, 2));
}

// The test is strictly greater: with the last check at 0, 1500 ms is not yet due and 1501 is, so
// the first check comes about 1.5 s after the dialog opens.
bool JoyCheckDue(int32_t elapsed, int32_t lastCheck) {
    return elapsed > lastCheck + 1500;
}

int RunSettingsDialog() {
    // Events queued before the dialog opened are dropped, so they cannot select a gadget here.
    qor_FlushEvents();
    const int64_t start = plat::MilliSecs();
    qor_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4);
    for (;;) {
        plat::Cls();
        qor_Refresh();
        plat::PollSystem();
        CheckSettingsInput();
        if (JoyCheckDue(Elapsed(plat::MilliSecs(), start), lastJoyCheck)) {
            lastJoyCheck = Elapsed(plat::MilliSecs(), start);
            // The platform is asked only while no joystick has been counted; once the count is
            // above 0 it is kept.
            if (gJoyCount == 0) gJoyCount = plat::JoyCount();
            if (lbl_Joypad) {
                lbl_Joypad->SetText(GetLocaleText(gJoyCount > 0 ? "settings_JOYFOUND" : "settings_JOYNOTFOUND", ""));
            }
        }
        // Enter confirms like OK, but the frame is still flipped before the loop ends.
        if (plat::KeyHit(plat::KEY_ENTER) > 0) ok = 1;
        plat::Flip(gFlip);
        if (plat::KeyHit(plat::KEY_ESCAPE) > 0) break;
        plat::PollSystem();
        if (plat::AppTerminate()) break;
        if (ok == 1) break;
    }
    return ok;
}

int CheckSettingsInput() {
    while (qor_PollEvent() != 0) {
        if (qor_EventID() != EVENT_GADGETSELECT) continue;
        const qor_TGadget* source = qor_EventSource();
        if (!source) continue;
        if (source == btn_ok) {
            ok = 1;
        } else if (source == cmb_Language) {
            WriteIni();
            // The new language takes effect in a fresh run of the program.
            plat::RestartProgram();
        }
    }
    return 0;
}

int DrawSettingsTitle() {
    if (imgTitle) plat::DrawImage(imgTitle, 0, 0, 0);
    return 0;
}

int DrawSettingsLanguage() {
    if (!imgLang) return 0;
    plat::SetColor(0, 0, 0);
    // Two black rectangles, one a pixel narrower and one a pixel shorter, overlap into a frame
    // with notched corners; the image then goes at (2,2) in white, so it is not tinted.
    plat::DrawRect(1, 0, 62, 44);
    plat::DrawRect(0, 1, 64, 42);
    plat::SetColor(255, 255, 255);
    plat::DrawImage(imgLang, 2, 2, 0);
    return 0;
}
