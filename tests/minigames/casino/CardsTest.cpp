// Cards, deck and hands: blackjack totals and comparisons, the stable shuffle, and the row a hand lays
// its cards out in.
#include <gtest/gtest.h>

#include <vector>

#include "minigames/casino/TDeck.h"
#include "minigames/casino/THand.h"
#include "services/ListSort.h"
#include "minigames/casino/CasinoGadgets.h"
#include "shell/Globals.h"
#include "services/Random.h"

namespace {

// Builds a hand straight from card values, with no deck or suits. The cpu flag goes to
// THand::Create: 1 aims the cards at the dealer's row and 0 at the player's, as the last test
// shows.
THandPtr HandOf(const std::vector<int>& values, int cpu = 0) {
    auto hand = THand::Create(cpu);
    for (int v : values) {
        auto card = std::make_shared<TCard>();
        card->Value = v;
        hand->Cards.push_back(card);
    }
    return hand;
}

// Aces (14) count 11 until that would bust, then 1, and 11 to 13 count 10. So {14,14} is 11+1=12,
// {14,14,14,14} is 14 and {14,6,10} is 17. A bust such as 25 comes back as it is.
TEST(CardsTest, HandTotals) {
    const struct {
        std::vector<int> values;
        int total;
    } cases[] = {{{14, 13}, 21},     {{14, 14}, 12}, {{14, 14, 9}, 21}, {{14, 6, 10}, 17}, {{13, 12, 5}, 25},
                 {{}, 0},            {{11, 12}, 20}, {{14}, 11},        {{14, 10, 10}, 21}, {{2, 3, 4, 5, 6}, 20},
                 {{14, 14, 14, 14}, 14}};
    for (const auto& c : cases) EXPECT_EQ(HandOf(c.values)->Evaluate(), c.total) << ::testing::PrintToString(c.values);
}

// Codes are from this hand's side: 2 is its 21 under the natural test and -2 is only the other's.
// 1, -1 and 0 are a win, a loss and a push. 3 means the other busts, and -3 means this hand busts,
// even when both do.
TEST(CardsTest, CompareHands) {
    const struct {
        std::vector<int> mine, other;
        int natural, result;
    } cases[] = {
        {{14, 13}, {14, 10}, 1, 2},           // both naturals: this hand wins
        {{10, 9}, {14, 13}, 1, -2},           // only the other at 21
        {{14, 13}, {14, 10}, 0, 0},           // without the natural test two 21s push
        {{2, 3, 4, 5, 6}, {14, 13}, 0, 1},    // five cards of 20 beat a two-card 21
        {{10, 10}, {2, 3, 4, 5, 4}, 0, -1},   // the other's five cards of 18 beat 20
        {{10, 10, 5}, {10, 10, 9}, 0, -3},    // both bust: this hand loses
        {{14, 13}, {10, 10, 2}, 0, 3},
        {{10, 8}, {10, 7}, 0, 1},
        {{10, 7}, {10, 8}, 0, -1},
        {{10, 8}, {9, 9}, 0, 0},
        {{10, 10, 5}, {10, 7}, 1, -3},
        {{10, 6, 5}, {10, 10}, 1, 2},         // the natural test looks only at totals
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandOf(c.mine)->CompareHands(*HandOf(c.other), c.natural), c.result)
            << ::testing::PrintToString(c.mine) << " vs " << ::testing::PrintToString(c.other);
    }
}

// A new deck starts at the club 2, has an ace at index 12 and ends on a spade. Indices outside 0
// to size-1 give nullptr, and PutCard adds at the end.
TEST(CardsTest, DeckPilesAndPulls) {
    auto deck = TDeck::Create();
    ASSERT_EQ(deck->GetSize(), 52);
    EXPECT_EQ(deck->GetCard(0)->Value, 2);
    EXPECT_EQ(deck->GetCard(0)->Suit, "club");
    EXPECT_EQ(deck->GetCard(12)->Value, 14);
    EXPECT_EQ(deck->GetCard(51)->Suit, "spade");
    EXPECT_EQ(deck->GetCard(52), nullptr);
    EXPECT_EQ(deck->GetCard(-1), nullptr);
    auto top = deck->PullCard(0);
    EXPECT_EQ(deck->GetSize(), 51);
    deck->PutCard(top);
    EXPECT_EQ(deck->GetCard(51), top);
    TDeck empty;
    EXPECT_EQ(empty.PullCard(1), nullptr);   // the sweep may play; nothing else happens
    EXPECT_EQ(empty.GetSize(), 0);
}

