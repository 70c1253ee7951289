#pragma once
// An ordered pile of cards: the first entry is the top card. Shuffled by fresh random keys and the stable
// list sort, dealt from the top, refilled at the bottom.
#include <list>
#include <memory>

#include "minigames/casino/TCard.h"

class TDeck {
public:
    std::list<TCardPtr> Cards;

    virtual ~TDeck() = default;

    // The 52 cards in image order, unshuffled: clubs 2 to ace, then diamonds, hearts, spades.
    static std::shared_ptr<TDeck> Create();

    TCardPtr GetCard(int i) const;   // i-th from the top, null past the end
    int GetSize() const;
    // Removes and returns the top card (null on an empty pile); sound != 0 first plays the card sweep.
    TCardPtr PullCard(int sound);
    virtual void PutCard(const TCardPtr& card);   // at the bottom
    // Every card gets a key in [0, 65000), then the pile is sorted by key; equal keys keep their order.
    void Shuffle();
};

using TDeckPtr = std::shared_ptr<TDeck>;
