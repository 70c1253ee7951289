#pragma once
// The blackjack deck's pictures, loaded once at start-up: the back and 52 faces, with each face's suit and
// value by card index (13 x suit + value - 2; suits club, diamond, heart, spade; values 2..14, ace 14).
#include <array>
#include <string>

#include "minigames/casino/TButton.h"
#include "platform/Image.h"

extern plat::ImagePtr Back;
extern std::array<plat::ImagePtr, 52> CardImg;
extern std::array<std::string, 52> AllSuit;
extern std::array<int, 52> AllValue;
extern const std::array<std::string, 4> Suits;

// "Media/Images/Casino/BlackJack/<value>_<suit>.png" of a card index.
std::string CardImagePath(int cardIndex);
void LoadCardImages();
// The five blackjack result banners, made once by start-up.
extern TButtonPtr Bust;
extern TButtonPtr Blackjack;
extern TButtonPtr Win;
extern TButtonPtr Lose;
extern TButtonPtr Tie;
void CreateBanners();
