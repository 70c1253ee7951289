/*
 * Runs the roulette table: SetUp loads the pictures and measures the click grid, and Main draws
 * the table, wheel and ball each frame, takes chip clicks and settles once the ball stops. The
 * result flag gates the steps: bets and clearing work only while it is 1, Spin sets it to 0, and
 * GetResult sets it back, so each spin pays once. The bet array links the steps: SetBet fills it,
 * DrawChips shows it, Spin charges its total and Winnings pays from it.
 */
#include "minigames/casino/TRoulette.h"

#include <climits>

#include "career/TCareerLinks.h"
#include "career/TProfile.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "minigames/casino/CasinoFrame.h"
#include "minigames/casino/CasinoHub.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "services/AppLog.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/EngineLoop.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

TRoulettePtr gRoulette;

TRoulettePtr TRoulette::SetUp() {
    auto table = std::make_shared<TRoulette>();
    table->imgRouletteTable = LoadMyImage("Media/Images/Casino/Roulette/Table.png", -1);
    // imgChip[i] holds the picture for CasinoStakes[i]; PlaceChip relies on this matching order.
    for (size_t i = 0; i < table->imgChip.size(); ++i) {
        table->imgChip[i] =
            LoadMyImage("Media/Images/Casino/Roulette/Chip_" + std::to_string(CasinoStakes[i]) + ".png", -1);
    }
    table->wheel = TRouletteWheel::Create();
    table->roulball = TRouletteBall::Create();
    if (table->imgRouletteTable) {
        plat::SetImageHandle(table->imgRouletteTable, 0, 0);
        table->tableW = plat::ImageWidth(table->imgRouletteTable);
        table->tableH = plat::ImageHeight(table->imgRouletteTable);
    }
    // The grid is 5 columns by 14 rows of the picture, for example 500 x 700 pixels gives 100 x 50
    // cells; without the picture both stay 0.
    table->tableColW = table->tableW / 5;
    table->tableRowH = table->tableH / 14;
    table->tableX = static_cast<int>(400 + gOffSetX);
    table->tableY = static_cast<int>(76 + gOffSetY);
    for (const auto& chip : table->imgChip) {
        if (chip) plat::MidHandleImage(chip);
    }
    // result starts at 1, so this clear takes effect.
    table->ClearBets();
    return table;
}

void TRoulette::Main() {
    const int64_t start = CasinoMilliSecs();
    ResetDrawing("FFFFFF", 1, 1, 0, 3);
    if (imgRouletteTable) plat::DrawImage(imgRouletteTable, static_cast<float>(tableX), static_cast<float>(tableY), 0);
    wheel->Update();
    wheel->Draw();
    roulball->Update(*wheel);
    roulball->Draw();
    CheckTableInput();
    DrawChips();
    // GetResult sets result back to 1, so it runs once per spin even though the ball stays
    // stopped.
    if (result == 0 && roulball->bStopped == 1) GetResult();
    CasinoPaceFrame(start, gUpdateMillis / 2);
}

void TRoulette::Spin() {
    // A spin needs the table idle and CasinoBet to accept the whole total; either failing leaves
    // bets and buttons untouched.
    if (result == 0) return;
    if (CasinoBet(GetBetTotal()) == 0) return;
    AppLog("RouletteSpin:" + std::to_string(GetBetTotal()));
    if (btn_RouletteSpin) btn_RouletteSpin->SetAlpha(0.5f);
    if (btn_RouletteClear) btn_RouletteClear->SetAlpha(0.5f);
    result = 0;
    wheel->Reset();
    roulball->Reset(*wheel);
    HideCasinoButtons(1);
    if (pan_Stake) pan_Stake->Hide();
}

void TRoulette::CheckTableInput() {
    if (result == 0) return;
    if (gCasinoHeader.modalOpen && gCasinoHeader.modalOpen()) return;
    // A table without its picture has no grid and takes no chips.
    if (tableColW <= 0 || tableRowH <= 0) return;
    const int x = plat::MouseX() - tableX;
    const int y = plat::MouseY() - tableY;
    // Bounds are strict, so the table's first pixel row and column take no clicks.
    if (!(x > 0 && x < tableW && y > 0 && y < tableH && plat::MouseDown(1))) return;
    // Wait for the button to rise; a quit request ends the wait and is left for the main loop.
    while (plat::MouseDown(1)) {
        if (plat::AppTerminate()) {
            plat::InjectQuit();
            return;
        }
        plat::Delay(5);
    }
    // The cell comes from where the button went down, but the 0 / 00 split in row 1 uses the
    // pointer's x after release.
    PlaceBet(GetCol(x), GetRow(y), plat::MouseX() - tableX);
}

