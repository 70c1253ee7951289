#pragma once
// The header (title, cash or energy bar, Quit, Options, Help), the navigation bar (Home, Sponsors,
// Calendar, Rankings, Proceed) and the date panel that every career screen shows, and the passing of time
// behind the Proceed button.
class qor_TPanel;
class qor_TLabel;
class qor_TButton;
class qor_TProgressBar;

class TScreen_HeaderNavDate {
public:
    static qor_TPanel* pan_Date;
    static qor_TLabel* lbl_Date_Day;
    static qor_TLabel* lbl_Date_Week;
    static qor_TLabel* lbl_Date;
    static qor_TPanel* pan_Header;
    static qor_TLabel* lbl_Title;
    static qor_TButton* btn_Header_Quit;
    static qor_TButton* btn_Header_Options;
    static qor_TButton* btn_Header_Help;
    static qor_TProgressBar* prg_Title;
    static int prg_showtype;   // 0 hidden, 1 cash, 2 energy
    static qor_TPanel* pan_NavBar;
    static qor_TButton* btn_NavBar_Home;
    static qor_TButton* btn_NavBar_Sponsors;
    static qor_TButton* btn_NavBar_Calendar;
    static qor_TButton* btn_NavBar_Achievements;
    static qor_TButton* btn_NavBar_Play;

    static int SetUp();
    // -1 re-applies the remembered mode; 0 hides the bar, 1 shows the cash, 2 the energy.
    static int ShowTitleProgress(int mode);
    static int SetUpPanel_Date();
    static int ButtonQuitGame();
    // Set while a Quit answered over a running game waits for that game, and the day that started it, to end.
    static int quitpending;
    // The rest of such a Quit: the career saved and left, the title screen. Run by the main loop, outside
    // every game; does nothing when no Quit waits.
    static int FinishPendingQuit();

    // Passing of time (TScreen_HeaderNavDate_Time.cpp).
    static int ButtonPlay();
    static int AddDay();
    static int NewWeek();
    static int EndSeason();
    static int gameOverMessageNo;   // next game-over message, 1..9; never saved
};
