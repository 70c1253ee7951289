/*
 * Keeps cards in a list whose front is the top: Create adds the 52 in index order, PullCard takes
 * from the front, PutCard appends at the back, and Shuffle gives each card a new key and then
 * sorts by it.
 */
#include "minigames/casino/TDeck.h"

#include "minigames/casino/CasinoFrame.h"
#include "services/ListSort.h"
#include "services/Random.h"
#include "shell/SoundBank.h"

std::shared_ptr<TDeck> TDeck::Create() {
    auto deck = std::make_shared<TDeck>();
    for (int i = 0; i < 52; ++i) deck->Cards.push_back(TCard::Create(i));
    return deck;
}

TCardPtr TDeck::GetCard(int i) const {
    if (i < 0 || i >= GetSize()) return nullptr;
    auto it = Cards.begin();
    // A list has no random access, so this walks i steps from the top.
    std::advance(it, i);
    return *it;
}

int TDeck::GetSize() const {
    return static_cast<int>(Cards.size());
}

TCardPtr TDeck::PullCard(int sound) {
    if (sound != 0) PlayCasinoSound(snd_BlackJackSweep);
    if (Cards.empty()) return nullptr;
    TCardPtr card = Cards.front();
    Cards.pop_front();
    return card;
}

void TDeck::PutCard(const TCardPtr& card) {
    if (card) Cards.push_back(card);
}

void TDeck::Shuffle() {
    // Old keys are overwritten on every card, so earlier shuffles do not affect this one.
    for (auto& card : Cards) card->Order = static_cast<int>(Rnd(0, 65000));
    qor_SortList(Cards, [](const TCardPtr& a, const TCardPtr& b) { return a->Compare(*b); });
}