// Counts the column borders passed: with 100-pixel columns x = 99 stays in column 1 and x = 100 is
// column 2.
int TRoulette::GetCol(int x) const {
    int col = 1;
    for (int k = 1; k <= 4; ++k) {
        if (x + 1 > k * tableColW) ++col;
    }
    return col;
}

// Here a pixel on a border stays in the upper row: with 50-pixel rows y = 50 is row 1 and y = 51
// row 2.
int TRoulette::GetRow(int y) const {
    int row = 1;
    for (int k = 1; k <= 13; ++k) {
        if (y > k * tableRowH) ++row;
    }
    return row;
}

int TRoulette::SlotAt(int column, int row, int mouseX) const {
    if (column < 1 || column > 5 || row < 1 || row > 14) return -1;
    if (row == 1) {
        switch (column) {
            case 3: return 0;
            // Column 4 of row 1 is split at 3.5 columns: the left half is 0, the right half 00.
            case 4: return mouseX < 3 * tableColW + tableColW / 2 ? 0 : 37;
            case 5: return 37;
            default: return -1;
        }
    }
    if (row == 14) return column >= 3 ? 44 + column : -1;
    // Numbers run three per row across columns 3 to 5: row 2, column 3 is 1; row 13, column 5 is
    // 36.
    if (column >= 3) return 3 * (row - 2) + (column - 2);
    // Column 1 pairs rows: rows 2 and 3 give 38, rows 12 and 13 give 43.
    if (column == 1) return 38 + (row - 2) / 2;
    // Column 2 groups four rows: 2 to 5 give 44, 6 to 9 give 45, 10 to 13 give 46.
    return 44 + (row - 2) / 4;
}

void TRoulette::PlaceBet(int column, int row, int mouseX) {
    const int slot = SlotAt(column, row, mouseX);
    if (slot >= 0) SetBet(slot);
}

// The inverse of SlotAt: for paired outside bets it names the first of their rows, for the dozens
// the second, and PlaceChip shifts the chip down half a row so it sits centred on the group.
void TRoulette::AnchorCell(int slot, int& column, int& row) {
    if (slot >= 1 && slot <= 36) {
        column = 3 + (slot - 1) % 3;
        row = 2 + (slot - 1) / 3;
    } else if (slot == 0) {
        column = 3;
        row = 1;
    } else if (slot == 37) {
        column = 5;
        row = 1;
    } else if (slot >= 38 && slot <= 43) {
        column = 1;
        row = 2 + 2 * (slot - 38);
    } else if (slot >= 44 && slot <= 46) {
        column = 2;
        row = 3 + 4 * (slot - 44);
    } else {
        // Reached for 47 to 49, the column bets under columns 3 to 5.
        column = 3 + (slot - 47);
        row = 14;
    }
}

void TRoulette::DrawChips() {
    int total = 0;
    for (int slot = 0; slot < BETS; ++slot) {
        const int stake = bet[static_cast<size_t>(slot)];
        total += stake;
        // The total also counts slots with no chip, so the label shows the full sum.
        if (stake <= 0) continue;
        int column = 0, row = 0;
        AnchorCell(slot, column, row);
        PlaceChip(column, row, stake);
    }
    if (lbl_RouletteTotal) lbl_RouletteTotal->SetText(GetStringCash(total));
}

void TRoulette::PlaceChip(int column, int row, int stake) {
    // The cell's centre; e.g. column 2, row 3 with 100 x 50 cells gives (150, 125) from the table
    // corner.
    int x = tableX + column * tableColW - tableColW / 2;
    int y = tableY + row * tableRowH - tableRowH / 2;
    // Row 1 chips move half a column right: slot 0 then sits on the border of columns 3 and 4.
    if (row == 1) x += tableColW / 2;
    if (column == 1 || column == 2) y += tableRowH / 2;
    // A stake that matches no CasinoStakes entry draws no chip.
    for (size_t i = 0; i < CasinoStakes.size(); ++i) {
        if (CasinoStakes[i] == stake) {
            if (imgChip[i]) plat::DrawImage(imgChip[i], static_cast<float>(x), static_cast<float>(y), 0);
            return;
        }
    }
}

