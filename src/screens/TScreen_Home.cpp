/*
 * Drives the home screen. SetUp runs once: it finds the layout's gadgets and creates in code the
 * ones the layout lacks, namely the flag and stat-icon canvases, the twelve planner buttons and
 * the spend-time chooser's buttons. Each created gadget is skipped when its parent panel is
 * missing, so any gadget pointer here may be null and is checked before use. SetUpScreen switches
 * to the screen, shows the header's buttons and cash bar, and refreshes the date, profile, planner
 * and news from gMyProfile. The drawing functions are canvas callbacks that the GUI calls to paint
 * the flag and the four stat icons.
 */
#include "screens/TScreen_Home.h"

#include "career/TNews.h"
#include "career/TProfile.h"
#include "career/TVirodo_Player.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TCanvas.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TProgressBar.h"
#include "gui/qor_TTable.h"
#include "platform/Draw2D.h"
#include "screens/MessageBox.h"
#include "screens/ScreenFind.h"
#include "screens/TScreen_HeaderNavDate.h"
#include "services/AppLog.h"
#include "services/Locale.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "gui/GadgetHelpers.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"
#include "shell/SharedImages.h"

qor_TPanel* TScreen_Home::pan_Profile = nullptr;
qor_TLabel* TScreen_Home::lbl_Profile_Name = nullptr;
qor_TLabel* TScreen_Home::lbl_Profile_Age = nullptr;
qor_TCanvas* TScreen_Home::can_Profile_Flag = nullptr;
qor_TProgressBar* TScreen_Home::prg_Profile_Energy = nullptr;
qor_TProgressBar* TScreen_Home::prg_Profile_Skills = nullptr;
qor_TProgressBar* TScreen_Home::prg_Profile_Lifestyle = nullptr;
qor_TProgressBar* TScreen_Home::prg_Profile_Happiness = nullptr;
qor_TCanvas* TScreen_Home::can_Profile_Energy = nullptr;
qor_TCanvas* TScreen_Home::can_Profile_Skills = nullptr;
qor_TCanvas* TScreen_Home::can_Profile_Lifestyle = nullptr;
qor_TCanvas* TScreen_Home::can_Profile_Happiness = nullptr;
plat::ImagePtr TScreen_Home::imgProfileFlag;
qor_TPanel* TScreen_Home::pan_Planner = nullptr;
qor_TCanvas* TScreen_Home::can_Planner_HighLight = nullptr;
std::array<qor_TLabel*, 4> TScreen_Home::lbl_Planner_Week{};
std::array<qor_TButton*, 12> TScreen_Home::btn_Planner{};
std::array<qor_TLabel*, 36> TScreen_Home::lbl_Planner_Details{};
qor_TPanel* TScreen_Home::pan_SpendTime = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Cancel = nullptr;
std::array<qor_TButton*, 3> TScreen_Home::btn_SpendTime_Tournament{};
qor_TButton* TScreen_Home::btn_SpendTime_Training = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Resting = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Shopping = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Casino = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Racing = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Driving = nullptr;
qor_TButton* TScreen_Home::btn_SpendTime_Darts = nullptr;
std::array<qor_TLabel*, 9> TScreen_Home::lbl_SpendTime_Details{};
qor_TPanel* TScreen_Home::pan_News = nullptr;
qor_TTable* TScreen_Home::tbl_News = nullptr;
int TScreen_Home::showhelp = 0;

namespace {

// Returns null without creating anything when the parent panel was not found. The canvas calls
// draw to paint itself.
qor_TCanvas* MakeCanvas(const char* name, int x, int y, int w, int h, qor_TGadget* parent, int background,
                        int (*draw)()) {
    if (!parent) return nullptr;
    qor_TCanvas* canvas = qor_CreateCanvas(name, x, y, w, h, parent);
    canvas->SetBackground(background);
    canvas->SetDraw(draw);
    return canvas;
}

// Loads the image from the skin's button folder under gAppLoc. Gives null, as MakeCanvas does,
// when the parent is missing.
qor_TButton* MakeButton(const std::string& name, const char* image, int x, int y, int w, int h,
                        qor_TGadget* parent) {
    if (!parent) return nullptr;
    return qor_CreateImageButton(name, gAppLoc + "Skin/Graphics/Buttons/" + image, x, y, w, h, parent);
}

// Text is the localised key, a space, the value and "%". Example: "Energy" with 75 shows the
// localised word followed by " 75%". The same value fills the bar.
void SetBar(qor_TProgressBar* bar, const char* key, int value) {
    if (!bar) return;
    bar->SetText(GetLocaleText(key) + " " + std::to_string(value) + "%");
    bar->SetValue(value);
}

// Scales the image into 40 x 40, the size of every stat-icon canvas.
void DrawIcon(const plat::ImagePtr& image) {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (image) plat::DrawImageRect(image, 0, 0, 40, 40, 0);
}

}  // namespace

