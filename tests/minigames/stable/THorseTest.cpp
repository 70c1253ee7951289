#include <gtest/gtest.h>

#include <vector>

#include "StableWorld.h"

namespace {

using stabletest::StableWorld;
class HorseRecord : public StableWorld {};

TEST_F(HorseRecord, MarketValue) {
    struct Case {
        float strength;
        std::array<int, 5> form;
        int prize;
        int value;
    } cases[] = {
        {55.9f, {1, 2, 3, 0, 7}, 0, 1040000},
        {30.0f, {0, 0, 0, 0, 0}, 0, 550000},
        {100.0f, {1, 1, 1, 1, 1}, 2000000, 3000000},   // the cap
        {40.0f, {4, 5, 6, 12, 0}, 125000, 250000 + 400000 + 40000 + 20000 + 10000 + 125000},
        {0.0f, {0, 0, 0, 0, 0}, 0, 250000},             // the floor
        {100.0f, {0, 0, 0, 0, 0}, 2147000000, 3000000},  // a huge prize cannot wrap
    };
    for (const Case& c : cases) {
        auto h = Horse("A", c.strength, 0, 90, 90, c.form, c.prize);
        EXPECT_EQ(h->GetValue(), c.value) << c.strength;
    }
}

TEST_F(HorseRecord, TextForms) {
    auto h = Horse("Tallow", 50, 0, 1.0f, 99.9f, {3, 0, 6, 12, 1});
    EXPECT_EQ(h->GetStringEnergy(), "99%");
    EXPECT_EQ(h->GetStringHealth(), "1%");
    EXPECT_EQ(h->GetStringForm(), "3-0-6-12-1");
    h->m_BetPrice = 7;
    EXPECT_EQ(h->GetStringPrice(), "7/1");
    EXPECT_EQ(h->m_BetType, -1);
    EXPECT_EQ(h->GetStringBetType(), "");
    h->m_BetType = 0;
    const std::string win = h->GetStringBetType();
    h->m_BetType = 1;
    const std::string place = h->GetStringBetType();
    ASSERT_FALSE(win.empty());
    ASSERT_FALSE(place.empty());
    EXPECT_NE(win[0], place[0]) << "the runners table shows only the first letter";
    EXPECT_NE(win[0], '@');
}

TEST_F(HorseRecord, LookupsByNameAndId) {
    auto a = Horse("Twin", 50, 0);
    auto b = Horse("Twin", 60, 0);
    EXPECT_EQ(THorse::GetHorseByName("Twin"), a);
    EXPECT_EQ(THorse::GetHorseByName("twin"), nullptr);
    EXPECT_EQ(THorse::GetHorseById(b->m_Id), b);
    EXPECT_EQ(THorse::GetHorseById(99), nullptr);
}

// The names of the list after sorting it in one mode.
std::vector<std::string> Sorted(THorseList& horses, int mode, bool ascending) {
    THorse::sortby = mode;
    THorse::SortList(horses, ascending);
    std::vector<std::string> names;
    for (const auto& h : horses) names.push_back(h->m_Name);
    return names;
}

TEST_F(HorseRecord, SortModes) {
    auto a = Horse("a", 50, 0, 90, 90, {1, 0, 0, 0, 0});   // value 850000
    auto b = Horse("b", 60, 0);                              // 850000, stronger
    auto c = Horse("c", 40, 0);                              // 650000
    auto d = Horse("d", 50, 0);                              // 750000
    a->m_RandNo = 4; b->m_RandNo = 2; c->m_RandNo = 3; d->m_RandNo = 1;
    a->x = 100; b->x = 300; c->x = 200; d->x = 300;
    a->y = 40; b->y = 10; c->y = 30; d->y = 20;
    a->m_RacePosition = 0; b->m_RacePosition = 0; c->m_RacePosition = 3; d->m_RacePosition = 1;
    struct Case {
        int mode;
        bool ascending;
        std::vector<std::string> order;
    } cases[] = {
        {0, true, {"d", "b", "c", "a"}},
        {3, false, {"b", "a", "d", "c"}},    // dearest first, equal value: stronger first
        {4, true, {"d", "c", "b", "a"}},     // placed first; unplaced by x, further ahead first
        {5, false, {"b", "d", "a", "c"}},    // strongest first; equal strength by name descending
        {7, true, {"b", "d", "c", "a"}},     // x descending; the tie by id
        {8, true, {"b", "d", "c", "a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(THorse::list, c.mode, c.ascending), c.order) << "mode " << c.mode;
    }
    // No two horses ever compare equal, so a sort has one result whatever the order before it.
    THorse::sortby = 7;
    EXPECT_EQ(b->Compare(*d), -d->Compare(*b));
    EXPECT_NE(b->Compare(*d), 0);
}

}  // namespace