void TRoulette::SetBet(int slot) {
    if (slot < 0 || slot >= BETS) return;
    const int stake = GetSelectedStake();
    // Drains the event queue so the click that placed the bet is not handled again.
    while (qor_PollEvent() != 0) {
    }
    int& place = bet[static_cast<size_t>(slot)];
    // A slot that already holds a chip is cleared, whatever stake is lit.
    if (place != 0) {
        place = 0;
        return;
    }
    place = stake;
    // The chip is placed first so the check covers the new total; with no profile there is no
    // funds check.
    if (gMyProfile && gMyProfile->cash < GetBetTotal()) {
        TCareerLinks::Get().Message("CMESSAGE_NOFUNDS", 0);
        place = 0;
    }
    AppLog("RouletteBet:" + std::to_string(slot) + " " + std::to_string(place));
}

int TRoulette::GetBetTotal() const {
    int total = 0;
    for (int stake : bet) total += stake;
    return total;
}

void TRoulette::ClearBets() {
    // Only while idle, so chips cannot be removed during a spin.
    if (result == 0) return;
    bet.fill(0);
}

int TRoulette::PayoutMultiple(int slot, int number) {
    if (number < 0 || number > 37) return 0;
    // A straight bet returns 36 times its stake, stake included, so 100 on 17 pays 3600 when 17
    // wins.
    if (slot >= 0 && slot <= 37) return slot == number ? 36 : 0;
    // Every outside bet loses on 0 and 00.
    if (number == 0 || number == 37) return 0;
    const int colour = TRouletteWheel::GetColour(number);
    switch (slot) {
        case 38: return number <= 18 ? 2 : 0;
        case 39: return number % 2 == 0 ? 2 : 0;
        case 40: return colour == 1 ? 2 : 0;
        case 41: return colour == 0 ? 2 : 0;
        case 42: return number % 2 == 1 ? 2 : 0;
        case 43: return number >= 19 ? 2 : 0;
        // (number - 1) / 12 picks the dozen: 12 is dozen 0 (slot 44), 13 dozen 1 (slot 45).
        case 44: case 45: case 46: return (number - 1) / 12 == slot - 44 ? 3 : 0;
        // (number - 1) % 3 matches the grid column: 1, 4, ... 34 are slot 47, under column 3 where
        // 1 sits.
        case 47: case 48: case 49: return (number - 1) % 3 == slot - 47 ? 3 : 0;
        default: return 0;
    }
}

int TRoulette::Winnings(int number) const {
    long long win = 0;
    for (int slot = 0; slot < BETS; ++slot) {
        const int stake = bet[static_cast<size_t>(slot)];
        // Summed in 64 bits and capped at INT_MAX, so a large payout does not wrap.
        if (stake > 0) win += static_cast<long long>(stake) * PayoutMultiple(slot, number);
    }
    return win > INT_MAX ? INT_MAX : static_cast<int>(win);
}

void TRoulette::GetResult() {
    // Set first so the table returns to idle even when the pocket index is invalid and nothing is
    // paid.
    result = 1;
    if (btn_RouletteSpin) btn_RouletteSpin->SetAlpha(1.0f);
    if (btn_RouletteClear) btn_RouletteClear->SetAlpha(1.0f);
    const int index = roulball->PocketIndex();
    if (index >= 0) {
        const int number = TRouletteWheel::PocketNum[static_cast<size_t>(index)];
        AppLog("RouletteResult:" + std::to_string(number));
        const int win = Winnings(number);
        if (win > 0) {
            CasinoWin(win);
            // The thresholds compare the full payout, stake included.
            if (gMyProfile && win >= 1000) gMyProfile->CheckAchievement(20);
            if (gMyProfile && win >= 10000) gMyProfile->CheckAchievement(21);
        }
    }
    HideCasinoButtons(0);
    if (pan_Stake) pan_Stake->Show();
}