int TScreen_Home::SetUp() {
    pan_Profile = FindGadget<qor_TPanel>("pan_myprofile");
    lbl_Profile_Name = FindGadget<qor_TLabel>("pan_myprofile/lbl_name");
    lbl_Profile_Age = FindGadget<qor_TLabel>("pan_myprofile/lbl_age");
    // The flag canvas sits at 10,10 and is 32 x 22. DrawProfileFlag draws inside its one-pixel
    // border.
    can_Profile_Flag = MakeCanvas("can_ProfileFlag", 10, 10, 32, 22, pan_Profile, 1, &DrawProfileFlag);
    if (can_Profile_Flag) can_Profile_Flag->SetColour(64, 64, 64);
    prg_Profile_Energy = FindGadget<qor_TProgressBar>("pan_myprofile/prg_energy");
    prg_Profile_Skills = FindGadget<qor_TProgressBar>("pan_myprofile/prg_skills");
    prg_Profile_Lifestyle = FindGadget<qor_TProgressBar>("pan_myprofile/prg_lifestyle");
    prg_Profile_Happiness = FindGadget<qor_TProgressBar>("pan_myprofile/prg_happiness");
    // Stat icons sit one above another, 40 px apart from y = 60. They line up with the four
    // progress bars by position only.
    can_Profile_Energy = MakeCanvas("can_Profile_Energy", 16, 60, 40, 40, pan_Profile, 0, &DrawProfile_Energy);
    can_Profile_Skills = MakeCanvas("can_Profile_Skills", 16, 100, 40, 40, pan_Profile, 0, &DrawProfile_Skills);
    can_Profile_Lifestyle =
        MakeCanvas("can_Profile_Lifestyle", 16, 140, 40, 40, pan_Profile, 0, &DrawProfile_Lifestyle);
    can_Profile_Happiness =
        MakeCanvas("can_Profile_Happiness", 17, 180, 40, 40, pan_Profile, 0, &DrawProfile_Happiness);

    pan_Planner = FindGadget<qor_TPanel>("pan_planner");
    can_Planner_HighLight = FindGadget<qor_TCanvas>("pan_planner/can_highlight");
    if (can_Planner_HighLight) {
        can_Planner_HighLight->SetBackground(0);
        can_Planner_HighLight->SetDraw(&DrawPlannerHighLight);
    }
    for (size_t i = 0; i < lbl_Planner_Week.size(); ++i) {
        lbl_Planner_Week[i] = FindGadget<qor_TLabel>("pan_planner/lbl_week" + std::to_string(i + 1));
    }
    // The current week's heading, the first, is drawn in white.
    if (lbl_Planner_Week[0]) lbl_Planner_Week[0]->SetTextColour(255, 255, 255);
    for (int i = 0; i < 12; ++i) {
        // Three rows per week column. Slot i goes to x = 10 + 190 * (i / 3), y = 61 + 53 * (i %
        // 3). Example: slot 4 lands at (200, 114). The rest image only starts the slot;
        // SetUpPanel_Planner sets the real picture.
        btn_Planner[static_cast<size_t>(i)] = MakeButton("btn_Planner_" + std::to_string(i), "actRest.png",
                                                         10 + 190 * (i / 3), 61 + 53 * (i % 3), 56, 48, pan_Planner);
    }
    for (size_t i = 0; i < lbl_Planner_Details.size(); ++i) {
        lbl_Planner_Details[i] = FindGadget<qor_TLabel>("pan_planner/lbl_details" + std::to_string(i + 1));
    }

    pan_SpendTime = FindGadget<qor_TPanel>("pan_spendtime");
    // 22 px in from the panel's right edge. Without the panel no button is made, so the 0 is never
    // used.
    const int cancelX = pan_SpendTime ? static_cast<int>(pan_SpendTime->gW) - 22 : 0;
    btn_SpendTime_Cancel = MakeButton("btn_SpendTimeCancel", "QuitSmall.png", cancelX, 6, 16, 16, pan_SpendTime);
    // Up to three tournament buttons at y 50, 110 and 170. They carry a placeholder image until
    // the chooser fills them.
    for (int k = 0; k < 3; ++k) {
        btn_SpendTime_Tournament[static_cast<size_t>(k)] = MakeButton(
            "btn_SpendTimeTournament" + std::to_string(k + 1), "Planner_0.png", 10, 50 + 60 * k, 56, 48, pan_SpendTime);
    }
    btn_SpendTime_Training = MakeButton("btn_SpendTimeTraining", "actTraining.png", 10, 230, 56, 48, pan_SpendTime);
    btn_SpendTime_Resting = MakeButton("btn_SpendTimeResting", "actRest.png", 10, 290, 56, 48, pan_SpendTime);
    btn_SpendTime_Shopping = MakeButton("btn_SpendTimeShopping", "actShopping.png", 260, 50, 56, 48, pan_SpendTime);
    btn_SpendTime_Casino = MakeButton("btn_SpendTimeCasino", "actCasino.png", 260, 110, 56, 48, pan_SpendTime);
    btn_SpendTime_Racing = MakeButton("btn_SpendTimeRacing", "actStable.png", 260, 170, 56, 48, pan_SpendTime);
    btn_SpendTime_Driving = MakeButton("btn_SpendTimeDriving", "actKart.png", 260, 230, 56, 48, pan_SpendTime);
    btn_SpendTime_Darts = MakeButton("btn_SpendTimeDarts", "actDarts.png", 260, 290, 56, 48, pan_SpendTime);
    // Each activity's tooltip is a profile stat's localised name followed by " +". Every leisure
    // game shares "Happiness".
    const std::pair<qor_TButton*, const char*> tips[] = {
        {btn_SpendTime_Training, "Skills"},    {btn_SpendTime_Resting, "Energy"},
        {btn_SpendTime_Shopping, "Lifestyle"}, {btn_SpendTime_Casino, "Happiness"},
        {btn_SpendTime_Racing, "Happiness"},   {btn_SpendTime_Driving, "Happiness"},
        {btn_SpendTime_Darts, "Happiness"},
    };
    for (const auto& [button, key] : tips) {
        if (button) button->gTip = GetLocaleText(key, "") + " +";
    }
    for (size_t i = 0; i < lbl_SpendTime_Details.size(); ++i) {
        // Three detail labels per tournament button, named from 1 up.
        lbl_SpendTime_Details[i] = FindGadget<qor_TLabel>("pan_spendtime/lbl_Tournament_" + std::to_string(i + 1));
    }

    pan_News = FindGadget<qor_TPanel>("pan_news");
    tbl_News = FindGadget<qor_TTable>("pan_news/tbl_news");
    return 0;
}

