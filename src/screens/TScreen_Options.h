#pragma once
// The options screen and the program-wide options it edits: difficulty, match length, camera view, the two
// volumes, the controller type and eleven control bindings, kept in "Settings/Options.ini".
#include <array>
#include <string>

#include "gui/TControlBindings.h"

class qor_TPanel;
class qor_TButton;
class qor_TSlider;
class qor_TLabel;
class qor_TCanvas;

// The bindings themselves live in the toolkit's TControlBindings, which the pad factory reads.
class TScreen_Options : public TControlBindings {
public:
    static float vol_SoundFX;
    static float vol_Music;
    static int difficulty;  // 1..3
    static int sets;        // 1, 3 or 5
    static int games;       // 3..6
    static int camview;     // 1..7

    static qor_TPanel* pan_Options;
    static qor_TButton* btn_Options_Difficulty1;
    static qor_TButton* btn_Options_Difficulty2;
    static qor_TButton* btn_Options_Difficulty3;
    static qor_TButton* btn_Options_Sets1;
    static qor_TButton* btn_Options_Sets3;
    static qor_TButton* btn_Options_Sets5;
    static qor_TButton* btn_Options_Games3;
    static qor_TButton* btn_Options_Games4;
    static qor_TButton* btn_Options_Games5;
    static qor_TButton* btn_Options_Games6;
    static qor_TSlider* sld_Options_SoundFX;
    static qor_TSlider* sld_Options_Music;
    static qor_TLabel* lbl_Options_SoundFX;
    static qor_TLabel* lbl_Options_Music;
    static qor_TCanvas* can_OptionsDirecs;
    static qor_TButton* btn_Options_Joy;
    static qor_TButton* btn_Options_Left;
    static qor_TButton* btn_Options_Right;
    static qor_TButton* btn_Options_Up;
    static qor_TButton* btn_Options_Down;
    static qor_TButton* btn_Options_Shoot1;
    static qor_TButton* btn_Options_Shoot2;
    static qor_TButton* btn_Options_Shoot3;
    static qor_TButton* btn_Options_Shoot4;
    static qor_TButton* btn_Options_Accel;
    static qor_TButton* btn_Options_Brake;
    static qor_TButton* btn_Options_Pause;
    static qor_TButton* btn_Options_OK;

    static std::string currentscreen;
    static int titleprogressbar;

    static int SetUp();
    static int SetUpScreen();
    static int SetUpPanel_Options();
    static int UpdateChannels();
    static int ButtonOptionsOK();
    // Every way out of the screen (its OK, the header's Quit): the options are written as they stand, a
    // failed write is told, and the header gets back the title and bar it had before the options opened.
    static int LeaveOptions();
    static int ButtonDifficulty(int value);
    static int ButtonSets(int value);
    static int ButtonGames(int value);
    static int DrawJoyDirecs();
    static int ButtonChangeJoy();
    // The binding button's capture: waits for a control, stores it, flushes and refreshes the panel.
    static int CaptureBinding(Binding& binding);

    // The options file (TScreen_Options_File.cpp).
    static std::string OptionsPath();
    static std::string DefaultOptionsText();
    static int WriteNewOptionsIni();
    static int SaveOptions();   // 0 written, -1 when the file could not be replaced
    // New pads from the current bindings for the human's match player and kart, where they have one.
    static int RenewHumanPads();
    static int LoadOptions();
    static std::string GetButtonLabel(int code);
    static int GetNewControl();
};
