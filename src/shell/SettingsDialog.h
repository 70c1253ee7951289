#pragma once
// The settings dialog that every run shows in the 600 by 400 start-up window: language, window or full
// screen, display mode and detail, with a joystick check every 1500 ms.
#include <cstdint>
#include <string>

class qor_TLabel;
class qor_TButton;
class qor_TCanvas;
class qor_TComboBox;

inline constexpr const char* gVersion = "v1.05";

extern qor_TLabel* lbl_Version;
extern qor_TButton* btn_ok;
extern qor_TCanvas* can_Title;
extern qor_TCanvas* can_Lang;
extern qor_TComboBox* cmb_Language;
extern qor_TComboBox* cmb_Screen;
extern qor_TComboBox* cmb_Res;
extern qor_TComboBox* cmb_Detail;
extern qor_TLabel* lbl_Joypad;

extern int ok;             // 1 once the dialog is confirmed
extern int lastJoyCheck;   // elapsed milliseconds of the latest check

// Binds the gadgets of "pan_settings", fills and preselects the lists, reads the debug level.
void SetUpSettingsDialog();
// Fills cmb_Res from the platform's modes and preselects the stored mode.
void FillResolutionList();
// Runs the dialog until Escape, a quit request or confirmation; returns ok.
int RunSettingsDialog();
// Whether the joystick check is due: strictly more than 1500 ms after the last one.
bool JoyCheckDue(int32_t elapsed, int32_t lastCheck);

// Handles the queued GUI events of the dialog: OK confirms; a language pick saves and restarts the program.
int CheckSettingsInput();
int DrawSettingsTitle();
int DrawSettingsLanguage();
