// The roulette: every bet slot against every number, the money of a spin, the click grid and the chips'
// anchors, and the wheel and ball always coming to rest in a pocket that the label names.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CasinoWorld.h"
#include "minigames/casino/TRoulette.h"

namespace {

using cvtest::CasinoWorld;

// What each slot wins on, written out from the bet table rather than computed like the code does.
std::set<int> WinningNumbers(int slot) {
    static const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    std::set<int> s;
    if (slot <= 37) return {slot};
    for (int n = 1; n <= 36; ++n) {
        const bool isRed = red.count(n) != 0;
        switch (slot) {
            case 38: if (n <= 18) s.insert(n); break;
            case 39: if (n % 2 == 0) s.insert(n); break;
            case 40: if (isRed) s.insert(n); break;
            case 41: if (!isRed) s.insert(n); break;
            case 42: if (n % 2 == 1) s.insert(n); break;
            case 43: if (n >= 19) s.insert(n); break;
            case 44: if (n <= 12) s.insert(n); break;
            case 45: if (n >= 13 && n <= 24) s.insert(n); break;
            case 46: if (n >= 25) s.insert(n); break;
            default: break;
        }
    }
    if (slot >= 47) {
        const int first = slot - 46;   // 1, 2 or 3
        for (int n = first; n <= 36; n += 3) s.insert(n);
    }
    return s;
}

int Multiple(int slot) {
    if (slot <= 37) return 36;
    if (slot <= 43) return 2;
    return 3;
}

TEST(RouletteRules, EverySlotAgainstEveryNumber) {
    for (int slot = 0; slot < 50; ++slot) {
        const auto wins = WinningNumbers(slot);
        if (slot >= 38 && slot <= 43) {
            EXPECT_EQ(wins.size(), 18u) << slot;
        }
        if (slot >= 44) {
            EXPECT_EQ(wins.size(), 12u) << slot;
        }
        for (int number = 0; number <= 37; ++number) {
            const int expected = wins.count(number) != 0 ? Multiple(slot) : 0;
            EXPECT_EQ(TRoulette::PayoutMultiple(slot, number), expected) << "slot " << slot << " number " << number;
        }
    }
    EXPECT_EQ(TRoulette::PayoutMultiple(40, 38), 0);
    EXPECT_EQ(TRoulette::PayoutMultiple(50, 1), 0);
}

TEST(RouletteRules, Colours) {
    const struct {
        int number, colour;
    } cases[] = {{0, -1}, {37, -1}, {36, 1}, {35, 0}, {1, 1}, {2, 0}, {19, 1}, {20, 0}, {-1, 0}, {38, 0}};
    for (const auto& c : cases) EXPECT_EQ(TRouletteWheel::GetColour(c.number), c.colour) << c.number;
    // The pocket table holds each number once.
    std::set<int> seen(TRouletteWheel::PocketNum.begin(), TRouletteWheel::PocketNum.end());
    EXPECT_EQ(seen.size(), 38u);
}

// A table with a 250 by 420 picture: columns of 50, rows of 30, at (400, 76).
TRoulettePtr GridTable(int w = 250, int h = 420) {
    auto t = std::make_shared<TRoulette>();
    t->wheel = std::make_shared<TRouletteWheel>();
    t->roulball = std::make_shared<TRouletteBall>();
    t->tableX = 400;
    t->tableY = 76;
    t->tableW = w;
    t->tableH = h;
    t->tableColW = w / 5;
    t->tableRowH = h / 14;
    return t;
}

TEST(RouletteGrid, ColumnsRowsAndSlots) {
    auto t = GridTable();
    const struct {
        int x, y, slot;
    } cases[] = {
        {99, 31, 44},    // last pixel of column 2, first pixel of row 2
        {100, 31, 1},    // a column line belongs to the column on its right
        {100, 30, -1},   // a row line belongs to the row above: row 1 of column 3 is 0 only by mouse x...
        {149, 60, 1},    {150, 60, 2},   {200, 60, 3},  {249, 61, 6},   {120, 390, 34},  {220, 390, 36},
        {120, 391, 47},  {170, 400, 48}, {240, 419, 49}, {10, 45, 38},  {10, 95, 39},    {10, 181, 40},
        {10, 241, 41},   {10, 301, 42},  {10, 389, 43}, {60, 150, 44},  {60, 151, 45},   {60, 271, 46},
        {10, 10, -1},    {60, 400, -1},
    };
    for (const auto& c : cases) {
        const int col = t->GetCol(c.x), row = t->GetRow(c.y);
        const int slot = t->SlotAt(col, row, c.x);
        if (c.slot == -1 && c.y == 30 && c.x == 100) {
            EXPECT_EQ(row, 1);
            EXPECT_EQ(slot, 0);   // row 1, column 3: 0
        } else {
            EXPECT_EQ(slot, c.slot) << c.x << "," << c.y;
        }
    }
    // Row 1 of column 4 splits at the middle of the column.
    const int split = 3 * 50 + 25;
    EXPECT_EQ(t->SlotAt(4, 1, split), 37);
    EXPECT_EQ(t->SlotAt(4, 1, split - 1), 0);
    EXPECT_EQ(t->SlotAt(5, 1, 240), 37);
    EXPECT_EQ(t->GetCol(2 * 50), 3);
    EXPECT_EQ(t->GetRow(2 * 30), 2);
    EXPECT_EQ(t->GetCol(0), 1);
    EXPECT_EQ(t->GetRow(0), 1);
    EXPECT_EQ(t->GetCol(10000), 5);
    EXPECT_EQ(t->GetRow(10000), 14);
}

TEST(RouletteGrid, EveryNumberCellSelectsItsNumberAndAnchorsBack) {
    auto t = GridTable();
    for (int slot = 0; slot < 50; ++slot) {
        int col = 0, row = 0;
        TRoulette::AnchorCell(slot, col, row);
        ASSERT_GE(col, 1);
        ASSERT_LE(col, 5);
        ASSERT_GE(row, 1);
        ASSERT_LE(row, 14);
        const int x = (col - 1) * 50 + 5;   // left part of the cell: 0 rather than 00 in row 1 of column 4
        EXPECT_EQ(t->SlotAt(col, row, col == 5 ? 240 : x), slot) << slot;
    }
}

TEST_F(CasinoWorld, RoulettePaysEveryWinningChipStakeIncluded) {
    auto t = GridTable();
    profile->cash = 50000;
    t->bet[40] = 100;   // red
    t->bet[19] = 500;
    t->bet[38] = 250;   // low: loses on 19
    t->bet[43] = 50;    // high: wins on 19
    EXPECT_EQ(t->Winnings(19), 2 * 100 + 36 * 500 + 2 * 50);
    EXPECT_EQ(t->Winnings(18), 2 * 100 + 2 * 250);
    EXPECT_EQ(t->Winnings(0), 0);
    EXPECT_EQ(t->Winnings(37), 0);
    t->bet.fill(0);
    t->bet[0] = 1000;
    t->bet[37] = 50;
    EXPECT_EQ(t->Winnings(0), 36000);
    EXPECT_EQ(t->Winnings(37), 1800);
}

// Spins the table until the ball rests; the number it rests on.
int RunSpin(TRoulette& t, int maxFrames = 5000) {
    for (int frame = 0; frame < maxFrames && t.result == 0; ++frame) {
        t.wheel->Update();
        t.roulball->Update(*t.wheel);
        t.roulball->Draw();
        if (t.result == 0 && t.roulball->bStopped == 1) t.GetResult();
    }
    EXPECT_EQ(t.result, 1) << "the ball never came to rest";
    const int i = t.roulball->PocketIndex();
    return i < 0 ? -1 : TRouletteWheel::PocketNum[static_cast<size_t>(i)];
}

TEST_F(CasinoWorld, RouletteSpinLedgerAndAchievements) {
    auto t = GridTable();
    profile->cash = 100000;
    for (int seed = 1; seed <= 30; ++seed) {
        SeedRnd(seed);
        t->bet.fill(0);
        t->bet[40] = 100;
        t->bet[17] = 1000;
        t->bet[45] = 500;
        const int cash = profile->cash, spend = profile->gamblingspend, won = profile->gamblingwin;
        t->Spin();
        ASSERT_EQ(t->result, 0) << "seed " << seed << " cash " << cash << " " << ::testing::PrintToString(links->Keys());
        EXPECT_EQ(profile->cash, cash - 1600);
        EXPECT_TRUE(NavigationHidden());
        EXPECT_NE(pan_Stake->gHidden, 0);
        t->Spin();   // ignored while the wheel turns
        t->ClearBets();
        EXPECT_EQ(t->GetBetTotal(), 1600);
        const int number = RunSpin(*t);
        ASSERT_GE(number, 0);
        const int win = 2 * 100 * (TRouletteWheel::GetColour(number) == 1) + 36 * 1000 * (number == 17) +
                        3 * 500 * (number >= 13 && number <= 24);
        EXPECT_EQ(profile->cash, cash - 1600 + win) << "seed " << seed << " number " << number;
        EXPECT_EQ(profile->gamblingspend, spend + 1600);
        EXPECT_EQ(profile->gamblingwin, won + win);
        EXPECT_FALSE(NavigationHidden());
        EXPECT_EQ(pan_Stake->gHidden, 0);
        // The label names the pocket the ball rests in, in its colour.
        EXPECT_EQ(lbl_RouletteBall->GetText(), number == 37 ? "00" : std::to_string(number));
        const int colour = TRouletteWheel::GetColour(number);
        const std::array<int, 3> rgb = colour == 1 ? std::array<int, 3>{255, 0, 0}
                                       : colour == 0 ? std::array<int, 3>{0, 0, 0}
                                                     : std::array<int, 3>{66, 255, 66};
        EXPECT_EQ(lbl_RouletteBall->gTextColour, rgb);
        EXPECT_EQ(profile->achievements[20] != 0, win >= 1000 || profile->achievements[20] != 0);
    }
}

TEST_F(CasinoWorld, RouletteAchievementThresholds) {
    const struct {
        int slot, stake, number;
        bool a20, a21;
    } cases[] = {{39, 1000, 2, true, false}, {45, 250, 13, false, false}, {45, 500, 13, true, false},
                 {19, 500, 19, true, true},  {40, 250, 2, false, false}};
    for (const auto& c : cases) {
        profile = std::make_shared<TProfile>();
        profile->cash = 100000;
        profile->dateGame = QorDate::Create(5, 1, 2027);
        gMyProfile = profile;
        auto t = GridTable();
        t->bet[static_cast<size_t>(c.slot)] = c.stake;
        t->result = 0;
        // Put the ball at rest over the number's pocket.
        for (size_t k = 0; k < 38; ++k) {
            if (TRouletteWheel::PocketNum[k] == c.number) t->roulball->fPocket = static_cast<float>(k) + 0.6f;
        }
        t->GetResult();
        EXPECT_EQ(profile->achievements[20] != 0, c.a20) << c.slot;
        EXPECT_EQ(profile->achievements[21] != 0, c.a21) << c.slot;
    }
}

TEST_F(CasinoWorld, RouletteChipsAgainstTheCash) {
    auto t = GridTable();
    profile->cash = 300;
    Stake(250);
    t->SetBet(40);
    EXPECT_EQ(t->bet[40], 250);
    t->SetBet(41);   // 500 on the table with 300 in cash: refused, the chip comes off again
    EXPECT_EQ(t->bet[41], 0);
    ASSERT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});
    t->SetBet(40);   // a second click takes the chip back
    EXPECT_EQ(t->bet[40], 0);
    EXPECT_EQ(profile->cash, 300);   // no money moves while chips are laid
    // No stake lit: nothing placed, but a chip still comes back.
    t->bet[5] = 100;
    ButtonSetStake(0);
    t->SetBet(6);
    EXPECT_EQ(t->bet[6], 0);
    t->SetBet(5);
    EXPECT_EQ(t->bet[5], 0);
    // A spin the cash cannot pay: refused, the chips stay, the table idles.
    t->bet[40] = 250;
    t->bet[41] = 250;
    t->Spin();
    EXPECT_EQ(t->result, 1);
    EXPECT_EQ(profile->cash, 300);
    EXPECT_EQ(t->GetBetTotal(), 500);
    // An empty table spins for nothing.
    t->ClearBets();
    const size_t boxes = links->shown.size();
    t->Spin();
    EXPECT_EQ(t->result, 0);
    EXPECT_EQ(profile->cash, 300);
    EXPECT_EQ(links->shown.size(), boxes);
}

