#pragma once
// The casino's shared gadgets and table geometry, bound once at start-up after the message box: the
// navigation bar (its four buttons made in code), the blackjack, stake and roulette controls, and the
// display centre with the two card rows.
#include <array>

class qor_TPanel;
class qor_TLabel;
class qor_TButton;

extern qor_TPanel* pan_Casino_Nav;
extern qor_TButton* btn_Casino_Home;
extern qor_TButton* btn_Casino_BlackJack;
extern qor_TButton* btn_Casino_Roulette;
extern qor_TButton* btn_Casino_Slots;
extern qor_TButton* btn_BlackJackHit;
extern qor_TButton* btn_BlackJackHold;
extern qor_TPanel* pan_Stake;
extern std::array<qor_TButton*, 9> btn_Stake;   // btn_Stake_1 .. btn_Stake_9
extern qor_TPanel* pan_RouletteControls;
extern qor_TLabel* lbl_RouletteBall;
extern qor_TLabel* lbl_RouletteTotal;
extern qor_TButton* btn_RouletteSpin;
extern qor_TButton* btn_RouletteClear;

extern float MidScreenX;   // gScreenW / 2, integer halving
extern float MidScreenY;
extern float dealerY;      // MidScreenY - 100
extern float playerY;      // MidScreenY + 100

void BindCasinoGadgets();
void SetTableCentre();
