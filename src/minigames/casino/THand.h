#pragma once
// A blackjack hand: a pile laid out in one row across the middle of the screen (the dealer's row or the
// player's), valued by blackjack rules and compared with another hand.
#include "minigames/casino/TDeck.h"

class THand : public TDeck {
public:
    // Results of CompareHands, seen from this hand.
    static constexpr int OTHER_BUST = 3;
    static constexpr int NATURAL = 2;
    static constexpr int WIN = 1;
    static constexpr int PUSH = 0;
    static constexpr int LOSE = -1;
    static constexpr int OTHER_NATURAL = -2;
    static constexpr int BUST = -3;

    int CPU = 0;   // 1 the dealer's hand (its row is dealerY), 0 the player's (playerY)
    int Cash = 1000;
    int Bet = 1;

    static std::shared_ptr<THand> Create(int cpu);

    // Appends the card at the right end of the row and sends it flying in from the top-right corner.
    void PutCard(const TCardPtr& card) override;
    void Update();       // re-centres the row and steps every card's spring
    void Draw() const;   // first to last, later cards over earlier ones
    // Blackjack total of every card, face-down ones too: faces count 10, one ace 11 when that stays <= 21.
    int Evaluate() const;
    // natural != 0 adds the two-card 21 test first.
    int CompareHands(const THand& other, int natural) const;
};

using THandPtr = std::shared_ptr<THand>;