TEST_F(CasinoWorld, WheelAndBallAlwaysComeToRest) {
    auto t = GridTable();
    std::set<int> numbers;
    for (int seed = 100; seed < 400; ++seed) {
        SeedRnd(seed);
        t->result = 1;
        t->wheel->Reset();
        t->roulball->Reset(*t->wheel);
        t->result = 0;
        int frames = 0;
        while (t->roulball->bStopped == 0 && frames < 5000) {
            t->wheel->Update();
            t->roulball->Update(*t->wheel);
            ++frames;
        }
        ASSERT_EQ(t->roulball->bStopped, 1) << "seed " << seed;
        const float f = t->roulball->fPocket - static_cast<float>(static_cast<int>(t->roulball->fPocket));
        EXPECT_GE(f, 0.58f);
        EXPECT_LE(f, 0.62f);
        EXPECT_GE(t->roulball->PocketIndex(), 0);
        EXPECT_NEAR(std::hypot(t->roulball->fX - t->wheel->fX, t->roulball->fY - t->wheel->fY), 75, 0.01);
        numbers.insert(TRouletteWheel::PocketNum[static_cast<size_t>(t->roulball->PocketIndex())]);
    }
    EXPECT_GT(numbers.size(), 25u);   // the spins reach most of the wheel
}

TEST(RouletteBall, AngleWrapsIntoOneTo361) {
    TRouletteWheel wheel;
    wheel.fSpeed = 6;   // on the rim
    TRouletteBall ball;
    const struct {
        float start, speed, after;
    } cases[] = {{1.5f, -2.0f, 360.5f}, {361.0f, -1.0f, 360.5f}, {361.0f, 2.0f, 2.0f}};
    for (const auto& c : cases) {
        ball.fLineRot = c.start;
        ball.fSpeed = c.speed;
        ball.Update(wheel);
        EXPECT_FLOAT_EQ(ball.fLineRot, c.after);
    }
}

}  // namespace