int TScreen_Home::SetUpScreen() {
    AppLog("SetUpScreen_Home");
    // ButtonPlay tests this screen name to decide whether time may pass.
    qor_SetScreen("screen_home", 1);
    if (TScreen_HeaderNavDate::btn_NavBar_Play) TScreen_HeaderNavDate::btn_NavBar_Play->Show();
    if (TScreen_HeaderNavDate::btn_Header_Options) TScreen_HeaderNavDate::btn_Header_Options->Show();
    if (TScreen_HeaderNavDate::btn_Header_Quit) TScreen_HeaderNavDate::btn_Header_Quit->Show();
    // Mode 1 shows the cash on the title bar.
    TScreen_HeaderNavDate::ShowTitleProgress(1);
    TScreen_HeaderNavDate::SetUpPanel_Date();
    SetUpPanel_Profile();
    SetUpPanel_Planner();
    UpdateNewsTable();
    return 0;
}

int TScreen_Home::SetUpPanel_Profile() {
    if (!gMyProfile) return 0;
    // The career's own player, found by the profile's id. Without it the panel keeps whatever it
    // last showed.
    const auto p = TVirodo_Player::GetPlayerById(gMyProfile->id);
    if (!p) {
        AppLog("Home screen: the career's player record is missing");
        return 0;
    }
    // The flag image is picked by the player's nationality number.
    imgProfileFlag = LoadMyImage("Media/Images/Nations/NationIm_" + std::to_string(p->nationality) + ".png", -1);
    if (lbl_Profile_Name) lbl_Profile_Name->SetText(p->GetFullName());
    if (lbl_Profile_Age) {
        lbl_Profile_Age->SetText(GetLocaleText("Age", "") + ": " + std::to_string(gMyProfile->GetAge()) + "     " +
                                 GetLocaleText("Rank", "") + ": " + std::to_string(p->rank));
    }
    // Values are cut to whole numbers for the text and the bar. Energy and happiness get their
    // colour from SetProgressColour. Skills and lifestyle use fixed colours.
    SetBar(prg_Profile_Energy, "Energy", static_cast<int>(p->energy));
    if (prg_Profile_Energy) SetProgressColour(prg_Profile_Energy);
    SetBar(prg_Profile_Skills, "Skills", static_cast<int>(gMyProfile->GetSkillTotal()));
    if (prg_Profile_Skills) prg_Profile_Skills->SetColour(155, 0, 215, 1);
    SetBar(prg_Profile_Lifestyle, "Lifestyle", static_cast<int>(gMyProfile->GetLifestyle()));
    if (prg_Profile_Lifestyle) prg_Profile_Lifestyle->SetColour(124, 182, 255, 1);
    SetBar(prg_Profile_Happiness, "Happiness", static_cast<int>(gMyProfile->happiness));
    if (prg_Profile_Happiness) SetProgressColour(prg_Profile_Happiness);
    return 0;
}

