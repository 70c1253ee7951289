/*
 * Checks the TShopItem catalogue and purchase rules against a fresh career from the CareerWorld
 * fixture. Each test drives the static catalogue through LoadData, GetSelectedItemFromList, Buy
 * and the ownership queries. Outcomes are read from Buy's return code, the item's m_Owned, the
 * profile's cash and the message keys recorded in links. Items are filed ten per type in id order,
 * so id 14 is type 2, position 3. Ownership lives in the shared static items, so a test that buys
 * several times reloads the catalogue to reset it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/TShopItem.h"
#include "CareerTestWorld.h"
#include "platform/FileSystem.h"
#include "services/Locale.h"
#include "shell/Formatting.h"

namespace {

using cvtest::CareerWorld;

class ShopItem : public CareerWorld {
protected:
    // Career profile from NewCareer; the tests read and set its cash and achievements directly.
    std::shared_ptr<TProfile> p;

    void SetUp() override {
        CareerWorld::SetUp();
        p = NewCareer();
        // Large enough that cash never blocks a purchase, so refusals come only from prerequisites
        // unless a test lowers it.
        p->cash = 100000000;
        // Emptied after the career is built, so each test's checks on links->shown see only
        // messages from its own Buy calls.
        links->shown.clear();
    }

    // Marks items owned without going through Buy, so no cash is taken and no message is recorded;
    // each id must exist in the loaded catalogue.
    static void Own(std::initializer_list<int> ids) {
        for (int id : ids) TShopItem::GetItemById(id)->m_Owned = 1;
    }
    // Position of an id within its type (the catalogue lists each type in id order).
    static int Position(int id) { return (id - 1) % 10; }
    // Example: id 20 gives (20 - 1) / 10 + 1 = 2 and Position 9, the last property.
    static int TypeOf(int id) { return (id - 1) / 10 + 1; }
};

// Positions outside 0..9 and an unknown type 4 give nullptr.
TEST_F(ShopItem, CatalogueHasTenItemsOfEachType) {
    EXPECT_EQ(TShopItem::list->size(), 30u);
    EXPECT_EQ(TShopItem::idlist_cars->size(), 10u);
    EXPECT_EQ(TShopItem::idlist_property->size(), 10u);
    EXPECT_EQ(TShopItem::idlist_gym->size(), 10u);
    for (int type = 1; type <= 3; ++type) {
        for (int pos = 0; pos < 10; ++pos) {
            auto item = TShopItem::GetSelectedItemFromList(pos, type);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->m_Id, (type - 1) * 10 + pos + 1);
            EXPECT_EQ(item->m_ItemType, type);
            EXPECT_EQ(item->m_Owned, 0);
            EXPECT_GT(item->m_Value, 0);
        }
        EXPECT_EQ(TShopItem::GetSelectedItemFromList(10, type), nullptr);
        EXPECT_EQ(TShopItem::GetSelectedItemFromList(-1, type), nullptr);
    }
    EXPECT_EQ(TShopItem::GetSelectedItemFromList(0, 4), nullptr);
    // A second load must rebuild the lists rather than append, so the car list still holds 10.
    TShopItem::LoadData(nullptr);
    EXPECT_EQ(TShopItem::idlist_cars->size(), 10u);
}

TEST_F(ShopItem, PricesRiseAlongEachType) {
    // The prerequisite chain unlocks the dearer items of a type later in a career.
    for (int type = 1; type <= 3; ++type) {
        // Starts at 1 so that each item is compared with the one before it.
        for (int pos = 1; pos < 10; ++pos) {
            EXPECT_GT(TShopItem::GetSelectedItemFromList(pos, type)->m_Value,
                      TShopItem::GetSelectedItemFromList(pos - 1, type)->m_Value);
        }
    }
}

struct PrerequisiteCase {
    const char* what;
    std::vector<int> owned;
    int buy;
    bool bought;
    // The refusal is expected to name this item.
    int namedId;   // the item the refusal names; 0 when bought
};

// The cases show that a higher property meets a lower requirement: car 4 asks for 11 but property
// 12 alone is enough, while car 6 with 12 names 13. Property 20 still needs car 10 even when cars
// 1 to 9 are owned.
TEST_F(ShopItem, PrerequisiteRules) {
    const PrerequisiteCase cases[] = {
        {"cars 1 to 3 need nothing", {}, 3, true, 0},
        {"car 4 without a property", {}, 4, false, 11},
        {"car 4 with property 12 alone", {12}, 4, true, 0},
        {"car 5 with property 12 alone", {12}, 5, true, 0},
        {"car 6 with property 12 alone", {12}, 6, false, 13},
        {"car 9 needs property 18", {17}, 9, false, 18},
        {"car 10 with property 20", {20}, 10, true, 0},
        {"property 20 without car 10", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 20, false, 10},
        {"property 20 with car 10", {10}, 20, true, 0},
        {"gym 24 needs nothing", {}, 24, true, 0},
        {"gym 25 needs property 13", {12}, 25, false, 13},
        {"gym 28 with property 16", {16}, 28, true, 0},
        {"gym 28 with a higher property", {19}, 28, true, 0},
        {"gym 30 with properties to 17", {11, 12, 13, 14, 15, 16, 17}, 30, false, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading resets the m_Owned counts left by the previous case.
        TShopItem::LoadData(nullptr);
        for (int id : c.owned) TShopItem::GetItemById(id)->m_Owned = 1;
        links->shown.clear();
        p->cash = 100000000;
        // Buy returns 0 both when it buys and when it refuses, so the outcome is read from m_Owned
        // and the messages.
        EXPECT_EQ(TShopItem::Buy(TypeOf(c.buy), Position(c.buy)), 0);
        EXPECT_EQ(TShopItem::GetItemById(c.buy)->m_Owned, c.bought ? 1 : 0);
        if (c.bought) {
            EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_BUYITEM"});
            EXPECT_EQ(p->cash, 100000000 - TShopItem::GetItemById(c.buy)->m_Value);
        } else {
            ASSERT_EQ(links->shown.size(), 1u);
            EXPECT_EQ(links->shown[0].key, "CMESSAGE_NEEDITEM");
            // The refusal carries the localised name of the required item.
            EXPECT_EQ(links->shown[0].item, GetLocaleText(TShopItem::GetItemById(c.namedId)->m_Name));
            EXPECT_EQ(p->cash, 100000000);
        }
    }
}

TEST_F(ShopItem, CashRules) {
    auto car4 = TShopItem::GetItemById(4);
    // Buy(1, 3) is car id 4, the first car with a property requirement.
    p->cash = car4->m_Value - 1;   // neither cash nor property: only the money message
    EXPECT_EQ(TShopItem::Buy(1, 3), 0);
    EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_NOFUNDS"});

    links->shown.clear();
    auto car1 = TShopItem::GetItemById(1);
    p->cash = car1->m_Value;   // exactly the price
    EXPECT_EQ(TShopItem::Buy(1, 0), 0);
    EXPECT_EQ(car1->m_Owned, 1);
    EXPECT_EQ(p->cash, 0);
    // The purchase message's amount is the price formatted by GetStringCash.
    EXPECT_EQ(links->shown[0].amount, GetStringCash(car1->m_Value));

    links->shown.clear();
    EXPECT_EQ(TShopItem::Buy(1, 0), 1);   // owned: put to use, no charge, no message
    EXPECT_TRUE(links->shown.empty());
    EXPECT_EQ(car1->m_Owned, 1);
}

TEST_F(ShopItem, DecliningChangesNothing) {
    // A 0 answer declines the confirmation, so Buy(3, 0) leaves gym 21, the cash and achievement
    // 25 untouched.
    links->answers = {0};
    EXPECT_EQ(TShopItem::Buy(3, 0), 0);
    EXPECT_EQ(TShopItem::GetItemById(21)->m_Owned, 0);
    EXPECT_EQ(p->cash, 100000000);
    EXPECT_EQ(p->achievements[25], 0);
}

TEST_F(ShopItem, PurchaseAchievements) {
    // Owning properties 18 and 20 meets the requirements of every car, including cars 9 and 10.
    Own({18, 20});
    TShopItem::Buy(1, 0);
    const int first = p->achievements[23];
    EXPECT_NE(first, 0);
    for (int pos = 1; pos < 9; ++pos) TShopItem::Buy(1, pos);
    EXPECT_EQ(p->achievements[26], 0);
    // Moving the game date on before the tenth car lets the later check show that achievement 23
    // kept its first value.
    p->dateGame.ChangeDate(1, 0, 0);
    TShopItem::Buy(1, 9);   // the tenth distinct car
    EXPECT_NE(p->achievements[26], 0);
    EXPECT_EQ(p->achievements[23], first);
    TShopItem::Buy(2, 0);
    EXPECT_NE(p->achievements[24], 0);
    TShopItem::Buy(3, 0);
    EXPECT_NE(p->achievements[25], 0);
}

TEST_F(ShopItem, Queries) {
    // m_Owned is a count: 2 counts as one item type owned but doubles the item's value.
    TShopItem::GetItemById(1)->m_Owned = 2;
    TShopItem::GetItemById(11)->m_Owned = 1;
    TShopItem::GetItemById(21)->m_Owned = 1;
    EXPECT_EQ(TShopItem::CountItemsOwned(1), 1);
    const int64_t v1 = 2LL * TShopItem::GetItemById(1)->m_Value;
    const int64_t v2 = TShopItem::GetItemById(11)->m_Value;
    const int64_t v3 = TShopItem::GetItemById(21)->m_Value;
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(1), v1);
    // Type 0 sums over all types.
    EXPECT_EQ(TShopItem::GetValueOfItemsOwned(0), v1 + v2 + v3);
    // With only property 11 owned, the check holds for 11 but fails for 12.
    EXPECT_EQ(TShopItem::CheckOwnAtLeast(2, 11), 1);
    EXPECT_EQ(TShopItem::CheckOwnAtLeast(2, 12), 0);
    int64_t all = 0;
    for (const auto& item : *TShopItem::list) all += item->m_Value;
    // GetValueOfItemsAll sums every listed item, owned or not.
    EXPECT_EQ(TShopItem::GetValueOfItemsAll(), all);
}

TEST_F(ShopItem, CatalogueFileRules) {
    const std::string root = cvtest::MakeTempDir("shop") + "/";
    plat::CreateDir(root + "Media/Data", true);
    // The file uses CRLF line endings, a ';' comment line, a line with only two fields, and a "//"
    // line after which nothing is read.
    ASSERT_TRUE(plat::WriteFileAtomic(root + "Media/Data/ShopItems.ini",
                                      "; comment\r\n"
                                      "1,SHOP_CAR_1,1,100,0\r\n"
                                      "11,SHOP_PROPERTY_1,2,200\r\n"
                                      "9,KEY\r\n"
                                      "//\r\n"
                                      "2,SHOP_CAR_2,1,300,0\r\n"));
    // Points the data root at the temp directory so that LoadData reads this file.
    gAppLoc = root;
    TShopItem::LoadData(nullptr);
    ASSERT_EQ(TShopItem::list->size(), 3u);
    EXPECT_EQ(TShopItem::GetItemById(11)->m_Value, 0);   // a missing comma leaves the price empty
    EXPECT_EQ(TShopItem::GetItemById(11)->m_Owned, 200);
    // The short line still loads, with its missing type left at 0.
    EXPECT_EQ(TShopItem::GetItemById(9)->m_ItemType, 0);
    EXPECT_EQ(TShopItem::GetItemById(2), nullptr);
    // Only id 1 counts as a car: id 9 has type 0 and id 2 sits after the "//".
    EXPECT_EQ(TShopItem::idlist_cars->size(), 1u);
}

}  // namespace
