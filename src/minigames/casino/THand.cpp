/*
 * Lays a hand's cards out in a row centred on MidScreenX and scores the hand: PutCard sets a new
 * card's start and goal, Update re-centres every goal x each frame, and Evaluate feeds
 * CompareHands.
 */
#include "minigames/casino/THand.h"

#include "minigames/casino/CasinoGadgets.h"
#include "shell/Globals.h"

std::shared_ptr<THand> THand::Create(int cpu) {
    auto hand = std::make_shared<THand>();
    hand->CPU = cpu;
    return hand;
}

void THand::PutCard(const TCardPtr& card) {
    if (!card) return;
    Cards.push_back(card);
    const int n = GetSize();
    // This goal x is provisional; the next Update moves it to the centred slot.
    const float x = MidScreenX + static_cast<float>((n - 1) * (TCard::w / 2));
    card->Pos = {static_cast<float>(gScreenW), 0, -90, 0, 0, 0};
    card->Goal = {x, CPU != 0 ? dealerY : playerY, 0, 1, 1, 1};
    card->face = 1;
}

void THand::Update() {
    const int n = GetSize();
    // Cards sit w apart around MidScreenX: with 3 cards x0 is MidScreenX - 100, so the cards land
    // at -100, 0 and +100.
    const int x0 = static_cast<int>(MidScreenX - static_cast<float>((n - 1) * (TCard::w / 2)));
    int i = 0;
    for (auto& card : Cards) {
        card->Goal[0] = static_cast<float>(x0 + i * TCard::w);
        card->Update();
        ++i;
    }
}

void THand::Draw() const {
    for (const auto& card : Cards) card->Draw();
}

int THand::Evaluate() const {
    int hard = 0;
    bool ace = false;
    for (const auto& card : Cards) {
        int v = card->Value;
        if (v >= 11 && v <= 13) v = 10;
        if (v == 14) {
            v = 1;
            ace = true;
        }
        hard += v;
    }
    // Only one ace can count 11: A, A, 9 gives hard 11 and soft 21, so 21; A, K, 5 gives soft 26,
    // so the hard 16.
    const int soft = hard + 10;
    return ace && soft <= 21 ? soft : hard;
}

int THand::CompareHands(const THand& other, int natural) const {
    const int m = Evaluate();
    const int t = other.Evaluate();
    // This hand's 21 is tested before the other's, and both come before any bust or five-card
    // check.
    if (natural != 0 && m == 21) return NATURAL;
    if (natural != 0 && t == 21) return OTHER_NATURAL;
    if (m > 21) return BUST;
    if (t > 21) return OTHER_BUST;
    // Five cards win before totals are compared, and this hand's five cards are checked before the
    // other's.
    if (GetSize() == 5) return WIN;
    if (other.GetSize() == 5) return LOSE;
    if (m > t) return WIN;
    if (m < t) return LOSE;
    return PUSH;
}
