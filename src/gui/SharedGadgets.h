#pragma once
// Gadgets shared by several screens, found once by their layout paths after the game display opens.
class qor_TPanel;
class qor_TLabel;
class qor_TButton;
class qor_TTextField;

extern qor_TPanel* pan_MessageBoxBack;   // backdrop of the modal dialogs
extern qor_TPanel* pan_MessageBoxFore;
extern qor_TLabel* lbl_MessageBox_Description;
extern qor_TButton* btn_MessageBox_Yes;
extern qor_TButton* btn_MessageBox_No;
extern qor_TTextField* txt_MessageBox_Txt;

// Each reference is null when its path finds nothing or a gadget of another kind.
void BindSharedGadgets();
