/*
 * All members are static. SetUp fills the gadget pointers once, before any handler runs. Each
 * handler tests its pointers for null, so a gadget missing from the layout disables only its own
 * part. The Button handlers answer clicks: they toggle the side panels, cycle the surface, start a
 * quick match, and delete or load the save selected in tbl_LoadGame.
 */
#pragma once
// The title screen: new career, load or delete a saved career, a quick match, the options, and the exit.
#include <string>

class qor_TPanel;
class qor_TButton;
class qor_TTable;
class qor_TLabel;
class qor_TComboBox;

class TScreen_Start {
public:
    static qor_TPanel* pan_ExitGame;
    static qor_TButton* btn_ExitGame;
    static qor_TPanel* pan_Start;
    static qor_TButton* btn_NewGame;
    static qor_TButton* btn_LoadGame;
    static qor_TButton* btn_QuickGame;
    static qor_TButton* btn_StartOptions;
    static qor_TPanel* pan_LoadGame;
    static qor_TTable* tbl_LoadGame;
    static qor_TButton* btn_LoadGame_Load;
    static qor_TButton* btn_LoadGame_Delete;
    static qor_TPanel* pan_QuickGame;
    static qor_TLabel* lbl_QuickGame_P1;
    static qor_TLabel* lbl_QuickGame_P2;
    static qor_TComboBox* cmb_QuickGame_P1;
    static qor_TComboBox* cmb_QuickGame_P2;
    static qor_TLabel* lbl_QuickGame_Surf;
    static qor_TButton* btn_QuickGame_Surf;
    static qor_TButton* btn_QuickGame_Game;

    static void SetUp();
    static void SetUpScreen();
    static void ButtonLoadGamePanel();
    static void ButtonQuickGamePanel();
    static void UpdateQuickGamePanel();
    static void ButtonQuickMatchSurface();
    static void ButtonQuickMatch();
    // Refills tbl_LoadGame from the save folder and selects the first row.
    static void UpdateLoadTable();
    static void ButtonDeleteGame();
    // The argument is not read; the table selection decides which save loads.
    static void LoadGame(const std::string& name);
    static void ButtonStartOptions();
};
