/*
 * Runs the header, date and navigation bars that frame the career screens, together with the quit
 * flow. SetUp finds the panels and creates the image buttons once. ShowTitleProgress remembers a
 * display mode in prg_showtype, so later calls with -1 redraw the same content. Quitting during a
 * match, drill or pause only sets quitpending; once control is back in management mode,
 * FinishPendingQuit saves the career and leaves it. Every path out saves the profile first and
 * stops if that save fails.
 */
#include "screens/TScreen_HeaderNavDate.h"

#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "minigames/stable/TScreen_Stable.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_NewPlayer.h"
#include "screens/TScreen_Options.h"
#include "screens/TScreen_Pause.h"
#include "screens/TScreen_Start.h"
#include "services/Locale.h"
#include "shell/Formatting.h"
#include "gui/GadgetHelpers.h"
#include "match/TEngine_Match.h"
#include "shell/EngineMode.h"
#include "shell/Globals.h"

qor_TPanel* TScreen_HeaderNavDate::pan_Date = nullptr;
qor_TLabel* TScreen_HeaderNavDate::lbl_Date_Day = nullptr;
qor_TLabel* TScreen_HeaderNavDate::lbl_Date_Week = nullptr;
qor_TLabel* TScreen_HeaderNavDate::lbl_Date = nullptr;
qor_TPanel* TScreen_HeaderNavDate::pan_Header = nullptr;
qor_TLabel* TScreen_HeaderNavDate::lbl_Title = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_Header_Quit = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_Header_Options = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_Header_Help = nullptr;
qor_TProgressBar* TScreen_HeaderNavDate::prg_Title = nullptr;
int TScreen_HeaderNavDate::prg_showtype = 0;
int TScreen_HeaderNavDate::quitpending = 0;
qor_TPanel* TScreen_HeaderNavDate::pan_NavBar = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_NavBar_Home = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_NavBar_Sponsors = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_NavBar_Calendar = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_NavBar_Achievements = nullptr;
qor_TButton* TScreen_HeaderNavDate::btn_NavBar_Play = nullptr;

namespace {

// The career, saved by the caller, is let go and the title screen opens.
void LeaveCareer() {
    // The global profile is cleared before the stable is ended and the title screen is built.
    gMyProfile = nullptr;
    TScreen_Stable::EndCareer();
    TScreen_Start::SetUpScreen();
}

qor_TButton* MakeButton(const char* name, const char* image, int x, int w, qor_TPanel* parent) {
    // Without a parent panel no button is made, and the caller keeps a null pointer.
    if (!parent) return nullptr;
    // Every bar button sits 9 pixels down and is 32 pixels high; only its x position and width
    // vary.
    return qor_CreateImageButton(name, gAppLoc + "Skin/Graphics/Buttons/" + image, x, 9, w, 32, parent);
}

void SetTip(qor_TButton* button, const char* key) {
    if (button) button->gTip = GetLocaleText(key);
}

}  // namespace

int TScreen_HeaderNavDate::SetUp() {
    pan_Date = FindGadget<qor_TPanel>("pan_date");
    lbl_Date_Day = FindGadget<qor_TLabel>("pan_date/lbl_day");
    lbl_Date_Week = FindGadget<qor_TLabel>("pan_date/lbl_week");
    lbl_Date = FindGadget<qor_TLabel>("pan_date/lbl_date");
    pan_Header = FindGadget<qor_TPanel>("pan_header");
    lbl_Title = FindGadget<qor_TLabel>("pan_header/lbl_title");

    // The header buttons step leftwards 42 pixels apart: on an 800-wide header they sit at 758,
    // 716 and 674.
    const int headerRight = pan_Header ? static_cast<int>(pan_Header->gW) - 42 : 0;
    btn_Header_Quit = MakeButton("btn_HeaderQuit", "BtnQuit.png", headerRight, 32, pan_Header);
    btn_Header_Options = MakeButton("btn_HeaderOptions", "BtnOptions.png", headerRight - 42, 32, pan_Header);
    btn_Header_Help = MakeButton("btn_HeaderHelp", "BtnHelp.png", headerRight - 84, 32, pan_Header);

    prg_Title = FindGadget<qor_TProgressBar>("pan_header/prg_title");
    pan_NavBar = FindGadget<qor_TPanel>("pan_navbar");
    btn_NavBar_Home = MakeButton("btn_Home", "BtnHome.png", 10, 32, pan_NavBar);
    btn_NavBar_Sponsors = MakeButton("btn_Sponsors", "BtnSponsors.png", 52, 32, pan_NavBar);
    btn_NavBar_Calendar = MakeButton("btn_Calendar", "BtnCalendar.png", 94, 32, pan_NavBar);
    btn_NavBar_Achievements = MakeButton("btn_Achievements", "BtnAchievements.png", 136, 32, pan_NavBar);
    // The 64-wide Proceed button ends 10 pixels from the right: on an 800-wide bar it spans 726 to
    // 790.
    const int navRight = pan_NavBar ? static_cast<int>(pan_NavBar->gW) - 74 : 0;
    // Home and Proceed share the name: nothing looks either up by name.
    btn_NavBar_Play = MakeButton("btn_Home", "BtnPlay.png", navRight, 64, pan_NavBar);

    SetTip(btn_Header_Quit, "Quit");
    SetTip(btn_Header_Options, "Options");
    SetTip(btn_Header_Help, "Help");
    SetTip(btn_NavBar_Home, "Home");
    SetTip(btn_NavBar_Sponsors, "Sponsors");
    SetTip(btn_NavBar_Calendar, "Calendar");
    SetTip(btn_NavBar_Achievements, "Rankings");
    SetTip(btn_NavBar_Play, "Proceed");
    return 0;
}

