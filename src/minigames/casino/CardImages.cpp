/*
 * Loads the blackjack deck's pictures into global tables indexed 0..51, with parallel suit and
 * value tables, and makes the five result banners as hidden, motionless animated buttons.
 * LoadCardImages must run before any card is drawn. CreateBanners reads MidScreenX and MidScreenY
 * when it runs, so the banners take whatever table centre has been set by then.
 */
#include "minigames/casino/CardImages.h"

#include "services/AppLog.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr Back;
std::array<plat::ImagePtr, 52> CardImg;
std::array<std::string, 52> AllSuit;
std::array<int, 52> AllValue{};
const std::array<std::string, 4> Suits = {"club", "diamond", "heart", "spade"};

std::string CardImagePath(int cardIndex) {
    // The value is the index modulo 13 plus 2 and the suit is the index divided by 13, so index 25
    // gives 25 % 13 + 2 = 14 and suit 1, which makes "14_diamond.png".
    return "Media/Images/Casino/BlackJack/" + std::to_string(cardIndex % 13 + 2) + "_" +
           Suits[static_cast<size_t>(cardIndex / 13)] + ".png";
}

void LoadCardImages() {
    Back = LoadMyImage("Media/Images/Casino/BlackJack/back.png", -1);
    for (int k = 0; k < 52; ++k) {
        CardImg[static_cast<size_t>(k)] = LoadMyImage(CardImagePath(k), -1);
        AllSuit[static_cast<size_t>(k)] = Suits[static_cast<size_t>(k / 13)];
        AllValue[static_cast<size_t>(k)] = k % 13 + 2;
    }
}

TButtonPtr Bust;
TButtonPtr Blackjack;
TButtonPtr Win;
TButtonPtr Lose;
TButtonPtr Tie;

namespace {
TButtonPtr MakeBanner(const std::string& name, const std::string& file, float y) {
    auto banner = TButton::Create(name, LoadMyImage("Media/Images/Casino/BlackJack/" + file, -1));
    // Invisible and at rest: the goal equals the start, alpha 0.
    banner->Pos = {MidScreenX, y, 0, 1, 1, 0};
    // The six transform slots are x, y, rotation, scale x, scale y and alpha, as TButton's drawing
    // reads them; with Goal equal to Pos the spring step has no distance to cover, so the banner
    // stays put until a goal slot is changed.
    banner->Goal = banner->Pos;
    return banner;
}
}  // namespace

void CreateBanners() {
    // Bust and Blackjack get the row of the hand they mark when they are shown.
    Bust = MakeBanner("Bust", "bust.png", 0);
    Blackjack = MakeBanner("Blackjack", "blackjack.png", 0);
    Win = MakeBanner("Win", "win.png", MidScreenY);
    Lose = MakeBanner("Lose", "lose.png", MidScreenY);
    Tie = MakeBanner("Tie", "tie.png", MidScreenY);
    AppLog("Include Roulette");
}