int TScreen_Home::UpdateNewsTable() {
    if (!tbl_News) return 0;
    // Rows are rebuilt from nothing on each call, so no old news stays behind.
    tbl_News->ClearItems();
    tbl_News->SetHeader(0);
    TNews::UpdateNewsTable();   // newest first
    for (const auto& item : TNews::list) {
        if (!item) continue;
        QorDate date;
        date.SetJulian(item->date);
        // The first column shows the week of the item's Julian date; the second shows the news
        // text.
        tbl_News->AddItem({GetStringWeekOfTheYear(date), item->news}, 0);
    }
    // No row is selected after a rebuild, so ButtonNews does nothing until a row is picked.
    tbl_News->SelectItem(-1);
    return 0;
}

int TScreen_Home::ButtonNews() {
    if (!tbl_News) return 0;
    const int row = tbl_News->SelectedItem();
    // Skips both "no selection" (-1) and a row number the table no longer has.
    if (row < 0 || row >= tbl_News->CountItems()) return 0;
    // Shows the whole news text of the row, from column 1, in a message box.
    DoMessage(tbl_News->GetText(row, 1), 0);
    return 0;
}

int TScreen_Home::DrawProfileFlag() {
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (!can_Profile_Flag) return 0;
    // Draws inside a one-pixel border: a 32 x 22 canvas gives a 30 x 20 image at (1,1). The shine
    // is laid over the flag.
    const float w = can_Profile_Flag->gW - 2;
    const float h = can_Profile_Flag->gH - 2;
    if (imgProfileFlag) plat::DrawImageRect(imgProfileFlag, 1, 1, w, h, 0);
    if (imgProfileFlagShine) plat::DrawImageRect(imgProfileFlagShine, 1, 1, w, h, 0);
    return 0;
}

int TScreen_Home::DrawProfile_Energy() {
    DrawIcon(imgNRG);
    return 0;
}

int TScreen_Home::DrawProfile_Skills() {
    DrawIcon(imgSkills);
    return 0;
}

int TScreen_Home::DrawProfile_Lifestyle() {
    DrawIcon(imgLifestyle);
    return 0;
}

int TScreen_Home::DrawProfile_Happiness() {
    // No profile counts as the middle value, 50.
    const int h = gMyProfile ? static_cast<int>(gMyProfile->happiness) : 50;
    // Below 33 uses imgHappiness_3, 33..65 uses _2, and 66 and up uses _1. Example: 40 shows _2.
    DrawIcon(h < 33 ? imgHappiness_3 : h < 66 ? imgHappiness_2 : imgHappiness_1);
    return 0;
}
