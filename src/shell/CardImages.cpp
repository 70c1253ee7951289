/*
 * Loads the card back and the 52 card faces. It also fills suit and value tables that use the same
 * indexes as the faces.
 */
#include "shell/CardImages.h"

#include "services/AppLog.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr Back;
std::array<plat::ImagePtr, 52> CardImg;
std::array<std::string, 52> AllSuit;
std::array<int, 52> AllValue{};
const std::array<std::string, 4> Suits = {"club", "diamond", "heart", "spade"};

std::string CardImagePath(int cardIndex) {
    // Index 25 gives rank 25 % 13 + 2 = 14 and suit Suits[1], so the path ends in
    // "14_diamond.png". Indexes must lie in 0..51 to stay within Suits.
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

void CreateBanners() {
    AppLog("Include Roulette");
}
