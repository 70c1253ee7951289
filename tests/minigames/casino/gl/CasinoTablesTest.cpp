// The three tables drawn offscreen as the player sees them: cards and banners in their rows, chips on
// their cells and the ball in the pocket the label names, reels at rest on whole fruits. Each picture is
// also written to the build folder to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "career/CareerTestWorld.h"
#include "minigames/casino/CasinoFrame.h"
#include "minigames/casino/CasinoHub.h"
#include "minigames/casino/TBlackJack.h"
#include "minigames/casino/TRoulette.h"
#include "minigames/casino/TSlotMachine.h"
#include "platform/Draw2D.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "minigames/casino/CardImages.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Drawing.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace {

class CasinoTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plat::GraphicsSettings s;
        s.width = 800;
        s.height = 600;
        ASSERT_TRUE(plat::OpenGraphics(s));
        gScreenW = 800;
        gScreenH = 600;
        gOffSetX = gOffSetY = 0;
        gAppLoc = CV_DATA_ROOT_DIR;
        gSaveLoc = "/nonexistent-user-root/";   // an empty user root would keep paths from being completed
        SetTableCentre();
        LoadCardImages();
        CreateBanners();
        std::filesystem::create_directories(Shots());
    }
    static void TearDownTestSuite() { plat::CloseGraphics(); }
    static std::string Shots() { return std::string(CV_TEST_BINARY_DIR) + "/casino_shots/"; }

    cvtest::RecordingLinks* links = nullptr;
    int64_t now = 1000;

    void SetUp() override {
        auto recording = std::make_unique<cvtest::RecordingLinks>();
        links = recording.get();
        TCareerLinks::Set(std::move(recording));
        gMyProfile = std::make_shared<TProfile>();
        gMyProfile->cash = 100000;
        gCasinoPacing = false;
        SetCasinoClock([this] { return now; });
        for (auto& b : btn_Stake) b = qor_GUI::New<qor_TButton>();
        lbl_RouletteBall = qor_GUI::New<qor_TLabel>();
        ButtonSetStake(1);
        plat::Begin2D();
        ResetDrawing("FFFFFF", 1, 1, 0, 3);   // as the management frame leaves it
        plat::SetClsColor(10, 60, 30);
        plat::Cls();
    }
    void TearDown() override {
        SetCasinoClock(nullptr);
        gCasinoPacing = true;
        TCareerLinks::Set(nullptr);
        gMyProfile.reset();
        btn_Stake.fill(nullptr);
        lbl_RouletteBall = nullptr;
    }
    static plat::PixmapPtr Grab(const std::string& name) {
        plat::Flush2D();
        auto shot = plat::GrabPixmap(0, 0, 800, 600);
        plat::SavePixmapPNG(*shot, Shots() + name);
        return shot;
    }
    static int Red(uint32_t p) { return (p >> 16) & 255; }
    static int Green(uint32_t p) { return (p >> 8) & 255; }
    static int Blue(uint32_t p) { return p & 255; }
};

TEST_F(CasinoTables, BlackJackCardsAndBanners) {
    TBlackJack::timer = TTimer::Create(300);
    auto table = TBlackJack::Create();
    table->Step();
    table->HitButton();
    for (int f = 0; f < 400 && table->Stage != "deal"; ++f) {
        now += 10;
        table->Step();
    }
    // Dealer 10 and 7 (its first card face down), player 10 and ace: a natural.
    const int values[] = {10, 14, 7, 10};
    int i = 0;
    for (auto& card : table->deck->Cards) {
        if (i == 4) break;
        card->Value = values[i++];
    }
    for (int f = 0; f < 400 && table->Stage == "deal"; ++f) {
        now += 10;
        table->Step();
        plat::Cls();
        table->Update();
    }
    // Mid-round: let the cards fly into place.
    for (int f = 0; f < 80; ++f) {
        plat::Cls();
        table->Update();
    }
    plat::Cls();
    table->Update();
    auto mid = Grab("blackjack_dealt.png");
    // The hole card shows its back (a dark blue face), the dealer's second card its white face.
    const auto hole = mid->ReadPixel(static_cast<int>(MidScreenX) - 50, static_cast<int>(dealerY));
    const auto open = mid->ReadPixel(static_cast<int>(MidScreenX) + 50 + 30, static_cast<int>(dealerY) + 50);
    EXPECT_LT(Red(hole) + Green(hole), 300) << std::hex << hole;
    EXPECT_GT(Red(open) + Green(open) + Blue(open), 600) << std::hex << open;
    // The result: the natural pays and the Blackjack banner sits on the player's row, Win in the middle.
    EXPECT_EQ(table->Stage, "result");
    table->Step();
    for (int f = 0; f < 80; ++f) {
        plat::Cls();
        table->Step();
        table->Update();
    }
    plat::Cls();
    table->Update();
    auto result = Grab("blackjack_result.png");
    EXPECT_EQ(table->WinLose, 2);
    EXPECT_EQ(gMyProfile->cash, 100000 - 50 + 100);
    // Something bright (the banner) now covers the middle of the screen.
    int bright = 0;
    for (int x = 300; x < 500; x += 4) {
        const auto p = result->ReadPixel(x, static_cast<int>(MidScreenY));
        bright += Red(p) + Green(p) + Blue(p) > 450;
    }
    EXPECT_GT(bright, 5);
    TBlackJack::timer.reset();
}

