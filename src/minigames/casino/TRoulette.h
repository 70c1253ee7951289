#pragma once
// The double-zero roulette table: chips of the lit stake on 50 bet slots laid with the mouse on a click
// grid of 5 columns by 14 rows, the spin, and the payout when the ball rests. Slots 0..36 and 37 (00) are
// straight bets; 38 low, 39 even, 40 red, 41 black, 42 odd, 43 high; 44..46 the dozens; 47..49 the columns.
#include <array>
#include <memory>

#include "minigames/casino/TRouletteBall.h"
#include "minigames/casino/TRouletteWheel.h"
#include "platform/Image.h"

class TRoulette;
using TRoulettePtr = std::shared_ptr<TRoulette>;

class TRoulette {
public:
    static constexpr int BETS = 50;

    plat::ImagePtr imgRouletteTable;
    std::array<plat::ImagePtr, 9> imgChip;   // 50, 100, 250, 500, 750, 1000, 2500, 5000, 10000
    TRouletteWheelPtr wheel;
    TRouletteBallPtr roulball;
    int tableX = 0;
    int tableY = 0;
    int tableW = 0;
    int tableH = 0;
    int tableColW = 0;
    int tableRowH = 0;
    int result = 1;   // 1 idle, 0 while a spin runs
    std::array<int, BETS> bet{};

    static TRoulettePtr SetUp();
    void Main();
    void Spin();
    void CheckTableInput();
    int GetCol(int x) const;   // 1..5
    int GetRow(int y) const;   // 1..14
    // mouseX: the pointer's x relative to the table, which splits row 1 of column 4 between 0 and 00.
    void PlaceBet(int column, int row, int mouseX);
    void DrawChips();
    void PlaceChip(int column, int row, int stake);
    void SetBet(int slot);
    int GetBetTotal() const;
    void ClearBets();
    void GetResult();

    // The bet slot of a grid cell, -1 for the dead corners and cells off the grid.
    int SlotAt(int column, int row, int mouseX) const;
    // The anchor cell of a bet slot's chip.
    static void AnchorCell(int slot, int& column, int& row);
    // What a stake on a slot returns (stake included) as a multiple of the stake when `number` (0..37)
    // wins; 0 for a losing bet.
    static int PayoutMultiple(int slot, int number);
    // The whole payout of the chips on the table for a winning number.
    int Winnings(int number) const;
};

extern TRoulettePtr gRoulette;
