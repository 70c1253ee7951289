#pragma once
// The new player screen: names, nationality, birthday, looks and save name of a new career.
#include <string>

class qor_TPanel;
class qor_TTextField;
class qor_TComboBox;
class qor_TButton;
class qor_TCanvas;
class qor_TLabel;

class TScreen_NewPlayer {
public:
    static qor_TPanel* pan_NewPlayer;
    static qor_TTextField* txt_NewPlayer_FName;
    static qor_TTextField* txt_NewPlayer_LName;
    static qor_TComboBox* cmb_NewPlayer_Nationality;
    static qor_TComboBox* cmb_NewPlayer_DOBDay;
    static qor_TComboBox* cmb_NewPlayer_DOBMonth;
    static qor_TTextField* txt_NewPlayer_SaveName;
    static qor_TPanel* pan_NewPlayer_Nav;
    static qor_TButton* btn_NewPlayer_Proceed;
    static qor_TButton* btn_Skin;
    static qor_TCanvas* can_Skin;
    static qor_TButton* btn_Hair;
    static qor_TCanvas* can_Hair;
    static qor_TLabel* lbl_Height;
    static qor_TButton* btn_Height;
    static int skincol;   // 0..3
    static int haircol;   // 0..4
    static int height;    // 0..2

    static int SetUp();
    static int SetUpScreen();
    static int NewPlayer_Cancel();
    static int NewPlayer_Proceed();
    static int ButtonSkin();
    static int ButtonHair();
    static int ButtonHeight();
    static int DrawSkinCol();
    static int DrawHairCol();
    static qor_TLabel* lbl_Hint;
    // A typed name keeps only what a name and the save file can hold: Latin-1 letters, none of the
    // characters a save's file name drops (spaces, punctuation, "/", commas), no control characters.
    static bool AcceptNameCharacter(int codepoint);
    // Every character typed into one of the three fields: refused ones are named in the hint line (with the
    // error sound) until the next one is taken. Returns whether the field takes it.
    static bool TypedCharacter(int codepoint);
};
