#pragma once
// The home screen: the profile panel, the four-week activity planner with its spend-time chooser, and the
// news table.
#include <array>

#include "platform/Image.h"

class qor_TButton;
class qor_TLabel;
class qor_TPanel;
class qor_TCanvas;
class qor_TProgressBar;
class qor_TTable;

class TScreen_Home {
public:
    static qor_TPanel* pan_Profile;
    static qor_TLabel* lbl_Profile_Name;
    static qor_TLabel* lbl_Profile_Age;
    static qor_TCanvas* can_Profile_Flag;
    static qor_TProgressBar* prg_Profile_Energy;
    static qor_TProgressBar* prg_Profile_Skills;
    static qor_TProgressBar* prg_Profile_Lifestyle;
    static qor_TProgressBar* prg_Profile_Happiness;
    static qor_TCanvas* can_Profile_Energy;
    static qor_TCanvas* can_Profile_Skills;
    static qor_TCanvas* can_Profile_Lifestyle;
    static qor_TCanvas* can_Profile_Happiness;
    static plat::ImagePtr imgProfileFlag;

    static qor_TPanel* pan_Planner;
    static qor_TCanvas* can_Planner_HighLight;
    static std::array<qor_TLabel*, 4> lbl_Planner_Week;   // lbl_Planner_Week1 .. 4
    // Planner slot i: week column i / 3 (0 the current week), row i % 3.
    static std::array<qor_TButton*, 12> btn_Planner;
    static std::array<qor_TLabel*, 36> lbl_Planner_Details;       // line i % 3 of planner button i / 3

    static qor_TPanel* pan_SpendTime;
    static qor_TButton* btn_SpendTime_Cancel;
    static std::array<qor_TButton*, 3> btn_SpendTime_Tournament;  // the week's tournaments in calendar order
    static qor_TButton* btn_SpendTime_Training;
    static qor_TButton* btn_SpendTime_Resting;
    static qor_TButton* btn_SpendTime_Shopping;
    static qor_TButton* btn_SpendTime_Casino;
    static qor_TButton* btn_SpendTime_Racing;
    static qor_TButton* btn_SpendTime_Driving;
    static qor_TButton* btn_SpendTime_Darts;
    static std::array<qor_TLabel*, 9> lbl_SpendTime_Details;      // line i % 3 of chooser button i / 3

    static qor_TPanel* pan_News;
    static qor_TTable* tbl_News;

    static int showhelp;   // 1 after a new career: the options' OK opens the home help once

    static int SetUp();
    static int SetUpScreen();
    static int SetUpPanel_Profile();
    static int UpdateNewsTable();
    static int ButtonNews();
    static int DrawProfileFlag();
    static int DrawProfile_Energy();
    static int DrawProfile_Skills();
    static int DrawProfile_Lifestyle();
    static int DrawProfile_Happiness();

    // The planner (TScreen_Home_Planner.cpp).
    static int SetUpPanel_Planner();
    static int ButtonPlanner(int slot);
    // The chosen code (0..6 or 100 + tournament id), or -2 when cancelled.
    static int DoSpendTimeMessageBox(int week);
    static int DrawPlannerHighLight();
    // The chooser's answer when no display is there to ask (headless runs); -2 when unset.
    static int (*spendTimeResponder)(int week);
};