// Each Shuffle leaves every card an Order key from 0 to 64999 in ascending order, so across all
// twenty rounds the keys never fall and all 52 cards stay.
TEST(CardsTest, ShuffleIsAStableSortOnFreshKeys) {
    SeedRnd(7);
    auto deck = TDeck::Create();
    for (int round = 0; round < 20; ++round) {
        std::vector<TCard*> before;
        for (auto& c : deck->Cards) before.push_back(c.get());
        deck->Shuffle();
        ASSERT_EQ(deck->GetSize(), 52);
        int prev = -1;
        for (auto& c : deck->Cards) {
            EXPECT_GE(c->Order, 0);
            EXPECT_LT(c->Order, 65000);
            EXPECT_GE(c->Order, prev);
            prev = c->Order;
        }
    }
    // Equal keys keep their previous order.
    std::list<TCardPtr> cards;
    for (int i = 0; i < 9; ++i) {
        auto c = std::make_shared<TCard>();
        // For i = 0 to 8, (i*7)%3 cycles 0,1,2, so the stable sort must give 0,3,6 with key 0,
        // then 1,4,7, then 2,5,8, each in insertion order.
        c->Order = (i * 7) % 3;
        c->Value = i;
        cards.push_back(c);
    }
    qor_SortList(cards, [](const TCardPtr& a, const TCardPtr& b) { return a->Compare(*b); });
    std::vector<int> values;
    for (auto& c : cards) values.push_back(c->Value);
    EXPECT_EQ(values, (std::vector<int>{0, 3, 6, 1, 4, 7, 2, 5, 8}));
}

TEST(CardsTest, CardsFlyIntoACentredRow) {
    gScreenW = 800;
    gScreenH = 600;
    SetTableCentre();
    auto deck = TDeck::Create();
    auto hand = THand::Create(1);
    hand->PutCard(deck->PullCard(0));
    const TCardPtr first = hand->GetCard(0);
    // A dealt card starts at x 800, the screen's width here, turned -90 with its other fields
    // zero; only its Goal points at the row.
    EXPECT_EQ(first->Pos, (TCard::Transform{800, 0, -90, 0, 0, 0}));
    EXPECT_FLOAT_EQ(first->Goal[0], MidScreenX);
    EXPECT_FLOAT_EQ(first->Goal[1], dealerY);
    for (int i = 0; i < 4; ++i) hand->PutCard(deck->PullCard(0));
    hand->Update();
    // Update spaces the five goals 100 apart about the centre: -200, -100, 0, +100 and +200 from
    // MidScreenX.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(hand->GetCard(i)->Goal[0], MidScreenX - 200 + 100 * i) << i;
    // The spring brings a card to its goal: upright, full size, opaque.
    for (int frame = 0; frame < 200; ++frame) hand->Update();
    const TCardPtr last = hand->GetCard(4);
    // Two hundred frames bring the fifth card within 0.01 of its goal, MidScreenX + 200 on the
    // dealer's row.
    EXPECT_NEAR(last->Pos[0], MidScreenX + 200, 0.01);
    EXPECT_NEAR(last->Pos[1], dealerY, 0.01);
    EXPECT_NEAR(last->Pos[2], 0, 0.01);
    EXPECT_NEAR(last->Pos[3], 1, 0.001);
    EXPECT_NEAR(last->Pos[5], 1, 0.001);
    auto player = THand::Create(0);
    player->PutCard(deck->PullCard(0));
    // A hand made with 0 aims its cards at playerY rather than dealerY.
    EXPECT_FLOAT_EQ(player->GetCard(0)->Goal[1], playerY);
}

}  // namespace