TEST_F(CasinoTables, RouletteChipsAndTheBallInItsPocket) {
    auto table = TRoulette::SetUp();
    ASSERT_EQ(table->tableW, 250);
    ASSERT_EQ(table->tableH, 420);
    table->bet[40] = 100;    // red
    table->bet[17] = 1000;   // a number
    table->bet[45] = 500;    // the second dozen
    table->bet[0] = 50;
    table->bet[37] = 250;
    plat::Cls();
    table->Main();
    auto idle = Grab("roulette_chips.png");
    // Each chip covers the middle of its anchor: not the table's felt there.
    for (int slot : {40, 17, 45}) {
        int col = 0, row = 0;
        TRoulette::AnchorCell(slot, col, row);
        int x = table->tableX + col * table->tableColW - table->tableColW / 2;
        int y = table->tableY + row * table->tableRowH - table->tableRowH / 2;
        if (col <= 2) y += table->tableRowH / 2;
        const auto p = idle->ReadPixel(x, y);
        EXPECT_GT(Red(p) + Green(p) + Blue(p), 200) << "chip of slot " << slot << std::hex << " " << p;
    }
    SeedRnd(4242);
    table->Spin();
    for (int f = 0; f < 120; ++f) {
        plat::Cls();
        table->Main();
    }
    Grab("roulette_spinning.png");
    for (int f = 0; f < 6000 && table->result == 0; ++f) {
        plat::Cls();
        table->Main();
    }
    ASSERT_EQ(table->result, 1);
    plat::Cls();
    table->Main();
    auto rest = Grab("roulette_result.png");
    const int number = TRouletteWheel::PocketNum[static_cast<size_t>(table->roulball->PocketIndex())];
    EXPECT_EQ(lbl_RouletteBall->GetText(), number == 37 ? "00" : std::to_string(number));
    // The ball is drawn where it rests, 75 from the centre, and the pocket under it has the number's colour
    // just inside and outside the ball along the same pocket.
    const auto ball = rest->ReadPixel(static_cast<int>(std::lround(table->roulball->fX)),
                                      static_cast<int>(std::lround(table->roulball->fY)));
    EXPECT_GT(Red(ball) + Green(ball) + Blue(ball), 500) << std::hex << ball;
    const double a = table->roulball->fLineRot * 3.14159265358979 / 180;
    const auto pocket = rest->ReadPixel(static_cast<int>(std::lround(table->wheel->fX + std::cos(a) * 100)),
                                        static_cast<int>(std::lround(table->wheel->fY + std::sin(a) * 100)));
    const int colour = TRouletteWheel::GetColour(number);
    if (colour == 1) {
        EXPECT_GT(Red(pocket), 150) << std::hex << pocket;
    }
    if (colour == 0) {
        EXPECT_LT(Red(pocket) + Green(pocket), 150) << std::hex << pocket;
    }
    if (colour == -1) {
        EXPECT_GT(Green(pocket), Red(pocket)) << std::hex << pocket;
    }
}

TEST_F(CasinoTables, SlotReelsRestOnWholeFruits) {
    auto machine = std::make_shared<TSlotMachine>();
    machine->SetUpGame();
    ASSERT_EQ(machine->slot1->reelH, 512);
    SeedRnd(77);
    machine->Spin();
    for (int f = 0; f < 40; ++f) {
        now += 8;
        plat::Cls();
        machine->Main();
    }
    Grab("slots_spinning.png");
    for (int f = 0; f < 2000 && machine->spinning == 1; ++f) {
        now += 8;
        plat::Cls();
        machine->Main();
    }
    ASSERT_EQ(machine->spinning, 0);
    now += 8;
    plat::Cls();
    machine->Main();
    auto shot = Grab("slots_result.png");
    // On the pay line (design rows 256..319) each reel shows a whole cell: the cell border rows lie at
    // 255 and 319, so the rows just inside them are cell background, not fruit or border.
    for (const auto* reel : {machine->slot1.get(), machine->slot2.get(), machine->slot3.get()}) {
        EXPECT_EQ(static_cast<int>(reel->yPos1) % 64, 0);
        const auto border = shot->ReadPixel(reel->xPos + 4, 319);
        const auto inside = shot->ReadPixel(reel->xPos + 4, 300);
        EXPECT_LT(Red(border) + Green(border) + Blue(border), Red(inside) + Green(inside) + Blue(inside));
    }
}

}  // namespace