int TScreen_HeaderNavDate::ShowTitleProgress(int mode) {
    // -1 keeps the stored mode, so callers can refresh the bar without knowing which mode it is
    // in.
    if (mode != -1) prg_showtype = mode;
    if (!prg_Title) return 0;
    // Mode 0 hides the bar, 1 shows the cash, 2 shows the player's energy, and any other value
    // only recolours it.
    switch (prg_showtype) {
        case 0:
            prg_Title->Hide();
            break;
        case 1:
            prg_Title->Show();
            if (gMyProfile) {
                prg_Title->SetText(GetStringCash(gMyProfile->cash));
                // In cash mode the bar is only a frame for the text, so its value is held at 0.
                prg_Title->SetValue(0);
            }
            break;
        case 2: {
            prg_Title->Show();
            const auto player = gMyProfile ? gMyProfile->GetPlayer() : nullptr;
            if (player) {
                const int e = static_cast<int>(player->energy);
                prg_Title->SetText(GetLocaleText("Energy") + " " + std::to_string(e) + "%");
                prg_Title->SetValue(e);
                SetProgressColour(prg_Title);
            }
            break;
        }
        default:
            SetProgressColour(prg_Title);
            break;
    }
    return 0;
}

int TScreen_HeaderNavDate::SetUpPanel_Date() {
    if (!gMyProfile) return 0;
    const QorDate& d = gMyProfile->dateGame;
    if (lbl_Date_Day) lbl_Date_Day->SetText(GetStringDayOfTheWeek(d.GetWeekday()));
    if (lbl_Date_Week) lbl_Date_Week->SetText(GetStringWeekOfTheYear(d));
    if (lbl_Date) lbl_Date->SetText(GetStringDate(d, 1));
    return 0;
}

int TScreen_HeaderNavDate::ButtonQuitGame() {
    // On the new-player screen there is no career yet, so Quit cancels the creation without
    // asking.
    if (qor_ScreenName() == "screen_newplayer") {
        TScreen_NewPlayer::NewPlayer_Cancel();
        return 0;
    }
    // Any answer other than 1 abandons the quit.
    if (DoMessage("CMESSAGE_QUIT", 1) != 1) return 0;
    // Quitting from the options leaves them without their OK: they are written and the header restored here.
    const bool fromOptions = qor_ScreenName() == "screen_options";
    if (gEngineMode != ENGINE_MANAGEMENT) {
        // Asked on the options over a game (its pre-match screen or its pause): the game ends as the pause
        // menu's Quit ends it. A match or drill runs inside the career's day, which must take the result
        // first, so the career is saved and left once the main loop has everything back.
        if (fromOptions) TScreen_Options::LeaveOptions();
        // FinishPendingQuit reads this flag once the main loop is back in management mode.
        quitpending = 1;
        if (gEngineMode == ENGINE_MATCH) {
            TEngine_Match::Quit(1);
        } else if (gEngineMode == ENGINE_PAUSED) {
            TScreen_Pause::Quit();
        }
        return 0;
    }
    // A career whose save failed stays open: the failure was shown and nothing is dropped.
    if (gMyProfile && gMyProfile->SaveProfile() != 0) return 0;
    // The options are left only after the save has succeeded.
    if (fromOptions) TScreen_Options::LeaveOptions();
    LeaveCareer();
    return 0;
}

int TScreen_HeaderNavDate::FinishPendingQuit() {
    // A horse race cannot be abandoned: the Quit waits for its finish.
    if (quitpending == 0 || gEngineMode != ENGINE_MANAGEMENT) return 0;
    // The flag is cleared before the save, so a failed save keeps the career open and the quit is
    // not tried again.
    quitpending = 0;
    if (gMyProfile && gMyProfile->SaveProfile() != 0) return 0;
    LeaveCareer();
    return 0;
}
