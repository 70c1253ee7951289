#pragma once
// The casino hub: the set-ups of its four screens, the stake selector (nine buttons, exactly one lit) and
// the two money operations through which every table takes a stake from the career's cash and pays a win
// back into it, stake included.
#include <array>
#include <functional>

class qor_TGadget;

// The stakes of btn_Stake_1 .. btn_Stake_9 and their captions.
extern const std::array<int, 9> CasinoStakes;

// What the casino needs of the management screens; they fill it in when they are set up. Missing pieces
// are skipped.
struct CasinoHeaderLinks {
    std::array<qor_TGadget*, 3> buttons{};              // the header's Quit, Options, Help
    std::function<void(int mode)> showTitleProgress;   // 1 shows the career's cash
    std::function<bool()> modalOpen;                   // a message box or help pop-up is up
};
extern CasinoHeaderLinks gCasinoHeader;

// True until the blackjack screen is first entered: that entry leaves the table as start-up made it.
extern bool gBlackJackFirstEntry;

void SetUpScreen_Casino();
void SetUpScreen_BlackJack();
void SetUpScreen_Roulette();
void SetUpScreen_Slots();

// Lights stake button n (1..9) and dims the others; any other n dims all nine.
void ButtonSetStake(int n);
// The stake of the first lit button, 0 when none is lit.
int GetSelectedStake();
// 1 hides the casino's navigation and the header's Quit, Options and Help buttons, 0 shows them.
void HideCasinoButtons(int flag);
// Takes a stake from the career's cash: 1 taken, 0 refused (the no-funds box has been shown).
int CasinoBet(int amount);
// Pays a win (stake included) into the career's cash.
void CasinoWin(int amount);

// Start-up: the three tables, roulette first, then the fruit machine, then blackjack.
void CreateCasinoTables();
