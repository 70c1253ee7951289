#pragma once
// The shop's catalogue of cars (ids 1-10), properties (11-20) and gym items (21-30). A new career reads it
// from "Media/Data/ShopItems.ini"; a saved career carries its own copy, owned counts included.
#include <list>
#include <memory>
#include <string>

#include "platform/Stream.h"

class TShopItem {
public:
    int m_Id = 0;
    std::string m_Name;    // locale key of the name
    int m_ItemType = 0;    // 1 car, 2 property, 3 gym item
    int m_Value = 0;       // price
    int m_Owned = 0;       // 0 = not owned

    using List = std::list<std::shared_ptr<TShopItem>>;
    using IdList = std::list<std::string>;
    static std::unique_ptr<List> list;               // every item in load order
    static std::unique_ptr<IdList> idlist_cars;      // ids of each type in load order, as decimal text
    static std::unique_ptr<IdList> idlist_property;
    static std::unique_ptr<IdList> idlist_gym;

    static int Create(int id, const std::string& name, int type, int price, int owned);
    // Null stream: the catalogue file. Otherwise the shop block of an open save file, up to its "//".
    static int LoadData(plat::TStream* stream);
    static int SaveData(plat::TStream& stream);
    static std::shared_ptr<TShopItem> GetSelectedItemFromList(int position, int type);
    static int CountItemsOwned(int type);
    static int64_t GetValueOfItemsAll();
    static int64_t GetValueOfItemsOwned(int type);   // type 0: all types
    // 1 when the item is already owned (the screen then puts it to use); 0 when bought, refused or declined.
    static int Buy(int type, int position);
    static std::shared_ptr<TShopItem> GetItemById(int id);
    static int CheckOwnAtLeast(int type, int id);
    // The item id that must be owned (of the matching kind, that id or higher) before this one; 0 for none.
    static int PrerequisiteId(int type, int id);
};
